/*
 * Registers the item by class name; the zoom tool does the fitting.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.FitOnScreen.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

void RegisterFitOnScreenMenuCommand() { RegisterMenuCommand<MenuCommands::TFitOnScreenCommand>("TFitOnScreenCommand"); }
