/*
 * Connects the IPenCalibrationForm service to the dialog: Show moves to the main thread, builds a
 * form from the container and passes it to the runner.
 */
#include "app/pen/PenCalibrationFormUnit.Export.h"

#include "app/pen/PenCalibrationFormUnit.h"
#include "app/settings/Velmira.FormHelper.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

TPenCalibrationFormAccess::TPenCalibrationFormAccess()
    : TPenCalibrationFormAccess(GlobalContainer(), [](TPenCalibrationForm& form) {
        TFormHelper::CenterForm(form);
        return form.exec();
      }) {}

TPenCalibrationFormAccess::TPenCalibrationFormAccess(TContainer& container, TFormRunner run)
    : FContainer(container), FRun(std::move(run)) {}

void TPenCalibrationFormAccess::Show() {
  TLog<TPenCalibrationFormAccess>::Info("Showing");
  TMainThread::Synchronize([this] {
    // A new form each time, so it starts from the curve then in force. The runner's result is
    // dropped because the form applies OK itself in done.
    TPenCalibrationForm form(FContainer);
    FRun(form);
  });
}

void RegisterPenCalibrationFormTypes() {
  TTypesRegistry::Add<IPenCalibrationForm, TPenCalibrationFormAccess>();
}
