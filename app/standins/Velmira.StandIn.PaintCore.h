#pragma once
// Stand-in for the brush engine's entry object, until the brush engine exists: it records
// its initialisation.

#include "app/standins/Velmira.StandIn.Recorder.h"

namespace StandIn {

class IPaintCore {
public:
  virtual ~IPaintCore();
  virtual void Initialize() = 0;
};

class TStandInPaintCore : public IPaintCore, public TStandInRecorder {
public:
  void Initialize() override;
};

} // namespace StandIn

void RegisterStandInPaintCoreTypes();
