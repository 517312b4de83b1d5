/*
 * Offers the gradient window as the IGradientEditorForm service: a Show call creates a form from
 * the stored services, loads the caller's gradient into it and runs it through the stored runner.
 */
#include "ui/presetmanager/GradientEditorFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "ui/presetmanager/Velmira.PresetFormServices.h"

TGradientEditorFormAccess::TGradientEditorFormAccess(TGradientEditorServices services,
                                                     TFormRunner<TGradientEditorForm> run)
    : FServices(std::move(services)), FRun(std::move(run)) {}

bool TGradientEditorFormAccess::Show(TGradientData& gradient) {
  TLog<TGradientEditorFormAccess>::Info("Showing");
  const int result = RunForm<TGradientEditorForm>(
      FRun, [this] { return std::make_unique<TGradientEditorForm>(FServices); },
      [&gradient](TGradientEditorForm& form) { form.SetGradient(gradient); },
      [&gradient](TGradientEditorForm& form, int modalResult) {
        // The form edits its own copy, so on any other result the caller's gradient stays
        // untouched.
        if (modalResult == QDialog::Accepted)
          gradient.Assign(form.Gradient());
      });
  return result == QDialog::Accepted;
}

void RegisterGradientEditorFormTypes() {
  TTypesRegistry::Add(typeid(IGradientEditorForm), typeid(TGradientEditorFormAccess), {}, [](TContainer& container) {
    // The braces fill the struct by position, so the lookups have to follow the order of its
    // fields: Localization, Colors, ColorDialog, CustomCursor.
    TGradientEditorServices services{PresetFormService<ILocalization>(container), PresetFormService<IColors>(container),
                                     PresetFormService<IColorDialog>(container),
                                     PresetFormService<ICustomCursor>(container)};
    std::shared_ptr<void> access =
        std::shared_ptr<IGradientEditorForm>(std::make_shared<TGradientEditorFormAccess>(std::move(services)));
    return access;
  });
}
