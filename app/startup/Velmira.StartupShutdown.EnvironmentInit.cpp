/*
 * Stops the start-up early when the disk or the installation cannot support a run. Execute makes
 * its checks in sequence inside one step body: free space first, then the files. A check that
 * fails writes a log line and throws, which skips the remaining checks and hands the failure to
 * RunStartupSteps.
 */
#include "app/startup/Velmira.StartupShutdown.EnvironmentInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <QFileInfo>

TStartupShutdownEnvironmentInitTask::TStartupShutdownEnvironmentInitTask(std::shared_ptr<IMessenger> messenger,
                                                                         std::shared_ptr<IErrorHandler> errorHandler,
                                                                         std::shared_ptr<IPreferences> preferences,
                                                                         std::shared_ptr<IDiskSpace> diskSpace)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FDiskSpace(std::move(diskSpace)) {}

TStartupShutdownTask TStartupShutdownEnvironmentInitTask::Task() const { return TStartupShutdownTask::EnvironmentInit; }

void TStartupShutdownEnvironmentInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupEnvironmentInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    // The two folders can lie on different volumes, so each is measured by itself. Exactly
    // 10485760 free bytes pass; 10485759 do not.
    for (const QString &folder : {GetExecutablePath(), GetUserDataPath()})
      if (FDiskSpace->AvailableBytes(folder) < MinimumFreeDiskSpace) {
        TLog<TStartupShutdownEnvironmentInitTask>::Error("Not enough free disk space");
        throw EOutOfMemoryError(QStringLiteral("Not enough free disk space"));
      }
    // One missing file is enough to fail. This tests existence alone: a damaged library passes
    // here and shows up when the plug-ins are registered.
    if (!QFileInfo::exists(GetFilterLibraryFileName()) || !QFileInfo::exists(GetResourcesFileName())) {
      TLog<TStartupShutdownEnvironmentInitTask>::Error("Application files not found");
      throw EFileNotFoundError(QStringLiteral("Application files not found"));
    }
  });
}

void RegisterEnvironmentInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownEnvironmentInitTask>(
      QStringLiteral("TStartupShutdownEnvironmentInitTask"));
}
