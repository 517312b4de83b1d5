/*
 * Asks QStorageInfo about the volume that holds the path, anew on each call.
 */
#include "app/environment/Velmira.DiskSpace.h"

#include "core/Core.TypesRegistry.h"

#include <QStorageInfo>

IDiskSpace::~IDiskSpace() = default;

int64_t TDiskSpace::AvailableBytes(const QString& path) {
  const QStorageInfo storage(path);
  // The -1 keeps a failed query apart from a full volume, which gives 0.
  if (!storage.isValid() || !storage.isReady())
    return -1;
  return storage.bytesAvailable();
}

void RegisterDiskSpaceTypes() { TTypesRegistry::Add<IDiskSpace, TDiskSpace>().AsSingleton(); }
