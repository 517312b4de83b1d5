/*
 * Writes the header and then all entries from one buffer in a single call. Both use the same
 * capped count, so the header never promises more entries than follow.
 */
#include "presets/Velmira.ColorSetLibrary.ACOWriter.h"

#include "presets/Velmira.ColorSetLibrary.ACOFileFormat.h"

#include <algorithm>

TColorSetACOWriter::TColorSetACOWriter(TStream* stream) : FStream(stream) {}

bool TColorSetACOWriter::WriteFile(const std::vector<TColorRGB8>& items) {
  if (!FStream)
    return false;
  const size_t count = std::min(items.size(), size_t(ACOMaxEntries));
  // Big-endian like the entries: 300 colours give the count bytes 1 and 44. An empty list still
  // gets its header.
  const uint8_t header[ACOHeaderSize] = {0, uint8_t(ACOVersion), uint8_t(count >> 8), uint8_t(count)};
  FStream->WriteBuffer(header, ACOHeaderSize);
  WriteEntries(items, count);
  return true;
}

void TColorSetACOWriter::WriteEntries(const std::vector<TColorRGB8>& items, size_t count) {
  std::vector<uint8_t> bytes(count * ACOEntrySize);
  for (size_t i = 0; i < count; ++i)
    ACOEntryToBytes(ACOEntryFromSwatch(items[i]), &bytes[i * ACOEntrySize]);
  FStream->WriteBuffer(bytes.data(), int64_t(bytes.size()));
}
