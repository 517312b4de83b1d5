/*
 * Registers the Actual Pixels item; its call to the zoom tool is inline.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ActualPixels.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

void RegisterActualPixelsMenuCommand() { RegisterMenuCommand<MenuCommands::TActualPixelsCommand>("TActualPixelsCommand"); }
