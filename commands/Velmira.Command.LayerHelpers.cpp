/*
 * Gives layer commands their shared lookups, value checks and recording steps. The Push functions
 * write a layer's state into a history item that the caller has already opened; they differ in the
 * bitmaps they name and in whether they set restore directions. TMergeHistoryEntry builds on
 * PushLayerState and keeps one entry open while layers are removed and their result appears.
 */
#include "commands/Velmira.Command.LayerHelpers.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.StreamHelper.h"
#include "core/base/Core.Exception.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"

TPixelLayer* LayerAt(const TDocumentData* document, int32_t index) {
  return document ? document->Layer().GetLayer(index) : nullptr;
}

// Answers for groups only; another style gives false whatever the counts. Take a sole group
// holding three layers, with no layer outside it: with deleteGrouped the result is true, without
// it false, because the three layers stay. If that group is empty, the result is true either way.
bool DeletionLeavesNoLayer(const TDocumentData& document, const TPixelLayer& layer, bool deleteGrouped) {
  if (layer.Style() != TLayerStyle::Group) return false;
  const TLayerAccess& layers = document.Layer();
  return layers.Count(TLayerCountType::GroupLayer) == 1 && layers.Count(TLayerCountType::NotGroupedLayer) == 0 &&
         (deleteGrouped || static_cast<const TGroupLayer&>(layer).LinkedLayers().empty());
}

int32_t ActiveLayerIndex(const std::shared_ptr<IDocument>& document) {
  const TDocumentData* data = DocumentDataOf(document);
  return data ? data->Layer().ActiveIndex() : -1;
}

void PushLayerContent(THistoryItem& item, const TPixelLayer& layer, TRestoreDirections directions) {
  switch (layer.Style()) {
    case TLayerStyle::Group:
      item.GroupLayerData().SetPopDirections(directions);
      item.GroupLayerData().Push(&layer);
      break;
    case TLayerStyle::Text:
      // Directions are set before the push, on each data object separately, as text and pixel data
      // are recorded by different objects.
      item.TextLayerData().SetPopDirections(directions);
      item.TextLayerData().Push(&layer);
      // A text layer also has a bitmap, so it goes on to the pixel case and records both.
      [[fallthrough]];
    case TLayerStyle::Pixel:
      item.PixelLayerData().SetPopDirections(directions);
      item.PixelLayerData().Push(&layer);
      break;
  }
}

void PushCreatedLayer(THistoryItem& item, const TPixelLayer& layer) {
  const TRestoreDirections forward{TRestoreDirection::Forward};
  item.LayerProperties().SetPopDirections(forward);
  item.LayerProperties().Push(&layer);
  PushLayerContent(item, layer, forward);
}

// Sets no restore directions, unlike PushCreatedLayer, so the data objects keep the ones they
// have.
void PushLayerState(THistoryItem& item, const TPixelLayer& layer) {
  item.LayerProperties().Push(&layer);
  if (layer.Style() == TLayerStyle::Group) {
    item.GroupLayerData().Push(&layer);
  } else {
    // The impasto too when there is none yet: a merge may give the layer one, which undo
    // must take away again.
    item.PixelLayerData().Push(&layer, TPixelDataItemContent::Pixel);
    item.PixelLayerData().Push(&layer, TPixelDataItemContent::Impasto);
  }
  if (layer.Style() == TLayerStyle::Text) item.TextLayerData().Push(&layer);
}

int64_t DocumentBitmapBytes(const TDocumentData& document, TZTKColorFormat format) {
  return BitmapBytes(document.Width(), document.Height(), BytesPerPixel(document.ToColorFormat(format)));
}

void RequirePixelLayer(const TPixelLayer& layer) {
  switch (layer.Style()) {
    case TLayerStyle::Pixel: return;
    case TLayerStyle::Text: throw EVelmiraError(QStringLiteral("Unsupported layer style Text"));
    case TLayerStyle::Group: throw EVelmiraError(QStringLiteral("Unsupported layer style Group"));
  }
  // Reached for a style value that matches no case; the message then carries its number instead of
  // a name.
  throw EVelmiraError(QStringLiteral("Unsupported layer style %1").arg(int(layer.Style())));
}

TCanExecuteResult CheckAdjustableLayer(const TPixelLayer* layer) {
  if (!layer) return TCanExecuteResult::InvalidParameter;
  if (layer->Style() == TLayerStyle::Group || layer->IsBackground()) return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

// The limit is inclusive, and size() counts UTF-16 units, so a character outside the basic plane
// counts as two.
bool IsRecordableName(const QString& name) { return name.size() <= MaxCountedStringLength; }

// Relies on Custom being the highest enumerator: a mode added after it would be refused until this
// bound moves.
bool IsBlendMode(TZTKBlendMode mode) { return uint8_t(mode) <= uint8_t(TZTKBlendMode::Custom); }

bool IsLayerLocking(TLayerLocking locking) {
  const TLayerLocking all{TLayerLock::Position, TLayerLock::Transparency, TLayerLock::All};
  // Clears the known lock bits and refuses the set if something is left. Were the known bits 0111,
  // a value of 1001 would leave 1000 and fail. An empty set passes.
  return (locking.Bits() & ~all.Bits()) == 0;
}

TMergeHistoryEntry::TMergeHistoryEntry(TDocumentData& document, const ILocalization& localization,
                                       const QString& caption)
    : FDocument(document), FEntry(std::make_unique<TCommandHistoryEntry>(document, localization, caption)) {
  if (THistoryItem* item = Item()) {
    item->ActiveLayer().Push(document);
    item->LayerArrangement().Push(document);
  }
}

// Defined here because the header only forward-declares TCommandHistoryEntry, and unique_ptr needs
// the complete type to delete it.
TMergeHistoryEntry::~TMergeHistoryEntry() = default;

THistoryItem* TMergeHistoryEntry::Item() const { return FEntry ? FEntry->Item() : nullptr; }

// Reads the state from the layer itself, so call it while the layer still exists, before the merge
// removes it.
void TMergeHistoryEntry::PushRemoved(const TPixelLayer& layer) {
  if (THistoryItem* item = Item()) {
    PushLayerState(*item, layer);
    item->LayerDeletion().Push(&layer);
  }
}

void TMergeHistoryEntry::Finish() {
  // Looks up the active layer at this moment, so Finish must come after the merge has made its
  // result active.
  const TPixelLayer* merged = FDocument.Layer().Active();
  if (THistoryItem* item = Item(); item && merged) {
    PushLayerState(*item, *merged);
    item->LayerCreation().Push(merged);
  }
  // Closes the entry even when there was no active layer to record. Item() is null from then on,
  // and a later PushRemoved does nothing.
  FEntry.reset();
}
