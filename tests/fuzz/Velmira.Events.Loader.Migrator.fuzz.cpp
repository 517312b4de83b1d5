// Any bytes as an event file to convert: damage leaves the file itself to be read, and a copy
// that was made reads back without failing.

#include "files/events/Core.Events.Reader.h"
#include "files/recording/Velmira.Events.Loader.Migrator.h"
#include "tests/support/Velmira.Events.TestCommandItems.h"

#include <QTemporaryFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterTestCommandItems(), true);
  (void)registered;
  QTemporaryFile original;
  if (!original.open())
    std::abort();
  original.write(reinterpret_cast<const char*>(data), qint64(size));
  original.flush();
  QString copy;
  {
    TEventsMigrator migrator(original.fileName());
    copy = migrator.GetFileName();
    if (copy != original.fileName()) {
      TEvents events;
      if (TEventsReader(&events).ReadVME(copy) != TEventsReaderResult::Ok)
        std::abort();
    }
  }
  // The converted copy goes with its migrator.
  if (copy != original.fileName() && QFile::exists(copy))
    std::abort();
  return 0;
}
