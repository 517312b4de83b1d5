/*
 * Requests the pen calibration window by command name, so this class has no link to the window
 * itself.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.PenCalibration.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TPenCalibrationCommand::TPenCalibrationCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)) {}

bool TPenCalibrationCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // The lock is the only condition; no document or layer is needed.
  return s.IsUnlocked();
}

void TPenCalibrationCommand::DoExecute() {
  // The parameter is a default-built pointer, as the menu has no settings to pass.
  FCommandFactory->Execute(CommandNameToString(TCommandName::ShowPenCalibration), TCommandParameterPtr());
}

} // namespace MenuCommands

void RegisterPenCalibrationMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TPenCalibrationCommand>(QStringLiteral("TPenCalibrationCommand")).AsSingleton();
}
