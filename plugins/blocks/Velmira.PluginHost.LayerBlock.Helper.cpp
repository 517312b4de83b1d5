/*
 * Translates between the engine's layers and the numbers, bits and names of the plug-in interface,
 * and records layers for undo. Blend modes go both ways through one table, and layer properties
 * through a pair of methods that is not symmetric: more bits are reported than can be set. The
 * undo methods work on the history item of the current undo, and only for layers of that undo's
 * document.
 */
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"

#include <array>

namespace {

// The interface's numbers of the engine's modes, in the engine's order.
constexpr std::array<int8_t, ZTKBlendModeCount> BlendNumbers{
    -1 /* Raw */,        0 /* Blend */,      2 /* Multiply */,    1 /* Darken */,      7 /* ColorBurn */,
    -1 /* LinearBurn */, 3 /* Lighten */,    4 /* Screen */,      9 /* ColorDodge */,  -1 /* LinearDodge */,
    17 /* Overlay */,    11 /* SoftLight */, 10 /* HardLight */,  -1 /* VividLight */, -1 /* LinearLight */,
    -1 /* PinLight */,   -1 /* HardMix */,   5 /* Difference */,  6 /* Exclusion */,   -1 /* Additive */,
    -1 /* Reflect */,    -1 /* Glow */,      -1 /* Heat */,       -1 /* Freeze */,     16 /* Average */,
    -1 /* BrightLight */, -1 /* Negation */, 8 /* Substractive */, 12 /* Color */,     13 /* Hue */,
    14 /* Saturation */, 15 /* Luminance */, -1 /* BlendPreMult */, -1 /* Merge */,    -1 /* Custom */,
};

}  // namespace

IPluginLayerBlockHelper::~IPluginLayerBlockHelper() = default;

TPluginLayerBlockHelper::TPluginLayerBlockHelper(std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<IPluginHostUndo> undo,
                                                 std::shared_ptr<IPluginHostSession> session,
                                                 std::shared_ptr<TPluginHostHandles> handles)
    : FLocalization(std::move(localization)),
      FUndo(std::move(undo)),
      FSession(std::move(session)),
      FHandles(std::move(handles)) {}

TPluginLayerBlockHelper::~TPluginLayerBlockHelper() = default;

// Without a handle table the result is null and the document argument is not written, so callers
// must test the layer first.
TPixelLayer* TPluginLayerBlockHelper::GetLayer(const void* layer, TDocumentData** document) {
  return FHandles ? FHandles->Layer(layer, document) : nullptr;
}

// Climbs from layer to collection to document to owner; a layer not attached to a document gives
// null.
TDocumentData* TPluginLayerBlockHelper::GetDocumentData(const TPixelLayer* layer) {
  if (!layer || !layer->LayerCollection() || !layer->LayerCollection()->Document())
    return nullptr;
  return layer->LayerCollection()->Document()->Owner();
}

QString TPluginLayerBlockHelper::ValidateName(const TDocumentData& document, const char16_t* name) {
  QString text;
  if (!ReadPluginText(name, text))
    throw EVelmiraError(QStringLiteral("The name is too long"));
  if (!text.isEmpty())
    return text;
  // An empty name becomes a numbered, translated one: with 4 pixel layers in the document the new
  // layer is number 5.
  return TranslateNumbered(FLocalization.get(), QStringLiteral("Layer %d"),
                           document.Statistics().PixelLayerCount() + 1);
}

// The engine's mode is the index into the table, so the table must keep the order of the enum. A
// mode without a counterpart, or a value outside the table, gives -1.
int32_t TPluginLayerBlockHelper::BlendModeNumber(TZTKBlendMode mode) {
  const auto index = static_cast<std::size_t>(mode);
  return index < BlendNumbers.size() ? BlendNumbers[index] : -1;
}

int32_t TPluginLayerBlockHelper::GetBlendMode(TZTKBlendMode mode) {
  return BlendModeNumber(mode);
}

// Searches the table backwards from number to mode: 5 is found at index 17, Difference. The
// numbers 0 to 17 each occur once, so their match is unique. An unlisted number such as 99 falls
// back to Blend.
void TPluginLayerBlockHelper::SetBlendMode(TPixelLayer& layer, int32_t number) {
  for (std::size_t i = 0; i < BlendNumbers.size(); ++i)
    if (BlendNumbers[i] == number) {
      layer.SetBlendMode(static_cast<TZTKBlendMode>(i));
      return;
    }
  layer.SetBlendMode(TZTKBlendMode::Blend);
}

uint32_t TPluginLayerBlockHelper::GetProperties(const TPixelLayer& layer) {
  uint32_t bits = 0;
  if (layer.Visible())
    bits |= PluginLayerVisible;
  if (layer.Color().Valid)
    bits |= PluginLayerColored;
  // A group reports only visible, coloured and expanded; the lock, impasto, warning and shown bits
  // are left out. The style check is also what justifies the cast to TGroupLayer.
  if (layer.Style() == TLayerStyle::Group) {
    if (static_cast<const TGroupLayer&>(layer).Expanded())
      bits |= PluginLayerExpanded;
    return bits;
  }
  // The background reports all three locks whatever its own locking says, and never the grouped
  // bit.
  if (layer.IsBackground()) {
    bits |= PluginLayerPositionLocked | PluginLayerTransparencyLocked | PluginLayerLocked;
  } else {
    const TLayerLocking locks = layer.Locking();
    if (locks.Contains(TLayerLock::Position))
      bits |= PluginLayerPositionLocked;
    if (locks.Contains(TLayerLock::Transparency))
      bits |= PluginLayerTransparencyLocked;
    if (locks.Contains(TLayerLock::All))
      bits |= PluginLayerLocked;
    if (layer.Master())
      bits |= PluginLayerGrouped;
  }
  if (layer.HasImpasto())
    bits |= PluginLayerImpasto;
  if (layer.Options().Contains(TLayerOption::Warning))
    bits |= PluginLayerWarning;
  // Differs from the visible bit: a layer with a master takes the master's answer for it, so it
  // can be visible itself and still not shown.
  const bool shown = layer.Master() ? layer.Master()->GetLinkedLayerVisibility(&layer) : layer.Visible();
  if (shown)
    bits |= PluginLayerShown;
  return bits;
}

// Applies visibility to every layer, expansion to groups, and locks and the warning to other
// layers except the background. The coloured, grouped, impasto and shown bits are ignored, so a
// plug-in can pass back what GetProperties gave it.
void TPluginLayerBlockHelper::SetProperties(TPixelLayer& layer, uint32_t bits) {
  layer.SetVisible((bits & PluginLayerVisible) != 0);
  if (layer.Style() == TLayerStyle::Group) {
    static_cast<TGroupLayer&>(layer).SetExpanded((bits & PluginLayerExpanded) != 0);
    return;
  }
  if (layer.IsBackground())
    return;
  // Built from an empty set, so a lock whose bit is clear is released.
  TLayerLocking locks;
  if (bits & PluginLayerPositionLocked)
    locks.Include(TLayerLock::Position);
  if (bits & PluginLayerTransparencyLocked)
    locks.Include(TLayerLock::Transparency);
  if (bits & PluginLayerLocked)
    locks.Include(TLayerLock::All);
  layer.SetLocking(locks);
  // The warning can be raised but not withdrawn here: a clear bit leaves it as it is. Starting
  // from the current options keeps the others.
  if (bits & PluginLayerWarning) {
    TLayerOptions options = layer.Options();
    options.Include(TLayerOption::Warning);
    layer.SetOptions(options);
  }
}

// Adds the layer to the current undo item. Without an undo service or item it returns quietly, and
// neither Changed nor the session detail is reported.
void TPluginLayerBlockHelper::ValidateUndo(TPixelLayer& layer) {
  if (!FUndo)
    return;
  THistoryItem* item = FUndo->GetItem();
  // The item restores into its own document only: a layer of another document stays unrecorded.
  if (!item || FUndo->GetDocument() != GetDocumentData(&layer))
    return;
  // Properties are pushed once per layer ID, so repeated calls within one undo item add no second
  // entry. Pixel data is pushed on each call.
  if (!item->LayerProperties().Contains(layer.ID()))
    item->LayerProperties().Push(&layer);
  item->PixelLayerData().Push(&layer);
  FUndo->Changed();
  if (FSession)
    FSession->AddDetail(TPluginHostApplyDetail::LayerChanged);
}

// Gives the recorded pixels as a new bitmap that the caller owns. The result is null without an
// undo item, for a layer of another document, or when the item holds no pixel data for this layer.
std::unique_ptr<TZTKBitmap> TPluginLayerBlockHelper::GetUndoPixelData(const TPixelLayer& layer) {
  THistoryItem* item = FUndo ? FUndo->GetItem() : nullptr;
  if (!item || FUndo->GetDocument() != GetDocumentData(&layer) || !item->HasData(THistoryItemData::PixelLayerData))
    return nullptr;
  std::shared_ptr<TZTKTileManager> tiles = item->PixelLayerData().GetData(&layer, TPixelDataItemContent::Pixel);
  return tiles ? std::make_unique<TZTKBitmap>(std::move(tiles)) : nullptr;
}
