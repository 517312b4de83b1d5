#include "core/Velmira.KeyboardShortcuts.VKSReader.h"

#include "core/Velmira.KeyboardShortcuts.FileFormat.h"

#include <algorithm>
#include <cstring>

namespace {

// Records are read in chunks, so a damaged count costs no more than the data it stands on.
constexpr int64_t VKSChunkRecords = 1024;

uint32_t LittleEndian32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

TKeyboardShortcutsVKSReader::TKeyboardShortcutsVKSReader(TStream* stream) : FStream(stream) {}

bool TKeyboardShortcutsVKSReader::ReadFile() {
  FItems.clear();
  if (!FStream)
    return false;
  try {
    const int64_t size = FStream->Size();
    if (size <= VKSHeaderSize)
      return false;
    uint8_t header[VKSHeaderSize];
    if (FStream->Read(header, VKSHeaderSize) != VKSHeaderSize)
      return false;
    if (std::memcmp(header, VKSMagic, sizeof(VKSMagic)) != 0 || header[3] != VKSVersion)
      return false;
    const int32_t count = int32_t(LittleEndian32(header + 4));
    int64_t left = count;
    std::vector<uint8_t> chunk;
    while (left > 0) {
      const int64_t records = std::min(left, VKSChunkRecords);
      chunk.resize(std::size_t(records * VKSRecordSize));
      const int64_t read = FStream->Read(chunk.data(), int64_t(chunk.size()));
      const int64_t whole = std::max<int64_t>(read, 0) / VKSRecordSize;
      for (int64_t i = 0; i < whole; ++i) {
        const uint8_t* record = chunk.data() + i * VKSRecordSize;
        const std::optional<TKeyboardShortcutKind> kind = VKSByteToKind(record[4]);
        if (!kind)
          continue;
        FItems.push_back({LittleEndian32(record), *kind, TShortCut(record[5] | record[6] << 8)});
      }
      if (whole < records)
        break;
      left -= records;
    }
  } catch (const EStreamError&) {
    // A stream that fails midway keeps the records read before.
  }
  return !FItems.empty();
}
