#pragma once
// Copies the preset files and folders of the newest earlier release that left per-user data
// into this release's per-user folder, never over anything that exists there. Links in the
// old folders are skipped, never followed. Each item is copied under a hidden temporary name
// beside its target and renamed into place when whole, and a note in the folder names the
// release until every item is done, so that an interrupted migration goes on at the next start.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetsMigrator.h"
#include "presets/Velmira.PresetsMigrator.Helper.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Copies one regular file to a target that does not exist yet; raises EVelmiraError.
using TPresetsMigratorCopyFile = std::function<void(const QString& source, const QString& target)>;

class TPresetsMigrator : public IPresetsMigrator {
public:
  // The note of a migration under way, in the current release's folder.
  static constexpr char PendingFileName[] = ".Presets Migration";

  // copyFile null: CopyMigrationFile.
  TPresetsMigrator(std::shared_ptr<IPreferences> preferences, TVelmiraReleaseHistory history,
                   TPresetsMigratorCopyFile copyFile = nullptr);

  bool Migrate() override;

  // Source name in the old folder and target name in the current one, in copying order.
  static const std::vector<std::pair<QString, QString>>& GetMigrationItems();

private:
  bool MigrateFrom(int release);
  void CopyMigrationItem(const QString& source, const QString& target);
  void CopyTree(const QString& source, const QString& target);
  int PendingRelease() const;

  std::shared_ptr<IPreferences> FPreferences;
  TVelmiraReleaseList FReleases;
  TPresetsMigratorCopyFile FCopyFile;
};

// The bytes of source into a new file target (never over an existing one), with source's
// permissions; raises EVelmiraError, removing what it made. The caller syncs.
void CopyMigrationFile(const QString& source, const QString& target);

void RegisterPresetsMigratorTypes();
