#pragma once
// Stand-ins for the palettes and the keyboard shortcuts, until they
// exist: they record what the start-up and shut-down ask of them. No palette exists yet, so
// the palette list is empty.

#include "app/standins/Velmira.StandIn.Recorder.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <memory>
#include <vector>

namespace StandIn {

class IPalette {
public:
  virtual ~IPalette();
  virtual void LoadSession(const TSessionValues& values) = 0;
  virtual void SaveSession(TSessionValues& values) = 0;
};

class IPalettes {
public:
  virtual ~IPalettes();
  virtual void Initialize() = 0;
  virtual void Release() = 0;
  // Every palette in the layout's order.
  virtual std::vector<std::shared_ptr<IPalette>> GetAll() = 0;
};

class IKeyboardShortcuts {
public:
  virtual ~IKeyboardShortcuts();
  virtual void Initialize() = 0;
  // Writes the active set to the user's file.
  virtual void Release() = 0;
};

class TStandInPalettes : public IPalettes, public TStandInRecorder {
public:
  void Initialize() override;
  void Release() override;
  std::vector<std::shared_ptr<IPalette>> GetAll() override;
};

class TStandInKeyboardShortcuts : public IKeyboardShortcuts, public TStandInRecorder {
public:
  void Initialize() override;
  void Release() override;
};

} // namespace StandIn

void RegisterStandInUserInterfaceTypes();
