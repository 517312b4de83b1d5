#include "ui/mainwindow/menus/Velmira.MenuCommand.Delete.h"

#include "commands/Velmira.Command.ClearLayerContent.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"

namespace MenuCommands {

TDeleteCommand::TDeleteCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                               std::shared_ptr<ICommandFactory> commandFactory, bool canClear, bool canFill)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FCanClear(canClear), FCanFill(canFill) {}

bool TDeleteCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  if (!s.IsUnlocked() || !s.HasSelection() || !s.HasLayer() || !s.IsLayerPixel() || s.Layer()->IsTransparencyLocked())
    return false;
  return s.IsLayerBackground() ? FCanFill : FCanClear;
}

void TDeleteCommand::DoExecute() {
  // The fill dialog is not part of the program yet, so the background never gets here.
  if (FMenuStatus->IsLayerBackground())
    return;
  const int32_t active = FMenuStatus->DocumentData()->Layer().ActiveIndex();
  FCommandFactory->Execute(CommandNameToString(TCommandName::ClearLayerContent),
                           std::make_shared<TClearLayerContentCommandParameter>(active));
}

} // namespace MenuCommands

void RegisterDeleteMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TDeleteCommand), QStringLiteral("TDeleteCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TDeleteCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.HasService<ICommand>(CommandNameToString(TCommandName::ClearLayerContent)),
                            false);
                        return command;
                      })
      .AsSingleton();
}
