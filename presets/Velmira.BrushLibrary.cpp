/*
 * Keeps an ordered list of brush categories with one of them active, and hands work on a variant
 * to the category that owns it. A start runs Initialize to load the cache, LoadBrushes to fill the
 * list and LoadSession to restore the order and the active variant; SaveSession and Release store
 * that state again. Lookups by variant id go through an index that is rebuilt when a change
 * counter, shared with the categories, has moved on. Edits copy what they need under the list lock
 * and release it before they touch files or send messages. Removing or moving a variant drops its
 * cache entry first, while its old file name still holds.
 */
#include "presets/Velmira.BrushLibrary.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.ResourcePaths.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.BrushLibrary.Cache.h"
#include "presets/Velmira.BrushLibrary.Factory.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "presets/Velmira.PresetIds.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// LoadSession finds its values under these two keys. If one is renamed, sessions saved earlier
// lose that value, and for the active variant the default takes over.
const QString LibraryActiveVariantKey = QStringLiteral("BrushVariant");
const QString LibraryCategoryOrderKey = QStringLiteral("BrushCategory");
const QString NewBrushCategoryImageName = QStringLiteral("New Brush Category.jpg");

// Cleans both folder paths, so that "C:/Art//Brushes/" and "C:/Art/Brushes" are the same folder to
// later code; an empty user folder stays empty, which OwnCategoryOrCreated tests for. The counter
// is created once here, and every copy of the services points to that same counter, which is how a
// change made with one copy reaches Lookup.
TBrushCategoryServices LibraryServices(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                                       const TBrushLibraryFolders& folders, QString shortVersion) {
  return {std::move(messenger), std::move(resources), QDir::cleanPath(folders.Standard), QDir::cleanPath(folders.User),
          std::move(shortVersion), std::make_shared<std::atomic<uint64_t>>(0)};
}

} // namespace

TBrushLibrary::TBrushLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                             TBrushLibraryFolders folders, QString shortVersion, int32_t cacheVersion)
    : FServices(LibraryServices(std::move(resources), std::move(messenger), folders, std::move(shortVersion))) {
  // The callback captures a copy of the services rather than the library, so it stays valid
  // independently of this object.
  FCache = std::make_unique<TBrushLibraryCache>(
      FServices.VariantServices(), [services = FServices](const QString& fileName) { return services.IsInstallationFile(fileName); },
      cacheVersion);
}

// Uses the program's own cache version; the constructor above lets the caller choose another.
TBrushLibrary::TBrushLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                             TBrushLibraryFolders folders, QString shortVersion)
    : TBrushLibrary(std::move(resources), std::move(messenger), std::move(folders), std::move(shortVersion),
                    BrushLibraryCacheVersion()) {}

// Defined here because the header only forward-declares TBrushLibraryCache, and unique_ptr needs
// the complete type to destroy it.
TBrushLibrary::~TBrushLibrary() = default;

// ============================================================================
// TBrushLibrary - Cache and loading
// ============================================================================

void TBrushLibrary::Initialize(const QString& settingsFileName) {
  std::lock_guard lock(FCacheLock);
  // Remembered for Release, which writes the new cache to the same file.
  FCacheFile = settingsFileName;
  FCache->LoadCache(settingsFileName);
}

void TBrushLibrary::Release() {
  // The list is copied before the cache lock is taken, so FLock is already free while the cache is
  // built.
  const std::vector<std::shared_ptr<IBrushCategory>> categories = Categories();
  std::lock_guard lock(FCacheLock);
  // Without a file name from Initialize there is nowhere to write, so the cache is not saved.
  if (FCacheFile.isEmpty())
    return;
  // Has to come before the write, which a read-only file would refuse.
  ClearReadOnlyFlag(FCacheFile);
  FCache->BuildCache(categories, FCacheFile);
}

int32_t TBrushLibrary::CacheCount() const {
  std::lock_guard lock(FCacheLock);
  return FCache->Count();
}

int32_t TBrushLibrary::CacheValidCount() const {
  std::lock_guard lock(FCacheLock);
  return FCache->ValidCount();
}

// Returns false when there are no resources or no folders under folderName. Otherwise it returns
// true, even if the folders gave no category, and makes the first category active until
// LoadSession chooses another.
bool TBrushLibrary::LoadBrushes(const QString& folderName) {
  if (!FServices.Resources)
    return false;
  const QStringList folders = FServices.Resources->GetFolders(folderName);
  if (folders.isEmpty())
    return false;
  {
    std::lock_guard lock(FCacheLock);
    TBrushLibraryFactory factory(*this);
    for (const QString& folder : folders)
      factory.LoadCategory(folder);
  }
  // The id is copied out in its own scope because SetActiveCategory takes FLock exclusively, and a
  // shared_mutex cannot be locked again by the thread that holds it.
  QUuid first;
  {
    std::shared_lock lock(FLock);
    if (!FCategories.empty())
      first = FCategories.front()->Id();
  }
  if (!first.isNull())
    SetActiveCategory(first);
  return true;
}

std::shared_ptr<TBrushCategory> TBrushLibrary::FindCategory(const QUuid& id) const {
  std::shared_lock lock(FLock);
  const int32_t index = IndexOfCategory(id);
  // The shared pointer keeps the category alive for the caller even if another thread takes it out
  // of the list after the lock is released.
  return index >= 0 ? FCategories[size_t(index)] : nullptr;
}

std::shared_ptr<TBrushCategory> TBrushLibrary::AppendCategory(std::shared_ptr<TBrushCategory> category) {
  {
    std::unique_lock lock(FLock);
    FCategories.push_back(category);
  }
  // Counted after the list has changed. If it were counted first, a Lookup in between could index
  // the old list under the new number and go on using it.
  ++*FServices.Generation;
  return category;
}

// Takes no lock itself: the caller must hold FLock, and the index is valid only as long as that
// lock is held.
int32_t TBrushLibrary::IndexOfCategory(const QUuid& id) const {
  for (size_t i = 0; i < FCategories.size(); ++i)
    if (FCategories[i]->Id() == id)
      return int32_t(i);
  return -1;
}

// ============================================================================
// TBrushLibrary - Session
// ============================================================================

bool TBrushLibrary::LoadSession(const TSessionValues& values) {
  // Stays the default unless the session names a variant the library holds. As it is set outside
  // the try block, an unreadable category order does not undo a saved variant already accepted.
  QUuid wished = DefaultActiveVariant;
  bool loaded = true;
  try {
    if (const auto found = values.find(LibraryActiveVariantKey); found != values.end())
      if (const QUuid id = PresetIdFromText(found->second); GetVariant(id))
        wished = id;
    const std::vector<QUuid> ids = LoadSessionIds(values, LibraryCategoryOrderKey);
    std::vector<std::shared_ptr<TBrushCategory>> categories;
    {
      // Both callbacks run under this exclusive lock, which is why they use the unlocked
      // IndexOfCategory and not FindCategory.
      std::unique_lock lock(FLock);
      RestoreItemOrder(
          ids, int32_t(FCategories.size()), [this](const QUuid& id) { return IndexOfCategory(id); },
          [this](int32_t from, int32_t to) {
            std::shared_ptr<TBrushCategory> category = FCategories[size_t(from)];
            // Erasing first makes "to" the final position in either direction: in A, B, C a move
            // from 0 to 2 leaves B, C, then inserts at 2 and gives B, C, A.
            FCategories.erase(FCategories.begin() + from);
            FCategories.insert(FCategories.begin() + to, std::move(category));
          });
      categories = FCategories;
    }
    // The order matters to the index, because an id found in two categories belongs to the first
    // of them.
    ++*FServices.Generation;
    for (const std::shared_ptr<TBrushCategory>& category : categories)
      category->LoadSession(values);
  } catch (const EPresetIdError& e) {
    TLog<TBrushLibrary>::Warning(e, QStringLiteral("The session's brush variants could not be read"));
    loaded = false;
  }
  // Runs last and also after a failed read, so that the categories' own session values cannot
  // override the choice. If no category holds the variant, the active one stays as it is.
  SetActiveVariant(wished);
  return loaded;
}

bool TBrushLibrary::SaveSession(TSessionValues& values) {
  // A null id is saved when no category is active; LoadSession then falls back to the default
  // unless a variant has that id.
  values[LibraryActiveVariantKey] = PresetIdToText(GetActiveVariant());
  std::vector<std::shared_ptr<TBrushCategory>> categories;
  {
    std::shared_lock lock(FLock);
    categories = FCategories;
  }
  SaveSessionIds(values, LibraryCategoryOrderKey, int32_t(categories.size()),
                 [&categories](int32_t i) { return categories[size_t(i)]->Id(); });
  for (const std::shared_ptr<TBrushCategory>& category : categories)
    category->SaveSession(values);
  return true;
}

// ============================================================================
// TBrushLibrary - Lookups
// ============================================================================

std::vector<std::shared_ptr<IBrushCategory>> TBrushLibrary::Categories() {
  std::shared_lock lock(FLock);
  return {FCategories.begin(), FCategories.end()};
}

QUuid TBrushLibrary::GetActiveCategory() {
  std::shared_lock lock(FLock);
  return FActive;
}

void TBrushLibrary::SetActiveCategory(const QUuid& id) { ChangeActiveCategory(id, true); }

// An unknown id or the category already active changes nothing and sends nothing. SetActiveVariant
// passes false for notify because it goes on to set the variant in the category.
void TBrushLibrary::ChangeActiveCategory(const QUuid& id, bool notify) {
  std::shared_ptr<TBrushCategory> category;
  {
    std::unique_lock lock(FLock);
    const int32_t index = IndexOfCategory(id);
    if (index < 0 || FActive == id)
      return;
    FActive = id;
    category = FCategories[size_t(index)];
  }
  // Sent after the lock is released, so that a receiver can call back into the library without
  // blocking on FLock.
  if (notify && FServices.Messenger)
    FServices.Messenger->SendMessage(static_cast<const IBrushLibrary*>(this),
                                     TBrushLibraryActiveChangedMessage(id, category->GetActiveVariant()));
}

// Asks the active category while FLock is held, in the agreed order of library lock before
// category lock. The result is null when no category is active.
QUuid TBrushLibrary::GetActiveVariant() {
  std::shared_lock lock(FLock);
  const int32_t index = IndexOfCategory(FActive);
  return index >= 0 ? FCategories[size_t(index)]->GetActiveVariant() : QUuid();
}

// Must not be called with FLock held, since a rebuild takes it. The index holds shared pointers,
// so a removed variant stays alive at least until the next rebuild or until its last other owner
// lets go.
TBrushLibrary::TIndexEntry TBrushLibrary::Lookup(const QUuid& variant) const {
  std::lock_guard indexLock(FIndexLock);
  // Read before the categories are walked: a change counted during the walk makes the stored
  // number old, and the next call rebuilds again. The index starts at the largest number and the
  // counter at 0, so the first call rebuilds.
  const uint64_t generation = *FServices.Generation;
  if (generation != FIndexGeneration) {
    FIndex.clear();
    std::shared_lock lock(FLock);
    for (const std::shared_ptr<TBrushCategory>& category : FCategories)
      for (const std::shared_ptr<IBrushVariant>& each : category->Variants())
        FIndex.try_emplace(each->GetID(), TIndexEntry{category, each});
    FIndexGeneration = generation;
  }
  const auto found = FIndex.find(variant);
  return found != FIndex.end() ? found->second : TIndexEntry{};
}

// Saves a walk over all categories after a single add. With before at 7, the index must stand at 7
// and the counter at 8; the entry is then added and the index moves to 8. At 9 something else
// changed too, and the index is left for a rebuild. An id already present is also left, because
// the category order must decide its owner.
void TBrushLibrary::NoteVariantAdded(const std::shared_ptr<TBrushCategory>& category, const QUuid& id,
                                     uint64_t before) {
  std::lock_guard indexLock(FIndexLock);
  if (FIndexGeneration != before || *FServices.Generation != before + 1 || FIndex.contains(id))
    return;
  if (std::shared_ptr<IBrushVariant> variant = category->GetVariant(id)) {
    FIndex.emplace(id, TIndexEntry{category, std::move(variant)});
    FIndexGeneration = before + 1;
  }
}

std::shared_ptr<TBrushCategory> TBrushLibrary::OwnerOf(const QUuid& variant) const { return Lookup(variant).Category; }

std::shared_ptr<IBrushVariant> TBrushLibrary::GetVariant(const QUuid& id) { return Lookup(id).Variant; }

std::shared_ptr<IBrushCategory> TBrushLibrary::GetCategoryOfVariant(const QUuid& id) { return OwnerOf(id); }

std::shared_ptr<IBrushCategory> TBrushLibrary::GetCategory(const QUuid& id) { return FindCategory(id); }

std::shared_ptr<TBrushCategory> TBrushLibrary::CategoryByName(const QString& name) const {
  std::shared_lock lock(FLock);
  for (const std::shared_ptr<TBrushCategory>& category : FCategories)
    if (BrushNamesMatch(category->GetName(), name))
      return category;
  return nullptr;
}

// Switches the category silently before setting the variant, so that code reading the library
// during the second step already sees the new category. An id that no category holds, or that is
// already current, does nothing.
void TBrushLibrary::SetActiveVariant(const QUuid& id) {
  const std::shared_ptr<TBrushCategory> category = OwnerOf(id);
  if (!category)
    return;
  if (GetActiveCategory() == category->Id() && category->GetActiveVariant() == id)
    return;
  ChangeActiveCategory(category->Id(), false);
  category->SetActiveVariant(id);
}

// ============================================================================
// TBrushLibrary - Changes
// ============================================================================

void TBrushLibrary::NotifyCategory(const QUuid& id, TBrushCategoryChangedContent content) {
  if (FServices.Messenger)
    FServices.Messenger->SendMessage(static_cast<const IBrushLibrary*>(this), TBrushCategoryChangedMessage(id, int32_t(content)));
}

std::shared_ptr<IBrushCategory> TBrushLibrary::GetOrCreateCategory(const QString& name) {
  return OwnCategoryOrCreated(name);
}

// Finds or makes the category for a name. The user folder is created even when the category
// already exists, because an installation category of that name needs it for the variants added to
// it. Null means an empty name or no user folder.
std::shared_ptr<TBrushCategory> TBrushLibrary::OwnCategoryOrCreated(const QString& name) {
  // The empty name would make the brushes folder itself a category.
  if (name.trimmed().isEmpty() || FServices.UserFolder.isEmpty())
    return nullptr;
  const QString folderName = ReplaceInvalidChars(name, QStringLiteral("."));
  const QString folder = QDir(FServices.UserFolder).filePath(folderName);
  if (!QDir().mkpath(folder))
    throw EVelmiraError(QStringLiteral("Cannot create the brush category folder %1").arg(folder));
  // Compared by the folder name, after replacement of invalid characters, so a name typed with
  // such characters finds the category made from it earlier.
  if (std::shared_ptr<TBrushCategory> found = CategoryByName(folderName))
    return found;
  // The image lies beside the folder, not in it: for "Brushes/Ink" it is "Brushes/Ink.jpg". One
  // that exists is kept.
  const QString image = folder + QStringLiteral(".jpg");
  if (!QFileInfo::exists(image) && FServices.Resources)
    FServices.Resources->Copy(QDir(FServices.StandardFolder).filePath(NewBrushCategoryImageName), image);
  std::shared_ptr<TBrushCategory> category = AppendCategory(std::make_shared<TBrushCategory>(folder, FServices));
  NotifyCategory(category->Id(), TBrushCategoryChangedContent::New);
  return category;
}

QUuid TBrushLibrary::AddVariant(const QString& fileName, const QUuid& destination) {
  const std::shared_ptr<TBrushCategory> category = FindCategory(destination);
  if (!category || !QFileInfo(fileName).isFile())
    return {};
  // Taken before the add, so that NoteVariantAdded can tell this add from changes made by others.
  const uint64_t before = *FServices.Generation;
  const QUuid id = category->AddVariant(fileName);
  if (!id.isNull())
    NoteVariantAdded(category, id, before);
  return id;
}

QUuid TBrushLibrary::AddVariant(const QString& fileName, const QString& destination) {
  // The category is made before the file is checked, so a missing file gives a null id but can
  // still leave a new category.
  const std::shared_ptr<TBrushCategory> category = OwnCategoryOrCreated(destination);
  return category ? AddVariant(fileName, category->Id()) : QUuid();
}

// Copies a variant by writing its current in-memory values to a new XML file and adding that file.
// The file goes into the user's folder of the category's name, also for an installation category.
QUuid TBrushLibrary::AddVariant(const QUuid& source, const QString& newName, const QUuid& destination) {
  const std::shared_ptr<TBrushCategory> category = FindCategory(destination);
  const std::shared_ptr<IBrushVariant> variant = GetVariant(source);
  if (!category || !variant || newName.trimmed().isEmpty())
    return {};
  const QString folder = QDir(FServices.UserFolder).filePath(category->GetFolderName());
  // Only the file name is shortened to its part before the last dot; the variant itself gets
  // newName in full.
  QString base = QFileInfo(ValidFileName(newName)).completeBaseName();
  if (base.isEmpty())
    base = QStringLiteral("_");
  const std::optional<QString> file = GetUniqueFileName(QDir(folder).filePath(base + QStringLiteral(".xml")), false);
  if (!file)
    return {};
  if (!QDir().mkpath(folder))
    throw EVelmiraError(QStringLiteral("Cannot create the brush category folder %1").arg(folder));
  // A fresh id keeps the copy apart from its source, which would otherwise share one index entry
  // with it.
  TBrushVariantXMLWriter(*file, FServices.ShortVersion)
      .WriteFile(QUuid::createUuid(), newName, variant->GetInput(), variant->GetPresets(), variant->GetSettings());
  return AddVariant(*file, destination);
}

QUuid TBrushLibrary::AddVariant(const QUuid& source, const QString& newName, const QString& destination) {
  const std::shared_ptr<TBrushCategory> category = OwnCategoryOrCreated(destination);
  return category ? AddVariant(source, newName, category->Id()) : QUuid();
}

void TBrushLibrary::ArrangeCategory(const QUuid& id, TBrushLibraryArrangePosition position) {
  {
    std::unique_lock lock(FLock);
    const int32_t from = IndexOfCategory(id);
    if (from < 0)
      return;
    // Clamped at both ends: the first of three moved up gives -1, becomes 0 and equals "from", so
    // nothing is changed or announced.
    const int32_t to = std::clamp(from + (position == TBrushLibraryArrangePosition::OneUp ? -1 : 1), 0,
                                  int32_t(FCategories.size()) - 1);
    if (to == from)
      return;
    std::shared_ptr<TBrushCategory> category = FCategories[size_t(from)];
    FCategories.erase(FCategories.begin() + from);
    FCategories.insert(FCategories.begin() + to, std::move(category));
  }
  ++*FServices.Generation;
  NotifyCategory(id, TBrushCategoryChangedContent::Arrange);
}

void TBrushLibrary::ArrangeVariant(const QUuid& id, TBrushLibraryArrangePosition position) {
  if (const std::shared_ptr<TBrushCategory> category = OwnerOf(id))
    category->ArrangeVariant(id, position);
}

// Refuses the last category and those that cannot be deleted. The order is cache, list, files,
// then the new active category, so that nobody can find the category in the list while its files
// are being removed.
void TBrushLibrary::RemoveCategory(const QUuid& id) {
  std::shared_ptr<TBrushCategory> category;
  int32_t index = -1;
  bool wasActive = false;
  {
    std::shared_lock lock(FLock);
    index = IndexOfCategory(id);
    if (index < 0 || FCategories.size() <= 1 || !FCategories[size_t(index)]->CanDelete())
      return;
    category = FCategories[size_t(index)];
  }
  {
    std::lock_guard lock(FCacheLock);
    FCache->RemoveVariants(category->Variants());
  }
  QUuid next;
  {
    std::unique_lock lock(FLock);
    // Looked up again because the lock was released in between and the position may have changed.
    index = IndexOfCategory(id);
    if (index < 0)
      return;
    FCategories.erase(FCategories.begin() + index);
    wasActive = FActive == id;
    if (wasActive) {
      // Picks the neighbour before the removed one: index 2 gives 1, while index 0 gives -1,
      // clamped to the new first category.
      next = FCategories[size_t(std::clamp(index - 1, 0, int32_t(FCategories.size()) - 1))]->Id();
      // Until ChangeActiveCategory sets the neighbour below, the library has no active category
      // and GetActiveVariant returns a null id.
      FActive = QUuid();
    }
  }
  ++*FServices.Generation;
  category->Delete();
  if (wasActive)
    ChangeActiveCategory(next, true);
}

void TBrushLibrary::RemoveVariant(const QUuid& id) {
  const TIndexEntry entry = Lookup(id);
  if (!entry.Category)
    return;
  // Installation variants stay, and a category keeps its last variant.
  if (entry.Variant->IsReadOnly() || entry.Category->Variants().size() <= 1)
    return;
  {
    std::lock_guard lock(FCacheLock);
    FCache->RemoveVariant(entry.Variant);
  }
  entry.Category->RemoveVariant(id, true);
  if (GetActiveCategory() == entry.Category->Id())
    entry.Category->SetActiveVariant(entry.Category->GetActiveVariant());
}

void TBrushLibrary::MoveVariant(const QUuid& source, const QUuid& destination) {
  // Read before anything moves, because taking the variant out of its category changes what that
  // category can report as active.
  const bool wasActive = GetActiveVariant() == source;
  const TIndexEntry entry = Lookup(source);
  const std::shared_ptr<TBrushCategory> to = FindCategory(destination);
  if (!entry.Category || !to || entry.Variant->IsReadOnly() || entry.Category->Id() == to->Id())
    return;
  // A category keeps at least one variant: the move would show the variant in both.
  if (entry.Category->Variants().size() <= 1)
    return;
  // The concrete type is needed because the same object is moved and then handed to the other
  // category, with its unsaved changes intact.
  const auto variant = std::dynamic_pointer_cast<TBrushVariant>(entry.Variant);
  if (!variant)
    return;
  {
    std::lock_guard lock(FCacheLock);
    FCache->RemoveVariant(entry.Variant);
  }
  // Passes false, unlike RemoveVariant, because the file is still needed for the move in the next
  // step.
  entry.Category->RemoveVariant(source, false);
  variant->MoveTo(QDir(FServices.UserFolder).filePath(to->GetFolderName()));
  to->AddVariant(variant);
  if (wasActive)
    SetActiveVariant(variant->GetID());
}

void TBrushLibrary::MoveVariant(const QUuid& source, const QString& destination) {
  if (const std::shared_ptr<TBrushCategory> category = OwnCategoryOrCreated(destination))
    MoveVariant(source, category->Id());
}

// Makes the current in-memory values the ones RestoreDefaultVariant returns to, by writing them to
// the variant's file. An unknown id gives a null pointer, for which dynamic_cast yields null, so
// nothing happens.
void TBrushLibrary::SetDefaultVariant(const QUuid& id) {
  const std::shared_ptr<IBrushVariant> variant = GetVariant(id);
  if (auto* access = dynamic_cast<IBrushVariantAccess*>(variant.get()); access && !variant->IsReadOnly())
    access->UpdateXml();
}

// Announces the three groups a reload can replace, each in its own message, since one message
// carries one kind of content.
void TBrushLibrary::NotifyVariantReset(const QUuid& id) {
  if (!FServices.Messenger)
    return;
  for (const TBrushVariantChangedContent content :
       {TBrushVariantChangedContent::Input, TBrushVariantChangedContent::Presets, TBrushVariantChangedContent::Settings})
    FServices.Messenger->SendMessage(static_cast<const IBrushLibrary*>(this), TBrushVariantChangedMessage(id, int32_t(content)));
}

void TBrushLibrary::RestoreDefaultVariant(const QUuid& id) {
  const std::shared_ptr<IBrushVariant> variant = GetVariant(id);
  auto* access = dynamic_cast<IBrushVariantAccess*>(variant.get());
  if (!access)
    return;
  // Runs for installation variants too, since it only reads. The library's own messages follow
  // just for the active variant.
  access->ReloadFromXml();
  if (GetActiveVariant() == id)
    NotifyVariantReset(id);
}

void TBrushLibrary::RestoreAllDefaultVariants() {
  for (const std::shared_ptr<IBrushCategory>& category : Categories())
    for (const std::shared_ptr<IBrushVariant>& variant : category->Variants())
      if (auto* access = dynamic_cast<IBrushVariantAccess*>(variant.get()))
        access->ReloadFromXml();
  // Only the active variant is announced, not each one reloaded; with no active category the
  // messages carry a null id.
  NotifyVariantReset(GetActiveVariant());
}

TBrushLibraryFolders BrushLibraryFoldersOf(TContainer& container) {
  const QString brushes = QStringLiteral("Brushes");
  // Without a user data folder the path is empty, and no category can then be created by name.
  const QString user = container.HasService<IUserDataFolder>()
                           ? QDir(container.Resolve<IUserDataFolder>()->Path()).filePath(brushes)
                           : QString();
  return {QDir(GetStandardPath()).filePath(brushes), user};
}

void RegisterBrushLibraryTypes() {
  TTypesRegistry::Add(typeid(IBrushLibrary), typeid(TBrushLibrary), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        QString shortVersion;
                        if (container.HasService<IProductInfo>()) {
                          const std::shared_ptr<IProductInfo> product = container.Resolve<IProductInfo>();
                          shortVersion = QStringLiteral("%1.%2").arg(product->VersionMajor()).arg(product->VersionMinor());
                        }
                        // Held as IBrushLibrary before it becomes a void pointer: with two base
                        // classes the address of that base can differ from the object's own, and a
                        // cast back to the interface needs the base's address.
                        std::shared_ptr<IBrushLibrary> library = std::make_shared<TBrushLibrary>(
                            container.Resolve<IStandardResources>(), container.Resolve<IMessenger>(),
                            BrushLibraryFoldersOf(container), shortVersion);
                        return library;
                      })
      .AsSingleton();
}
