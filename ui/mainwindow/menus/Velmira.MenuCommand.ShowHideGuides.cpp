/*
 * Builds the View menu's guides toggle on the grid command, which handles grid and guides alike
 * and is told here to act on the guides.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHideGuides.h"

#include "commands/Velmira.Command.ShowGrid.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

// The document test has to come first, because DocumentData() is null while no document is active.
bool TShowHideGuidesCommand::IsEnabled() { return DocumentOpen() && FMenuStatus->DocumentData()->Grid().GuidesCount() > 0; }

TMenuCommandRun TShowHideGuidesCommand::Run() {
  return {TCommandName::ShowGrid, std::make_shared<TShowGridCommandParameter>(TZTKGridElement::Guides, TShowGridAction::Toggle)};
}

} // namespace MenuCommands

void RegisterShowHideGuidesMenuCommand() { RegisterMenuCommand<MenuCommands::TShowHideGuidesCommand>("TShowHideGuidesCommand"); }
