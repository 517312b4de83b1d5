#pragma once
// The start-up task DevicesInit: opens the pen tablet, then the pen calibration.

#include "app/standins/Velmira.StandIn.Devices.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"

class TStartupShutdownDevicesInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, StandIn::IPenTablet, StandIn::IPenCalibration>;
  TStartupShutdownDevicesInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                  std::shared_ptr<IPreferences> preferences,
                                  std::shared_ptr<StandIn::IPenTablet> penTablet,
                                  std::shared_ptr<StandIn::IPenCalibration> penCalibration);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Devices"; a failure is reported as StartupDevicesInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<StandIn::IPenTablet> FPenTablet;
  std::shared_ptr<StandIn::IPenCalibration> FPenCalibration;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownDevicesInitTask".
void RegisterDevicesInitTypes();
