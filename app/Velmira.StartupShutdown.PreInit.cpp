#include "app/Velmira.StartupShutdown.PreInit.h"

#include "core/Core.Logging.h"

#include <QDir>

QString LogFileNameAt(const QDateTime& startTime) {
  return startTime.toString(QStringLiteral("ddMMyyyy-HHmmss")) + QStringLiteral(".log");
}

QString SetUpLogging(bool logging, const QString& logsPath, const QDateTime& startTime) {
  if (!logging)
    return QString();
  // A folder that cannot be made shows up as the log file's own failure on the first line.
  QDir().mkpath(logsPath);
  const QString fileName = QDir(logsPath).filePath(LogFileNameAt(startTime));
  TLog<>::Configure({TLogMsgDestination::Console, TLogMsgDestination::Logfile},
                    {TZTKLoggerSeverity::Error, TZTKLoggerSeverity::Warning, TZTKLoggerSeverity::Info}, fileName);
  return fileName;
}
