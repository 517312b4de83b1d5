#pragma once
// The pen device of Windows pointer input: listens on the main window's pointer messages from
// the main window's initialisation to its release. Present only with pointer input (system
// 6.2 or later) and a ready pen digitizer; the platform supplies both answers.

#include "app/pen/Velmira.PenTablet.WindowsInk.Listener.h"
#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"

#include <memory>

struct TWindowsInkPlatform {
  // The system version, major and minor; empty where there is no pointer input.
  std::function<bool(uint32_t& major, uint32_t& minor)> GetVersion;
  // The digitizer system metric.
  std::function<int32_t()> GetDigitizer;
  TWindowsInkPointerSource Pointers;
};

// Pointer input exists from version 6.2 on, and a pen digitizer is ready: the ready bit ($80)
// with the integrated ($04) or external ($08) pen bit.
bool WindowsInkAvailable(uint32_t major, uint32_t minor, int32_t digitizer);

class TPenTabletWindowsInkDevice : public IPenTabletDevice {
public:
  using Inject = TInject<IMessenger, IMainForm>;
  // Without pointer input on this system: the device is never present.
  TPenTabletWindowsInkDevice(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IMainForm> mainForm);
  TPenTabletWindowsInkDevice(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IMainForm> mainForm,
                             TWindowsInkPlatform platform);
  ~TPenTabletWindowsInkDevice() override;

  void Initialize(IPenTabletCallback* callback) override;
  void Release() override;
  bool IsPresent() override;
  void SetActive(bool value) override;
  TPenTabletInterface GetInterface() override { return TPenTabletInterface::WindowsInk; }
  int32_t GetPriority() override { return 100; }
  // "Windows Ink (Pressure: 0-1024)".
  QString GetDescription() override;

  TWindowsInkListener& Listener() { return *FListener; }

private:
  TWindowsInkPlatform FPlatform;
  std::unique_ptr<TWindowsInkListener> FListener;
  IPenTabletCallback* FCallback = nullptr;
  bool FPresent = false;
  bool FActive = false;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IMainForm> FMainForm;
};

void RegisterPenTabletWindowsInkTypes();
