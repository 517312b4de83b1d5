#pragma once
// One converter per event type of the older item format: each reads one old record and writes
// at most one item record of today's items that does the same thing. Items are made through
// the events registry by key and filled by property name, so a command whose parameters are
// not registered converts to nothing.

#include "core/Core.Stream.h"
#include "files/recording/Velmira.Events.Loader.Migrator.Helper.h"

#include <memory>

class TEventMigrator {
public:
  virtual ~TEventMigrator();

  // Reads one old record and writes at most one item record; answers the key of the item
  // written, or −1. A record shorter than its layout raises EStreamReadError.
  virtual int32_t Migrate(TEventDataReader& reader, TStream& dst) = 0;
  // Migrate over length bytes of data; False for no data, no stream or nothing written.
  bool TryMigrate(const void* data, int64_t length, TStream* dst, int32_t& key);
};

#define VME_EVENT_MIGRATOR(name)                                   \
  class name : public TEventMigrator {                             \
  public:                                                          \
    int32_t Migrate(TEventDataReader& reader, TStream& dst) override; \
  }

VME_EVENT_MIGRATOR(TPresetInfoEventMigrator);           // 3
VME_EVENT_MIGRATOR(TNewImageEventMigrator);             // 10
VME_EVENT_MIGRATOR(TNewLayerEventMigrator);             // 12
VME_EVENT_MIGRATOR(TLayerPropertiesEventMigrator);      // 13
VME_EVENT_MIGRATOR(TLayerPropertiesExEventMigrator);    // 34
VME_EVENT_MIGRATOR(TLayerTaskEventMigrator);            // 14
VME_EVENT_MIGRATOR(TUndoHistoryEventMigrator);          // 15
VME_EVENT_MIGRATOR(TSelectionTaskEventMigrator);        // 16
VME_EVENT_MIGRATOR(TSelectionPropertiesEventMigrator);  // 17
VME_EVENT_MIGRATOR(TImpastoEventMigrator);              // 18
VME_EVENT_MIGRATOR(TMiscTaskEventMigrator);             // 20
VME_EVENT_MIGRATOR(TFillLayerEventMigrator);            // 21
VME_EVENT_MIGRATOR(TFillLayerExEventMigrator);          // 29
VME_EVENT_MIGRATOR(TDuplicateImageEventMigrator);       // 22

#undef VME_EVENT_MIGRATOR

// A new converter for the old event id, or null for an id that has none.
std::unique_ptr<TEventMigrator> CreateEventMigrator(uint8_t oldId);
