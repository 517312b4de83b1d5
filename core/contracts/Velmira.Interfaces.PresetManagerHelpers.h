/*
 * Declares six separate abstract contracts, one per preset kind, with no common base, so a menu
 * needs the helper of the kind it shows and cannot treat the kinds alike through one pointer. A
 * caller asks a Can... question to enable an item and then calls the matching operation. The
 * operations return nothing, so the call itself does not tell whether the user confirmed.
 */
#pragma once
// What the preset manager and the preset pickers' menus may do to the presets of one kind: the
// questions that enable their items (Can...) and the operations with their dialogs, name checks,
// confirmations and warnings. Main thread only; every id is the preset's, category's or
// variant's GUID, the empty one for none.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.PresetLibrary.h"

#include <QUuid>

class IPresetManagerCapturedHelper {
public:
  virtual ~IPresetManagerCapturedHelper() = default;
  virtual bool CanRename(const QUuid& presetId) = 0;
  // Can differ from CanRename for the same preset: a library refuses to remove its last item, even
  // one that it would let the user rename.
  virtual bool CanDelete(const QUuid& presetId) = 0;
  virtual bool CanCapture() = 0;
  virtual void Rename(const QUuid& presetId) = 0;
  virtual void Delete(const QUuid& presetId) = 0;
  virtual void Capture() = 0;
  // newPos is a direction, not an index: taking a preset from index 2 to index 0 needs two OneUp
  // moves.
  virtual void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) = 0;
  virtual void Generate() = 0;
};

class IPresetManagerPaperHelper {
public:
  virtual ~IPresetManagerPaperHelper() = default;
  virtual bool CanRename(const QUuid& presetId) = 0;
  virtual bool CanDelete(const QUuid& presetId) = 0;
  virtual bool CanCapture() = 0;
  virtual void Rename(const QUuid& presetId) = 0;
  virtual void Delete(const QUuid& presetId) = 0;
  virtual void Capture() = 0;
  // Has no Can... question of its own in this contract, and neither has Arrange.
  virtual void SaveAs(const QUuid& presetId) = 0;
  virtual void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) = 0;
};

class IPresetManagerImagestampHelper {
public:
  virtual ~IPresetManagerImagestampHelper() = default;
  virtual bool CanRename(const QUuid& presetId) = 0;
  virtual bool CanDelete(const QUuid& presetId) = 0;
  virtual bool CanCapture() = 0;
  virtual void Rename(const QUuid& presetId) = 0;
  virtual void Delete(const QUuid& presetId) = 0;
  virtual void Capture() = 0;
  virtual void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) = 0;
};

class IPresetManagerGradientHelper {
public:
  virtual ~IPresetManagerGradientHelper() = default;
  virtual bool CanRename(const QUuid& presetId) = 0;
  virtual bool CanDelete(const QUuid& presetId) = 0;
  virtual bool CanCapture() = 0;
  // Takes no id although Map does, so the answer cannot depend on which gradient is chosen.
  virtual bool CanMap() = 0;
  virtual void Rename(const QUuid& presetId) = 0;
  virtual void Delete(const QUuid& presetId) = 0;
  virtual void Capture() = 0;
  virtual void SaveAs(const QUuid& presetId) = 0;
  virtual void Map(const QUuid& presetId) = 0;
  virtual void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) = 0;
  virtual void Edit(const QUuid& presetId) = 0;
};

class IPresetManagerCustomShapeHelper {
public:
  virtual ~IPresetManagerCustomShapeHelper() = default;
  virtual bool CanRename(const QUuid& presetId) = 0;
  virtual bool CanDelete(const QUuid& presetId) = 0;
  virtual void Rename(const QUuid& presetId) = 0;
  virtual void Delete(const QUuid& presetId) = 0;
  virtual void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) = 0;
};

// Works on two levels: the brush categories and their variants.
class IPresetManagerBrushesHelper {
public:
  virtual ~IPresetManagerBrushesHelper() = default;
  // One question serves categories and variants, but the operations are split by level: the caller
  // must know which level the id belongs to before choosing RenameCategory or RenameVariant.
  virtual bool CanRename(const QUuid& presetId) = 0;
  virtual bool CanDelete(const QUuid& presetId) = 0;
  virtual bool CanSave(const QUuid& presetId) = 0;
  virtual void RenameCategory(const QUuid& categoryId) = 0;
  virtual void RenameVariant(const QUuid& variantId) = 0;
  virtual void DeleteCategory(const QUuid& categoryId) = 0;
  virtual void DeleteVariant(const QUuid& variantId) = 0;
  virtual void SetDefaultVariant(const QUuid& variantId) = 0;
  virtual void RestoreDefaultVariant(const QUuid& variantId) = 0;
  virtual void RestoreAllDefaultVariants() = 0;
  virtual void MoveVariant(const QUuid& variantId) = 0;
  virtual void SaveVariantAs(const QUuid& variantId) = 0;
  // Uses the brush library's own enumeration; a TPresetLibraryArrangePosition, being a scoped
  // enumeration, does not convert to it implicitly.
  virtual void ArrangeCategory(const QUuid& categoryId, TBrushLibraryArrangePosition newPos) = 0;
  virtual void ArrangeVariant(const QUuid& variantId, TBrushLibraryArrangePosition newPos) = 0;
};
