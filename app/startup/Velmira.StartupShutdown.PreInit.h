#pragma once
// The start-up task PreInit: enables the handler of failures that reach the event loop, makes the user data and cache
// folders, loads the preferences and, with the Logging preference, sets up the log file.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <QDateTime>
#include <QString>

// The log file name of a run started at `startTime`: "DDMMYYYY-hhnnss.log".
QString LogFileNameAt(const QDateTime &startTime);

// When `logging` (the Logging preference) is on: makes sure `logsPath` exists and configures
// the program logger for the console and a log file named after `startTime`, with the
// severities Error, Warning and Info. Answers that file's path; when logging is off it
// configures nothing and answers an empty text.
QString SetUpLogging(bool logging, const QString &logsPath, const QDateTime &startTime);

class TStartupShutdownPreInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IUnhandledExceptionHandler>;
  TStartupShutdownPreInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                              std::shared_ptr<IPreferences> preferences,
                              std::shared_ptr<IUnhandledExceptionHandler> exceptionHandler);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupPreInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<IUnhandledExceptionHandler> FExceptionHandler;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPreInitTask".
void RegisterPreInitTypes();
