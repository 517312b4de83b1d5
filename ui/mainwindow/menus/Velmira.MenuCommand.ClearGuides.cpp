/*
 * Runs ClearGuides with a parameter that carries no settings. The item is enabled while the
 * document has at least one guide; DocumentOpen is asked first because the count is read through
 * the document's data.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ClearGuides.h"

#include "commands/Velmira.Command.ClearGuides.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

bool TClearGuidesCommand::IsEnabled() { return DocumentOpen() && FMenuStatus->DocumentData()->Grid().GuidesCount() > 0; }

TMenuCommandRun TClearGuidesCommand::Run() {
  return {TCommandName::ClearGuides, std::make_shared<TClearGuidesCommandParameter>()};
}

} // namespace MenuCommands

void RegisterClearGuidesMenuCommand() { RegisterMenuCommand<MenuCommands::TClearGuidesCommand>("TClearGuidesCommand"); }
