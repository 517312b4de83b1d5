/*
 * Closes both device services inside one shut-down step body, with one error code for the two. The
 * services arrive through the constructor and are shared, so Release ends their work while the
 * objects live on until their last owner lets go.
 */
#include "app/startup/Velmira.StartupShutdown.DevicesRelease.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownDevicesReleaseTask::TStartupShutdownDevicesReleaseTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPenTablet> penTablet,
    std::shared_ptr<IPenCalibration> penCalibration)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPenTablet(std::move(penTablet)), FPenCalibration(std::move(penCalibration)) {}

TStartupShutdownTask TStartupShutdownDevicesReleaseTask::Task() const { return TStartupShutdownTask::DevicesRelease; }

void TStartupShutdownDevicesReleaseTask::Execute() {
  RunShutdownSteps(*FErrorHandler, TErrorCode::ShutdownDevicesRelease, [this] {
    // The order is the same as at start-up, not reversed. An exception here skips the
    // calibration's release.
    FPenTablet->Release();
    FPenCalibration->Release();
  });
}

void RegisterDevicesReleaseTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownDevicesReleaseTask>(
      QStringLiteral("TStartupShutdownDevicesReleaseTask"));
}
