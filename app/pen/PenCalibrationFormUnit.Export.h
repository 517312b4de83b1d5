#pragma once
// The pen calibration window as a service: shows it modally on the main thread, from any thread.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PenCalibration.h"

#include <functional>

class TPenCalibrationForm;

class TPenCalibrationFormAccess : public IPenCalibrationForm {
public:
  // Runs the window modally; tests answer for the user.
  using TFormRunner = std::function<int(TPenCalibrationForm& form)>;

  // The program's container and a modal run centred on the main window.
  TPenCalibrationFormAccess();
  TPenCalibrationFormAccess(TContainer& container, TFormRunner run);

  void Show() override;

private:
  TContainer& FContainer;
  TFormRunner FRun;
};

void RegisterPenCalibrationFormTypes();
