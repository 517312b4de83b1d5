/*
 * Turns the file header and the record headers into bytes and back, through two helpers that write
 * and read numbers low byte first, whatever the byte order of the machine. Encode and Decode must
 * agree on the same offsets.
 */
#include "presets/Velmira.BitmapCache.FileFormat.h"

namespace {

void PutLE(QByteArray& bytes, uint64_t value, int count) {
  for (int i = 0; i < count; ++i)
    bytes.append(char(value >> (8 * i) & 0xFF));
}

uint64_t GetLE(const QByteArray& bytes, int offset, int count) {
  uint64_t value = 0;
  // The uint8_t cast keeps a byte such as FF from being sign-extended over the higher bits. Bytes
  // 2C 01 give 0x2C + 0x100 = 300.
  for (int i = 0; i < count; ++i)
    value |= uint64_t(uint8_t(bytes[offset + i])) << (8 * i);
  return value;
}

} // namespace

QByteArray BitmapCacheFile::FreshHeader() {
  QByteArray header("BMC");
  PutLE(header, uint32_t(Version), 4);
  header.append(char(1));
  return header;
}

bool BitmapCacheFile::IsUsedHeader(const QByteArray& header) {
  // The size test comes first, so a short read never reaches the indexing.
  return header.size() == HeaderSize && header.startsWith("BMC") && int32_t(GetLE(header, 3, 4)) == Version &&
         header[int(FlagOffset)] == 0;
}

QByteArray TBitmapCacheEntryHeader::Encode() const {
  QByteArray bytes;
  bytes.reserve(int(BitmapCacheFile::EntryHeaderSize));
  // Offsets: group 0, id parts 1, 5, 7 and 9, width 17, height 19, size 21, which makes 25 bytes.
  bytes.append(char(Group));
  PutLE(bytes, ID.data1, 4);
  PutLE(bytes, ID.data2, 2);
  PutLE(bytes, ID.data3, 2);
  for (uint8_t b : ID.data4)
    bytes.append(char(b));
  PutLE(bytes, Width, 2);
  PutLE(bytes, Height, 2);
  PutLE(bytes, Size, 4);
  return bytes;
}

std::optional<TBitmapCacheEntryHeader> TBitmapCacheEntryHeader::Decode(const QByteArray& bytes) {
  if (bytes.size() < BitmapCacheFile::EntryHeaderSize || uint8_t(bytes[0]) > BitmapCacheFile::LastGroup)
    return std::nullopt;
  TBitmapCacheEntryHeader header;
  header.Group = TBitmapCacheGroup(uint8_t(bytes[0]));
  std::array<uint8_t, 8> last{};
  for (int i = 0; i < 8; ++i)
    last[size_t(i)] = uint8_t(bytes[9 + i]);
  header.ID = QUuid(uint32_t(GetLE(bytes, 1, 4)), uint16_t(GetLE(bytes, 5, 2)), uint16_t(GetLE(bytes, 7, 2)), last[0],
                    last[1], last[2], last[3], last[4], last[5], last[6], last[7]);
  header.Width = uint16_t(GetLE(bytes, 17, 2));
  header.Height = uint16_t(GetLE(bytes, 19, 2));
  header.Size = uint32_t(GetLE(bytes, 21, 4));
  return header;
}
