/*
 * Joins a kind's folder name to the installation's and the user's base paths; creates neither
 * folder.
 */
#include "presets/Velmira.PresetFile.Library.h"

#include "core/Velmira.ResourcePaths.h"

TPresetFileFolders PresetFileFolders(const QString& folderName, const std::shared_ptr<IUserDataFolder>& userDataFolder) {
  return {QDir(GetStandardPath()).filePath(folderName),
          userDataFolder ? QDir(userDataFolder->Path()).filePath(folderName) : QString()};
}
