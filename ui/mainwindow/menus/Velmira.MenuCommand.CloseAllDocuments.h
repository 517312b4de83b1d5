#pragma once
// Window > Close All: closes every document, each asking about unsaved changes as Close does.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

class TCloseAllDocumentsCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  using TMenuCommand::TMenuCommand;

protected:
  bool IsEnabled() override { return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument(); }
  void DoExecute() override { FMenuStatus->Documents()->CloseAll(); }
};

} // namespace MenuCommands

void RegisterCloseAllDocumentsMenuCommand();
