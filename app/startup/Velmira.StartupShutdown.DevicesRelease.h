#pragma once
// The shut-down task DevicesRelease: closes the pen tablet, then the pen calibration.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.PenCalibration.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"

class TStartupShutdownDevicesReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IPenTablet, IPenCalibration>;
  TStartupShutdownDevicesReleaseTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                     std::shared_ptr<IPreferences> preferences,
                                     std::shared_ptr<IPenTablet> penTablet,
                                     std::shared_ptr<IPenCalibration> penCalibration);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownDevicesRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<IPenTablet> FPenTablet;
  std::shared_ptr<IPenCalibration> FPenCalibration;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownDevicesReleaseTask".
void RegisterDevicesReleaseTypes();
