/*
 * Confines a filter's result to the selection once the plug-in has returned. Apply checks the
 * session's details and options and the open history item, then the active layer's recorded colour
 * and impasto are put back one after the other. For each, a second bitmap of the earlier state is
 * built and written over the layer in two passes, masked within the selection's rectangle and
 * whole around it. All this has to happen while the undo item is still open, because the recorded
 * tiles live there.
 */
#include "plugins/Velmira.PluginHost.Selection.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.Iterator.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Selection.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.Undo.h"

#include <vector>

namespace {

// The parts of `outer` that `inner` does not cover: at most four rectangles.
std::vector<TRect> Outside(const TRect& outer, const TRect& inner) {
  // An empty inner rectangle covers nothing, so its edges must not be used to cut the outer one.
  if (inner.IsEmpty())
    return {outer};
  // The top and bottom strips take the full width and the side strips only the height of `inner`,
  // so no pixel is written twice. For outer 0,0,100,100 and inner 20,30,60,80 the parts are
  // 0,0,100,30, then 0,80,100,100, then 0,30,20,80 and 60,30,100,80. This needs `inner` to lie
  // within `outer`.
  std::vector<TRect> parts{
      {outer.Left, outer.Top, outer.Right, inner.Top},
      {outer.Left, inner.Bottom, outer.Right, outer.Bottom},
      {outer.Left, inner.Top, inner.Left, inner.Bottom},
      {inner.Right, inner.Top, outer.Right, inner.Bottom},
  };
  std::erase_if(parts, [](const TRect& r) { return r.IsEmpty(); });
  return parts;
}

void PutBackContent(TDocumentData& document, int32_t layerIndex, TZTKBitmap& target, const TPixelDataItem& record,
                    TLayerIteratorSource source) {
  if (record.RestoreMode == TPixelDataItemRestoreMode::Clear || record.Width != target.Width() ||
      record.Height != target.Height() || record.ColorFormat != target.ColorFormat()) {
    // The plug-in resized the layer: its recorded tiles no longer line up.
    TLog<TPluginHostSelection>::Warning("The layer changed its size; nothing was put back");
    return;
  }
  // The layer as undo would bring it back: its tiles, with the recorded ones mapped over them
  // and the tiles it had never filled reading as its fill colour again. Mapping shares tiles.
  TZTKBitmap recorded;
  recorded.Assign(&target);
  recorded.SetFillColor(target.FillColor());
  const TRect& a = record.Area;
  if (record.RestoreMode == TPixelDataItemRestoreMode::ValidOnly)
    recorded.TileManager()->MapTiles(*record.Data, a.Left, a.Top, a.Right, a.Bottom, true);
  else
    recorded.TileManager()->MapRecordedTiles(*record.Data, a.Left, a.Top, a.Right, a.Bottom);
  // Serves both passes below: each block is filled from the earlier state at the same coordinates,
  // possibly on several threads at once.
  const TBitmapIteratorProcedure fill = [&recorded](const TRect& block, TZTKBuffer& buffer) {
    TZTKBitmapHelper(recorded).ReadRect(block.Left, block.Top, block.Right, block.Bottom, buffer.Bits());
  };
  TLayerIterator iterator(document, layerIndex);
  iterator.Process({source}, TZTKParallelMode::MultiThreaded,
                   {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
                   TBitmapIteratorMergeMode::BlendNot, fill);
  // The masked walk covers only the selection's rectangle; everything beyond it lies
  // outside the selection and gets its recorded pixels back whole.
  const TRect inside = RoundRect(document.Selection().LocationToLayer(&iterator.Layer()));
  TZTKUpdateBracket update(document.Data());
  // Intersecting first meets the precondition of Outside. When the selection misses the layer
  // altogether, the intersection is empty and the whole layer is written back.
  for (const TRect& part : Outside(target.BoundsRect(), IntersectRect(inside, target.BoundsRect())))
    TBitmapIterator::Process(target, target, part, TZTKParallelMode::MultiThreaded,
                             {TBitmapIteratorProcessMode::Write}, fill);
}

}  // namespace

IPluginHostSelection::~IPluginHostSelection() = default;

TPluginHostSelection::TPluginHostSelection(std::shared_ptr<IPluginHostSession> session,
                                           std::shared_ptr<IPluginHostUndo> undo)
    : FSession(std::move(session)), FUndo(std::move(undo)) {}

TPluginHostSelection::~TPluginHostSelection() = default;

void TPluginHostSelection::Apply(TDocumentData* document, bool success) {
  if (!document || !success)
    return;
  const TPluginHostApplyDetails details = FSession->GetDetails();
  TSelectionAccess& selection = document->Selection();
  // Comes before the option test, so the mask is trimmed even when the call did not ask for
  // ApplySelection.
  if (details.Contains(TPluginHostApplyDetail::SelectionChanged) && selection.IsPresent())
    document->Data().Selection().TrimMask();
  if (!FSession->GetOptions().Contains(TPluginHostApplyOption::ApplySelection))
    return;
  // After a resize the record no longer fits the document, and SelectionApplied means that the
  // limiting has already been done.
  if (details.Contains(TPluginHostApplyDetail::DocumentResized) ||
      details.Contains(TPluginHostApplyDetail::SelectionApplied) || !selection.IsPresent())
    return;
  THistoryItem* item = FUndo->GetItem();
  if (!item || FUndo->GetDocument() != document)
    return;
  PutBack(*document, *item);
  // Makes a second Apply in the same call return early, so partly selected pixels are not blended
  // twice.
  FSession->AddDetail(TPluginHostApplyDetail::SelectionApplied);
}

void TPluginHostSelection::PutBack(TDocumentData& document, THistoryItem& item) {
  TPixelLayer* layer = document.Layer().Active();
  if (!layer || !item.HasData(THistoryItemData::PixelLayerData))
    return;
  THistoryItemPixelLayerDataData& pixels = item.PixelLayerData();
  const int32_t index = document.Layer().ActiveIndex();
  // Colour and impasto have separate records; a content without one is left as the filter wrote
  // it.
  if (const TPixelDataItem* record = pixels.Item(layer->ID(), TPixelDataItemContent::Pixel); record && record->Data)
    PutBackContent(document, index, layer->Pixel(), *record, TLayerIteratorSource::Pixel);
  if (layer->HasImpasto())
    if (const TPixelDataItem* record = pixels.Item(layer->ID(), TPixelDataItemContent::Impasto); record && record->Data)
      PutBackContent(document, index, layer->Impasto(), *record, TLayerIteratorSource::Impasto);
}
