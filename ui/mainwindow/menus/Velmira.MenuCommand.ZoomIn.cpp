/*
 * Registers the zoom-in item, whose behaviour is in its header.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ZoomIn.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

void RegisterZoomInMenuCommand() { RegisterMenuCommand<MenuCommands::TZoomInCommand>("TZoomInCommand"); }
