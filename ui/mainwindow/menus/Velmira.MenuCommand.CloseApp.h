#pragma once
// File > Exit: asks the main window to close; its close query decides.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"

namespace MenuCommands {

class TCloseAppCommand : public TMenuCommand {
public:
  TCloseAppCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                   std::shared_ptr<IMainForm> mainForm);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IMainForm> FMainForm;
};

} // namespace MenuCommands

void RegisterCloseAppMenuCommand();
