#pragma once
// Stand-in for the presets migrator, until it exists: the operation the start-up asks of it,
// only recorded. The names live in StandIn so that
// the real contracts can land beside them.

#include "app/standins/Velmira.StandIn.Recorder.h"

#include <QString>

namespace StandIn {

class IPresetsMigrator {
public:
  virtual ~IPresetsMigrator();
  virtual void Migrate() = 0;
};

class TStandInPresetsMigrator : public IPresetsMigrator, public TStandInRecorder {
public:
  void Migrate() override;
};

} // namespace StandIn

// Registers the stand-in, one object.
void RegisterStandInPresetsTypes();
