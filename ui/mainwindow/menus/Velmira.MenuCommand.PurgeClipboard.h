/*
 * Declares the clipboard purge item, which takes the clipboard as an extra service beside the two
 * that its base class receives.
 */
#pragma once
// Edit > Purge > Clipboard: drops the clipboard's content.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"

namespace MenuCommands {

class TPurgeClipboardCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IClipboard>;
  TPurgeClipboardCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
             std::shared_ptr<IClipboard> clipboard);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  // Used by IsEnabled to look for content; the purge itself goes through the command factory.
  std::shared_ptr<IClipboard> FClipboard;
};

} // namespace MenuCommands

void RegisterPurgeClipboardMenuCommand();
