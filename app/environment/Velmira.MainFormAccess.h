#pragma once
// What services outside the user interface learn of the main window and the screen. Each
// call looks the main window up anew and reads it on the main thread; without a main
// window (or a display) the answers are empty.

#include "core/contracts/Velmira.Interfaces.MainForm.h"

class TMainFormAccess : public IMainForm {
public:
  TRect GetLocation() override;
  uint64_t GetHandle() override;
  // Asks the main window to close; its close query decides. Nothing without one.
  void Close() override;
};

class TScreenAccess : public IScreen {
public:
  // The device pixel ratio of the screen the main window is on, else of the primary screen.
  bool GetScale(double& scale) override;
  QPointF GetCursorPos() override;
  bool GetDesktopSize(int32_t& width, int32_t& height) override;
};

// Registers IMainForm (a new object per resolution: it holds nothing) and IScreen.
void RegisterMainFormAccessTypes();
