#pragma once
// The records of event files: header, information record, chunk header, protection record
// and item header, each written and read field by field, little-endian.

#include "core/Core.StreamHelper.h"

#include <array>
#include <cstdint>

inline constexpr uint8_t EventsFileFormat = 1;
inline constexpr uint8_t EventsFileVersion = 2;  // 1 is the older item format
inline constexpr uint8_t EventsFileCreator = 8;

enum class TEventsChunkID : uint8_t { Item = 2, Protection = 3, HistoryCount = 4 };

struct TEventsFileHeader {
  static constexpr int64_t Size = 8;
  std::array<char, 3> Magic = {'V', 'M', 'E'};
  uint8_t Format = EventsFileFormat;
  int32_t ChunkCount = 0;

  bool IsValid() const { return Magic == std::array<char, 3>{'V', 'M', 'E'} && Format == EventsFileFormat; }
  void WriteTo(TStreamHelper& out) const;
  static TEventsFileHeader ReadFrom(TStreamHelper& in);
};

struct TEventsFileInformation {
  static constexpr int64_t Size = 9;
  uint8_t Version = EventsFileVersion;
  uint8_t Creator = EventsFileCreator;
  uint8_t Protect = 0;
  uint8_t Compressed = 0;
  uint8_t CryptKey = 0;
  uint32_t Hash = 0;

  // SuperFastHash of the five bytes before the hash.
  uint32_t ComputeHash() const;
  void WriteTo(TStreamHelper& out) const;
  static TEventsFileInformation ReadFrom(TStreamHelper& in);
};

struct TEventsChunkHeader {
  static constexpr int64_t Size = 5;
  uint8_t Id = 0;
  uint32_t Length = 0;

  void WriteTo(TStreamHelper& out) const;
  static TEventsChunkHeader ReadFrom(TStreamHelper& in);
};

// 26 bytes: outer hash, filler, the complement of the information record's hash, filler,
// enabled, filler, kind, filler, password hash (or filler), inner hash.
struct TEventsProtectionRecord {
  static constexpr int64_t Size = 26;
  std::array<uint8_t, Size> Bytes{};

  uint32_t OuterHash() const { return Cardinal(0); }
  uint32_t InfoHashComplement() const { return Cardinal(6); }
  uint8_t Enabled() const { return Bytes[14]; }
  uint8_t Kind() const { return Bytes[16]; }
  uint32_t PasswordHash() const { return Cardinal(18); }
  uint32_t InnerHash() const { return Cardinal(22); }

  void SetCardinal(int offset, uint32_t value);
  uint32_t Cardinal(int offset) const;
  // Computes the inner hash (over bytes 0..21 with bytes 0..3 zero), then the outer one
  // (over bytes 4..25).
  void Seal();
  // Whether both hashes hold and the record belongs to the information record's hash.
  bool IsIntact(uint32_t infoHash) const;
};

struct TEventsItemHeader {
  static constexpr int64_t Size = 8;
  int32_t Key = -1;
  uint32_t DataSize = 0;

  void WriteTo(TStreamHelper& out) const;
  static TEventsItemHeader ReadFrom(TStreamHelper& in);
};
