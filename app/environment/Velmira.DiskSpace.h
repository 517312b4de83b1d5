#pragma once
// Free disk space as the operating system reports it to this user.

#include "core/Core.Container.h"

#include <QString>

#include <cstdint>

class IDiskSpace {
public:
  virtual ~IDiskSpace();
  // Bytes available to this user on the volume holding `path`; -1 when the query fails.
  virtual int64_t AvailableBytes(const QString& path) = 0;
};

class TDiskSpace : public IDiskSpace {
public:
  int64_t AvailableBytes(const QString& path) override;
};

void RegisterDiskSpaceTypes();
