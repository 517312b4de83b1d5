#pragma once
// What the system information asks of the system, answered from Linux's own sources (/proc,
// /sys, the user database and the C library). Each answers an empty text (or -1) when the
// system does not say.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace SystemQueries {

// The login name of the process's user, asked once per process.
QString LoginName();
QString OperatingSystem();
// The machine's product name and, when known, its maker: "%s (%s)".
QString MachineName(const QString& productFile, const QString& vendorFile);
QString ProcessorName(const QString& cpuInfoFile);
// Bytes; -1 when unknown.
int64_t PhysicalMemory();
int64_t WorkingSet();
QString FileSystemName(const QString& path);
// The display adapters' driver names, each once, in the system's order.
QStringList GraphicsAdapters();
// The text of a system error code, as the system words it.
QString ErrorText(int code);

} // namespace SystemQueries
