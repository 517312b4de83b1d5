#pragma once
// The brush cache file "Brush Settings": an 11-byte header ("BLC", the cache version, the table
// position), then for every cached variant its 32-bit key and its binary variant record, then
// the table: a count and, for each variant, its key and the offset of its record. Numbers are
// little-endian; records are packed.

#include "core/Core.Stream.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

inline constexpr char BrushCacheMagic[3] = {'B', 'L', 'C'};
inline constexpr int64_t BrushCacheHeaderSize = 11;
inline constexpr int64_t BrushCacheTableItemSize = 8;

struct TBrushCacheFileHeader {
  int32_t Version = 0;
  // 0 while the file is being written.
  int32_t TablePosition = 0;
};

struct TCacheFileTableItem {
  uint32_t Hash = 0;
  // The offset of the variant record: the key's offset plus 4.
  uint32_t ItemPosition = 0;
};

// Writes the header at the stream's position.
void WriteBrushCacheHeader(TStream& stream, const TBrushCacheFileHeader& header);
// Writes the count and the items at the stream's position.
void WriteBrushCacheTable(TStream& stream, const std::vector<TCacheFileTableItem>& items);

// The table of a whole cache file, when the file is one of this version: the magic is "BLC",
// the version matches, the table position is not 0 and the table with all its items lies
// inside the file, after the header; every listed record starts inside the body. False for
// any other bytes; then items is left empty. Items whose position is 0 or less are left out.
bool ReadBrushCacheTable(const QByteArray& bytes, int32_t version, std::vector<TCacheFileTableItem>& items);
