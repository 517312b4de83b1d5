#pragma once
// The preset-manager helper of brushes, on two levels: rename, delete and arrange brush
// categories and variants, set and restore variants' defaults, move a variant to another
// category and save a copy of it, all in the brush library.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetDialogs.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerHelpers.h"
#include "ui/presetmanager/PresetManagerFormUnit.Common.h"

#include <functional>

// The move-brush-variant window for one variant: true on OK, with the chosen category's id, or
// the empty id and the new category's name.
using TMoveBrushVariantWindow = std::function<bool(const QUuid& variantId, QUuid& targetId, QString& categoryName)>;

class TPresetManagerBrushesHelper : public IPresetManagerBrushesHelper {
public:
  TPresetManagerBrushesHelper(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<IDialogs> dialogs,
                              std::shared_ptr<IPresetDialogs> presetDialogs,
                              std::shared_ptr<ILocalization> localization, TMoveBrushVariantWindow moveWindow);

  bool CanRename(const QUuid& presetId) override;
  bool CanDelete(const QUuid& presetId) override;
  bool CanSave(const QUuid& presetId) override;
  void RenameCategory(const QUuid& categoryId) override;
  void RenameVariant(const QUuid& variantId) override;
  void DeleteCategory(const QUuid& categoryId) override;
  void DeleteVariant(const QUuid& variantId) override;
  void SetDefaultVariant(const QUuid& variantId) override;
  void RestoreDefaultVariant(const QUuid& variantId) override;
  void RestoreAllDefaultVariants() override;
  void MoveVariant(const QUuid& variantId) override;
  void SaveVariantAs(const QUuid& variantId) override;
  void ArrangeCategory(const QUuid& categoryId, TBrushLibraryArrangePosition newPos) override;
  void ArrangeVariant(const QUuid& variantId, TBrushLibraryArrangePosition newPos) override;

private:
  // The variant and the first category, in order, that holds it; nulls for an unknown id.
  std::shared_ptr<IBrushVariant> FindVariant(const QUuid& id, std::shared_ptr<IBrushCategory>* category = nullptr);
  bool CategoryNameExists(const QString& name);
  bool CategoryHasVariantName(const IBrushCategory& category, const QString& name);
  bool AskName(const QString& caption, QString& value);
  void Warn(const QString& message);

  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IPresetDialogs> FPresetDialogs;
  std::shared_ptr<ILocalization> FLocalization;
  TMoveBrushVariantWindow FMoveWindow;
};

void RegisterPresetManagerBrushesHelperTypes();
