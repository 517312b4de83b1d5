#pragma once
// Stand-in for the product updater, until the updates exist: it records what the start-up asks
// of it.

#include "app/standins/Velmira.StandIn.Recorder.h"

#include <QStringList>

namespace StandIn {

class IProductUpdater {
public:
  virtual ~IProductUpdater();
  virtual void Initialize() = 0;
  // May be called from a pool thread.
  virtual void CheckScheduled() = 0;
};

class TStandInProductUpdater : public IProductUpdater, public TStandInRecorder {
public:
  void Initialize() override;
  void CheckScheduled() override;
};

} // namespace StandIn

void RegisterStandInUpdaterTypes();
