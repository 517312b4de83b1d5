/*
 * Serves the standard files from one container, with the disk folder as the fallback. Initialize
 * fixes the Standard folder and opens its container, if there is one; lookups and listings then
 * turn a caller's path into an entry name relative to that folder. Container entries are compared
 * without regard to case, and listings hand back paths under the folder the caller named, so a
 * listed path can be passed to Load or Copy. Copy builds on Exists and Load and reports failure by
 * its result.
 */
#include "core/Velmira.StandardResources.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.ResourcePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace {
constexpr int64_t CopyBufferSize = 1024 * 1024;

// The folder of an entry, without the slash: "a/b/c.txt" gives "a/b", and a name at the top level
// gives an empty text.
QString FolderPart(const QString& entry) {
  const qsizetype slash = entry.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : entry.left(slash);
}

// Without a slash lastIndexOf gives -1, so the part starts at 0 and the whole entry is the name.
QString NamePart(const QString& entry) { return entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1); }

bool SameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// An absolute path with links and ".." resolved as far as the path exists; the part that
// does not exist yet is appended cleaned.
QString CanonicalPath(const QString& path) {
  QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QString missing;
  // Climbs to the nearest existing ancestor and collects the names passed on the way, because
  // canonicalFilePath answers an empty text for a path that does not exist. For "/x/new/f.txt"
  // with only "/x" present, missing becomes "/new/f.txt".
  while (!QFileInfo::exists(existing)) {
    const QString parent = QFileInfo(existing).path();
    // The root is its own parent; without this stop a missing root would loop forever.
    if (parent == existing)
      return QDir::cleanPath(existing + missing);
    missing.prepend(QLatin1Char('/') + QFileInfo(existing).fileName());
    existing = parent;
  }
  return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + missing);
}

QStringList Sorted(QStringList list) {
  list.sort(Qt::CaseSensitive);
  return list;
}

QStringList DiskEntries(const QString& folder, const QStringList& patterns, QDir::Filters filters) {
  QStringList result;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(patterns, filters | QDir::NoDotAndDotDot))
    result.append(dir.filePath(name));
  return Sorted(result);
}

void CopyStream(TStream& source, const QString& dstFileName) {
  SaveFileAtomically(dstFileName, [&source](TStream& out) {
    // The buffer is as large as the source, at most 1 MiB and at least one byte: with an empty
    // buffer the read would ask for nothing and the loop would end at once.
    std::vector<char> buffer(std::size_t(std::min(CopyBufferSize, std::max<int64_t>(source.Size(), 1))));
    for (int64_t got; (got = source.Read(buffer.data(), int64_t(buffer.size()))) > 0;)
      out.WriteBuffer(buffer.data(), got);
  });
}
}  // namespace

TStandardResources::TStandardResources(const TResourcesStorageCipherSettings& settings) : FStorage(settings) {}

void TStandardResources::Initialize(const QString& defaultPath) {
  // Closed first, so that a second call does not keep the former folder's container when the new
  // folder has none.
  FStorage.Close();
  // The trailing slash makes the prefix tests match whole folder names: "Standard/" is no prefix
  // of "StandardOld/a".
  FDefaultPath = QDir::cleanPath(defaultPath) + QLatin1Char('/');
  const QString container = FDefaultPath + QLatin1String(ResourcesFileName);
  if (QFileInfo(container).isFile())
    FStorage.Open(container, TFileMode::Read);
}

void TStandardResources::Release() { FStorage.Close(); }

QString TStandardResources::EntryName(const QString& path) const {
  const QString clean = QDir::cleanPath(path);
  if (FDefaultPath.isEmpty())
    return clean;
  // The Standard folder itself lacks the slash once cleaned and would miss the prefix test below.
  // Its entry name is empty, which equals the folder part of top-level entries, so listing it
  // works.
  if (SameText(clean + QLatin1Char('/'), FDefaultPath))
    return QString();
  return clean.startsWith(FDefaultPath, Qt::CaseInsensitive) ? clean.mid(FDefaultPath.size()) : clean;
}

bool TStandardResources::IsInsideStandard(const QString& path) const {
  if (FDefaultPath.isEmpty())
    return false;
  // Both sides are made canonical, since comparing a resolved path with an unresolved one would
  // miss a destination reached through a link.
  const QString root = CanonicalPath(FDefaultPath);
  const QString target = CanonicalPath(path);
  return SameText(target, root) || target.startsWith(root + QLatin1Char('/'), Qt::CaseInsensitive);
}

QString TStandardResources::StoredName(const QString& path) const {
  const QString entry = EntryName(path);
  // The exact name goes first, which also spares the walk through all entries in the usual case.
  if (FStorage.FileExists(entry))
    return entry;
  // The listings match folders without regard to case, so a listed path may differ in case
  // from its entry; the first such entry by ordinal order answers, as the listings sort.
  QString found;
  for (const QString& stored : FStorage.Files())
    if (SameText(stored, entry) && (found.isEmpty() || stored < found))
      found = stored;
  return found;
}

bool TStandardResources::Exists(const QString& fileName) {
  return FStorage.FileExists(StoredName(fileName)) || QFileInfo(fileName).isFile();
}

std::unique_ptr<TStream> TStandardResources::Load(const QString& fileName) {
  // The container is asked before the disk; the result is null only when neither has the file.
  if (std::unique_ptr<TResourcesStorageFile> entry = FStorage.GetFile(StoredName(fileName)))
    return entry;
  if (QFileInfo(fileName).isFile())
    return std::make_unique<TFileStream>(fileName, TFileMode::Read);
  return nullptr;
}

QStringList TStandardResources::GetFiles(const QString& folder, const QString& searchPattern) {
  const QString folderEntry = EntryName(folder);
  // Names are matched without their folder, as the disk listing matches them.
  const QRegularExpression mask(QRegularExpression::wildcardToRegularExpression(searchPattern),
                                QRegularExpression::CaseInsensitiveOption);
  QStringList result;
  for (const QString& entry : FStorage.Files()) {
    // The whole folder part must be equal, so files in deeper sub-folders are left out.
    if (SameText(FolderPart(entry), folderEntry) && mask.match(NamePart(entry)).hasMatch())
      result.append(QDir(folder).filePath(NamePart(entry)));
  }
  // The disk is read whenever nothing was collected, which includes a folder whose entries all
  // fail the pattern.
  if (result.isEmpty() && QFileInfo(folder).isDir())
    return DiskEntries(folder, {searchPattern}, QDir::Files);
  return Sorted(result);
}

QStringList TStandardResources::GetFolders(const QString& folder) {
  const QString folderEntry = EntryName(folder);
  QStringList result;
  for (const QString& entry : FStorage.Files()) {
    // Every folder on the entry's path counts, so that a folder holding only folders is listed.
    for (QString sub = FolderPart(entry); !sub.isEmpty(); sub = FolderPart(sub)) {
      // For the entry "a/b/c/d.txt" and the folder "a", the walk visits "a/b/c", "a/b" and "a";
      // only "a/b" has "a" as its parent, so "b" is added.
      const QString path = QDir(folder).filePath(NamePart(sub));
      // Many entries share a folder, hence the check for a path already listed. It is
      // case-sensitive, so spellings that differ in case are listed separately.
      if (SameText(FolderPart(sub), folderEntry) && !result.contains(path))
        result.append(path);
    }
  }
  if (result.isEmpty() && QFileInfo(folder).isDir())
    return DiskEntries(folder, {QStringLiteral("*")}, QDir::Dirs);
  return Sorted(result);
}

bool TStandardResources::Copy(const QString& srcFileName, const QString& dstFileName) {
  // Both refusals come before the destination is touched.
  if (!Exists(srcFileName) || IsInsideStandard(dstFileName))
    return false;
  try {
    const std::unique_ptr<TStream> source = Load(srcFileName);
    // Exists and Load look the file up separately, so it may be gone by now.
    if (!source)
      return false;
    CopyStream(*source, dstFileName);
    return true;
  } catch (const EVelmiraError& e) {
    // Only the program's own errors become a logged false; other exceptions pass on to the caller.
    TLog<TStandardResources>::Warning(e, QStringLiteral("while copying \"%1\" to \"%2\"").arg(srcFileName, dstFileName));
    return false;
  }
}

void StandardResourcesDefaultInit(IStandardResources& resources) { resources.Initialize(GetStandardPath()); }

void StandardResourcesDefaultRelease(IStandardResources& resources) { resources.Release(); }

void RegisterStandardResourcesTypes() { TTypesRegistry::Add<IStandardResources, TStandardResources>().AsSingleton(); }
