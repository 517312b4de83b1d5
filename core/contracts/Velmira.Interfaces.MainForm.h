#pragma once
// What services outside the user interface may learn of the main window and the screen.
// Implementations answer on any thread; they read the widgets on the main thread.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.Types.h"

#include <QPointF>

#include <cstdint>

class IMainForm {
public:
  virtual ~IMainForm();
  // The window's rectangle on the screen (left, top, left + width, top + height); zeros
  // without a main window.
  virtual TRect GetLocation() = 0;
  // The native window handle taken when the window was shown; 0 without one.
  virtual uint64_t GetHandle() = 0;
  // Asks the main window to close; its close query decides. Main thread.
  virtual void Close() {}
};

class IScreen {
public:
  virtual ~IScreen();
  // Device pixels per logical pixel; false when no screen is known.
  virtual bool GetScale(double& scale) = 0;
  // The pointer's position on the screen, in logical pixels.
  virtual QPointF GetCursorPos() = 0;
  // The primary screen's size in device pixels; false when no screen is known.
  virtual bool GetDesktopSize(int32_t& width, int32_t& height) {
    (void)width;
    (void)height;
    return false;
  }
};

// The main window has initialised its services, menus and palettes.
class TMainFormInitializedMessage : public TNotifyMessage {};

// The main window has been shown for a moment; the start-up welcome comes next.
class TMainFormShownMessage : public TNotifyMessage {};

// The main window is about to release its services before the shut-down tasks run.
class TMainFormReleasingMessage : public TNotifyMessage {};
