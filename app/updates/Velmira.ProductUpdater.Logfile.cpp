/*
 * Names the update logs and shifts them by number before a new one is begun, reporting failures to
 * the log instead of to the caller.
 */
#include "app/updates/Velmira.ProductUpdater.Logfile.h"

#include "core/Core.Logging.h"

#include <QDir>
#include <QFile>

// The tag of the rotation's messages.
class TProductUpdaterLogfile {};

QString UpdateLogFileName(const QString& folder, int number) {
  const QString name = number == 1 ? QStringLiteral("Update.log")
                                   : QStringLiteral("Update.%1.log").arg(number, 2, 10, QLatin1Char('0'));
  return QDir(folder).filePath(name);
}

QString PrepareUpdateLogFile(const QString& folder) {
  QDir().mkpath(folder);
  // Runs from the highest number down so that each move finds its target free: 4 is deleted, then
  // 3 becomes 4, 2 becomes 3 and 1 becomes 2.
  for (int n = 4; n >= 1; --n) {
    const QString name = UpdateLogFileName(folder, n);
    if (!QFile::exists(name))
      continue;
    if (n == 4) {
      if (!QFile::remove(name))
        TLog<TProductUpdaterLogfile>::Warning("Could not delete the old update log %s", name);
      continue;
    }
    const QString next = UpdateLogFileName(folder, n + 1);
    // QFile::rename does not overwrite, so a target still present has to be removed first.
    if ((QFile::exists(next) && !QFile::remove(next)) || !QFile::rename(name, next))
      TLog<TProductUpdaterLogfile>::Warning("Could not move the update log %s to %s", name, next);
  }
  return UpdateLogFileName(folder, 1);
}
