/*
 * Requests the preset manager window by command name, but only in a program where that command is
 * registered. The check is made once, when the menu item is built, and kept in FCanShow.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.PresetManager.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TPresetManagerCommand::TPresetManagerCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                             std::shared_ptr<ICommandFactory> commandFactory, bool canShow)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FCanShow(canShow) {}

// A missing command disables the item for good, whatever the lock state.
bool TPresetManagerCommand::IsEnabled() { return FCanShow && FMenuStatus->IsUnlocked(); }

void TPresetManagerCommand::DoExecute() {
  FCommandFactory->Execute(CommandNameToString(TCommandName::ShowPresetManager), TCommandParameterPtr());
}

} // namespace MenuCommands

void RegisterPresetManagerMenuCommand() {
  // A factory is needed because the bool argument is computed from the container and is not a
  // service to resolve.
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TPresetManagerCommand),
                      QStringLiteral("TPresetManagerCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // HasService runs when the object is created; as a singleton it keeps that
                        // answer, so ShowPresetManager has to be registered before then.
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TPresetManagerCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.HasService<ICommand>(CommandNameToString(TCommandName::ShowPresetManager)));
                        return command;
                      })
      .AsSingleton();
}
