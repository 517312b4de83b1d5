/*
 * Checks the header, then turns as many whole entries as the stream holds into swatches. ReadFile
 * starts from an empty list each time, so after a failure no colours of an earlier read remain.
 */
#include "presets/Velmira.ColorSetLibrary.ACOReader.h"

#include "presets/Velmira.ColorSetLibrary.ACOFileFormat.h"

#include <algorithm>

TColorSetACOReader::TColorSetACOReader(TStream* stream) : FStream(stream) {}

bool TColorSetACOReader::ReadFile() {
  FItems.clear();
  if (!FStream || FStream->Size() - FStream->Position() <= ACOHeaderSize)
    return false;
  uint8_t header[ACOHeaderSize];
  FStream->ReadBuffer(header, ACOHeaderSize);
  if ((header[0] << 8 | header[1]) != ACOVersion)
    return false;
  return ReadEntries(header[2] << 8 | header[3]);
}

bool TColorSetACOReader::ReadEntries(int64_t count) {
  // Only whole entries are read: the count may promise more than the file holds.
  const int64_t present = (FStream->Size() - FStream->Position()) / ACOEntrySize;
  // With 37 bytes left and a count of 5, three entries are read; the last 7 bytes stay unread.
  count = std::min(count, present);
  FItems.reserve(size_t(count));
  for (int64_t i = 0; i < count; ++i) {
    uint8_t bytes[ACOEntrySize];
    FStream->ReadBuffer(bytes, ACOEntrySize);
    TColorRGB8 swatch;
    if (ACOEntryToSwatch(ACOEntryFromBytes(bytes), swatch))
      FItems.push_back(swatch);
  }
  // A count of zero, or entries in other colour spaces alone, ends here as a failure.
  return !FItems.empty();
}
