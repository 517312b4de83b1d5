/*
 * Closes a document by its ID in two steps: Execute only notes the ID, and Update does the
 * closing.
 */
#include "commands/Velmira.Command.CloseDocument.h"

#include "commands/Velmira.Command.Helpers.h"

TCanExecuteResult TCloseDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                    const TCommandParameterPtr& parameter) {
  // A document passed in is itself a reason to refuse. The sign of the ID is tested only in
  // Execute.
  return !document && ParameterAs<TCloseDocumentCommandParameter>(parameter) ? TCanExecuteResult::Ok
                                                                             : TCanExecuteResult::InvalidParameter;
}

bool TCloseDocumentCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCloseDocumentCommandParameter>(parameter);
  // Set on each run, so a refused call also wipes an ID left from an earlier one and Update then
  // closes nothing.
  FDocumentToClose = !document && values && values->DocumentID >= 0 ? values->DocumentID : NoDocumentID;
  return FDocumentToClose != NoDocumentID;
}

void TCloseDocumentCommand::Update(std::shared_ptr<IDocument>&) {
  if (FDocumentToClose != NoDocumentID) FDocuments->Close(FDocumentToClose);
}

void RegisterCloseDocumentCommand() { RegisterCommand<TCloseDocumentCommand>(TCommandName::CloseDocument); }
