/*
 * Puts the save-brush window behind ISaveBrushForm, so callers work with plain values. Show hands
 * RunForm three steps: build the window, fill it from the arguments, and copy the entries back.
 * The registration builds the access from the container's brush library and localization and
 * leaves the runner at its modal default.
 */
#include "ui/presetmanager/SaveBrushFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "ui/presetmanager/Velmira.PresetFormServices.h"

TSaveBrushFormAccess::TSaveBrushFormAccess(std::shared_ptr<IBrushLibrary> brushLibrary,
                                           std::shared_ptr<ILocalization> localization,
                                           TFormRunner<TSaveBrushForm> run)
    : FBrushLibrary(std::move(brushLibrary)), FLocalization(std::move(localization)), FRun(std::move(run)) {}

bool TSaveBrushFormAccess::Show(const QString& caption, const QString& prompt, QString& name, QUuid& categoryId,
                                QString& categoryName) {
  TLog<TSaveBrushFormAccess>::Info("Showing");
  const int result = RunForm<TSaveBrushForm>(
      FRun, [this] { return std::make_unique<TSaveBrushForm>(FBrushLibrary, FLocalization); },
      [&](TSaveBrushForm& form) {
        form.SetTitle(caption);
        form.SetPrompt(prompt);
        form.SetValue(name);
        form.SetTargetId(categoryId);
      },
      [&](TSaveBrushForm& form, int modalResult) {
        // After a cancel the reference arguments keep the caller's values.
        if (modalResult != QDialog::Accepted)
          return;
        name = form.Value();
        categoryId = form.TargetId();
        // A null categoryId asks for a new category called categoryName; with an existing category
        // chosen, the name means nothing.
        categoryName = form.TargetName();
      });
  return result == QDialog::Accepted;
}

void RegisterSaveBrushFormTypes() {
  TTypesRegistry::Add(typeid(ISaveBrushForm), typeid(TSaveBrushFormAccess), {}, [](TContainer& container) {
    // Converting to ISaveBrushForm before void makes the stored pointer the interface's address,
    // matching the type it is registered under.
    std::shared_ptr<void> access = std::shared_ptr<ISaveBrushForm>(std::make_shared<TSaveBrushFormAccess>(
        PresetFormService<IBrushLibrary>(container), PresetFormService<ILocalization>(container)));
    return access;
  });
}
