/*
 * Merges along one of two paths, chosen by the layer's style: a group collapses with its linked
 * layers, while any other layer goes into its lower neighbour. CanExecute applies the limits of
 * each path. Execute records the layers concerned in a history entry before TLayerMerger changes
 * the list, then makes the resulting active layer visible.
 */
#include "commands/Velmira.Command.MergeLayerDown.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.Layer.Merger.h"

TCanExecuteResult TMergeLayerDownCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TMergeLayerDownCommandParameter>(parameter);
  if (!data || !values) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  if (!layer) return TCanExecuteResult::InvalidParameter;
  if (layer->IsBackground()) return TCanExecuteResult::NotSupported;
  if (!IsVirtualMemoryOk(*FCheck, DocumentBitmapBytes(*data, TZTKColorFormat::RGBA8)))
    return TCanExecuteResult::OutOfMemory;
  if (layer->Index() == 0) return TCanExecuteResult::NotSupported;
  // A group merges into its own place, so the neighbour's style and options don't matter and the
  // checks below are skipped.
  if (layer->Style() == TLayerStyle::Group) return TCanExecuteResult::Ok;
  const TPixelLayer* below = LayerAt(data, layer->Index() - 1);
  // For layer 3 the neighbour is layer 2; it must not be a group, and both must carry equal
  // options.
  if (!below || below->Style() == TLayerStyle::Group || layer->Options() != below->Options())
    return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

bool TMergeLayerDownCommand::Execute(const std::shared_ptr<IDocument>& document,
                                     const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TMergeLayerDownCommandParameter>(parameter);
  if (!data || !values) return false;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  if (!layer) return false;
  if (layer->Style() == TLayerStyle::Group) {
    TMergeHistoryEntry entry(*data, *FLocalization, QStringLiteral("Merge layer group"));
    if (THistoryItem* item = entry.Item()) {
      item->LayerProperties().Push(layer);
      item->GroupLayerData().Push(layer);
      item->LayerDeletion().Push(layer);
    }
    // The linked layers are recorded while they still exist, since the merge takes them away.
    for (const TPixelLayer* member : static_cast<const TGroupLayer*>(layer)->LinkedLayers()) entry.PushRemoved(*member);
    TLayerMerger(*data, layer->Index()).MergeDown();
    // The group's entry stays open across the merge and is finished after it; the pixel path below
    // closes its entry's scope before merging.
    entry.Finish();
  } else {
    {
      TMergeHistoryEntry entry(*data, *FLocalization, QStringLiteral("Merge down"));
      entry.PushRemoved(*layer);
      // The lower layer receives the merged pixels, so its state is saved instead of being
      // recorded as removed. CanExecute refuses index 0, which has no layer below.
      if (THistoryItem* item = entry.Item()) PushLayerState(*item, *LayerAt(data, layer->Index() - 1));
    }
    TLayerMerger(*data, layer->Index()).MergeDown();
  }
  // The result is fetched anew from the list, because the pointer to the merged layer can't be
  // relied on after the merge.
  if (TPixelLayer* merged = data->Layer().Active()) merged->SetVisible(true);
  data->SetModified(true);
  return true;
}

void RegisterMergeLayerDownCommand() {
  RegisterCommand<TMergeLayerDownCommand, TMergeLayerDownCommandParameter>(TCommandName::MergeLayerDown);
}
