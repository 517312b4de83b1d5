#pragma once
// Stand-ins for the keyboard shortcuts and the custom palettes, until they exist: the shortcuts
// record what the start-up and shut-down ask of them, and no custom palette is made.

#include "app/standins/Velmira.StandIn.Recorder.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"

namespace StandIn {

class IKeyboardShortcuts {
public:
  virtual ~IKeyboardShortcuts();
  virtual void Initialize() = 0;
  // Writes the active set to the user's file.
  virtual void Release() = 0;
};

class TStandInKeyboardShortcuts : public IKeyboardShortcuts, public TStandInRecorder {
public:
  void Initialize() override;
  void Release() override;
};

class TStandInCustomPalettesFactory : public ICustomPalettesFactory {
public:
  std::vector<std::unique_ptr<TOVTDockFrame>> CreateAll() override;
};

} // namespace StandIn

void RegisterStandInUserInterfaceTypes();
