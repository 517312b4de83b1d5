#pragma once
// The brush library: every brush variant of the program, in categories read from the
// installation's and the user's brushes folders, one active category whose active variant is
// the program's current brush. It adds, moves, arranges, removes and resets variants and
// categories, keeps the active variant and the category order in the session, and keeps the
// brush cache that lets the next start build the variants from binary records.
//
// Lock protocol: FLock guards the category list and the active category id; FIndexLock the index
// from variant id to its first category; FCacheLock the cache. They are taken in the order
// FIndexLock, FLock, a category's own lock, and never while a message is sent or a category
// reads or writes files. Painting reads the active variant from the stroke thread while the
// palettes change the library on the main thread.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "presets/Velmira.BrushLibrary.Category.h"
#include "presets/Velmira.PresetLibrary.h"

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

class TBrushLibraryCache;
class TBrushLibraryFactory;

// The two brushes folders: the installation's "Brushes" in the Standard folder, read-only, and
// the user's, where new categories and variants are made.
struct TBrushLibraryFolders {
  QString Standard;
  QString User;
};

class TBrushLibrary : public IBrushLibrary, public TPresetLibrary {
public:
  // The variant made active when the session names none the library holds.
  inline static const QUuid DefaultActiveVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")};

  // shortVersion is the program's "major.minor" for the variant files it writes.
  TBrushLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                TBrushLibraryFolders folders, QString shortVersion, int32_t cacheVersion);
  TBrushLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                TBrushLibraryFolders folders, QString shortVersion);
  ~TBrushLibrary() override;

  void Initialize(const QString& settingsFileName) override;
  void Release() override;
  bool LoadBrushes(const QString& folderName) override;
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  std::vector<std::shared_ptr<IBrushCategory>> Categories() override;
  QUuid GetActiveCategory() override;
  void SetActiveCategory(const QUuid& id) override;
  QUuid GetActiveVariant() override;
  void SetActiveVariant(const QUuid& id) override;
  std::shared_ptr<IBrushCategory> GetCategory(const QUuid& id) override;
  std::shared_ptr<IBrushCategory> GetCategoryOfVariant(const QUuid& id) override;
  bool HasVariant(const QUuid& id) override { return GetVariant(id) != nullptr; }
  std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) override;

  QUuid AddVariant(const QString& fileName, const QUuid& destination) override;
  QUuid AddVariant(const QString& fileName, const QString& destination) override;
  QUuid AddVariant(const QUuid& source, const QString& newName, const QUuid& destination) override;
  QUuid AddVariant(const QUuid& source, const QString& newName, const QString& destination) override;
  void ArrangeCategory(const QUuid& id, TBrushLibraryArrangePosition position) override;
  void ArrangeVariant(const QUuid& id, TBrushLibraryArrangePosition position) override;
  void RemoveCategory(const QUuid& id) override;
  void RemoveVariant(const QUuid& id) override;
  void MoveVariant(const QUuid& source, const QUuid& destination) override;
  void MoveVariant(const QUuid& source, const QString& destination) override;
  void SetDefaultVariant(const QUuid& id) override;
  void RestoreDefaultVariant(const QUuid& id) override;
  void RestoreAllDefaultVariants() override;

  // The category of that name (letters A to Z without case), made in the user's brushes folder
  // with a copy of the new-category image when missing; null for a name that gives no folder
  // name. Raises when the folder cannot be made.
  std::shared_ptr<IBrushCategory> GetOrCreateCategory(const QString& name);
  // The number of cached entries, and of those that hold a variant.
  int32_t CacheCount() const;
  int32_t CacheValidCount() const;

private:
  friend class TBrushLibraryFactory;

  const TBrushCategoryServices FServices;
  std::unique_ptr<TBrushLibraryCache> FCache;
  QString FCacheFile;
  mutable std::mutex FCacheLock;

  mutable std::shared_mutex FLock;
  std::vector<std::shared_ptr<TBrushCategory>> FCategories;
  QUuid FActive;

  struct TIndexEntry {
    std::shared_ptr<TBrushCategory> Category;
    std::shared_ptr<IBrushVariant> Variant;
  };
  mutable std::mutex FIndexLock;
  mutable std::map<QUuid, TIndexEntry> FIndex;
  mutable uint64_t FIndexGeneration = ~uint64_t(0);

  std::shared_ptr<TBrushCategory> FindCategory(const QUuid& id) const;
  std::shared_ptr<TBrushCategory> AppendCategory(std::shared_ptr<TBrushCategory> category);
  std::shared_ptr<TBrushCategory> CategoryByName(const QString& name) const;
  std::shared_ptr<TBrushCategory> OwnerOf(const QUuid& variant) const;
  std::shared_ptr<TBrushCategory> OwnCategoryOrCreated(const QString& name);
  int32_t IndexOfCategory(const QUuid& id) const;
  TIndexEntry Lookup(const QUuid& variant) const;
  // Enters a variant the category just added into the index, when the index was up to date
  // before the add and nothing else changed since; otherwise the next Lookup reads it anew.
  void NoteVariantAdded(const std::shared_ptr<TBrushCategory>& category, const QUuid& id, uint64_t before);
  void ChangeActiveCategory(const QUuid& id, bool notify);
  void NotifyCategory(const QUuid& id, TBrushCategoryChangedContent content);
  void NotifyVariantReset(const QUuid& id);
};

// The installation's and the user's "Brushes" folders as the program has them.
TBrushLibraryFolders BrushLibraryFoldersOf(TContainer& container);

// Registers the library as the one IBrushLibrary, over the Standard folder's and the user's
// "Brushes" folders.
void RegisterBrushLibraryTypes();
