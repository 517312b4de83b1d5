/*
 * Prepares what later start-up tasks rely on: exception handling, folders, preferences, logging
 * and the journal of unfinished saves. The order in Execute matters, since the preferences decide
 * whether there is a log, and the log must be set up before the clean-up writes to it.
 */
#include "app/startup/Velmira.StartupShutdown.PreInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.Logging.h"
#include "core/Core.SaveJournal.h"
#include "core/base/Core.Exception.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <QDir>

// The day comes first, so names do not sort by age. A start at 14:07:09 gives a name ending in
// "-140709.log"; two starts within one second get the same name.
QString LogFileNameAt(const QDateTime &startTime) {
  return startTime.toString(QStringLiteral("ddMMyyyy-HHmmss")) + QStringLiteral(".log");
}

QString SetUpLogging(bool logging, const QString &logsPath, const QDateTime &startTime) {
  if (!logging)
    return QString();
  // A folder that cannot be made shows up as the log file's own failure on the first line.
  QDir().mkpath(logsPath);
  const QString fileName = QDir(logsPath).filePath(LogFileNameAt(startTime));
  TLog<>::Configure({TLogMsgDestination::Console, TLogMsgDestination::Logfile},
                    {TZTKLoggerSeverity::Error, TZTKLoggerSeverity::Warning, TZTKLoggerSeverity::Info}, fileName);
  return fileName;
}

TStartupShutdownPreInitTask::TStartupShutdownPreInitTask(std::shared_ptr<IMessenger> messenger,
                                                         std::shared_ptr<IErrorHandler> errorHandler,
                                                         std::shared_ptr<IPreferences> preferences,
                                                         std::shared_ptr<IUnhandledExceptionHandler> exceptionHandler)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FExceptionHandler(std::move(exceptionHandler)) {}

TStartupShutdownTask TStartupShutdownPreInitTask::Task() const { return TStartupShutdownTask::PreInit; }

void TStartupShutdownPreInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupPreInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    // Comes before the other work, so that the handler is already in place while the rest of the
    // task runs.
    FExceptionHandler->Enable({TExceptionSource::Application});
    // mkpath also answers true for a folder that already exists, so a repeated start passes.
    for (const QString &folder : {GetUserDataPath(), GetCacheDataPath()})
      if (!QDir().mkpath(folder))
        throw EVelmiraError(QStringLiteral("Cannot create the folder %1").arg(folder));
    FPreferences->LoadFrom(GetPreferencesFileName());
    // A value that is not a Boolean counts as off; the type is tested before AsBoolean is called.
    const TVariantValue logging = FPreferences->GetValue(TPreferencesEntry::Logging);
    SetUpLogging(logging.IsBoolean() && logging.AsBoolean(), GetLogsPath(), QDateTime::currentDateTime());
    // Saves note their temporary files from now on; what a killed one left goes now.
    TSaveJournal::SetFolder(GetPendingSavesPath());
    // Needs the folder set just above, because the journal looks there for what earlier runs
    // noted.
    for (const QString &removed : TSaveJournal::RemoveAbandoned())
      TLog<TStartupShutdownPreInitTask>::Info("Removed %s, left by an unfinished save", removed);
  });
}

void RegisterPreInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPreInitTask>(QStringLiteral("TStartupShutdownPreInitTask"));
}
