/*
 * Registers the print size item, whose behaviour is defined inline in the header.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.PrintSize.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

void RegisterPrintSizeMenuCommand() { RegisterMenuCommand<MenuCommands::TPrintSizeCommand>("TPrintSizeCommand"); }
