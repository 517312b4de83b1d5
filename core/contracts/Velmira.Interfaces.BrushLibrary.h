#pragma once
// What the shell's services and the painting tools ask of the brush library.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <vector>

struct TPaintCoreBrushSettings;

// A variant's input options, stored with the variant.
struct TBrushVariantInput {
  bool Continous = false;
  uint8_t ContinousRate = 0;
  bool ContinousDrift = false;
  uint8_t Smoothing = 0;
};

// The input a variant starts with when the library has none stored for it.
inline constexpr TBrushVariantInput BrushLibraryDefaultInput{false, 100, false, 50};

// The presets a variant paints with: the captured brush by its identifier, and by its name, so
// that the brush can be found again when the identifier is unknown.
struct TBrushVariantPresets {
  QUuid CapturedId;
  QString CapturedName;
  friend bool operator==(const TBrushVariantPresets&, const TBrushVariantPresets&) = default;
};

// The captured brush a variant's file names when it names none: the standard default tip.
inline constexpr QUuid BrushVariantDefaultCapturedId{0x8A27FBBA, 0x82D8, 0x4DDD, 0x8D, 0xE5, 0x14, 0x4E, 0x7B, 0x83, 0x7B, 0x0C};
inline TBrushVariantPresets BrushVariantDefaultPresets() { return {BrushVariantDefaultCapturedId, QString()}; }

// One brush variant. The stroke thread reads the settings while the palettes write them, so
// both operations copy the whole record under the variant's own lock.
class IBrushVariant {
public:
  virtual ~IBrushVariant() = default;
  virtual QUuid GetID() const = 0;
  // The display name; a variant without one answers the empty text.
  virtual QString GetName() const { return {}; }
  // Renames the variant and its file; nothing on a read-only variant.
  virtual void SetName(const QString& value) { (void)value; }
  // Installation variants may change in memory but are never written, renamed or deleted.
  virtual bool IsReadOnly() const { return false; }
  virtual TPaintCoreBrushSettings GetSettings() const = 0;
  // Stores the record and announces the change.
  virtual void SetSettings(const TPaintCoreBrushSettings& value) = 0;
  virtual TBrushVariantInput GetInput() const = 0;
  // Stores the input and announces the change; a variant without stored input ignores it.
  virtual void SetInput(const TBrushVariantInput& value) { (void)value; }
  // A variant without stored presets paints with the default ones.
  virtual TBrushVariantPresets GetPresets() const { return {}; }
  // Stores the presets and announces the change; a variant without stored presets ignores it.
  virtual void SetPresets(const TBrushVariantPresets& value) { (void)value; }
};

// Which way ArrangeCategory and ArrangeVariant move an entry: OneUp by -1, OneDown by +1.
enum class TBrushLibraryArrangePosition : int32_t { OneUp, OneDown };

// One folder of brush variants, shown as one group of brushes, with one active variant.
class IBrushCategory {
public:
  virtual ~IBrushCategory() = default;
  // Formed from the name of the folder the category was created for; a rename keeps it.
  virtual QUuid Id() const = 0;
  virtual QString GetName() const = 0;
  // Renames a user category and its folder; nothing for an installation category.
  virtual void SetName(const QString& value) = 0;
  virtual bool IsReadOnly() const = 0;
  // The variants in display order.
  virtual std::vector<std::shared_ptr<IBrushVariant>> Variants() const = 0;
  // Null for an unknown identifier.
  virtual std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) const = 0;
  // The empty identifier while the category holds no variant.
  virtual QUuid GetActiveVariant() const = 0;
  // Makes a variant of the category active and announces it, also when it already was.
  virtual void SetActiveVariant(const QUuid& id) = 0;
};

// The program's brush variants in their categories. The operations beyond the active variant
// answer as an empty library does for libraries that keep no categories (the painting tools'
// helpers only ask for variants).
class IBrushLibrary {
public:
  virtual ~IBrushLibrary() = default;
  // Whether the library holds a brush variant with this identifier.
  virtual bool HasVariant(const QUuid& id) = 0;
  // The active variant's identifier. A library that only answers HasVariant has none.
  virtual QUuid GetActiveVariant() { return {}; }
  // Makes the variant with this identifier the active one, with its category; a library without
  // variants ignores it.
  virtual void SetActiveVariant(const QUuid& id) { (void)id; }
  // Null for an unknown identifier.
  virtual std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) {
    (void)id;
    return nullptr;
  }
  // A new variant copied from the variant source, named newName, in the category destination;
  // its identifier, or the empty one when nothing was made (an unknown source or category, an
  // empty name).
  virtual QUuid AddVariant(const QUuid& source, const QString& newName, const QUuid& destination) {
    (void)source;
    (void)newName;
    (void)destination;
    return {};
  }
  // The same into the category of that name, created in the user's brushes folder when missing.
  virtual QUuid AddVariant(const QUuid& source, const QString& newName, const QString& destination) {
    (void)source;
    (void)newName;
    (void)destination;
    return {};
  }
  // Adds the variant file fileName, which lies in one of the category's folders; its identifier,
  // or the empty one when nothing was added.
  virtual QUuid AddVariant(const QString& fileName, const QUuid& destination) {
    (void)fileName;
    (void)destination;
    return {};
  }
  virtual QUuid AddVariant(const QString& fileName, const QString& destination) {
    (void)fileName;
    (void)destination;
    return {};
  }
  // Writes the variant's present presets and settings to its stored definition; nothing for a
  // read-only or unknown variant.
  virtual void SetDefaultVariant(const QUuid& id) { (void)id; }
  // Reads the variant's stored definition again.
  virtual void RestoreDefaultVariant(const QUuid& id) { (void)id; }
  virtual void RestoreAllDefaultVariants() {}
  // Restores the active variant from the session's presets; false when the library keeps none
  // there or a stored identifier is damaged.
  virtual bool LoadSession(const TSessionValues& values) {
    (void)values;
    return false;
  }
  // Stores the active variant in the session's presets; false when the library keeps none there.
  virtual bool SaveSession(TSessionValues& values) {
    (void)values;
    return false;
  }
  // Reads the cache of the brush settings from the user's settings file, before any folder loads;
  // a library without folders of its own has nothing to read.
  virtual void Initialize(const QString& settingsFileName) { (void)settingsFileName; }
  // Adds the brush categories of the folder; false when it has no category folder.
  virtual bool LoadBrushes(const QString& folderName) {
    (void)folderName;
    return false;
  }
  // Writes the cache of the brush settings at shut-down; nothing for a library without one.
  virtual void Release() {}

  // The categories in display order.
  virtual std::vector<std::shared_ptr<IBrushCategory>> Categories() { return {}; }
  virtual QUuid GetActiveCategory() { return {}; }
  // Makes a known category active and announces it; nothing for an unknown one.
  virtual void SetActiveCategory(const QUuid& id) { (void)id; }
  // Null for an unknown identifier.
  virtual std::shared_ptr<IBrushCategory> GetCategory(const QUuid& id) {
    (void)id;
    return nullptr;
  }
  // The first category, in display order, that holds the variant; null when none does.
  virtual std::shared_ptr<IBrushCategory> GetCategoryOfVariant(const QUuid& id) {
    (void)id;
    return nullptr;
  }
  virtual void ArrangeCategory(const QUuid& id, TBrushLibraryArrangePosition position) {
    (void)id;
    (void)position;
  }
  virtual void ArrangeVariant(const QUuid& id, TBrushLibraryArrangePosition position) {
    (void)id;
    (void)position;
  }
  // Deletes a user category with its folder; nothing for the only or an installation category.
  virtual void RemoveCategory(const QUuid& id) { (void)id; }
  // Deletes a user variant with its file; nothing for a category's only variant.
  virtual void RemoveVariant(const QUuid& id) { (void)id; }
  // Moves a user variant's file into another category's user folder.
  virtual void MoveVariant(const QUuid& source, const QUuid& destination) {
    (void)source;
    (void)destination;
  }
  virtual void MoveVariant(const QUuid& source, const QString& destination) {
    (void)source;
    (void)destination;
  }
};

// What a TBrushCategoryChangedMessage reports as changed.
enum class TBrushCategoryChangedContent : int32_t { Name, Delete, Add, Remove, New, Arrange };

// A category changed: its identifier and what changed.
class TBrushCategoryChangedMessage : public TNotifyMessageOf<QUuid, int32_t> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// Another category or variant became the active one: the category's and the variant's identifiers.
class TBrushLibraryActiveChangedMessage : public TNotifyMessageOf<QUuid, QUuid> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
  TBrushLibraryActiveChangedMessage() : TNotifyMessageOf(QUuid(), QUuid()) {}
};

// What a TBrushVariantChangedMessage reports as changed.
enum class TBrushVariantChangedContent : int32_t { Name, Input, Presets, Settings, Delete, Move, Arrange };

// A variant changed: its identifier and what changed (2 and 3 change the brush's shape).
class TBrushVariantChangedMessage : public TNotifyMessageOf<QUuid, int32_t> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
