// Loads arbitrary bytes as the property stream of an item with a property of every kind.
#include "core/Core.MemoryStream.h"
#include "tests/support/Core.Events.TestItems.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto item = NewEventsItem<TTestEventsItem>();
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  try {
    if (item->LoadFrom(&stream)) {
      TMemoryStream out;
      item->SaveTo(&out);
    }
  } catch (const EStreamError&) {
  }
  return 0;
}
