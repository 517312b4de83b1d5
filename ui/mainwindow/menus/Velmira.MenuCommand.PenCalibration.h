/*
 * Declares a menu command that needs only the menu status and the command factory, and the
 * function that registers it.
 */
#pragma once
// Edit > Pen Calibration...: the pen calibration window.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"

namespace MenuCommands {

class TPenCalibrationCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  // The parameters follow the order of the Inject list; change both together.
  TPenCalibrationCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory);

protected:
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

void RegisterPenCalibrationMenuCommand();
