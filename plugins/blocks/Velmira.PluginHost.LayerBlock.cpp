/*
 * Serves plug-in calls on a document's layers through two records of plain function pointers: the
 * block record, whose entries take a document, and the handle record, whose entries take one
 * layer. Block entries such as Get and CreateNew find the document, pick or make a layer and
 * register it in the shared handle table together with the prototype record. The plug-in passes
 * that handle back later, and the entry looks it up again before touching the layer, so a dead
 * handle ends in an error code or a fallback value. Entries reach the services they need through
 * one global factory pointer, which the constructor sets and the destructor clears.
 */
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.h"

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Extender.h"
#include "document/Velmira.DocumentColorPicker.h"
#include "engine/base/ZTK.Rounding.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"

#include <algorithm>
#include <limits>

namespace {

// The factory constructed last. The entries are called without any context argument, so this
// pointer is their way to the document helper, the handle table and the other services.
TPluginHostLayerBlockFactory* LayerBlockInstance = nullptr;

constexpr TColorRGB8 Black{0, 0, 0};
constexpr TColorRGB8 White{255, 255, 255};
// Answer of GetPosition when there is no position to report. The entry returns a bare point with
// no status, so a value outside normal use has to carry that meaning.
constexpr TPluginPoint NoPosition{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
// Sizes arrive as a byte, 0 to 255, and SetTextFontSize pulls them into this range instead of
// refusing them: 3 becomes 6 and 250 becomes 200.
constexpr int32_t MinFontSize = 6;
constexpr int32_t MaxFontSize = 200;

// Layer styles as the plug-in sees them. GetStyle reports all four, while CreateNew accepts the
// last three, so a background cannot be made through this block.
enum : uint32_t { StyleBackground = 0, StylePixel = 1, StyleGroup = 2, StyleText = 3 };

// The interface numbers text styles Regular, Italic, Bold, BoldItalic.
constexpr TLayerFontStyle FontStyles[4]{TLayerFontStyle::Regular, TLayerFontStyle::Italic, TLayerFontStyle::Bold,
                                        TLayerFontStyle::BoldItalic};

// Called from inside the work given to the entry wrappers, so the throw passes through
// PluginBlockEntry on its way out and not straight into the plug-in's call.
TPluginHostLayerBlockFactory& LiveLayerBlock() {
  if (!LayerBlockInstance)
    throw EVelmiraError(QStringLiteral("The layer block is gone"));
  return *LayerBlockInstance;
}

// TResult is deduced from the failure value alone and is also the return type. Callers therefore
// pass a typed value such as pPluginLayerObject{nullptr}, and what the work returns is converted
// to that type.
template <class TResult, class TWork>
TResult LayerBlockEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginLayerBlock>(entry, failure, std::forward<TWork>(work));
}

// Same wrapper for the entries of the handle record; the record type given to PluginBlockEntry is
// the difference.
template <class TResult, class TWork>
TResult LayerHandleEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginLayerObject>(entry, failure, std::forward<TWork>(work));
}

// Layers that have a place and pixels of their own.
bool IsMovable(const TPixelLayer* layer) {
  return layer && layer->Style() != TLayerStyle::Group && !layer->IsBackground();
}

}  // namespace

// Static functions, because their addresses go into the records as plain function pointers. The
// factory names this struct as a friend, which is what lets it read the private service fields.
struct TPluginLayerEntries {
  // Straight to the handle table the helper also reads: every handle entry runs this first.
  static TPixelLayer* Layer(const void* handle, TDocumentData** document = nullptr) {
    const TPluginHostHandles* handles = LiveLayerBlock().FHandles.get();
    return handles ? handles->Layer(handle, document) : nullptr;
  }

  // Null for a dead handle as well as for a live layer that is not text, so the text entries give
  // the same answer in both cases.
  static TTextLayer* Text(const void* handle) {
    TPixelLayer* layer = Layer(handle);
    return layer && layer->Style() == TLayerStyle::Text ? dynamic_cast<TTextLayer*>(layer) : nullptr;
  }

  // A null layer gives a null handle, which lets callers pass the result of a lookup such as
  // Active() unchecked.
  static pPluginLayerObject MakeHandle(TPixelLayer* layer, TDocumentData* document) {
    return layer ? LiveLayerBlock().FHandles->AddLayer(TPluginHostLayerBlockFactory::Prototype(), layer, document) : nullptr;
  }

  static TDocumentData* Document(const void* handle) { return LiveLayerBlock().FDocumentHelper->GetDocumentData(handle); }

  // The text is often a temporary QString that dies when the entry returns, so the pointer handed
  // to the plug-in has to come from the string buffer. Without a buffer the answer is null.
  static const char16_t* Buffered(const QString& text) {
    IPluginHostStringBuffer* buffer = LiveLayerBlock().FStringBuffer.get();
    return buffer ? buffer->New(text) : nullptr;
  }

  // ---- Block entries ----

  static pPluginLayerObject Get(pPluginDocumentObject document, int32_t index) {
    return LayerBlockEntry("Get", pPluginLayerObject{nullptr}, [&]() -> pPluginLayerObject {
      TDocumentData* data = Document(document);
      // An empty document must leave here: the clamp below would get an upper bound of -1 under a
      // lower bound of 0, which std::clamp does not allow.
      if (!data || data->Layer().Count() == 0)
        return nullptr;
      const int32_t count = data->Layer().Count();
      // An index out of range gives the nearest layer and not an error. With three layers, 7
      // yields layer 2 and -5 yields layer 0.
      return MakeHandle(data->Layer().GetLayer(std::clamp(index, 0, count - 1)), data);
    });
  }

  static pPluginLayerObject GetActive(pPluginDocumentObject document) {
    return LayerBlockEntry("GetActive", pPluginLayerObject{nullptr}, [&]() -> pPluginLayerObject {
      TDocumentData* data = Document(document);
      return data ? MakeHandle(data->Layer().Active(), data) : nullptr;
    });
  }

  static int32_t SetActive(pPluginDocumentObject document, pPluginLayerObject layer) {
    return LayerBlockEntry("SetActive", PLUGIN_ERROR, [&] {
      TDocumentData* data = Document(document);
      const TPixelLayer* target = Layer(layer);
      if (!data || !target)
        return PLUGIN_INVALID;
      data->Layer().SetActiveIndex(target->GetIndex());
      return PLUGIN_OK;
    });
  }

  static pPluginLayerObject CreateNew(pPluginDocumentObject document, const char16_t* name, int32_t width,
                                      int32_t height, uint32_t layerStyle) {
    return LayerBlockEntry("CreateNew", pPluginLayerObject{nullptr}, [&]() -> pPluginLayerObject {
      TPluginHostLayerBlockFactory& self = LiveLayerBlock();
      TDocumentData* data = Document(document);
      // Style 0, the background, and unknown numbers are refused before anything is measured or
      // created.
      if (!data || (layerStyle != StylePixel && layerStyle != StyleGroup && layerStyle != StyleText))
        return nullptr;
      // Groups have no pixels, so their width and height are ignored. A text layer does go through
      // the check, so the plug-in has to pass a usable size for it even though NewText is not
      // given one.
      if (layerStyle != StyleGroup && !self.FDocumentHelper->CheckSizeAndFreeMemory(width, height, data->Mode()))
        return nullptr;
      TLayerAccess& layers = data->Layer();
      const QString layerName = self.FLayerHelper->ValidateName(*data, name);
      // The new layer is asked for directly after the active one: with layer 2 active it gets
      // index 3.
      const int32_t index = layers.ActiveIndex() + 1;
      bool created = false;
      if (layerStyle == StylePixel)
        created = layers.NewPixel(layerName, width, height, data->ToColorFormat(TZTKColorFormat::RGBA8),
                                  TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false,
                                  index);
      else if (layerStyle == StyleGroup)
        created = layers.NewGroup(layerName, TLayerColor::Default(), true, index);
      else
        created = layers.NewText(layerName, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, index);
      if (!created)
        return nullptr;
      // Tells the session that the layer order changed, which must wait until creation has
      // succeeded. The session may be absent, and the layer is still created then.
      if (self.FSession)
        self.FSession->AddDetail(TPluginHostApplyDetail::LayerOrderChanged);
      // The creation calls report just success or failure, so the new layer is fetched as the
      // active one. This depends on creation having made it active.
      return MakeHandle(layers.Active(), data);
    });
  }

  static int32_t GetCount(pPluginDocumentObject document) {
    return LayerBlockEntry("GetCount", PLUGIN_ERROR, [&] {
      const TDocumentData* data = Document(document);
      // An empty document answers 0, which differs from the error code for a document that cannot
      // be found.
      return data ? data->Layer().Count() : PLUGIN_INVALID;
    });
  }

  // ---- Handle entries ----

  static const char16_t* GetName(pPluginLayerObject layer) {
    return LayerHandleEntry("GetName", static_cast<const char16_t*>(nullptr), [&]() -> const char16_t* {
      const TPixelLayer* target = Layer(layer);
      return target ? Buffered(target->Name()) : nullptr;
    });
  }

  static int32_t SetName(pPluginLayerObject layer, const char16_t* newName) {
    return LayerHandleEntry("SetName", PLUGIN_ERROR, [&] {
      TPixelLayer* target = Layer(layer);
      QString name;
      // The text is read into a local first, so a name that cannot be read leaves the layer as it
      // was. ValidateName is not used here, so the numbered default name that CreateNew can give
      // does not apply to renaming.
      if (!target || !newName || !ReadPluginText(newName, name))
        return PLUGIN_INVALID;
      target->SetName(name);
      return PLUGIN_OK;
    });
  }

  static uint8_t GetOpacity(pPluginLayerObject layer) {
    return LayerHandleEntry("GetOpacity", uint8_t{255}, [&] {
      const TPixelLayer* target = Layer(layer);
      // Layers hold opacity in percent, the interface a byte: 100 becomes 255 and 20 becomes 51. A
      // dead handle also answers 255, so the plug-in cannot tell it from an opaque layer.
      return target ? static_cast<uint8_t>(std::clamp(RoundToInt32(target->Opacity() * 2.55), 0, 255)) : uint8_t{255};
    });
  }

  static int32_t SetOpacity(pPluginLayerObject layer, uint8_t newOpacity) {
    return LayerHandleEntry("SetOpacity", PLUGIN_ERROR, [&] {
      TPixelLayer* target = Layer(layer);
      if (!IsMovable(target))
        return PLUGIN_INVALID;
      // Percent has fewer steps than the byte, so a value may not read back unchanged: 2 / 2.55 is
      // 0.78 and is stored as 1, which GetOpacity reports as 3.
      target->SetOpacity(RoundToInt32(newOpacity / 2.55));
      return PLUGIN_OK;
    });
  }

  static int32_t GetBlendMode(pPluginLayerObject layer) {
    return LayerHandleEntry("GetBlendMode", PLUGIN_ERROR, [&] {
      const TPixelLayer* target = Layer(layer);
      if (!target || target->Style() == TLayerStyle::Group)
        return PLUGIN_INVALID;
      // A background answers 0 whatever mode it stores; other layers get the number from the
      // helper, whose table also serves SetBlendMode.
      return target->IsBackground() ? 0 : LiveLayerBlock().FLayerHelper->GetBlendMode(target->BlendMode());
    });
  }

  static int32_t SetBlendMode(pPluginLayerObject layer, int32_t newBlendMode) {
    return LayerHandleEntry("SetBlendMode", PLUGIN_ERROR, [&] {
      TPixelLayer* target = Layer(layer);
      if (!IsMovable(target))
        return PLUGIN_INVALID;
      LiveLayerBlock().FLayerHelper->SetBlendMode(*target, newBlendMode);
      return PLUGIN_OK;
    });
  }

  static TColorRGB8 GetColor(pPluginLayerObject layer) {
    return LayerHandleEntry("GetColor", Black, [&] {
      const TPixelLayer* target = Layer(layer);
      // White stands for both a dead handle and a layer without a colour tag, while black is the
      // wrapper's failure value. The colour alone does not show which case applied.
      if (!target || !target->Color().Valid)
        return White;
      return TColorRGB8{target->Color().B, target->Color().G, target->Color().R};
    });
  }

  static int32_t SetColor(pPluginLayerObject layer, const TColorRGB8* newColor) {
    return LayerHandleEntry("SetColor", PLUGIN_ERROR, [&] {
      TPixelLayer* target = Layer(layer);
      if (!target || !newColor)
        return PLUGIN_INVALID;
      target->SetColor(TLayerColor::Create(newColor->R, newColor->G, newColor->B));
      return PLUGIN_OK;
    });
  }

  static TPluginPoint GetPosition(pPluginLayerObject layer) {
    return LayerHandleEntry("GetPosition", NoPosition, [&] {
      const TPixelLayer* target = Layer(layer);
      // Groups have no place of their own. They share the NoPosition answer with dead handles.
      if (!target || target->Style() == TLayerStyle::Group)
        return NoPosition;
      // Reported as the origin without reading the stored location, in line with SetPosition,
      // which refuses to move a background.
      if (target->IsBackground())
        return TPluginPoint{0, 0};
      return TPluginPoint{RoundToInt32(target->Location().Left), RoundToInt32(target->Location().Top)};
    });
  }

  static int32_t SetPosition(pPluginLayerObject layer, TPluginPoint newPosition) {
    return LayerHandleEntry("SetPosition", PLUGIN_ERROR, [&] {
      TPixelLayer* target = Layer(layer);
      if (!IsMovable(target))
        return PLUGIN_INVALID;
      // Widened to double so that adding the width or height to a position near the int32 limit
      // cannot overflow before the narrowing to float.
      const double x = newPosition.X, y = newPosition.Y;
      // Right and bottom are rebuilt from the pixel size, so the layer moves without being scaled.
      // A 300 by 200 layer put at (10, 20) gets the rectangle 10, 20, 310, 220.
      target->SetLocation(TFloatRect{float(x), float(y), float(x + target->Pixel().Width()),
                                     float(y + target->Pixel().Height())});
      return PLUGIN_OK;
    });
  }

  static uint32_t GetProperties(pPluginLayerObject layer) {
    return LayerHandleEntry("GetProperties", uint32_t{0}, [&] {
      const TPixelLayer* target = Layer(layer);
      // 0 for a dead handle, the same answer as for a live layer with no bit set.
      return target ? LiveLayerBlock().FLayerHelper->GetProperties(*target) : 0u;
    });
  }

  static int32_t SetProperties(pPluginLayerObject layer, uint32_t newProperties) {
    return LayerHandleEntry("SetProperties", PLUGIN_ERROR, [&] {
      TPixelLayer* target = Layer(layer);
      if (!target)
        return PLUGIN_INVALID;
      LiveLayerBlock().FLayerHelper->SetProperties(*target, newProperties);
      return PLUGIN_OK;
    });
  }

  static int32_t GetStyle(pPluginLayerObject layer) {
    // The return type is spelled out because the branches mix the unsigned style numbers with the
    // error code, and a lambda cannot deduce one type from differing returns.
    return LayerHandleEntry("GetStyle", PLUGIN_ERROR, [&]() -> int32_t {
      const TPixelLayer* target = Layer(layer);
      if (!target)
        return PLUGIN_INVALID;
      switch (target->Style()) {
        case TLayerStyle::Group:
          return StyleGroup;
        case TLayerStyle::Text:
          return StyleText;
        default:
          // Background and ordinary pixel layers are told apart by IsBackground, not by their
          // style, so this test belongs to the default branch.
          return target->IsBackground() ? StyleBackground : StylePixel;
      }
    });
  }

  static int32_t SetGrouping(pPluginLayerObject layer, pPluginLayerObject master) {
    return LayerHandleEntry("SetGrouping", PLUGIN_ERROR, [&] {
      TDocumentData* layerDocument = nullptr;
      TDocumentData* masterDocument = nullptr;
      TPixelLayer* target = Layer(layer, &layerDocument);
      TPixelLayer* group = Layer(master, &masterDocument);
      // A group links layers of its own document only.
      if (!IsMovable(target) || !group || group->Style() != TLayerStyle::Group || layerDocument != masterDocument)
        return PLUGIN_INVALID;
      static_cast<TGroupLayer*>(group)->LinkLayer(target, false);
      return PLUGIN_OK;
    });
  }

  static const char16_t* GetTextFontName(pPluginLayerObject layer) {
    return LayerHandleEntry("GetTextFontName", static_cast<const char16_t*>(nullptr), [&]() -> const char16_t* {
      const TTextLayer* text = Text(layer);
      return text ? Buffered(text->FontName()) : nullptr;
    });
  }

  static int32_t SetTextFontName(pPluginLayerObject layer, const char16_t* newFontName) {
    return LayerHandleEntry("SetTextFontName", PLUGIN_ERROR, [&] {
      TTextLayer* text = Text(layer);
      QString name;
      IFontsManager* fonts = LiveLayerBlock().FFontsManager.get();
      // A font the manager does not list is refused, and so is any name when there is no manager,
      // so the layer keeps its former font in both cases.
      if (!text || !newFontName || !ReadPluginText(newFontName, name) || !fonts || fonts->IndexOf(name) < 0)
        return PLUGIN_INVALID;
      text->SetFontName(name);
      return PLUGIN_OK;
    });
  }

  static int32_t GetTextFontStyle(pPluginLayerObject layer) {
    return LayerHandleEntry("GetTextFontStyle", PLUGIN_INVALID, [&] {
      const TTextLayer* text = Text(layer);
      if (!text)
        return PLUGIN_INVALID;
      const auto found = std::find(std::begin(FontStyles), std::end(FontStyles), text->FontStyle());
      return int32_t(found - std::begin(FontStyles));
    });
  }

  static int32_t SetTextFontStyle(pPluginLayerObject layer, uint8_t newFontStyle) {
    return LayerHandleEntry("SetTextFontStyle", PLUGIN_ERROR, [&] {
      TTextLayer* text = Text(layer);
      // The number is used as an index into FontStyles, so 4 and above must be refused first; 2
      // selects Bold. The order of that table is part of the interface.
      if (!text || newFontStyle >= std::size(FontStyles))
        return PLUGIN_INVALID;
      text->SetFontStyle(FontStyles[newFontStyle]);
      return PLUGIN_OK;
    });
  }

  static int32_t GetTextFontSize(pPluginLayerObject layer) {
    return LayerHandleEntry("GetTextFontSize", PLUGIN_ERROR, [&] {
      const TTextLayer* text = Text(layer);
      return text ? text->FontSize() : PLUGIN_INVALID;
    });
  }

  static int32_t SetTextFontSize(pPluginLayerObject layer, uint8_t newFontSize) {
    return LayerHandleEntry("SetTextFontSize", PLUGIN_ERROR, [&] {
      TTextLayer* text = Text(layer);
      if (!text)
        return PLUGIN_INVALID;
      text->SetFontSize(std::clamp<int32_t>(newFontSize, MinFontSize, MaxFontSize));
      return PLUGIN_OK;
    });
  }

  static TColorRGB8 GetTextFontColor(pPluginLayerObject layer) {
    return LayerHandleEntry("GetTextFontColor", Black, [&] {
      const TTextLayer* text = Text(layer);
      // Black for a layer that is not text, which cannot be told from text that really is black.
      return text ? text->FontColor() : Black;
    });
  }

  static int32_t SetTextFontColor(pPluginLayerObject layer, const TColorRGB8* newFontColor) {
    return LayerHandleEntry("SetTextFontColor", PLUGIN_ERROR, [&] {
      TTextLayer* text = Text(layer);
      if (!text || !newFontColor)
        return PLUGIN_INVALID;
      text->SetFontColor(*newFontColor);
      return PLUGIN_OK;
    });
  }

  // Shared by the anti-alias, strikeout and underline getters; the entry name is passed in so that
  // each still goes to the wrapper under its own name. A layer that is not text answers
  // PLUGIN_TRUE, the same as the failure value.
  static TPluginBool GetTextOption(const char* entry, pPluginLayerObject layer, TLayerFontOption option) {
    return LayerHandleEntry(entry, TPluginBool{PLUGIN_TRUE}, [&] {
      const TTextLayer* text = Text(layer);
      return !text || text->FontOptions().Contains(option) ? PLUGIN_TRUE : PLUGIN_FALSE;
    });
  }

  static int32_t SetTextOption(const char* entry, pPluginLayerObject layer, TLayerFontOption option, TPluginBool on) {
    return LayerHandleEntry(entry, PLUGIN_ERROR, [&] {
      TTextLayer* text = Text(layer);
      if (!text)
        return PLUGIN_INVALID;
      // The whole set is read, changed in one option and written back, so switching underline
      // leaves anti-alias and strikeout as they were. Any non-zero value counts as on.
      TLayerFontOptions options = text->FontOptions();
      if (on)
        options.Include(option);
      else
        options.Exclude(option);
      text->SetFontOptions(options);
      return PLUGIN_OK;
    });
  }

  static TPluginBool GetTextAntiAlias(pPluginLayerObject layer) {
    return GetTextOption("GetTextAntiAlias", layer, TLayerFontOption::AntiAlias);
  }
  static int32_t SetTextAntiAlias(pPluginLayerObject layer, TPluginBool on) {
    return SetTextOption("SetTextAntiAlias", layer, TLayerFontOption::AntiAlias, on);
  }
  static TPluginBool GetTextStrikeout(pPluginLayerObject layer) {
    return GetTextOption("GetTextStrikeout", layer, TLayerFontOption::StrikeOut);
  }
  static int32_t SetTextStrikeout(pPluginLayerObject layer, TPluginBool on) {
    return SetTextOption("SetTextStrikeout", layer, TLayerFontOption::StrikeOut, on);
  }
  static TPluginBool GetTextUnderline(pPluginLayerObject layer) {
    return GetTextOption("GetTextUnderline", layer, TLayerFontOption::Underline);
  }
  static int32_t SetTextUnderline(pPluginLayerObject layer, TPluginBool on) {
    return SetTextOption("SetTextUnderline", layer, TLayerFontOption::Underline, on);
  }

  static const char16_t* GetTextContent(pPluginLayerObject layer) {
    return LayerHandleEntry("GetTextContent", static_cast<const char16_t*>(nullptr), [&]() -> const char16_t* {
      const TTextLayer* text = Text(layer);
      // The layer holds its text as lines while the plug-in gets a single string; SetTextContent
      // does the reverse through SplitTextLines.
      return text ? Buffered(JoinTextLines(text->TextData())) : nullptr;
    });
  }

  static int32_t SetTextContent(pPluginLayerObject layer, const char16_t* newContent) {
    return LayerHandleEntry("SetTextContent", PLUGIN_ERROR, [&] {
      TTextLayer* text = Text(layer);
      QString content;
      if (!text || !newContent || !ReadPluginText(newContent, content))
        return PLUGIN_INVALID;
      // Writes straight into the layer's line list and does not call UpdateText. The plug-in does
      // that with TextRenderContent once its text changes are complete.
      SplitTextLines(text->TextData(), content);
      return PLUGIN_OK;
    });
  }

  static int32_t TextRenderContent(pPluginLayerObject layer) {
    return LayerHandleEntry("TextRenderContent", PLUGIN_ERROR, [&] {
      TTextLayer* text = Text(layer);
      if (!text)
        return PLUGIN_INVALID;
      text->UpdateText();
      return PLUGIN_OK;
    });
  }

  // Grows a pixel layer (background included) after recording it for undo.
  static int32_t Extend(pPluginLayerObject layer, const TPluginRect* area) {
    TDocumentData* document = nullptr;
    TPixelLayer* target = Layer(layer, &document);
    if (!target || target->Style() != TLayerStyle::Pixel || !document)
      return PLUGIN_INVALID;
    // Must come before the extender runs, since the undo record has to hold the pixels as they
    // were before the layer grew.
    LiveLayerBlock().FLayerHelper->ValidateUndo(*target);
    TLayerExtender extender(*document, target->GetIndex());
    if (area)
      extender.Extend(TRect{area->X1, area->Y1, area->X2, area->Y2});
    else
      extender.ExtendToDocument();
    return PLUGIN_OK;
  }

  static int32_t ExtendToDocument(pPluginLayerObject layer) {
    return LayerHandleEntry("ExtendToDocument", PLUGIN_ERROR, [&] { return Extend(layer, nullptr); });
  }

  static int32_t ExtendTo(pPluginLayerObject layer, const TPluginRect* r) {
    // Null is refused here because Extend would read it as a request to grow to the document,
    // which the plug-in did not ask for.
    return LayerHandleEntry("ExtendTo", PLUGIN_ERROR, [&] { return r ? Extend(layer, r) : PLUGIN_INVALID; });
  }

  static int32_t GetColorAt(pPluginLayerObject layer, TPluginPoint pos, TPluginBool screen, uint8_t* color) {
    return LayerHandleEntry("GetColorAt", PLUGIN_ERROR, [&] {
      TPluginHostLayerBlockFactory& self = LiveLayerBlock();
      TDocumentData* document = nullptr;
      const TPixelLayer* target = Layer(layer, &document);
      if (!target || target->Style() == TLayerStyle::Group || !color || target->Pixel().Empty())
        return PLUGIN_INVALID;
      // Needed for converting screen coordinates, yet required in either case: without it the
      // entry fails even for a document point.
      const std::shared_ptr<IDocument> window = self.FDocumentHelper->GetDocument(document);
      if (!window)
        return PLUGIN_INVALID;
      TPoint point{pos.X, pos.Y};
      // The conversion is handed to the main thread and writes into the local point by reference.
      // The lines below use that point at once, so they depend on Synchronize returning after the
      // work is done.
      if (screen)
        TMainThread::Synchronize([&] { point = window->Convert(point, TDocumentConvertOption::ScreenToDocument); });
      // From document to layer coordinates, in 64 bits so that extreme input cannot wrap around
      // into the layer. For a layer at (100, 50), the point (130, 40) becomes (30, -10) and is
      // refused.
      const int64_t x = int64_t(point.X) - RoundToInt32(target->Location().Left);
      const int64_t y = int64_t(point.Y) - RoundToInt32(target->Location().Top);
      if (x < 0 || y < 0 || x >= target->Pixel().Width() || y >= target->Pixel().Height())
        return PLUGIN_INVALID;
      // The colour from before the call's own changes, when the call recorded them.
      const std::unique_ptr<TZTKBitmap> before = self.FLayerHelper->GetUndoPixelData(*target);
      TDocumentColorPickerColor picked;
      if (!PickBitmapColor(before ? *before : target->Pixel(), int32_t(x), int32_t(y), picked))
        return PLUGIN_INVALID;
      WritePluginColor(picked, color);
      return PLUGIN_OK;
    });
  }
};

TPluginHostLayerBlockFactory::TPluginHostLayerBlockFactory(
    std::shared_ptr<IDocuments> documents, std::shared_ptr<IPluginDocumentBlockHelper> documentHelper,
    std::shared_ptr<IPluginLayerBlockHelper> layerHelper, std::shared_ptr<IFontsManager> fontsManager,
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer, std::shared_ptr<IPluginHostSession> session,
    std::shared_ptr<TPluginHostHandles> handles)
    : FDocuments(std::move(documents)),
      FDocumentHelper(std::move(documentHelper)),
      FLayerHelper(std::move(layerHelper)),
      FFontsManager(std::move(fontsManager)),
      FStringBuffer(std::move(stringBuffer)),
      FSession(std::move(session)),
      FHandles(std::move(handles)) {
  Fill();
  // Set after the members and the record are filled, so entries never find a factory that is still
  // being built.
  LayerBlockInstance = this;
}

TPluginHostLayerBlockFactory::~TPluginHostLayerBlockFactory() {
  // A newer factory may have taken the pointer over already; destroying the older one must not cut
  // that one off.
  if (LayerBlockInstance == this)
    LayerBlockInstance = nullptr;
}

// Runs in the constructor and again on Initialize. The plug-in side gets a writable pointer to
// this record, so the refill puts back any entry changed in the meantime.
void TPluginHostLayerBlockFactory::Fill() {
  FBlock.BlockVersion = 5;
  FBlock.Get = &TPluginLayerEntries::Get;
  FBlock.GetActive = &TPluginLayerEntries::GetActive;
  FBlock.SetActive = &TPluginLayerEntries::SetActive;
  FBlock.CreateNew = &TPluginLayerEntries::CreateNew;
  FBlock.GetCount = &TPluginLayerEntries::GetCount;
}

TPluginLayerObject TPluginHostLayerBlockFactory::Prototype() {
  using E = TPluginLayerEntries;
  // Value-initialised, so a field without an assignment below stays zero or null. A new handle
  // entry has to be added here as well as to TPluginLayerEntries.
  TPluginLayerObject record{};
  record.GetName = &E::GetName;
  record.SetName = &E::SetName;
  record.GetOpacity = &E::GetOpacity;
  record.SetOpacity = &E::SetOpacity;
  record.GetBlendMode = &E::GetBlendMode;
  record.SetBlendMode = &E::SetBlendMode;
  record.GetColor = &E::GetColor;
  record.SetColor = &E::SetColor;
  record.GetPosition = &E::GetPosition;
  record.SetPosition = &E::SetPosition;
  record.GetProperties = &E::GetProperties;
  record.SetProperties = &E::SetProperties;
  record.GetStyle = &E::GetStyle;
  record.SetGrouping = &E::SetGrouping;
  record.GetTextFontName = &E::GetTextFontName;
  record.SetTextFontName = &E::SetTextFontName;
  record.GetTextFontStyle = &E::GetTextFontStyle;
  record.SetTextFontStyle = &E::SetTextFontStyle;
  record.GetTextFontSize = &E::GetTextFontSize;
  record.SetTextFontSize = &E::SetTextFontSize;
  record.GetTextFontColor = &E::GetTextFontColor;
  record.SetTextFontColor = &E::SetTextFontColor;
  record.GetTextAntiAlias = &E::GetTextAntiAlias;
  record.SetTextAntiAlias = &E::SetTextAntiAlias;
  record.GetTextContent = &E::GetTextContent;
  record.SetTextContent = &E::SetTextContent;
  record.TextRenderContent = &E::TextRenderContent;
  record.GetTextStrikeout = &E::GetTextStrikeout;
  record.SetTextStrikeout = &E::SetTextStrikeout;
  record.GetTextUnderline = &E::GetTextUnderline;
  record.SetTextUnderline = &E::SetTextUnderline;
  record.ExtendToDocument = &E::ExtendToDocument;
  record.GetColorAt = &E::GetColorAt;
  record.ExtendTo = &E::ExtendTo;
  return record;
}

void TPluginHostLayerBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) {
  Fill();
}

void TPluginHostLayerBlockFactory::Clear() {
  // The table belongs to several owners and may be null, so the pointer is tested and the table is
  // emptied, not released.
  if (FHandles)
    FHandles->Clear();
}
