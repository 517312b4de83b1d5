#pragma once
// Stand-in for the tools service, until the tool framework offers it: it records what the
// start-up and shut-down ask of it.

#include "app/standins/Velmira.StandIn.Recorder.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

namespace StandIn {

class ITools {
public:
  virtual ~ITools();
  // Creates and initialises every registered tool.
  virtual void Initialize() = 0;
  // The tools' common session values.
  virtual void LoadFrom(const TSessionValues& values) = 0;
  virtual void SaveTo(TSessionValues& values) = 0;
};

class TStandInTools : public ITools, public TStandInRecorder {
public:
  void Initialize() override;
  void LoadFrom(const TSessionValues& values) override;
  void SaveTo(TSessionValues& values) override;
};

} // namespace StandIn

void RegisterStandInToolsTypes();
