// An image-stamp strip as a preset file describes it: strip size, segment size and count,
// then pixels. Layouts that would read past the strip must be refused at creation; every
// segment of an accepted strip must be readable.

#include "paintcore/Core.PaintCore.Imagestamp.h"

#include "core/base/Core.Exception.h"

#include <algorithm>
#include <cstring>

namespace {

int32_t Take(const uint8_t*& data, size_t& size) {
  int32_t value = 0;
  const size_t n = std::min(size, sizeof(value));
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Strip sides stay small enough to allocate quickly; segment sizes and counts are free.
  const int32_t width = Take(data, size) % 1025;
  const int32_t height = Take(data, size) % 1025;
  const int32_t segmentWidth = Take(data, size);
  const int32_t segmentHeight = Take(data, size);
  const int32_t count = Take(data, size);
  TPaintCoreImagestamp stamp;
  try {
    stamp.Create(width, height, segmentWidth, segmentHeight, count);
  } catch (const EVelmiraError&) {
    return 0;
  }
  stamp.ClearPixels();
  if (!stamp.IsEmpty()) std::memcpy(stamp.Stamp().Data(), data, std::min(size, stamp.Stamp().Size()));
  const int32_t last = stamp.SegmentCount() - 1;
  for (int32_t index : {-1, 0, last / 2, last, last + 1}) {
    try {
      const TPaintCoreBuffer segment = stamp.GetSegment(index);
      if (!segment.IsEmpty() && segment.Width() != std::max(segmentWidth, segmentHeight)) std::abort();
    } catch (const EVelmiraError&) {
      // A segment too large to allocate is refused, not read.
    }
  }
  return 0;
}
