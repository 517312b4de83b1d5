#pragma once
// The base of every menu command: it keeps its menu item in step with the program's state and
// runs its operation only when the item is visible and enabled at the moment of the click.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"

#include <memory>

class TMenuCommand : public IMenuCommand {
public:
  TMenuCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory);

  void Attach(IMenuItem* menuItem) override;
  // Refreshes the status first: a shortcut can fire while the item shows an older state.
  void Execute() override;
  void Update() override;

protected:
  virtual bool IsVisible();
  virtual bool IsEnabled() = 0;
  virtual void DoExecute() = 0;

  IMenuItem* FMenuItem = nullptr;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  std::shared_ptr<ICommandFactory> FCommandFactory;
};
