/*
 * Offers the impasto toggle while the menu is free and the document has impasto, and hands the
 * switch to the impasto command.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHideImpasto.h"

#include "commands/Velmira.Command.ShowImpasto.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

// Needs no document test of its own: HasImpasto() is false when no document is active.
bool TShowHideImpastoCommand::IsEnabled() { return FMenuStatus->IsUnlocked() && FMenuStatus->HasImpasto(); }

TMenuCommandRun TShowHideImpastoCommand::Run() {
  return {TCommandName::ShowImpasto, std::make_shared<TShowImpastoCommandParameter>(TShowImpastoAction::Toggle)};
}

} // namespace MenuCommands

void RegisterShowHideImpastoMenuCommand() { RegisterMenuCommand<MenuCommands::TShowHideImpastoCommand>("TShowHideImpastoCommand"); }
