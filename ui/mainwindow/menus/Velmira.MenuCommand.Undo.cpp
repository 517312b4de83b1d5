/*
 * Registers the undo item as a singleton under its class name.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Undo.h"

#include "core/Core.TypesRegistry.h"

void RegisterUndoMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TUndoCommand>(QStringLiteral("TUndoCommand")).AsSingleton();
}
