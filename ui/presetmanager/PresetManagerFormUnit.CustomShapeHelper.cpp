/*
 * Passes each request of the custom shape helper on to the shared preset operations, which do the
 * checks, dialogs and library changes. What is specific to this kind is the library and the three
 * texts given in the constructor.
 */
#include "ui/presetmanager/PresetManagerFormUnit.CustomShapeHelper.h"

#include "core/Core.TypesRegistry.h"

// The braces fill TPresetKindWords by position: rename caption, name-in-use warning, delete
// question. The question needs its "%s", which is where the preset's translated name is put.
TPresetManagerCustomShapeHelper::TPresetManagerCustomShapeHelper(
    std::shared_ptr<ICustomShapeLibrary> customShapeLibrary, std::shared_ptr<IDialogs> dialogs,
    std::shared_ptr<ILocalization> localization)
    : FOperations(
          std::move(customShapeLibrary), std::move(dialogs), std::move(localization),
          {QStringLiteral("Rename custom shape"),
           QStringLiteral("That custom shape already exists. Please choose a different name for this custom shape."),
           QStringLiteral("Delete the custom shape \"%s\"?")}) {}

bool TPresetManagerCustomShapeHelper::CanRename(const QUuid& presetId) { return FOperations.CanRename(presetId); }
// Requires more than one item in the library as well as a writable preset. Delete does not repeat
// the count test, so ask here first.
bool TPresetManagerCustomShapeHelper::CanDelete(const QUuid& presetId) { return FOperations.CanDelete(presetId); }
void TPresetManagerCustomShapeHelper::Rename(const QUuid& presetId) { FOperations.Rename(presetId); }
void TPresetManagerCustomShapeHelper::Delete(const QUuid& presetId) { FOperations.Delete(presetId); }
void TPresetManagerCustomShapeHelper::Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) {
  FOperations.Arrange(presetId, newPos);
}

void RegisterPresetManagerCustomShapeHelperTypes() {
  TTypesRegistry::Add<IPresetManagerCustomShapeHelper, TPresetManagerCustomShapeHelper>();
}
