/*
 * Does the last start-up work, part of it on a pool thread and the rest on the calling thread. The
 * update check is queued first and nothing here waits for it, so a slow check does not hold up the
 * messages file or the recovery service.
 */
#include "app/startup/Velmira.StartupShutdown.PostInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/services/Velmira.WelcomeMessagesHash.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <QThreadPool>

TStartupShutdownPostInitTask::TStartupShutdownPostInitTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<StandIn::IProductUpdater> updater,
    std::shared_ptr<IRecoveryInformation> recoveryInformation, std::shared_ptr<IWelcomeMessagesHash> messagesHash)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FUpdater(std::move(updater)), FRecoveryInformation(std::move(recoveryInformation)),
      FMessagesHash(std::move(messagesHash)) {}

TStartupShutdownTask TStartupShutdownPostInitTask::Task() const { return TStartupShutdownTask::PostInit; }

void TStartupShutdownPostInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupPostInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    // The lambda copies the shared pointer instead of capturing `this`, so the updater stays alive
    // even if the task is destroyed before the check ends.
    QThreadPool::globalInstance()->start([updater = FUpdater] {
      // RunStartupSteps cannot catch what is thrown on another thread. A failed check is therefore
      // caught and logged here, and does not end the start-up.
      try {
        updater->CheckScheduled();
      } catch (const std::exception &e) {
        TLog<TStartupShutdownPostInitTask>::Error(e, "Scheduled update check failed");
      }
    });
    CopyStandardMessagesFile(GetStandardMessagesFileName(), GetUserMessagesFileName(), *FMessagesHash);
    FRecoveryInformation->Initialize();
  });
}

void RegisterPostInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPostInitTask>(
      QStringLiteral("TStartupShutdownPostInitTask"));
}
