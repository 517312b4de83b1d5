/*
 * Turns the update client's enumeration values into text for logs, using the value as an index.
 */
#include "app/updates/RUP.Client4D.h"

#include <array>

// The names must stay in the order of the enumeration. A value past the table makes at() throw
// std::out_of_range.
QString RUPErrorName(TRUPError error) {
  static const std::array<const char*, 7> names{"NoError",       "Fatal",       "DownloadFailed", "NoRights",
                                                "ExtractFailed", "Unsupported", "DiskFull"};
  return QString::fromLatin1(names.at(size_t(error)));
}

QString RUPUpdateResultName(TRUPUpdateResult result) {
  static const std::array<const char*, 4> names{"Success", "NothingToDo", "SuccessFinalizePending", "Cancelled"};
  return QString::fromLatin1(names.at(size_t(result)));
}

QString RUPLogLevelName(TRUPLogLevel level) {
  return level == TRUPLogLevel::Debug ? QStringLiteral("Debug") : QStringLiteral("Default");
}
