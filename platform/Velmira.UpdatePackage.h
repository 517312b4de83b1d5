#pragma once
// The update helper's file work: unpacks a verified update package (a ZIP archive) into a fresh
// staging folder and swaps it in for the installation by renaming, keeping the old installation
// beside it so that a failed swap puts it back.
//
// The package is checked whole before anything is written: an entry whose name is empty, absolute,
// holds a backslash or a "." or ".." part, an entry that is a link or a device, duplicate names,
// more than MaximumEntries entries or more than MaximumUnpackedSize bytes, and a package without
// a single file refuse the package; a refused package leaves no staging folder.

#include "core/base/Core.Exception.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <functional>

class EUpdatePackageError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

struct TUpdatePackage {
  static constexpr int64_t MaximumEntries = 100000;
  static constexpr int64_t MaximumUnpackedSize = int64_t(8) << 30;

  // Reads the archive from the descriptor (from its start; the descriptor stays the caller's)
  // into staging, which must not exist yet and is made readable by the user alone until the
  // swap. Raises EUpdatePackageError; the staging folder is then gone.
  static void Unpack(int descriptor, const QString& staging);
  // The name an installation's previous version keeps after a swap.
  static QString PreviousFolder(const QString& installation);
  // Moves the installation to PreviousFolder (removing an older one first) and staging to the
  // installation's place, with the installation's permissions. False when either rename failed;
  // the installation is then as it was. The tests' rename stands in for the system's.
  using TRename = std::function<int(const char* from, const char* to)>;
  static bool Swap(const QString& installation, const QString& staging, const TRename& rename = ::rename);
};
