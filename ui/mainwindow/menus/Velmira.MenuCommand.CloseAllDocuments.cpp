/*
 * Registers the Close All item; its enabling rule and action are inline.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloseAllDocuments.h"

#include "core/contracts/Velmira.Interfaces.Documents.h"

void RegisterCloseAllDocumentsMenuCommand() {
  RegisterMenuCommand<MenuCommands::TCloseAllDocumentsCommand>("TCloseAllDocumentsCommand");
}
