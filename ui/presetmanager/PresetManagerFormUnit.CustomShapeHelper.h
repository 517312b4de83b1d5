/*
 * Declares a helper whose single field, the shared operations object, holds the library, dialogs
 * and localization. Its preset methods take the preset's id on each call, so no current selection
 * is remembered in between.
 */
#pragma once
// The preset-manager helper of custom shapes: rename, delete and arrange in the library.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerHelpers.h"
#include "ui/presetmanager/PresetManagerFormUnit.Common.h"

class TPresetManagerCustomShapeHelper : public IPresetManagerCustomShapeHelper {
public:
  using Inject = TInject<ICustomShapeLibrary, IDialogs, ILocalization>;
  TPresetManagerCustomShapeHelper(std::shared_ptr<ICustomShapeLibrary> customShapeLibrary,
                                  std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization);

  // False when the library has no item for the id or the item is read-only.
  bool CanRename(const QUuid& presetId) override;
  bool CanDelete(const QUuid& presetId) override;
  void Rename(const QUuid& presetId) override;
  void Delete(const QUuid& presetId) override;
  void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) override;

private:
  // Its members are const, so the library, services and texts stay fixed once the helper is built.
  TPresetKindOperations<ICustomShapeLibrary> FOperations;
};

void RegisterPresetManagerCustomShapeHelperTypes();
