#pragma once
// Stand-ins for the pen tablet and the pen calibration, until they exist: they record what
// the start-up and shut-down ask of them.

#include "app/standins/Velmira.StandIn.Recorder.h"

namespace StandIn {

class IPenTablet {
public:
  virtual ~IPenTablet();
  virtual void Initialize() = 0;
  virtual void Release() = 0;
};

class IPenCalibration {
public:
  virtual ~IPenCalibration();
  virtual void Initialize() = 0;
  virtual void Release() = 0;
};

class TStandInPenTablet : public IPenTablet, public TStandInRecorder {
public:
  void Initialize() override;
  void Release() override;
};

class TStandInPenCalibration : public IPenCalibration, public TStandInRecorder {
public:
  void Initialize() override;
  void Release() override;
};

} // namespace StandIn

void RegisterStandInDevicesTypes();
