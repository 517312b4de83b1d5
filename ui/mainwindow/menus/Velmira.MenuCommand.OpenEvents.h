#pragma once
// File > Open Events: the events open dialog, then one OpenEvents execution that plays every
// chosen file in the dialog's order. It shares its class name with the document command it
// runs, so it lives in the menu commands' namespace.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"
#include "core/contracts/Velmira.Interfaces.FileDialogs.h"

namespace MenuCommands {

class TOpenEventsCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IEventsFileDialogs, IFileCommandParameters>;
  TOpenEventsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                     std::shared_ptr<IEventsFileDialogs> dialogs, std::shared_ptr<IFileCommandParameters> parameters);

protected:
  // Needs no open document, only a usable main menu.
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IEventsFileDialogs> FDialogs;
  std::shared_ptr<IFileCommandParameters> FParameters;
};

} // namespace MenuCommands

void RegisterOpenEventsMenuCommand();
