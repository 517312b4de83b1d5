/*
 * Puts the save-captured window behind ISaveCapturedForm. Show hands RunForm a factory for the
 * form, a step that fills it from the caller's arguments and a step that reads the answers back,
 * while the stored runner decides how the form is run.
 */
#include "ui/presetmanager/SaveCapturedFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "ui/presetmanager/Velmira.PresetFormServices.h"

TSaveCapturedFormAccess::TSaveCapturedFormAccess(std::shared_ptr<ILocalization> localization,
                                                 TFormRunner<TSaveCapturedForm> run)
    : FLocalization(std::move(localization)), FRun(std::move(run)) {}

bool TSaveCapturedFormAccess::Show(const QString& caption, const QString& prompt, QString& name, bool& updateBrush,
                                   bool& createBrush, QString& brushName) {
  TLog<TSaveCapturedFormAccess>::Info("Showing");
  const int result = RunForm<TSaveCapturedForm>(
      FRun, [this] { return std::make_unique<TSaveCapturedForm>(FLocalization); },
      [&](TSaveCapturedForm& form) {
        form.SetTitle(caption);
        form.SetPrompt(prompt);
        form.SetValue(name);
        form.SetVariantName(brushName);
      },
      [&](TSaveCapturedForm& form, int modalResult) {
        // On any result but Accepted the four reference arguments keep the values the caller
        // passed in.
        if (modalResult != QDialog::Accepted)
          return;
        name = form.Value();
        updateBrush = form.UpdateVariant();
        createBrush = form.CreateVariant();
        brushName = form.VariantName();
      });
  return result == QDialog::Accepted;
}

void RegisterSaveCapturedFormTypes() {
  TTypesRegistry::Add(typeid(ISaveCapturedForm), typeid(TSaveCapturedFormAccess), {}, [](TContainer& container) {
    // Converted to the interface before the type is erased, so that the void pointer holds the
    // address of the ISaveCapturedForm part, the type it is registered under.
    std::shared_ptr<void> access = std::shared_ptr<ISaveCapturedForm>(
        std::make_shared<TSaveCapturedFormAccess>(PresetFormService<ILocalization>(container)));
    return access;
  });
}
