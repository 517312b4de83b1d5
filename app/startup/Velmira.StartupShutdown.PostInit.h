#pragma once
// The start-up task PostInit: starts the scheduled update check in the background, gives the user the installation's
// messages file and starts the timed recovery copies.

#include "app/standins/Velmira.StandIn.Updater.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.RecoveryInformation.h"
#include "core/contracts/Velmira.Interfaces.WelcomeMessagesHash.h"
#include "core/Velmira.StartupShutdown.Task.h"

class TStartupShutdownPostInitTask : public TStartupShutdownTaskBase {
public:
  using Inject =
      TInject<IMessenger, IErrorHandler, IPreferences, StandIn::IProductUpdater, IRecoveryInformation,
              IWelcomeMessagesHash>;
  TStartupShutdownPostInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                               std::shared_ptr<IPreferences> preferences,
                               std::shared_ptr<StandIn::IProductUpdater> updater,
                               std::shared_ptr<IRecoveryInformation> recoveryInformation,
                               std::shared_ptr<IWelcomeMessagesHash> messagesHash);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupPostInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<StandIn::IProductUpdater> FUpdater;
  std::shared_ptr<IRecoveryInformation> FRecoveryInformation;
  std::shared_ptr<IWelcomeMessagesHash> FMessagesHash;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPostInitTask".
void RegisterPostInitTypes();
