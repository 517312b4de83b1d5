/*
 * Reads the three-field header at the reader's position and, when it marks a collection, the list
 * of face offsets that follows it.
 */
#include "document/fonts/Core.FontEngine.Native.Font.Collection.h"

namespace {
constexpr uint32_t TagTtcf = 0x74746366;  // "ttcf"
}

std::vector<uint32_t> ReadFaceOffsets(TFontReader& reader) {
  // The header read below takes twelve bytes; shorter data cannot hold it.
  if (reader.Left() <= 11)
    return {0};
  const uint32_t tag = reader.ReadCardinal();
  const uint32_t version = reader.ReadCardinal();
  const uint32_t numFonts = reader.ReadCardinal();
  if (tag != TagTtcf || version == 0 || numFonts == 0)
    return {0};
  // Counted in 64 bits: numFonts × 4 overflows 32 bits for the largest counts.
  if (reader.Left() <= int64_t(numFonts) * 4)
    return {};
  std::vector<uint32_t> offsets(numFonts);
  for (uint32_t& offset : offsets)
    offset = reader.ReadCardinal();
  return offsets;
}
