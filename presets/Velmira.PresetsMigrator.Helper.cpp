#include "presets/Velmira.PresetsMigrator.Helper.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

QString JoinedPath(const QString& base, const QString& folder) {
  return base.isEmpty() || folder.isEmpty() ? QString() : QDir(base).filePath(folder);
}

bool IsFileIn(const QString& folder, const char* name) {
  return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(QLatin1String(name))).isFile();
}

}  // namespace

TVelmiraReleaseList::TVelmiraReleaseList(TVelmiraReleaseHistory history) : FHistory(std::move(history)) {}

int TVelmiraReleaseList::IndexOf(const QString& name) const {
  for (int i = 0; i < Count(); ++i)
    if (FHistory.Releases[size_t(i)].Name == name)
      return i;
  return None;
}

QString TVelmiraReleaseList::GetReleaseFolderName(int release) const {
  return release >= 0 && release < Count() ? FHistory.Releases[size_t(release)].FolderName : QString();
}

QString TVelmiraReleaseList::GetReleaseUserPath(int release) const {
  return JoinedPath(FHistory.HomePath, GetReleaseFolderName(release));
}

QString TVelmiraReleaseList::GetReleaseCachePath(int release) const {
  return JoinedPath(FHistory.CachePath, GetReleaseFolderName(release));
}

QString TVelmiraReleaseList::GetReleaseName(int release) const {
  return release >= 0 && release < Count() ? FHistory.Releases[size_t(release)].Name : QStringLiteral("None");
}

bool TVelmiraReleaseList::IsReleaseInstalled(int release) const {
  const QString user = GetReleaseUserPath(release);
  const QString cache = GetReleaseCachePath(release);
  return IsFileIn(user, "Session.xml") || IsFileIn(user, "Color Set.aco") || IsFileIn(user, "Brush Settings") ||
         IsFileIn(cache, "Plugin Cache") || IsFileIn(cache, "Preferences.xml") || IsFileIn(user, "Plug-In Cache");
}

int TVelmiraReleaseList::FindInstalledRelease() const {
  try {
    for (int release = Current(); release >= 0; --release)
      if (IsReleaseInstalled(release))
        return release;
  } catch (const std::exception&) {
  }
  return None;
}
