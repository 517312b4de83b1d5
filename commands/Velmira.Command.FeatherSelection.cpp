/*
 * Softens the edge of the current selection and holds the check shared by commands that reshape it
 * by a distance. CanExecute only checks; Execute first stores the old selection in a history
 * entry, then runs TSelectionFeather and marks the document as modified; Update has the result
 * validated.
 */
#include "commands/Velmira.Command.FeatherSelection.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.SelectInverse.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.Selection.Feather.h"

TCanExecuteResult CanReshapeSelection(TDocumentData* document, bool parameterOk, int32_t distance, ICheck& check) {
  if (!document || !parameterOk) return TCanExecuteResult::InvalidParameter;
  // Comes before the range test, so a distance of 0 gives NotSupported without a selection and
  // InvalidParameter with one.
  if (!document->Selection().IsPresent()) return TCanExecuteResult::NotSupported;
  if (distance < MinSelectionDistance || distance > MaxSelectionDistance) return TCanExecuteResult::InvalidParameter;
  return CanChangeSelection(document, true, check, 2);
}

const TEventsPropertyList& TFeatherSelectionCommandParameter::Properties() const {
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TFeatherSelectionCommandParameter>().Integer("Radius",
                                                                       &TFeatherSelectionCommandParameter::Radius);
  return properties;
}

TFeatherSelectionCommand::TFeatherSelectionCommand(std::shared_ptr<ILocalization> localization,
                                                   std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                                                   std::shared_ptr<ISelectionValidator> selectionValidator)
    : TSelectionCommandBase(std::move(localization), std::move(check), std::move(progress),
                            std::move(selectionValidator)) {}

TCanExecuteResult TFeatherSelectionCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                       const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TFeatherSelectionCommandParameter>(parameter);
  // The 0 only avoids reading through a null parameter. It is not judged as a distance, because
  // the false flag already ends the check.
  return CanReshapeSelection(FDocumentData, values != nullptr, values ? values->Radius : 0, *FCheck);
}

bool TFeatherSelectionCommand::Execute(const std::shared_ptr<IDocument>& document,
                                       const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TFeatherSelectionCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 100);
  {
    // The inner block ends the history entry before the feathering starts. The selection has to be
    // pushed here, while it is still unchanged, or undo would have no earlier state to return to.
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, QStringLiteral("Feather"));
    // Without a history item there is nothing to push to, and the feathering goes ahead all the
    // same.
    if (THistoryItem* item = entry.Item()) item->SelectionData().Push(*FDocumentData);
  }
  TSelectionFeather feather(*FDocumentData);
  feather.OnProgress() = [this](uint8_t percent) { FProgress->Update(percent); };
  // A feather that reports failure leaves the modified flag untouched.
  if (!feather.Feather(values->Radius)) return false;
  FDocumentData->SetModified(true);
  return true;
}

void TFeatherSelectionCommand::Update(std::shared_ptr<IDocument>& document) {
  ValidateSelection(document);
}

void RegisterFeatherSelectionCommand() {
  RegisterCommand<TFeatherSelectionCommand, TFeatherSelectionCommandParameter>(TCommandName::FeatherSelection);
}
