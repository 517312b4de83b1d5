/*
 * Combines the visible layers through TLayerMerger, with the parameter's layer index as the
 * merger's target. CanExecute estimates the memory for one bitmap of the document's size. Execute
 * records each visible layer in the history entry, merges, finishes the entry and marks the
 * document modified.
 */
#include "commands/Velmira.Command.MergeVisibleLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Merger.h"

TCanExecuteResult TMergeVisibleLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                        const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TMergeVisibleLayerCommandParameter>(parameter);
  // An index beyond the list is refused here rather than by Execute, so that a replay on
  // another document reports it.
  if (!data || !values || !LayerAt(data, values->LayerIndex)) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* bottom = data->Layer().GetLayer(0);
  // With a visible background at the bottom the result needs no transparency, so three channels
  // are counted instead of four. A hidden background takes no part, and the estimate stays at
  // RGBA8.
  const bool opaque = data->Layer().HasBackground() && bottom && bottom->Visible();
  if (!IsVirtualMemoryOk(*FCheck, DocumentBitmapBytes(*data, opaque ? TZTKColorFormat::RGB8 : TZTKColorFormat::RGBA8)))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TMergeVisibleLayerCommand::Execute(const std::shared_ptr<IDocument>& document,
                                        const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TMergeVisibleLayerCommandParameter>(parameter);
  if (!data || !values || !LayerAt(data, values->LayerIndex)) return false;
  TMergeHistoryEntry entry(*data, *FLocalization, QStringLiteral("Merge visible"));
  // This loop must come before the merge, which changes the list it walks and removes the layers
  // it records.
  for (int32_t i = 0; i < data->Layer().Count(); ++i)
    if (const TPixelLayer* layer = data->Layer().GetLayer(i); layer->Visible()) entry.PushRemoved(*layer);
  // The translated name is passed in for the merger to use.
  TLayerMerger(*data, values->LayerIndex).MergeVisible(FLocalization->TranslateText(QStringLiteral("Background")));
  entry.Finish();
  data->SetModified(true);
  return true;
}

void RegisterMergeVisibleLayerCommand() {
  RegisterCommand<TMergeVisibleLayerCommand, TMergeVisibleLayerCommandParameter>(TCommandName::MergeVisibleLayer);
}
