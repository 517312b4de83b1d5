#pragma once
// Edit > Paste: the clipboard's content as a new layer above the active one.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"

namespace MenuCommands {

class TPasteCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IClipboard>;
  TPasteCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
             std::shared_ptr<IClipboard> clipboard);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IClipboard> FClipboard;
};

} // namespace MenuCommands

void RegisterPasteMenuCommand();
