// Feeds arbitrary bytes, in two pieces, to the reader of the frames a peer instance sends.
#include "app/environment/Velmira.SingleInstance.Frame.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const qsizetype half = qsizetype(size / 2);
  TSingleInstanceFrameReader reader;
  if (reader.Feed(bytes, half))
    reader.Feed(bytes + half, qsizetype(size) - half);
  while (reader.HasFrame()) {
    const TSingleInstanceFrame frame = reader.TakeFrame();
    if (frame.Text.size() * 2 > qsizetype(SingleInstanceMaxTextBytes))
      __builtin_trap();
  }
  return 0;
}
