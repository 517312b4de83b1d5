/*
 * Holds one folder of brush variants: their order, the active one and an index of their names for
 * finding free ones. Changes to the list are made under FLock; messages go out after it is
 * released, so a listener can call back into the category. Touch raises a counter shared through
 * the services when the list changes, and Notify tells listeners what kind of change it was.
 * Adding a file, renaming and deleting also change the disk, while LoadSession and SaveSession
 * carry only the order and the active variant.
 */
#include "presets/Velmira.BrushLibrary.Category.h"

#include "core/Core.Common.h"
#include "core/base/Core.Exception.h"
#include "presets/Velmira.BrushLibrary.Factory.h"
#include "presets/Velmira.BrushLibrary.Folders.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLUpdater.h"
#include "presets/Velmira.PresetIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString CategorySessionKeyBase = QStringLiteral("BrushVariant");

// The image lies beside the folder: "brushes/Oils/" gives "brushes/Oils.jpg". Without cleanPath
// the trailing slash would put it inside, as "brushes/Oils/.jpg".
QString CategoryImageOf(const QString& folder) { return QDir::cleanPath(folder) + QStringLiteral(".jpg"); }

// The form in which names BrushNamesMatch finds equal are equal: A to Z in capitals.
QString BrushNameKey(const QString& name) {
  QString key = name;
  for (QChar& c : key)
    if (c >= u'a' && c <= u'z')
      c = QChar(c.unicode() - 32);
  return key;
}

} // namespace

// Folds only a to z, so "Wash" matches "WASH" but "ä" does not match "Ä". BrushNameKey must fold
// the same letters, or the name index would disagree with this test.
bool BrushNamesMatch(const QString& a, const QString& b) {
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    QChar x = a[i], y = b[i];
    if (x >= u'a' && x <= u'z')
      x = QChar(x.unicode() - 32);
    if (y >= u'a' && y <= u'z')
      y = QChar(y.unicode() - 32);
    if (x != y)
      return false;
  }
  return true;
}

// The id and name are derived from the cleaned FFolderName, and services is still read for
// FReadOnly before it is moved away. Members are initialised in the order the class declares them,
// so that order has to match.
TBrushCategory::TBrushCategory(const QString& folderName, TBrushCategoryServices services)
    : FFolderName(QDir::cleanPath(folderName)),
      FId(PresetIdFromName(QFileInfo(FFolderName).completeBaseName())),
      FName(QFileInfo(FFolderName).completeBaseName()),
      FReadOnly(services.IsInstallationPath(FFolderName)),
      FServices(std::move(services)) {}

QString TBrushCategory::GetName() const {
  std::lock_guard lock(FLock);
  return FName;
}

QString TBrushCategory::FolderName() const {
  std::lock_guard lock(FLock);
  return FFolderName;
}

QString TBrushCategory::GetFolderName() const { return QFileInfo(FolderName()).completeBaseName(); }

QString TBrushCategory::SessionKey() const {
  QString digits = PresetIdToText(FId);
  digits.remove(u'{').remove(u'}').remove(u'-');
  return CategorySessionKeyBase + u'.' + digits;
}

std::vector<std::shared_ptr<IBrushVariant>> TBrushCategory::Variants() const {
  std::lock_guard lock(FLock);
  // A snapshot: callers can walk it without the lock while the category changes.
  return {FVariants.begin(), FVariants.end()};
}

std::vector<std::shared_ptr<TBrushVariant>> TBrushCategory::VariantObjects() const {
  std::lock_guard lock(FLock);
  return FVariants;
}

// Takes no lock itself; the caller must hold FLock, and the index is good only as long as it does.
int32_t TBrushCategory::IndexOfVariant(const QUuid& id) const {
  for (size_t i = 0; i < FVariants.size(); ++i)
    if (FVariants[i]->GetID() == id)
      return int32_t(i);
  return -1;
}

std::shared_ptr<IBrushVariant> TBrushCategory::GetVariant(const QUuid& id) const {
  std::lock_guard lock(FLock);
  const int32_t index = IndexOfVariant(id);
  return index >= 0 ? FVariants[size_t(index)] : nullptr;
}

QUuid TBrushCategory::GetActiveVariant() const {
  std::lock_guard lock(FLock);
  return FActive;
}

void TBrushCategory::SetActiveVariant(const QUuid& id) {
  {
    std::lock_guard lock(FLock);
    // An id that is not in the category changes nothing and sends no message. Setting the variant
    // that is already active does send one.
    if (IndexOfVariant(id) < 0)
      return;
    FActive = id;
  }
  if (FServices.Messenger)
    FServices.Messenger->SendMessage(static_cast<const IBrushCategory*>(this), TBrushLibraryActiveChangedMessage(FId, id));
}

void TBrushCategory::Touch() {
  if (FServices.Generation)
    ++*FServices.Generation;
}

void TBrushCategory::Notify(TBrushCategoryChangedContent content) {
  if (FServices.Messenger)
    FServices.Messenger->SendMessage(static_cast<const IBrushCategory*>(this),
                                     TBrushCategoryChangedMessage(FId, int32_t(content)));
}

bool TBrushCategory::IsCategoryFolder(const QString& path) const {
  // The second test lets a category from another place also take variants from the folder of the
  // same name under UserFolder.
  return IsSameDirectory(path, FolderName()) ||
         IsSameDirectory(path, QDir(FServices.UserFolder).filePath(GetFolderName()));
}

bool TBrushCategory::LoadVariants(const QString& folder, TBrushLibraryFactory& factory) {
  if (!IsCategoryFolder(folder))
    return false;
  const QStringList files = factory.GetVariantFiles(folder);
  if (files.isEmpty())
    return false;
  // Variants are created before the lock is taken, so reading files does not hold up other
  // callers. A file that yields no variant is skipped.
  std::vector<std::shared_ptr<TBrushVariant>> loaded;
  loaded.reserve(size_t(files.size()));
  for (const QString& file : files)
    if (std::shared_ptr<TBrushVariant> variant = factory.GetVariant(file))
      loaded.push_back(std::move(variant));
  QUuid first;
  {
    std::lock_guard lock(FLock);
    // Appends, so a second folder can be loaded into the same category. The first variant of the
    // whole list then becomes active, not the first of this folder.
    FVariants.insert(FVariants.end(), loaded.begin(), loaded.end());
    for (const std::shared_ptr<TBrushVariant>& variant : loaded)
      FVariantNames.Add(BrushNameKey(variant->GetName()));
    if (!FVariants.empty())
      first = FVariants.front()->GetID();
  }
  Touch();
  if (!first.isNull())
    SetActiveVariant(first);
  return true;
}

QUuid TBrushCategory::AddVariant(const std::shared_ptr<TBrushVariant>& value) {
  QUuid id;
  {
    std::lock_guard lock(FLock);
    // Refuses null and the very same object, with a null id as the answer; equal ids in different
    // objects are not looked for.
    if (!value || std::find(FVariants.begin(), FVariants.end(), value) != FVariants.end())
      return {};
    FVariants.push_back(value);
    FVariantNames.Add(BrushNameKey(value->GetName()));
    id = value->GetID();
    if (FVariants.size() == 1)
      FActive = id;
  }
  Touch();
  Notify(TBrushCategoryChangedContent::Add);
  return id;
}

// A variant can be renamed without its category taking part, which would leave the index stale.
// The counter covers the variants of all categories, so a rename in another one also causes a
// rebuild here; that costs time but does no harm. The caller must hold FLock.
void TBrushCategory::CheckVariantNames() const {
  const uint64_t changes = TBrushVariant::NameChanges();
  if (changes == FIndexedNameChanges)
    return;
  FIndexedNameChanges = changes;
  FVariantNames.Clear();
  for (const std::shared_ptr<TBrushVariant>& variant : FVariants)
    FVariantNames.Add(BrushNameKey(variant->GetName()));
}

QString TBrushCategory::UniqueVariantName(const QString& name) const {
  std::lock_guard lock(FLock);
  CheckVariantNames();
  return FVariantNames.Unique(
      name, 99999,
      [](const QString& base, int32_t n) { return n == 0 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n); },
      BrushNameKey);
}

QUuid TBrushCategory::AddVariant(const QString& fileName) {
  if (!QFileInfo(fileName).isFile() || !IsCategoryFolder(fileName))
    return {};
  const auto [id, name] = TBrushVariantXMLReader::ReadIdAndName(fileName);
  {
    // The new id and name go into the file first, and the variant is then created from that file,
    // so both agree. The id is replaced only if this category already holds it. The inner block
    // ends the updater before the file is read again.
    TBrushVariantXMLUpdater updater(fileName, FServices.ShortVersion);
    if (GetVariant(id))
      updater.SetId(QUuid::createUuid());
    updater.SetName(UniqueVariantName(name));
    updater.WriteFile();
  }
  return AddVariant(TBrushVariant::CreateFromResource(fileName, FServices.IsInstallationFile(fileName),
                                                      FServices.VariantServices()));
}

void TBrushCategory::ArrangeVariant(const QUuid& id, TBrushLibraryArrangePosition position) {
  {
    std::lock_guard lock(FLock);
    const int32_t from = IndexOfVariant(id);
    if (from < 0)
      return;
    // Clamping turns a move past either end into no move: OneUp at index 0 gives -1, clamped to 0,
    // which equals from and returns without a message.
    const int32_t to = std::clamp(from + (position == TBrushLibraryArrangePosition::OneUp ? -1 : 1), 0,
                                  int32_t(FVariants.size()) - 1);
    if (to == from)
      return;
    std::shared_ptr<TBrushVariant> variant = FVariants[size_t(from)];
    FVariants.erase(FVariants.begin() + from);
    // Inserting at to is right after the erase: moving B down in A, B, C leaves A, C, and
    // inserting at 2 gives A, C, B.
    FVariants.insert(FVariants.begin() + to, std::move(variant));
  }
  Touch();
  if (FServices.Messenger)
    FServices.Messenger->SendMessage(static_cast<const IBrushCategory*>(this),
                                     TBrushVariantChangedMessage(id, int32_t(TBrushVariantChangedContent::Arrange)));
}

void TBrushCategory::RemoveVariant(const QUuid& id, bool deleteFile) {
  std::shared_ptr<TBrushVariant> variant;
  {
    std::lock_guard lock(FLock);
    const int32_t index = IndexOfVariant(id);
    // The last variant stays, so removal cannot empty a category.
    if (index < 0 || FVariants.size() <= 1 || FVariants[size_t(index)]->IsReadOnly())
      return;
    variant = FVariants[size_t(index)];
    FVariants.erase(FVariants.begin() + index);
    FVariantNames.Remove(BrushNameKey(variant->GetName()));
    if (FActive == id)
      FActive = FVariants[size_t(std::clamp(index - 1, 0, int32_t(FVariants.size()) - 1))]->GetID();
  }
  Touch();
  if (deleteFile)
    variant->Delete();
  Notify(TBrushCategoryChangedContent::Remove);
}

bool TBrushCategory::CanDelete() const {
  const QString folder = FolderName();
  // Delete leaves an empty folder name behind, which makes a deleted category answer false here.
  return !FReadOnly && !QFileInfo(folder).fileName().isEmpty() && IsFolderStrictlyInside(folder, FServices.UserFolder);
}

void TBrushCategory::Delete() {
  if (FReadOnly)
    return;
  // A copy, because the image's path is still needed after the folder is gone.
  const QString folder = FolderName();
  if (!CanDelete())
    throw EVelmiraError(QStringLiteral("The brush category folder %1 lies outside the user's brushes folder").arg(folder));
  {
    std::lock_guard lock(FLock);
    FVariants.clear();
    FVariantNames.Clear();
    FActive = QUuid();
  }
  Touch();
  RemoveBrushFolder(folder);
  // A category without an image is no error.
  const QString image = CategoryImageOf(folder);
  // exists follows links and is false for a link whose target is missing, so the link is tested
  // for separately. Removing it takes away the link, not its target.
  if (QFileInfo(image).isSymLink() || QFileInfo::exists(image))
    if (!QFile::remove(image))
      throw EVelmiraError(QStringLiteral("Cannot delete the brush category image %1").arg(image));
  {
    std::lock_guard lock(FLock);
    // Cleared last, so that after a failed removal the category still knows its folder and Delete
    // can be called again.
    FFolderName.clear();
  }
  Notify(TBrushCategoryChangedContent::Delete);
}

void TBrushCategory::SetName(const QString& value) {
  if (FReadOnly || value.trimmed().isEmpty() || std::all_of(value.begin(), value.end(), [](QChar c) { return c == u'.'; }))
    return;
  const QString newName = ReplaceInvalidChars(value, QStringLiteral("."));
  if (newName == GetName())
    return;
  const QString folder = FolderName();
  if (!IsFolderStrictlyInside(folder, FServices.UserFolder))
    throw EVelmiraError(QStringLiteral("The brush category folder %1 lies outside the user's brushes folder").arg(folder));
  const QString newFolder = QDir(FServices.UserFolder).filePath(newName);
  MoveBrushFolder(folder, newFolder);
  // GetName still returns the old name here, because FName changes only after the moves. If moving
  // the folder throws, the category keeps its old name and path.
  const QString image = QDir(FServices.UserFolder).filePath(GetName() + QStringLiteral(".jpg"));
  if (QFileInfo::exists(image))
    MoveBrushFile(image, CategoryImageOf(newFolder));
  {
    std::lock_guard lock(FLock);
    FName = newName;
    FFolderName = newFolder;
    // Variants are relocated under the same lock that changes the folder, so callers of the locked
    // getters do not see one without the other.
    for (const std::shared_ptr<TBrushVariant>& variant : FVariants)
      variant->Relocate(newFolder);
  }
  Notify(TBrushCategoryChangedContent::Name);
}

void TBrushCategory::LoadSession(const TSessionValues& values) {
  const QString key = SessionKey();
  if (const auto found = values.find(key); found != values.end()) {
    const QUuid id = PresetIdFromText(found->second);
    std::lock_guard lock(FLock);
    // A stored id that is no longer in the category leaves the active variant as it is.
    if (IndexOfVariant(id) >= 0)
      FActive = id;
  }
  const std::vector<QUuid> ids = LoadSessionIds(values, key);
  {
    std::lock_guard lock(FLock);
    // The callbacks run with FLock held, so they use IndexOfVariant and the list directly, not the
    // locking methods. The target index applies to the list after the erase: moving 2 to 0 turns
    // A, B, C into C, A, B.
    RestoreItemOrder(
        ids, int32_t(FVariants.size()), [this](const QUuid& id) { return IndexOfVariant(id); },
        [this](int32_t from, int32_t to) {
          std::shared_ptr<TBrushVariant> variant = FVariants[size_t(from)];
          FVariants.erase(FVariants.begin() + from);
          FVariants.insert(FVariants.begin() + to, std::move(variant));
        });
  }
  Touch();
}

void TBrushCategory::SaveSession(TSessionValues& values) const {
  const QString key = SessionKey();
  // One lock covers both values, so the saved active id and order belong to the same state.
  std::lock_guard lock(FLock);
  values[key] = PresetIdToText(FActive);
  SaveSessionIds(values, key, int32_t(FVariants.size()), [this](int32_t i) { return FVariants[size_t(i)]->GetID(); });
}
