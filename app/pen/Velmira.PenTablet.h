#pragma once
// The pen tablet service: chooses one pen device at start-up by the PenTablet preference and
// gives the program the pen's state and its calibrated pressure, whichever device reports it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PenCalibration.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "plugins/Velmira.PluginHost.FPUGuard.h"

#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The value of the PenTablet preference named by `text`, compared exactly; nothing for another text.

class TPenTablet : public IPenTablet, public IPenTabletCallback {
public:
  using TDevices = std::vector<std::shared_ptr<IPenTabletDevice>>;
  using Inject = TInject<TAll<IPenTabletDevice>, IMessenger, IPenCalibration, IPreferences>;

  TPenTablet(TDevices devices, std::shared_ptr<IMessenger> messenger, std::shared_ptr<IPenCalibration> penCalibration,
             std::shared_ptr<IPreferences> preferences);

  // Initialises every device, then chooses one: AutoDetect takes WinTab, then Windows Ink, then
  // System; a text that names no value chooses none.
  void Initialize() override;
  void Release() override;
  bool IsPresent() override;
  bool IsActive() override;
  float GetPressure() override;
  float GetRawPressure() override;
  QString GetDescription() override;
  TPenTabletInterface GetInterface() override;

  // A new pen end, or a new pen of the same kind, is announced once.
  void ReportCursor(TPenTabletCursor cursor, int32_t ident) override;
  // Pressure goes to 1 until the next report; floating-point faults are masked while in range.
  void ReportProximity(bool entering) override;
  // Clamped to 0..1; NaN gives 0.
  void ReportData(float pressure) override;
  // When no device was chosen at start-up, chooses again: a tablet that appears later is
  // taken, and a chosen device is never replaced.
  void ReportArrival() override;

private:
  std::shared_ptr<IPenTabletDevice> BestDevice(TPenTabletInterface kind) const;
  std::shared_ptr<IPenTabletDevice> ChooseDevice() const;

  TPluginFPUGuard FFPUExceptions;
  TDevices FDevices;
  std::shared_ptr<IPenTabletDevice> FActiveDevice;
  bool FInitialized = false;
  std::atomic<bool> FActive{false};
  std::pair<TPenTabletCursor, int32_t> FCursor{TPenTabletCursor::Pen, -1};
  std::atomic<float> FPressure{0.0f};
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IPenCalibration> FPenCalibration;
  std::shared_ptr<IPreferences> FPreferences;
};

void RegisterPenTabletTypes();
