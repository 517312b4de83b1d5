/*
 * Answers memory and disk space questions through replaceable query functions, falling back to the
 * POSIX calls while none is set.
 */
#include "engine/base/ZTK.Platform.h"

#include <QFile>

#include <limits>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Both start empty, which selects the system's own answer.
TZTKPhysicalMemoryQuery PhysicalMemoryQuery;
TZTKFreeDiskQuery FreeDiskQuery;

int64_t SystemPhysicalMemory() {
  return int64_t(::sysconf(_SC_PHYS_PAGES)) * int64_t(::sysconf(_SC_PAGE_SIZE));
}

int64_t SystemFreeDiskSpace(const QString& folder) {
  struct statvfs info {};
  if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0) {
    // An unreadable folder thus looks like unlimited space, not a full disk.
    return std::numeric_limits<int64_t>::max();
  }
  // Blocks are counted in units of f_frsize: 1000 blocks of 4096 bytes give 4096000.
  return int64_t(info.f_bavail) * int64_t(info.f_frsize);
}

}  // namespace

int64_t ZTKPhysicalMemory() {
  return PhysicalMemoryQuery ? PhysicalMemoryQuery() : SystemPhysicalMemory();
}

int64_t ZTKFreeDiskSpace(const QString& folder) {
  return FreeDiskQuery ? FreeDiskQuery(folder) : SystemFreeDiskSpace(folder);
}

void ZTKSetPhysicalMemoryQuery(TZTKPhysicalMemoryQuery query) {
  PhysicalMemoryQuery = std::move(query);
}

void ZTKSetFreeDiskQuery(TZTKFreeDiskQuery query) {
  FreeDiskQuery = std::move(query);
}
