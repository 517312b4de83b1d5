#include "presets/Velmira.PresetsMigrator.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "presets/Velmira.BrushLibrary.Folders.h"
#include "presets/Velmira.PresetFileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using TMigratorLog = TLog<TPresetsMigrator>;

// A link itself (also a dangling one) counts as existing: nothing is ever written through it.
bool PathExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// The hidden names under which items are copied before they are renamed into place.
QString StagingPrefix(const QString& target) {
  return QLatin1Char('.') + QFileInfo(target).fileName() + QStringLiteral(".migrating-");
}

// What an interrupted start left of its copies beside target.
void RemoveStaleStaging(const QString& target) {
  const QDir folder = QFileInfo(target).dir();
  const QString prefix = StagingPrefix(target);
  for (const QFileInfo& stale :
       folder.entryInfoList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (stale.isDir() && !stale.isSymLink())
      RemoveBrushFolder(stale.filePath());
    else
      QFile::remove(stale.filePath());
  }
}

// Everything copied below folder reaches the disk before the rename makes it visible: one
// sync of the file system instead of one per file.
void SyncFileSystemOf(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && ::syncfs(fd) == 0;
  const int error = errno;
  if (fd >= 0)
    ::close(fd);
  if (!synced)
    throw EVelmiraError(QStringLiteral("Cannot write \"%1\". %2").arg(folder, qt_error_string(error)));
}

void RenameIntoPlace(const QString& staged, const QString& target) {
  // Qt's rename never replaces: a target that appeared meanwhile stays.
  if (!QFile::rename(staged, target))
    throw EVelmiraError(QStringLiteral("Cannot move \"%1\" to \"%2\"").arg(staged, target));
}

}  // namespace

void CopyMigrationFile(const QString& source, const QString& target) {
  QFile from(source);
  if (!from.open(QIODevice::ReadOnly))
    throw EVelmiraError(QStringLiteral("Cannot read \"%1\". %2").arg(source, from.errorString()));
  QFile to(target);
  if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    throw EVelmiraError(QStringLiteral("Cannot create \"%1\". %2").arg(target, to.errorString()));
  try {
    CopyFileBytes(from, to);
    to.setPermissions(from.permissions());
  } catch (...) {
    to.close();
    QFile::remove(target);
    throw;
  }
}

TPresetsMigrator::TPresetsMigrator(std::shared_ptr<IPreferences> preferences, TVelmiraReleaseHistory history,
                                   TPresetsMigratorCopyFile copyFile)
    : FPreferences(std::move(preferences)), FReleases(std::move(history)),
      FCopyFile(copyFile ? std::move(copyFile) : TPresetsMigratorCopyFile(CopyMigrationFile)) {}

const std::vector<std::pair<QString, QString>>& TPresetsMigrator::GetMigrationItems() {
  static const std::vector<std::pair<QString, QString>> items = {
      {QStringLiteral("Color Set.aco"), QStringLiteral("Color Set.aco")},
      {QStringLiteral("Brushes"), QStringLiteral("Brushes")},
      {QStringLiteral("Captured"), QStringLiteral("Captured")},
      {QStringLiteral("Color Sets"), QStringLiteral("Color Sets")},
      {QStringLiteral("Custom Shapes"), QStringLiteral("Custom Shapes")},
      {QStringLiteral("Gradients"), QStringLiteral("Gradients")},
      {QStringLiteral("Imagestamp"), QStringLiteral("Imagestamps")},
      {QStringLiteral("Imagestamps"), QStringLiteral("Imagestamps")},
      {QStringLiteral("Papers"), QStringLiteral("Papers")},
  };
  return items;
}

bool TPresetsMigrator::Migrate() {
  const TVariantValue enabled = FPreferences ? FPreferences->GetValue(TPreferencesEntry::MigratePresets) : TVariantValue();
  if (!enabled.IsBoolean() || !enabled.AsBoolean())
    return false;
  const int current = FReleases.Current();
  // A migration that an earlier start did not finish goes on, though this release now counts
  // as installed.
  const int pending = PendingRelease();
  if (pending != TVelmiraReleaseList::None)
    return MigrateFrom(pending);
  const int found = FReleases.FindInstalledRelease();
  TMigratorLog::Info("Current: %s", FReleases.GetReleaseName(current));
  TMigratorLog::Info("Installed: %s", FReleases.GetReleaseName(found));
  if (found == TVelmiraReleaseList::None || found == current)
    return false;
  return MigrateFrom(found);
}

int TPresetsMigrator::PendingRelease() const {
  const QString note = QDir(FReleases.GetReleaseUserPath(FReleases.Current())).filePath(QLatin1String(PendingFileName));
  QFile file(note);
  if (FReleases.Current() < 0 || !QFileInfo(note).isFile() || !file.open(QIODevice::ReadOnly))
    return TVelmiraReleaseList::None;
  const int release = FReleases.IndexOf(QString::fromUtf8(file.read(4096)).trimmed());
  return release >= 0 && release < FReleases.Current() ? release : TVelmiraReleaseList::None;
}

bool TPresetsMigrator::MigrateFrom(int release) {
  TMigratorLog::Info("Migrating presets from %s", FReleases.GetReleaseName(release));
  try {
    const QString from = FReleases.GetReleaseUserPath(release);
    const QString to = FReleases.GetReleaseUserPath(FReleases.Current());
    if (from.isEmpty() || to.isEmpty())
      throw EVelmiraError(QStringLiteral("The release %1 has no folder").arg(FReleases.GetReleaseName(release)));
    if (!QDir().mkpath(to))
      throw EVelmiraError(QStringLiteral("Cannot create the folder \"%1\"").arg(to));
    const QString note = QDir(to).filePath(QLatin1String(PendingFileName));
    SaveFileAtomically(note, [&](TStream& stream) {
      const QByteArray name = FReleases.GetReleaseName(release).toUtf8();
      stream.WriteBuffer(name.constData(), name.size());
    });
    for (const auto& [source, target] : GetMigrationItems())
      CopyMigrationItem(QDir(from).filePath(source), QDir(to).filePath(target));
    QFile::remove(note);
    return true;
  } catch (const std::exception& e) {
    TMigratorLog::Error(e, "Failed to migrate presets");
    return false;
  }
}

void TPresetsMigrator::CopyMigrationItem(const QString& source, const QString& target) {
  const QString folder = QFileInfo(target).absolutePath();
  if (!QDir().mkpath(folder))
    throw EVelmiraError(QStringLiteral("Cannot create the folder \"%1\"").arg(folder));
  RemoveStaleStaging(target);
  const QFileInfo from(source);
  if (from.isSymLink() || PathExists(target))
    return;
  if (from.isFile()) {
    TMigratorLog::Info("Copying file %s to %s", source, target);
    QTemporaryDir staging(QDir(folder).filePath(StagingPrefix(target) + QStringLiteral("XXXXXX")));
    if (!staging.isValid())
      throw EVelmiraError(QStringLiteral("Cannot create a folder in \"%1\"").arg(folder));
    const QString staged = staging.filePath(from.fileName());
    FCopyFile(source, staged);
    SyncFileSystemOf(staging.path());
    RenameIntoPlace(staged, target);
  } else if (from.isDir()) {
    TMigratorLog::Info("Copying folder %s to %s", source, target);
    QTemporaryDir staging(QDir(folder).filePath(StagingPrefix(target) + QStringLiteral("XXXXXX")));
    if (!staging.isValid())
      throw EVelmiraError(QStringLiteral("Cannot create a folder in \"%1\"").arg(folder));
    CopyTree(source, staging.path());
    SyncFileSystemOf(staging.path());
    RenameIntoPlace(staging.path(), target);
    staging.setAutoRemove(false);
  }
}

void TPresetsMigrator::CopyTree(const QString& source, const QString& target) {
  const QFileInfoList entries =
      QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& entry : entries) {
    const QString to = QDir(target).filePath(entry.fileName());
    // Links are never followed: one may loop or lead out of the old folder.
    if (entry.isSymLink())
      continue;
    if (entry.isDir()) {
      if (!QDir().mkdir(to))
        throw EVelmiraError(QStringLiteral("Cannot create the folder \"%1\"").arg(to));
      CopyTree(entry.filePath(), to);
    } else if (entry.isFile()) {
      FCopyFile(entry.filePath(), to);
    }
  }
}

void RegisterPresetsMigratorTypes() {
  TTypesRegistry::Add(typeid(IPresetsMigrator), typeid(TPresetsMigrator), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IPresetsMigrator> migrator = std::make_shared<TPresetsMigrator>(
                            container.Resolve<IPreferences>(), container.Resolve<IVelmiraReleases>()->History());
                        return migrator;
                      });
}
