/*
 * Passes Exit on to the main window's Close, so the application ends by way of the window and not
 * from here. The window is injected by the registration below.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloseApp.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TCloseAppCommand::TCloseAppCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                   std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IMainForm> mainForm)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FMainForm(std::move(mainForm)) {}

// No document is needed: Exit stays available with an empty workspace, as long as the menus are
// unlocked.
bool TCloseAppCommand::IsEnabled() { return FMenuStatus->IsUnlocked(); }

void TCloseAppCommand::DoExecute() { FMainForm->Close(); }

} // namespace MenuCommands

// The main window is resolved when the command is created, so it must be registered by then.
void RegisterCloseAppMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TCloseAppCommand), QStringLiteral("TCloseAppCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TCloseAppCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IMainForm>());
                        return command;
                      })
      .AsSingleton();
}
