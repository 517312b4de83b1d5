#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHideGrid.h"

#include "commands/Velmira.Command.ShowGrid.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

bool TShowHideGridCommand::IsEnabled() { return DocumentOpen(); }

TMenuCommandRun TShowHideGridCommand::Run() {
  return {TCommandName::ShowGrid, std::make_shared<TShowGridCommandParameter>(TZTKGridElement::Grid, TShowGridAction::Toggle)};
}

} // namespace MenuCommands

void RegisterShowHideGridMenuCommand() { RegisterMenuCommand<MenuCommands::TShowHideGridCommand>("TShowHideGridCommand"); }
