/*
 * Merges the whole layer stack into one background layer as a single undo step. CanExecute checks
 * the document, the parameter's class and the memory; Execute looks the first two up again,
 * records every layer, flattens, closes the entry and sets the modified flag.
 */
#include "commands/Velmira.Command.FlattenLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Merger.h"

TCanExecuteResult TFlattenLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                   const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  if (!data || !ParameterAs<TFlattenLayerCommandParameter>(parameter)) return TCanExecuteResult::InvalidParameter;
  if (!IsVirtualMemoryOk(*FCheck, DocumentBitmapBytes(*data, TZTKColorFormat::RGB8))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TFlattenLayerCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  // A document with no layers stops here, before the entry is made, so no undo step arises from
  // it.
  if (!data || !ParameterAs<TFlattenLayerCommandParameter>(parameter) || data->Layer().Count() == 0) return false;
  TMergeHistoryEntry entry(*data, *FLocalization, QStringLiteral("Flatten document"));
  // Each layer is pushed as removed while the stack still holds it; after Flatten it could no
  // longer be read from there.
  for (int32_t i = 0; i < data->Layer().Count(); ++i) entry.PushRemoved(*data->Layer().GetLayer(i));
  TLayerMerger(*data, 0).Flatten(FLocalization->TranslateText(QStringLiteral("Background")));
  entry.Finish();
  data->SetModified(true);
  return true;
}

void RegisterFlattenLayerCommand() {
  RegisterCommand<TFlattenLayerCommand, TFlattenLayerCommandParameter>(TCommandName::FlattenLayer);
}
