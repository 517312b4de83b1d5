#pragma once
// Finds a menu command by its class name in the service container and runs it. The menu
// helper items bind through it; buttons, palettes and messages run commands through it
// without their menu items.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"

#include <memory>

class TMenuCommandFactory : public IMenuCommandFactory {
public:
  // menuStatus is kept for the commands; the factory itself never reads it.
  TMenuCommandFactory(TContainer& container, std::shared_ptr<IMenuCommandStatus> menuStatus);

  bool Has(const QString& commandName) override;
  std::shared_ptr<IMenuCommand> Get(const QString& commandName) override;
  void Execute(const QString& commandName) override;

private:
  TContainer& FContainer;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
};

void RegisterMenuCommandFactoryTypes();
