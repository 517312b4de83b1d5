/*
 * Puts a Yes or No question naming the selection to the user and reports the answer; the deleting
 * itself is left to the caller.
 */
#include "ui/palettes/SelectionsFrameUnit.DialogsHelper.h"

#include "document/Core.Selections.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"

TSelectionsDialogHelper::TSelectionsDialogHelper(std::shared_ptr<IDialogs> dialogs,
                                                 std::shared_ptr<ILocalization> localization)
    : FDialogs(std::move(dialogs)), FLocalization(std::move(localization)) {}

bool TSelectionsDialogHelper::DeleteSelection(const TSelectionItem& selection) const {
  // Both services are dereferenced unchecked, so neither may be null.
  return AskConfirmation(*FDialogs, *FLocalization, QStringLiteral("Delete the selection \"%s\"?"), selection.Name(),
                         {TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No}) == ModalResult::Yes;
}
