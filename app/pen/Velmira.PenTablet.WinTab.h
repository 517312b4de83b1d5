#pragma once
// The pen device of the WinTab interface: reads pressure, proximity and the pen end from a
// tablet driver's WinTab context, opened while the main window lives. The platform supplies the
// library and a hidden message window whose messages go to HandleMessage.

#include "app/pen/Velmira.PenTablet.WinTab.Api.h"
#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"

#include <memory>

struct TWinTabPlatform {
  TWinTabLoader Load;
  TWinTabUnloader Unload;
  // A hidden window on the calling thread whose messages reach HandleMessage; 0 on failure.
  std::function<uintptr_t()> CreateMessageWindow;
  std::function<void(uintptr_t window)> DestroyMessageWindow;
};

class TPenTabletWinTabDevice : public IPenTabletDevice {
public:
  static constexpr uint32_t MessagePacket = 0x7FF0, MessageProximity = 0x7FF5, MessageCursorChange = 0x7FF7;

  using Inject = TInject<IMessenger>;
  // Without a WinTab binding on this system: the device is never present.
  explicit TPenTabletWinTabDevice(std::shared_ptr<IMessenger> messenger);
  TPenTabletWinTabDevice(std::shared_ptr<IMessenger> messenger, TWinTabPlatform platform);
  ~TPenTabletWinTabDevice() override;

  void Initialize(IPenTabletCallback* callback) override;
  void Release() override;
  bool IsPresent() override;
  void SetActive(bool value) override;
  TPenTabletInterface GetInterface() override { return TPenTabletInterface::Wintab; }
  int32_t GetPriority() override { return 100; }
  // "Wintab (Name: %s, ID: %s, Pressure: %d-%d)".
  QString GetDescription() override;

  // A message of the hidden window; false when the window's default handling should answer it.
  bool HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

  void OpenContext();
  void CloseContext();

private:
  bool DispatchMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
  QString InfoText(uint32_t category, uint32_t index);

  IPenTabletCallback* FCallback = nullptr;
  TWinTabPlatform FPlatform;
  TWinTabApi FWinTabApi;
  bool FPresent = false;
  bool FActive = false;
  uintptr_t FMessageHwnd = 0;
  TLogContext FContext;
  uint32_t FContextHandle = 0;
  TAxis FPressure;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
};

void RegisterPenTabletWinTabTypes();
