#pragma once
// The shut-down task PreRelease: stops the timed recovery copies.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.RecoveryInformation.h"
#include "core/Velmira.StartupShutdown.Task.h"

class TStartupShutdownPreReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IRecoveryInformation>;
  TStartupShutdownPreReleaseTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                 std::shared_ptr<IPreferences> preferences,
                                 std::shared_ptr<IRecoveryInformation> recoveryInformation);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownPreRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<IRecoveryInformation> FRecoveryInformation;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPreReleaseTask".
void RegisterPreReleaseTypes();
