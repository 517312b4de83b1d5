/*
 * Opens the window through the injected IPenCalibrationForm and ignores the document and the
 * parameter.
 */
#include "app/pen/Velmira.Command.ShowPenCalibration.h"

#include "core/Core.TypesRegistry.h"

TShowPenCalibrationCommand::TShowPenCalibrationCommand(std::shared_ptr<IPenCalibrationForm> penCalibrationForm)
    : FPenCalibrationForm(std::move(penCalibrationForm)) {}

TCanExecuteResult TShowPenCalibrationCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                         const TCommandParameterPtr&) {
  // Allowed in every state, as calibration does not depend on a document.
  return TCanExecuteResult::Ok;
}

bool TShowPenCalibrationCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  FPenCalibrationForm->Show();
  // Means that the window was shown; Show returns nothing, so OK and Cancel look the same here.
  return true;
}

void TShowPenCalibrationCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterShowPenCalibrationCommand() {
  TTypesRegistry::Add<ICommand, TShowPenCalibrationCommand>(CommandNameToString(TCommandName::ShowPenCalibration));
}
