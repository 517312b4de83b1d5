// Run-length packets from damaged rows: the first byte picks the unit depth, the next two
// the units asked for, the next two the capacity of the output; the rest are the packets.
// Decoding must stay inside both buffers and never consume past the input.

#include "files/vmd/Core.VMD.RLE.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5)
    return 0;
  static const uint32_t depths[] = {8, 15, 16, 24, 32, 12};
  const TRLEDecoder rle(depths[data[0] % 6]);
  const int32_t units = data[1] | data[2] << 8;
  const int32_t capacity = data[3] | data[4] << 8;
  std::vector<uint8_t> packed(data + 5, data + size);
  std::vector<uint8_t> out(static_cast<size_t>(capacity));
  const uint8_t* source = packed.data();
  const bool ok = rle.Decode(source, out.data(), int32_t(packed.size()), units, capacity);
  if (source < packed.data() || source > packed.data() + packed.size())
    std::abort();
  // The check that runs before rows are decoded in parallel answers as the decode does.
  if (rle.Decodes(packed.data(), int32_t(packed.size()), units, capacity) != ok)
    std::abort();
  if (ok && rle.UnitSize() > 0) {
    // What decoded codes again and decodes to the same bytes.
    std::vector<uint8_t> again(out.size() * 2 + 8);
    uint32_t stored = 0;
    const uint32_t count = uint32_t(out.size() / rle.UnitSize());
    rle.Encode(out.data(), again.data(), count, stored);
    std::vector<uint8_t> back(out.size());
    const uint8_t* code = again.data();
    if (count > 0 && (!rle.Decode(code, back.data(), int32_t(stored), int32_t(count), int32_t(back.size())) ||
                      !std::equal(back.begin(), back.begin() + count * rle.UnitSize(), out.begin())))
      std::abort();
  }
  return 0;
}
