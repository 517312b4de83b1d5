/*
 * Narrows the pointer messages of one hooked window down to pen events and turns them into
 * callback reports. Start records the window and callback and installs the hook, HookMessage
 * passes the pointer messages on to HandleMessage, and Stop or the window's own destruction ends
 * the watch. Every function of the pointer source may be empty, which counts as a failed call.
 */
#include "app/pen/Velmira.PenTablet.WindowsInk.Listener.h"

#include "core/Core.Logging.h"
#include "core/base/Core.Exception.h"

TWindowsInkListener::TWindowsInkListener(TWindowsInkPointerSource source) : FSource(std::move(source)) {}

TWindowsInkListener::~TWindowsInkListener() { Stop(); }

void TWindowsInkListener::Start(uint64_t window, IPenTabletCallback* callback) {
  if (FActive || window == 0 || !callback)
    return;
  FHandle = window;
  FCallback = callback;
  // The hook may deliver messages as soon as it is installed; HandleMessage drops them until the
  // result is stored in FActive.
  FActive = FSource.InstallHook && FSource.InstallHook(window, *this);
}

void TWindowsInkListener::Stop() {
  if (!FActive || FHandle == 0)
    return;
  // If the hook cannot be removed, FActive stays true and Start refuses another window, while the
  // cleared callback silences HandleMessage.
  FActive = !(FSource.RemoveHook && FSource.RemoveHook(FHandle));
  FHandle = 0;
  FCallback = nullptr;
}

void TWindowsInkListener::HookMessage(uint32_t message, uintptr_t wParam) {
  switch (message) {
  case NCDestroy:
    // The window is going away, so the state is reset whatever RemoveHook answers, and a later
    // Start can take a new window.
    if (FSource.RemoveHook && FHandle != 0)
      FSource.RemoveHook(FHandle);
    FActive = false;
    FHandle = 0;
    FCallback = nullptr;
    break;
  case PointerUpdate:
  case PointerDown:
  case PointerUp:
  case PointerEnter:
  case PointerLeave:
  case PointerCaptureChanged: HandleMessage(message, wParam); break;
  default: break;
  }
}

void TWindowsInkListener::HandleMessage(uint32_t message, uintptr_t wParam) {
  if (!FActive || !FCallback)
    return;
  // The low 16 bits of wParam hold the pointer id: 0x00120005 gives pointer 5.
  const uint32_t pointerId = uint32_t(wParam & 0xFFFF);
  uint32_t type = 0;
  TWindowsInkPenInfo info;
  if (!FSource.GetPointerType || !FSource.GetPointerType(pointerId, type) || type != 3 ||
      !FSource.GetPointerPenInfo || !FSource.GetPointerPenInfo(pointerId, info)) {
    TLog<TWindowsInkListener>::Verbose("Message from non or invalid pen pointer");
    return;
  }
  try {
    switch (message) {
    // With valid pressure, 512 of 1024 is reported as 0.5.
    case PointerUpdate:
    case PointerDown:
    case PointerUp:
      // A pen without pressure, or hovering, paints at full pressure.
      FCallback->ReportData((info.PenMask & 1) != 0 && info.Pressure > 0 ? float(info.Pressure) / 1024 : 1.0f);
      break;
    // Either flag, inverted or eraser, selects the eraser end. The low 32 bits of the source
    // device serve as the ident that tells one pen from another.
    case PointerEnter:
      FCallback->ReportProximity(true);
      FCallback->ReportCursor((info.PenFlags & 0x6) != 0 ? TPenTabletCursor::Eraser : TPenTabletCursor::Pen,
                              int32_t(uint32_t(info.SourceDevice)));
      break;
    case PointerLeave:
    case PointerCaptureChanged: FCallback->ReportProximity(false); break;
    default: break;
    }
  } catch (const EVelmiraError& e) {
    TLog<TWindowsInkListener>::Error(e, Format("Error processing window message %d", message));
  }
}
