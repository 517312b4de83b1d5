#pragma once
// The View menu's items that drive a view tool directly, in an action that holds the
// interface for its duration: offered while a document is open and the tool is registered.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/Core.Format.h"
#include "core/contracts/Velmira.Interfaces.PerspectiveGridTool.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "core/base/Core.Exception.h"
#include "core/base/Core.TypeName.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

// Raised when the tool registered under a view tool's name lacks its interface.
class EViewToolError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

namespace MenuCommands {

// TTool is the interface of the tool registered as Name.
template <class TTool, TToolName Name>
class TViewToolMenuCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, ITools>;
  TViewToolMenuCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<ITools> tools)
      : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FTools(std::move(tools)) {}

protected:
  bool IsEnabled() override { return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument() && Tool() != nullptr; }
  void DoExecute() override {
    FCommandFactory->Execute(false, [this] {
      const std::shared_ptr<TTool> tool = Tool();
      if (!tool)
        throw EViewToolError(Format("%s is not a valid tool interface", TypeName<TTool>()));
      Run(*tool);
    });
  }
  virtual void Run(TTool& tool) = 0;

private:
  std::shared_ptr<TTool> Tool() const { return std::dynamic_pointer_cast<TTool>(FTools->GetTool(Name)); }

  std::shared_ptr<ITools> FTools;
};

} // namespace MenuCommands
