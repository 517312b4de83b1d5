#pragma once
// Stand-ins for the presets migrator and the preview bitmap cache, until they exist: the
// operations the start-up asks of them, each only recorded. The names live in StandIn so that
// the real contracts can land beside them.

#include "app/standins/Velmira.StandIn.Recorder.h"

#include <QString>

namespace StandIn {

class IPresetsMigrator {
public:
  virtual ~IPresetsMigrator();
  virtual void Migrate() = 0;
};

class IBitmapCache {
public:
  virtual ~IBitmapCache();
  virtual void Initialize(const QString& cacheFileName) = 0;
};

class TStandInPresetsMigrator : public IPresetsMigrator, public TStandInRecorder {
public:
  void Migrate() override;
};

class TStandInBitmapCache : public IBitmapCache, public TStandInRecorder {
public:
  void Initialize(const QString& cacheFileName) override;
};

} // namespace StandIn

// Registers the two stand-ins, one object each.
void RegisterStandInPresetsTypes();
