/*
 * Declares an ICommand that holds the window service and forwards Execute to it. The container
 * reads the Inject list to supply the constructor's argument, so the two have to name the same
 * interface.
 */
#pragma once
// The command ShowPenCalibration: opens the pen calibration window.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.PenCalibration.h"

class TShowPenCalibrationCommand : public ICommand {
public:
  using Inject = TInject<IPenCalibrationForm>;
  explicit TShowPenCalibrationCommand(std::shared_ptr<IPenCalibrationForm> penCalibrationForm);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document,
                               const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  // Shared with the container; Execute calls it without a null check, so it must be set.
  std::shared_ptr<IPenCalibrationForm> FPenCalibrationForm;
};

// Registers the command as ICommand under "ShowPenCalibration".
void RegisterShowPenCalibrationCommand();
