/*
 * The lock is a flag on the document's grid object, reached through the document data. CanExecute
 * vets the parameter and Execute sets, clears or inverts the flag.
 */
#include "commands/Velmira.Command.LockGuides.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"

TCanExecuteResult TLockGuidesCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                 const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TLockGuidesCommandParameter>(parameter);
  // The enumeration's type can hold any byte, so the kind is compared with Toggle, the last value:
  // 2 passes, a cast 3 is refused.
  if (!DocumentDataOf(document) || !values || uint8_t(values->FAction) > uint8_t(TLockGuidesAction::Toggle))
    return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TLockGuidesCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TLockGuidesCommandParameter>(parameter);
  if (!data || !values) return false;
  TGridAccess& grid = data->Grid();
  switch (values->FAction) {
    case TLockGuidesAction::Lock: grid.SetGuidesLocked(true); break;
    case TLockGuidesAction::Unlock: grid.SetGuidesLocked(false); break;
    // Unlike the other two actions, this one depends on the present state, so running it twice
    // restores the lock as it was.
    case TLockGuidesAction::Toggle: grid.SetGuidesLocked(!grid.GuidesLocked()); break;
  }
  return true;
}

void RegisterLockGuidesCommand() { RegisterCommand<TLockGuidesCommand>(TCommandName::LockGuides); }
