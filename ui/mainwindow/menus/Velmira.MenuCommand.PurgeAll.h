#pragma once
// Edit > Purge > All: drops the clipboard's content and the undo histories, after a question
// the user may have switched off (WarningPurgeAll).

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

namespace MenuCommands {

class TPurgeAllCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IClipboard, ILocalization, IDialogs>;
  TPurgeAllCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                   std::shared_ptr<IClipboard> clipboard, std::shared_ptr<ILocalization> localization,
                   std::shared_ptr<IDialogs> dialogs);

  static bool CanPurge(IMenuCommandStatus& status, IClipboard& clipboard);

protected:
  // An undo step to drop, or clipboard content: also without a document.
  bool IsEnabled() override;
  // Purges unless the answer is No; a question switched off counts as consent.
  void DoExecute() override;

private:
  std::shared_ptr<IClipboard> FClipboard;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDialogs> FDialogs;
};

} // namespace MenuCommands

void RegisterPurgeAllMenuCommand();
