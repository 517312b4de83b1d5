/*
 * Empties the clipboard data, the undo history or both, as the parameter's FContent selects.
 * CanExecute demands a document even when only the clipboard is to be cleared, and Execute asks
 * for the same again before it clears anything.
 */
#include "commands/Velmira.Command.PurgeMemory.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"

TPurgeMemoryCommand::TPurgeMemoryCommand(std::shared_ptr<IClipboard> clipboard) : FClipboard(std::move(clipboard)) {}

TCanExecuteResult TPurgeMemoryCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                  const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TPurgeMemoryCommandParameter>(parameter);
  // An enum variable can hold any byte, so the range is checked: 0 to 2 are valid, 3 and above are
  // refused.
  if (!DocumentDataOf(document) || !values || uint8_t(values->FContent) > uint8_t(TPurgeMemoryContent::All))
    return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TPurgeMemoryCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TPurgeMemoryCommandParameter>(parameter);
  if (!data || !values) return false;
  // Each test excludes the one choice that does not concern it, so All passes both. A new enum
  // value would also clear both unless these tests change.
  if (values->FContent != TPurgeMemoryContent::Histories) FClipboard->ClearData();
  if (values->FContent != TPurgeMemoryContent::Clipboard) data->History().Clear();
  return true;
}

void TPurgeMemoryCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterPurgeMemoryCommand() { RegisterCommand<TPurgeMemoryCommand>(TCommandName::PurgeMemory); }
