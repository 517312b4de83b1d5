/*
 * Only registers the item; the header holds its behaviour, and its base class finds the tool.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHidePerspectiveGrid.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

void RegisterShowHidePerspectiveGridMenuCommand() { RegisterMenuCommand<MenuCommands::TShowHidePerspectiveGridCommand>("TShowHidePerspectiveGridCommand"); }
