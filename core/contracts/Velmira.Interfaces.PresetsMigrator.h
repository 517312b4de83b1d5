#pragma once
// Copying the user's presets of an earlier installed release into this release's folders,
// once per start, before any preset library loads.

#include <QString>

#include <vector>

class IPresetsMigrator {
public:
  virtual ~IPresetsMigrator() = default;
  // True when an earlier release was found and its presets were copied without an error.
  virtual bool Migrate() = 0;
};

// One release of the program: its identifier for log lines and its folder name below the
// data and cache folders.
struct TVelmiraRelease {
  QString Name;
  QString FolderName;
};

// The releases that may have left per-user data, oldest first and this release last, and the
// folders their per-user folders lie in.
struct TVelmiraReleaseHistory {
  QString HomePath;
  QString CachePath;
  std::vector<TVelmiraRelease> Releases;
};

class IVelmiraReleases {
public:
  virtual ~IVelmiraReleases() = default;
  virtual TVelmiraReleaseHistory History() = 0;
};
