/*
 * Adapts the captured-brush window to the IGenerateCapturedForm service: a Show call builds a form
 * from the stored localization, fills it, hands it to the stored runner and copies the results out
 * once the user accepts.
 */
#include "ui/presetmanager/GenerateCapturedFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "ui/presetmanager/Velmira.PresetFormServices.h"

TGenerateCapturedFormAccess::TGenerateCapturedFormAccess(std::shared_ptr<ILocalization> localization,
                                                         TFormRunner<TGenerateCapturedForm> run)
    : FLocalization(std::move(localization)), FRun(std::move(run)) {}

bool TGenerateCapturedFormAccess::Show(const QString& caption, QString& name, TPaintCoreBuffer& data) {
  TLog<TGenerateCapturedFormAccess>::Info("Showing");
  const int result = RunForm<TGenerateCapturedForm>(
      FRun, [this] { return std::make_unique<TGenerateCapturedForm>(FLocalization); },
      [&](TGenerateCapturedForm& form) {
        form.setWindowTitle(caption);
        form.SetValue(name);
      },
      [&](TGenerateCapturedForm& form, int modalResult) {
        // Any other result leaves name and data as the caller passed them.
        if (modalResult != QDialog::Accepted)
          return;
        name = form.Value();
        data.Attach(form.CreateMask());
      });
  return result == QDialog::Accepted;
}

void RegisterGenerateCapturedFormTypes() {
  TTypesRegistry::Add(typeid(IGenerateCapturedForm), typeid(TGenerateCapturedFormAccess), {}, [](TContainer& container) {
    // The pointer is converted to the interface before its type is erased to void, because whoever
    // casts it back must name exactly the type that was erased.
    std::shared_ptr<void> access = std::shared_ptr<IGenerateCapturedForm>(
        std::make_shared<TGenerateCapturedFormAccess>(PresetFormService<ILocalization>(container)));
    return access;
  });
}
