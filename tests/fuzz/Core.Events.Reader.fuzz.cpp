// Reads arbitrary bytes as an event file, with the test items registered, and writes the
// recording that came out back.
#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Reader.h"
#include "files/events/Core.Events.Writer.h"
#include "tests/support/Core.Events.TestItems.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterTestEventsItems(), true);
  (void)registered;
  TEvents events;
  TEventsReader reader(&events);
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (reader.ReadVME(&stream) == TEventsReaderResult::Ok) {
    TMemoryStream out;
    TEventsWriter(&events, &events.Protection()).WriteVME(&out, reader.HistoryCount());
  }
  return 0;
}
