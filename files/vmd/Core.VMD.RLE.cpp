/*
 * Packs and unpacks pixel rows as packets of a header byte and one or more units, a unit being one
 * pixel of 1 to 4 bytes. The header's top bit marks a run, whose single stored unit is repeated,
 * and its low seven bits hold the count less one. Encode writes runs and single units, while the
 * decoder also accepts packets of several differing units. Decode and Decodes share one packet
 * walk, so the check and the real decoding follow the same rules.
 */
#include "files/vmd/Core.VMD.RLE.h"

#include <cstring>

uint32_t TRLEDecoder::DepthOf(TZTKColorFormat format) {
  switch (format) {
  case TZTKColorFormat::RGB8:
  case TZTKColorFormat::Impasto8: return 24;
  case TZTKColorFormat::RGBA8: return 32;
  default: return 8;
  }
}

namespace {
// The output is not bounds-checked: dest needs room for count * (U + 1) bytes, reached when no two
// neighbours match. With one-byte units, A A B becomes 81 A 00 B.
template <uint32_t U>
void EncodeUnits(const uint8_t* source, uint8_t* dest, uint32_t count, uint32_t& bytesStored) {
  uint8_t* out = dest;
  uint32_t i = 0;
  while (i < count) {
    const uint8_t* unit = source + size_t(i) * U;
    uint32_t run = 1;
    // The count field ends at 128, so a run of 300 units becomes packets of 128, 128 and 44. The
    // bound on count comes before the comparison, which would otherwise read past the row.
    while (run < 128 && i + run < count && std::memcmp(unit, unit + size_t(run) * U, U) == 0)
      ++run;
    *out++ = run == 1 ? 0x00 : uint8_t(0x80 | (run - 1));
    std::memcpy(out, unit, U);
    out += U;
    i += run;
  }
  bytesStored = uint32_t(out - dest);
}
}  // namespace

void TRLEDecoder::Encode(const uint8_t* source, uint8_t* dest, uint32_t count, uint32_t& bytesStored) const {
  switch (UnitSize()) {
  case 1: return EncodeUnits<1>(source, dest, count, bytesStored);
  case 2: return EncodeUnits<2>(source, dest, count, bytesStored);
  case 3: return EncodeUnits<3>(source, dest, count, bytesStored);
  case 4: return EncodeUnits<4>(source, dest, count, bytesStored);
  default: bytesStored = 0;
  }
}

namespace {
// n copies of the unit at value; runs are most of a layer's pixels (transparency, flat
// colour), so they go out in blocks of sixteen units at once.
template <int U>
void FillUnits(uint8_t* out, const uint8_t* value, int64_t n) {
  constexpr int64_t Block = 16;
  // A run of 40 units goes out as two blocks of sixteen and then eight single copies.
  if (n >= Block) {
    uint8_t pattern[Block * U];
    for (int64_t k = 0; k < Block; ++k)
      std::memcpy(pattern + k * U, value, U);
    for (; n >= Block; n -= Block, out += Block * U)
      std::memcpy(out, pattern, Block * U);
  }
  for (int64_t k = 0; k < n; ++k)
    std::memcpy(out + k * U, value, U);
}

// The packet walk of Decode over units of U bytes; without Store it only checks that the
// packets fit.
template <bool Store, int U>
bool WalkPackets(uint32_t colorDepth, const uint8_t*& source, uint8_t* dest, int32_t packedSize,
                 int32_t unpackedSize, int32_t maxSize) {
  constexpr int64_t unit = U;
  // At these depths a full destination ends the walk successfully even if units are still due. At
  // the others the next packet fails the capacity check instead.
  const bool stopWhenFull = colorDepth == 8 || colorDepth == 24;
  const uint8_t* in = source;
  // A negative packed size counts as empty input, which fails unless no units are wanted.
  const uint8_t* end = source + (packedSize > 0 ? packedSize : 0);
  uint8_t* out = dest;
  int64_t remaining = unpackedSize;
  int64_t capacity = maxSize;
  bool ok = true;
  while (remaining > 0) {
    if (in >= end) {
      ok = false;
      break;
    }
    const uint8_t header = *in;
    const int64_t n = (header & 0x7F) + 1;
    const int64_t bytes = n * unit;
    // Checked before anything is stored, so a packet that does not fit writes nothing.
    if (bytes > capacity) {
      ok = false;
      break;
    }
    if (header & 0x80) {
      // Comparing the bytes left avoids forming a pointer beyond the end of the input.
      if (end - in < 1 + unit) {
        ok = false;
        break;
      }
      if constexpr (Store)
        FillUnits<U>(out, in + 1, n);
      in += 1 + unit;
    } else {
      if (end - in < 1 + bytes) {
        ok = false;
        break;
      }
      if constexpr (Store)
        std::memcpy(out, in + 1, size_t(bytes));
      in += 1 + bytes;
    }
    if constexpr (Store)
      out += bytes;
    // May drop below zero when the last packet holds more units than were due; that is accepted as
    // long as capacity allowed it.
    remaining -= n;
    capacity -= bytes;
    if (stopWhenFull && capacity == 0)
      break;
  }
  // Moves the caller past the packets consumed, on failure up to the packet that was refused.
  source = in;
  return ok;
}

template <bool Store>
bool Walk(uint32_t depth, const uint8_t*& source, uint8_t* dest, int32_t packedSize, int32_t unpackedSize,
          int32_t maxSize) {
  switch (depth) {
  case 8: return WalkPackets<Store, 1>(depth, source, dest, packedSize, unpackedSize, maxSize);
  case 15:
  case 16: return WalkPackets<Store, 2>(depth, source, dest, packedSize, unpackedSize, maxSize);
  case 24: return WalkPackets<Store, 3>(depth, source, dest, packedSize, unpackedSize, maxSize);
  case 32: return WalkPackets<Store, 4>(depth, source, dest, packedSize, unpackedSize, maxSize);
  default: return false;
  }
}
}  // namespace

bool TRLEDecoder::Decode(const uint8_t*& source, uint8_t* dest, int32_t packedSize, int32_t unpackedSize,
                         int32_t maxSize) const {
  return Walk<true>(FColorDepth, source, dest, packedSize, unpackedSize, maxSize);
}

bool TRLEDecoder::Decodes(const uint8_t* source, int32_t packedSize, int32_t unpackedSize, int32_t maxSize) const {
  // The walk advances this function's own copy of source, so the caller can decode from the same
  // place afterwards.
  return Walk<false>(FColorDepth, source, nullptr, packedSize, unpackedSize, maxSize);
}
