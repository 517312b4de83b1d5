/*
 * Asks for confirmation, then clears clipboard and histories through one PurgeMemory command. The
 * enabled rule is a static function of the status and the clipboard, so it can be evaluated
 * without building the command and its dialogs.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.PurgeAll.h"

#include "commands/Velmira.Command.PurgeMemory.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

namespace MenuCommands {

TPurgeAllCommand::TPurgeAllCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                   std::shared_ptr<ICommandFactory> commandFactory,
                                   std::shared_ptr<IClipboard> clipboard, std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<IDialogs> dialogs)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FClipboard(std::move(clipboard)),
      FLocalization(std::move(localization)), FDialogs(std::move(dialogs)) {}

bool TPurgeAllCommand::CanPurge(IMenuCommandStatus& status, IClipboard& clipboard) {
  // HasDocument guards the access to the document data. A history with one entry does not count:
  // with an empty clipboard, 1 entry leaves the item disabled and 2 entries enable it.
  const bool history = status.HasDocument() && status.DocumentData()->History().EntryCount() > 1;
  // Either source is enough, and the clipboard is queried only when the history gives no reason.
  return status.IsUnlocked() && (history || clipboard.GetContent() != TClipboardContent::None);
}

bool TPurgeAllCommand::IsEnabled() { return CanPurge(*FMenuStatus, *FClipboard); }

void TPurgeAllCommand::DoExecute() {
  // The question is translated on each execution, so it follows the localization in force at that
  // time.
  const QString question = FLocalization->TranslateText(QStringLiteral("This cannot be undone. Continue?"));
  if (FDialogs->MessageBox(question, TOVTMsgDlgType::Confirmation, TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No},
                           TPreferencesEntry::WarningPurgeAll) == ModalResult::No)
    return;
  // The single content value All covers both kinds, so no second command is needed.
  FCommandFactory->Execute(CommandNameToString(TCommandName::PurgeMemory),
                           std::make_shared<TPurgeMemoryCommandParameter>(TPurgeMemoryContent::All));
}

} // namespace MenuCommands

void RegisterPurgeAllMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TPurgeAllCommand>(QStringLiteral("TPurgeAllCommand")).AsSingleton();
}
