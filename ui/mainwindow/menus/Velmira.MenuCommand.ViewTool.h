#pragma once
// The View menu's items that drive a view tool directly, in an action that holds the
// interface for its duration: offered while a document is open and the tool is registered.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/Core.Format.h"
#include "core/contracts/Velmira.Interfaces.PerspectiveGridTool.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "ui/mainwindow/MainformUnit.ToolsHelper.h"

namespace MenuCommands {

template <class TTool>
class TViewToolMenuCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, TToolsHelper>;
  TViewToolMenuCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<TToolsHelper> toolsHelper)
      : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FToolsHelper(std::move(toolsHelper)) {}

protected:
  bool IsEnabled() override {
    return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument() && FToolsHelper->GetTool<TTool>() != nullptr;
  }
  void DoExecute() override {
    FCommandFactory->Execute(false, [this] {
      const std::shared_ptr<TTool> tool = FToolsHelper->GetTool<TTool>();
      if (!tool)
        throw EToolInterfaceError(Format("%s is not a valid tool interface", TypeName<TTool>()));
      Run(*tool);
    });
  }
  virtual void Run(TTool& tool) = 0;

  std::shared_ptr<TToolsHelper> FToolsHelper;
};

} // namespace MenuCommands
