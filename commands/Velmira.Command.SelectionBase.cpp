/*
 * Keeps the services shared by the selection commands and passes a changed selection on to the
 * validator.
 */
#include "commands/Velmira.Command.SelectionBase.h"

#include "commands/Velmira.Command.Helpers.h"

TSelectionCommandBase::TSelectionCommandBase(std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                                             std::shared_ptr<ISelectionValidator> selectionValidator)
    : FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FProgress(std::move(progress)),
      FSelectionValidator(std::move(selectionValidator)) {}

// The validator defaults to null in the constructor, so a command that does not supply one must
// not call this.
void TSelectionCommandBase::ValidateSelection(const std::shared_ptr<IDocument>& document) {
  if (document) FSelectionValidator->Validate(document, true);
}
