/*
 * Puts the initialisation of both device services into one start-up step body, so a failure in
 * either is reported under the same error code. The constructor passes the three common services
 * to the base class and keeps the two device services for Execute.
 */
#include "app/startup/Velmira.StartupShutdown.DevicesInit.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownDevicesInitTask::TStartupShutdownDevicesInitTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPenTablet> penTablet,
    std::shared_ptr<IPenCalibration> penCalibration)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPenTablet(std::move(penTablet)), FPenCalibration(std::move(penCalibration)) {}

TStartupShutdownTask TStartupShutdownDevicesInitTask::Task() const { return TStartupShutdownTask::DevicesInit; }

void TStartupShutdownDevicesInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupDevicesInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Devices"));
    // If the tablet throws, the lambda ends here and the calibration is not initialised.
    FPenTablet->Initialize();
    FPenCalibration->Initialize();
  });
}

void RegisterDevicesInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownDevicesInitTask>(
      QStringLiteral("TStartupShutdownDevicesInitTask"));
}
