#pragma once
// What the engine asks of the operating system: the physical memory, the free disk space of
// a folder and the views' default scroll bar size. Tests replace the two queries.

#include <QString>

#include <cstdint>
#include <functional>

inline constexpr int ZTKDefaultScrollBarSize = 17;

using TZTKPhysicalMemoryQuery = std::function<int64_t()>;
using TZTKFreeDiskQuery = std::function<int64_t(const QString& folder)>;

// Total physical memory in bytes.
int64_t ZTKPhysicalMemory();
// Free bytes on the volume of folder available to this user; the largest signed 64-bit
// value when the query fails.
int64_t ZTKFreeDiskSpace(const QString& folder);

// Replace the queries; an empty function restores the operating system's. Call only while
// no engine work runs.
void ZTKSetPhysicalMemoryQuery(TZTKPhysicalMemoryQuery query);
void ZTKSetFreeDiskQuery(TZTKFreeDiskQuery query);
