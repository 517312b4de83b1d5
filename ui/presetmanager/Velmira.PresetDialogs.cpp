/*
 * Gathers four window services behind IPresetDialogs. Each call goes straight to one of them with
 * the caller's references, so what a window writes into them reaches the caller directly. The
 * object keeps nothing between calls but the four pointers.
 */
#include "ui/presetmanager/Velmira.PresetDialogs.h"

#include "core/Core.TypesRegistry.h"
#include "ui/presetmanager/Velmira.PresetFormServices.h"

// The image stamp form may be null. The other three are called without a test and must be given.
TPresetDialogs::TPresetDialogs(std::shared_ptr<ISaveBrushForm> saveBrush,
                               std::shared_ptr<ISaveCapturedForm> saveCaptured,
                               std::shared_ptr<ISaveImagestampForm> saveImagestamp,
                               std::shared_ptr<IGenerateCapturedForm> generateCaptured)
    : FSaveBrushForm(std::move(saveBrush)), FSaveCapturedForm(std::move(saveCaptured)),
      FSaveImagestampForm(std::move(saveImagestamp)), FGenerateCapturedForm(std::move(generateCaptured)) {}

bool TPresetDialogs::SaveBrush(const QString& caption, const QString& prompt, QString& name, QUuid& categoryId,
                               QString& categoryName) {
  return FSaveBrushForm->Show(caption, prompt, name, categoryId, categoryName);
}

bool TPresetDialogs::SaveCaptured(const QString& caption, const QString& prompt, QString& name, bool& updateBrush,
                                  bool& createBrush, QString& brushName) {
  return FSaveCapturedForm->Show(caption, prompt, name, updateBrush, createBrush, brushName);
}

// Caption and prompt are dropped because the form's Show takes neither; that window sets its own
// title and label.
bool TPresetDialogs::SaveImagestamp(const QString&, const QString&, QString& name, QSize& segmentSize,
                                    int32_t& segmentCount) {
  // The pointer is tested first, so without a form the answer is false and name, size and count
  // stay unchanged.
  return FSaveImagestampForm && FSaveImagestampForm->Show(name, segmentSize, segmentCount);
}

bool TPresetDialogs::GenerateCaptured(const QString& caption, QString& name, TPaintCoreBuffer& data) {
  return FGenerateCapturedForm->Show(caption, name, data);
}

void RegisterPresetDialogsTypes() {
  TTypesRegistry::Add(typeid(IPresetDialogs), typeid(TPresetDialogs), {}, [](TContainer& container) {
                   std::shared_ptr<void> dialogs = std::shared_ptr<IPresetDialogs>(std::make_shared<TPresetDialogs>(
                       container.Resolve<ISaveBrushForm>(), container.Resolve<ISaveCapturedForm>(),
                       PresetFormService<ISaveImagestampForm>(container),
                       container.Resolve<IGenerateCapturedForm>()));
                   // One shared instance serves every request for IPresetDialogs, so its four form
                   // services are fetched once, when it is built.
                   return dialogs;
                 }).AsSingleton();
}
