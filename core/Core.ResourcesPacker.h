#pragma once
// Builds a resource container from a folder: the writing side used by the packing tool
// and by tests.

#include "core/Core.ResourcesStorage.h"

#include <QString>

// Packs every file under folder (recursively, in sorted order) into a new container at
// containerFileName, named by its path relative to folder. The container file itself is
// left out when it lies inside folder. Answers the number of entries; raises
// EVelmiraError when the container cannot be written or a file cannot be packed.
int PackResourcesFolder(const QString& folder, const QString& containerFileName,
                        TResourcesStorageFileAttributes attributes, const TResourcesStorageCipherSettings& settings);
