#pragma once
// The preview cache file: an 8-byte header ("BMC", version 4 as signed 32 bits, a new-file
// flag), then records back to back, each a packed 25-byte header (group, id as 16 bytes with
// its first three parts little-endian, width and height as unsigned 16 bits, slot size as
// unsigned 32 bits) and its data slot holding a PNG stream. All numbers little-endian.

#include "core/contracts/Velmira.Interfaces.BitmapCache.h"

#include <QByteArray>
#include <QUuid>

#include <array>
#include <cstdint>
#include <optional>

namespace BitmapCacheFile {

constexpr int32_t Version = 4;
constexpr int64_t HeaderSize = 8;
constexpr int64_t FlagOffset = 7;
constexpr int64_t EntryHeaderSize = 25;
constexpr uint8_t LastGroup = uint8_t(TBitmapCacheGroup::CustomShape);

// The header of a new or reset file: 42 4D 43 04 00 00 00 01.
QByteArray FreshHeader();
// True for the header of a file that holds records (flag 0).
bool IsUsedHeader(const QByteArray& header);

} // namespace BitmapCacheFile

struct TBitmapCacheEntryHeader {
  TBitmapCacheGroup Group = TBitmapCacheGroup::Deleted;
  QUuid ID;
  uint16_t Width = 0;
  uint16_t Height = 0;
  uint32_t Size = 0;

  QByteArray Encode() const;
  // None for fewer than 25 bytes or a group past the last.
  static std::optional<TBitmapCacheEntryHeader> Decode(const QByteArray& bytes);
};
