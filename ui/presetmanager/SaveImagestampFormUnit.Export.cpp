/*
 * Puts the image stamp window behind ISaveImagestampForm. Show builds the form first and then asks
 * it whether it found a layer to capture; only then does the stored runner run it. An accepted
 * form hands back the name and the split.
 */
#include "ui/presetmanager/SaveImagestampFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "ui/presetmanager/Velmira.PresetFormServices.h"

TSaveImagestampFormAccess::TSaveImagestampFormAccess(std::shared_ptr<ILocalization> localization,
                                                     std::shared_ptr<IDocuments> documents,
                                                     std::shared_ptr<IPreferences> preferences,
                                                     TFormRunner<TSaveImagestampForm> run)
    : FLocalization(std::move(localization)), FDocuments(std::move(documents)), FPreferences(std::move(preferences)),
      FRun(std::move(run)) {}

bool TSaveImagestampFormAccess::Show(QString& name, QSize& segmentSize, int32_t& segmentCount) {
  TLog<TSaveImagestampFormAccess>::Info("Showing");
  // Nothing to capture from: the window would show an empty preview and hand back a split of
  // nothing.
  const TFormRunner<TSaveImagestampForm> run = [this](TSaveImagestampForm& form) {
    // Asked of the finished form, because its constructor is what looks up the layer. Rejected
    // takes the same path as a cancelled window: Show answers false and the arguments stay as they
    // were.
    return form.HasSource() ? FRun(form) : int(QDialog::Rejected);
  };
  const int result = RunForm<TSaveImagestampForm>(
      run, [this] { return std::make_unique<TSaveImagestampForm>(FLocalization, FDocuments, FPreferences); },
      [&](TSaveImagestampForm& form) { form.SetValue(name); },
      [&](TSaveImagestampForm& form, int modalResult) {
        if (modalResult != QDialog::Accepted)
          return;
        name = form.Value();
        // Count and size come from the same split. Without multiple elements they are 1 and (0,
        // 0), so the size means something only from two elements up.
        segmentCount = form.SegmentCount();
        segmentSize = form.SegmentSize();
      });
  return result == QDialog::Accepted;
}

void RegisterSaveImagestampFormTypes() {
  TTypesRegistry::Add(typeid(ISaveImagestampForm), typeid(TSaveImagestampFormAccess), {}, [](TContainer& container) {
    // Erased from the interface pointer, not from the class pointer, to match the type it is
    // registered under.
    std::shared_ptr<void> access = std::shared_ptr<ISaveImagestampForm>(std::make_shared<TSaveImagestampFormAccess>(
        PresetFormService<ILocalization>(container), PresetFormService<IDocuments>(container),
        PresetFormService<IPreferences>(container)));
    return access;
  });
}
