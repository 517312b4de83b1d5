/*
 * Runs the preset import as a function handed to the command factory, not as a named command. The
 * import itself is the helper's work; the item only holds the helper and passes the call on.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ImportPresets.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TImportPresetsCommand::TImportPresetsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                             std::shared_ptr<ICommandFactory> commandFactory,
                                             std::shared_ptr<IPresetManagerImportExportHelper> importExportHelper)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)),
      FImportExportHelper(std::move(importExportHelper)) {}

bool TImportPresetsCommand::IsEnabled() { return FMenuStatus->IsUnlocked(); }

void TImportPresetsCommand::DoExecute() {
  // The lambda captures the bare this pointer and does not keep the item alive, so the item has to
  // exist until the factory has called it.
  FCommandFactory->Execute(false, [this] { FImportExportHelper->ImportPresets(); });
}

} // namespace MenuCommands

void RegisterImportPresetsMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TImportPresetsCommand),
                      QStringLiteral("TImportPresetsCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Typed as IMenuCommand first, because the return below erases the type
                        // and the stored address must be that of the interface.
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TImportPresetsCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IPresetManagerImportExportHelper>());
                        return command;
                      })
      .AsSingleton();
}
