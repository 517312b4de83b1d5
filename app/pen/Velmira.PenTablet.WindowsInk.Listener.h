#pragma once
// Watches the pointer messages of one window and reports pen proximity, pen end and pressure
// to a pen tablet callback, while the window still receives every message. The platform
// supplies the window hook and the pointer queries.

#include "core/contracts/Velmira.Interfaces.PenTablet.h"

#include <cstdint>
#include <functional>

// What the system tells of a pen pointer.
struct TWindowsInkPenInfo {
  uint32_t PenFlags = 0;  // $2 inverted, $4 eraser
  uint32_t PenMask = 0;   // $1 pressure is valid
  uint32_t Pressure = 0;  // 0..1024
  uint64_t SourceDevice = 0;
};

class TWindowsInkListener;

struct TWindowsInkPointerSource {
  // Hooks the window under subclass identifier 21; every hooked message goes to HookMessage.
  std::function<bool(uint64_t window, TWindowsInkListener& listener)> InstallHook;
  std::function<bool(uint64_t window)> RemoveHook;
  // The pointer's type (pen is 3); false when it cannot be read.
  std::function<bool(uint32_t pointerId, uint32_t& type)> GetPointerType;
  std::function<bool(uint32_t pointerId, TWindowsInkPenInfo& info)> GetPointerPenInfo;
};

class TWindowsInkListener {
public:
  static constexpr uint32_t PointerUpdate = 0x0245, PointerDown = 0x0246, PointerUp = 0x0247,
                            PointerEnter = 0x0249, PointerLeave = 0x024A, PointerCaptureChanged = 0x024C,
                            NCDestroy = 0x0082;
  static constexpr uint32_t HookIdentifier = 21;

  explicit TWindowsInkListener(TWindowsInkPointerSource source = {});
  ~TWindowsInkListener();
  TWindowsInkListener(const TWindowsInkListener&) = delete;
  TWindowsInkListener& operator=(const TWindowsInkListener&) = delete;

  // Only when not active and both are given.
  void Start(uint64_t window, IPenTabletCallback* callback);
  void Stop();
  bool IsActive() const { return FActive; }

  // A message of the hooked window, before the window's own handling.
  void HookMessage(uint32_t message, uintptr_t wParam);
  // A pointer message: reports what a pen pointer did; other pointers are ignored.
  void HandleMessage(uint32_t message, uintptr_t wParam);

private:
  TWindowsInkPointerSource FSource;
  uint64_t FHandle = 0;
  IPenTabletCallback* FCallback = nullptr;
  bool FActive = false;
};
