#include "ui/mainwindow/menus/Velmira.MenuCommand.Redo.h"

#include "core/Core.TypesRegistry.h"

void RegisterRedoMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TRedoCommand>(QStringLiteral("TRedoCommand")).AsSingleton();
}
