/*
 * Clears the selected part of a pixel layer or, on the background, runs the fill command with its
 * dialog. What the container can run is found out once, when the singleton is built, and kept in
 * FCanClear and FFillDialogs. IsEnabled and DoExecute then branch on the same background test, so
 * the two must stay in step.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Delete.h"

#include "commands/Velmira.Command.ClearLayerContent.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"

namespace MenuCommands {

TDeleteCommand::TDeleteCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                               std::shared_ptr<ICommandFactory> commandFactory, bool canClear,
                               std::shared_ptr<IDocumentDialogs> fillDialogs)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FCanClear(canClear),
      FFillDialogs(std::move(fillDialogs)) {}

bool TDeleteCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // HasLayer has to come before the transparency test, which dereferences Layer().
  if (!s.IsUnlocked() || !s.HasSelection() || !s.HasLayer() || !s.IsLayerPixel() || s.Layer()->IsTransparencyLocked())
    return false;
  // Each kind of layer depends on its own command: with fill dialogs but no ClearLayerContent, the
  // item works on the background and stays off on other layers.
  return s.IsLayerBackground() ? FFillDialogs != nullptr : FCanClear;
}

void TDeleteCommand::DoExecute() {
  // The background has no transparency to clear to: it is filled instead.
  if (FMenuStatus->IsLayerBackground()) {
    // FFillDialogs is used without a null test here; IsEnabled is what refuses the background when
    // it is null.
    FCommandFactory->Execute(CommandNameToString(TCommandName::FillLayer),
                             FFillDialogs->DialogClass(TDocumentDialogKind::FillLayer));
    return;
  }
  const int32_t active = FMenuStatus->DocumentData()->Layer().ActiveIndex();
  FCommandFactory->Execute(CommandNameToString(TCommandName::ClearLayerContent),
                           std::make_shared<TClearLayerContentCommandParameter>(active));
}

} // namespace MenuCommands

void RegisterDeleteMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TDeleteCommand), QStringLiteral("TDeleteCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Held as IMenuCommand before it becomes a shared_ptr<void>: the erased
                        // pointer then has the interface's address, the one a cast back to
                        // IMenuCommand needs.
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TDeleteCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.HasService<ICommand>(CommandNameToString(TCommandName::ClearLayerContent)),
                            container.HasService<ICommand>(CommandNameToString(TCommandName::FillLayer)) &&
                                    container.HasService<IDocumentDialogs>()
                                ? container.Resolve<IDocumentDialogs>()
                                : nullptr);
                        return command;
                      })
      .AsSingleton();
}
