#pragma once
// Stand-ins for the product updater and the recovery information, until the error reports
// and updates exist: they record what the start-up and shut-down ask of them.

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

class IRecoveryInformation {
public:
  virtual ~IRecoveryInformation();
  virtual void Initialize() = 0;
  virtual void Release() = 0;
  // The recovery copies of the documents of the last session.
  virtual QStringList Get() = 0;
};

class TStandInProductUpdater : public IProductUpdater, public TStandInRecorder {
public:
  void Initialize() override;
  void CheckScheduled() override;
};

class TStandInRecoveryInformation : public IRecoveryInformation, public TStandInRecorder {
public:
  void Initialize() override;
  void Release() override;
  // Keeps no copies: there is nothing to recover.
  QStringList Get() override;
};

} // namespace StandIn

void RegisterStandInUpdaterTypes();
