#pragma once
// The release list the presets migrator searches: each release's folders, whether it left
// per-user data behind, and the newest one that did.

#include "core/contracts/Velmira.Interfaces.PresetsMigrator.h"

class TVelmiraReleaseList {
public:
  // The index standing for no release.
  static constexpr int None = -1;

  explicit TVelmiraReleaseList(TVelmiraReleaseHistory history);

  int Count() const { return int(FHistory.Releases.size()); }
  // The last release of the list; None for an empty list.
  int Current() const { return Count() - 1; }
  // The release of that identifier; None when the list has none.
  int IndexOf(const QString& name) const;

  // Empty for None or an index outside the list.
  QString GetReleaseFolderName(int release) const;
  QString GetReleaseUserPath(int release) const;
  QString GetReleaseCachePath(int release) const;
  // The identifier for log lines; "None" for None.
  QString GetReleaseName(int release) const;
  // Whether one of the files a start leaves behind exists in the release's folders.
  bool IsReleaseInstalled(int release) const;
  // The newest installed release, searched from the current one down; None when none is, or
  // when the search fails.
  int FindInstalledRelease() const;

private:
  TVelmiraReleaseHistory FHistory;
};
