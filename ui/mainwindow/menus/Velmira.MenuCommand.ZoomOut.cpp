/*
 * Registers the zoom-out item, whose behaviour is in its header.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ZoomOut.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

void RegisterZoomOutMenuCommand() { RegisterMenuCommand<MenuCommands::TZoomOutCommand>("TZoomOutCommand"); }
