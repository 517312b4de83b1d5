/*
 * Finds menu commands in the container by name and runs them, logging failures instead of passing
 * them to the caller. Execute goes through Get, and Get through Has, so an unknown name ends in a
 * warning and a null pointer.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Factory.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

TMenuCommandFactory::TMenuCommandFactory(TContainer& container, std::shared_ptr<IMenuCommandStatus> menuStatus)
    : FContainer(container), FMenuStatus(std::move(menuStatus)) {}

bool TMenuCommandFactory::Has(const QString& commandName) {
  return !commandName.isEmpty() && FContainer.HasService<IMenuCommand>(commandName);
}

std::shared_ptr<IMenuCommand> TMenuCommandFactory::Get(const QString& commandName) {
  if (!Has(commandName)) {
    TLog<TMenuCommandFactory>::Warning("Menu command %s does not exist", commandName);
    return nullptr;
  }
  return FContainer.Resolve<IMenuCommand>(commandName);
}

void TMenuCommandFactory::Execute(const QString& commandName) {
  TLog<TMenuCommandFactory>::Info("Executing menu command %s", commandName);
  // The try covers the lookup too, since resolving may construct the command. Exceptions not
  // derived from std::exception still reach the caller.
  try {
    // A null command needs no message here: Get has already logged it.
    if (const std::shared_ptr<IMenuCommand> command = Get(commandName))
      command->Execute();
  } catch (const std::exception& e) {
    TLog<TMenuCommandFactory>::Error(e, Format("Error executing menu command %s", commandName));
  }
}

void RegisterMenuCommandFactoryTypes() {
  TTypesRegistry::Add(typeid(IMenuCommandFactory), typeid(TMenuCommandFactory), {},
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommandFactory> factory =
                            std::make_shared<TMenuCommandFactory>(container, container.Resolve<IMenuCommandStatus>());
                        return factory;
                      })
      .AsSingleton();
}
