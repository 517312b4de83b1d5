/*
 * Keeps the paths of the shipped and the user's shortcut sets in one list, FSets, whose positions
 * are the indexes callers pass back. The constructor reads both folders, AddSet and DeleteSet
 * change the file first and the list second, and LoadSet reads the file anew. A deletion moves the
 * later sets down by one, so an index kept from before no longer fits.
 */
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Sets.h"

#include "core/Core.Common.h"
#include "core/Core.TypesRegistry.h"
#include "ui/mainwindow/shortcuts/Velmira.KeyboardShortcuts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString SetsPattern = QStringLiteral("*.vks");

} // namespace

TKeyboardShortcutsSets::TKeyboardShortcutsSets(std::shared_ptr<IStandardResources> resources,
                                               std::shared_ptr<IKeyboardShortcutsFolders> folders)
    : FResources(std::move(resources)), FPaths(folders->Paths()) {
  FSets << FResources->GetFiles(FPaths.StandardPath, SetsPattern) << FResources->GetFiles(FPaths.UserPath, SetsPattern);
}

// Only the last extension goes: "a.b.vks" gives "a.b", so dots inside a set's name survive.
QString TKeyboardShortcutsSets::DisplayName(const QString& path) { return QFileInfo(path).completeBaseName(); }

std::optional<QString> TKeyboardShortcutsSets::SetFileName(const QString& text) {
  const QString safe = ValidFileName(text);
  // The limit counts bytes, not characters: 100 two-byte letters just fit, 101 do not.
  if (safe.trimmed().isEmpty() || safe == QLatin1String(".") || safe == QLatin1String("..") ||
      safe.toUtf8().size() > MaxSetNameBytes)
    return std::nullopt;
  return safe;
}

bool TKeyboardShortcutsSets::CanAddSet(const QString& name) const {
  for (const QString& path : FSets)
    if (DisplayName(path).compare(name, Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

int32_t TKeyboardShortcutsSets::AddSet(const QString& name, const std::vector<TKeyboardShortcut>& shortcuts) {
  const std::optional<QString> fileName = SetFileName(name);
  // A name that would need altering is refused, so callers pass the result of SetFileName.
  if (!fileName || *fileName != name)
    throw EVelmiraError(QStringLiteral("\"%1\" cannot be the name of a shortcut set").arg(name));
  if (!QDir().mkpath(FPaths.UserPath))
    throw EVelmiraError(QStringLiteral("The folder %1 cannot be created").arg(FPaths.UserPath));
  const QString path = QDir(FPaths.UserPath).filePath(name + QStringLiteral(".vks"));
  SaveKeyboardShortcutsFile(path, shortcuts);
  FSets.append(path);
  return int32_t(FSets.size()) - 1;
}

void TKeyboardShortcutsSets::CheckIndex(int32_t index) const {
  if (index < 0 || index >= FSets.size())
    throw EArgumentOutOfRange(QStringLiteral("Argument out of range"));
}

bool TKeyboardShortcutsSets::CanDeleteSet(int32_t index) const {
  CheckIndex(index);
  // The slash keeps a folder whose name merely begins the same from matching. An empty path would
  // give "/" as the base, hence the test for it below.
  const QString base = QDir::cleanPath(FPaths.UserDataPath) + QLatin1Char('/');
  return !FPaths.UserDataPath.isEmpty() && QDir::cleanPath(FSets[index]).startsWith(base, Qt::CaseInsensitive);
}

void TKeyboardShortcutsSets::DeleteSet(int32_t index) {
  if (!CanDeleteSet(index))
    return;
  QFile file(FSets[index]);
  // A file that is already gone is no error; its entry is still dropped.
  if (file.exists() && !file.remove())
    throw EVelmiraError(QStringLiteral("%1: %2").arg(FSets[index], file.errorString()));
  FSets.removeAt(index);
}

std::vector<TKeyboardShortcut> TKeyboardShortcutsSets::LoadSet(int32_t index) const {
  CheckIndex(index);
  return TKeyboardShortcuts::ReadSet(*FResources, FSets[index]);
}

void RegisterKeyboardShortcutsSetsTypes() { TTypesRegistry::Add<IKeyboardShortcutsSets, TKeyboardShortcutsSets>(); }
