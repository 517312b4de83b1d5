// Any bytes as an old event record: the first byte picks the old event type, the rest is its
// data. A record shorter than its layout raises the read error; nothing else may escape.

#include "core/Core.MemoryStream.h"
#include "files/recording/Velmira.Events.Loader.Migrator.Event.h"
#include "files/recording/Velmira.Events.Loader.Migrator.Session.h"
#include "tests/support/Velmira.Events.TestCommandItems.h"

#include <mutex>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterTestCommandItems(), true);
  (void)registered;
  if (size == 0)
    return 0;
  std::unique_ptr<TEventMigrator> migrator = CreateEventMigrator(data[0]);
  if (!migrator)
    return 0;
  std::lock_guard lock(MigrationSessionLock());
  TMemoryStream out;
  int32_t key = 0;
  try {
    migrator->TryMigrate(data + 1, int64_t(size) - 1, &out, key);
  } catch (const EStreamReadError&) {
  }
  return 0;
}
