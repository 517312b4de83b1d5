/*
 * Writes the header and table of the brush cache through a stream, and checks a whole file's bytes
 * before its table is used. Reading goes from magic and version to table position, count and
 * items, each step relying on the bounds proved before it.
 */
#include "presets/Velmira.BrushLibrary.Cache.FileFormat.h"

#include "core/Core.StreamHelper.h"

#include <QtEndian>

#include <cstring>

namespace {

// Does no bounds check: the caller must know that four bytes lie at offset.
uint32_t BrushCacheCardinalAt(const QByteArray& bytes, int64_t offset) {
  return qFromLittleEndian<uint32_t>(bytes.constData() + offset);
}

} // namespace

void WriteBrushCacheHeader(TStream& stream, const TBrushCacheFileHeader& header) {
  stream.WriteBuffer(BrushCacheMagic, sizeof(BrushCacheMagic));
  TStreamHelper helper(stream);
  helper.WriteInteger(header.Version);
  helper.WriteInteger(header.TablePosition);
}

void WriteBrushCacheTable(TStream& stream, const std::vector<TCacheFileTableItem>& items) {
  TStreamHelper helper(stream);
  helper.WriteInteger(int32_t(items.size()));
  for (const TCacheFileTableItem& item : items) {
    helper.WriteCardinal(item.Hash);
    helper.WriteCardinal(item.ItemPosition);
  }
}

bool ReadBrushCacheTable(const QByteArray& bytes, int32_t version, std::vector<TCacheFileTableItem>& items) {
  items.clear();
  const int64_t size = bytes.size();
  if (size < BrushCacheHeaderSize + 4 || std::memcmp(bytes.constData(), BrushCacheMagic, sizeof(BrushCacheMagic)) != 0)
    return false;
  if (int32_t(BrushCacheCardinalAt(bytes, 3)) != version)
    return false;
  const int64_t tablePosition = int32_t(BrushCacheCardinalAt(bytes, 7));
  if (tablePosition < BrushCacheHeaderSize || tablePosition > size - 4)
    return false;
  const int64_t count = int32_t(BrushCacheCardinalAt(bytes, tablePosition));
  // Bounding the count by the bytes left keeps a damaged one from reserving huge memory: with 100
  // bytes and the table at 80, (100 - 80 - 4) / 8 allows 2 items.
  if (count < 0 || count > (size - tablePosition - 4) / BrushCacheTableItemSize)
    return false;
  std::vector<TCacheFileTableItem> read;
  read.reserve(size_t(count));
  for (int64_t i = 0; i < count; ++i) {
    const int64_t offset = tablePosition + 4 + i * BrushCacheTableItemSize;
    const TCacheFileTableItem item{BrushCacheCardinalAt(bytes, offset), BrushCacheCardinalAt(bytes, offset + 4)};
    const int64_t position = int32_t(item.ItemPosition);
    if (position <= 0)
      continue;
    // A record follows its key inside the body.
    if (position < BrushCacheHeaderSize + 4 || position >= tablePosition)
      return false;
    read.push_back(item);
  }
  // Handed over only after the last item has passed, so a failure halfway leaves items empty.
  items = std::move(read);
  return true;
}
