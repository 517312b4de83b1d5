#pragma once
// The VMD container: the 24-byte file headers, the block descriptor, the block ids and the
// rules that tell the kind of file from its first bytes. All numbers are little-endian and
// packed; the records are written and read field by field.

#include "core/Core.Stream.h"

#include <QByteArray>

#include <cstdint>

namespace VMDBlock {
inline constexpr uint32_t Thumbnail = 1000;
inline constexpr uint32_t DocLayerInfo = 1001;
inline constexpr uint32_t GeneralLayer = 1003;
inline constexpr uint32_t BitmapLayer = 1004;
inline constexpr uint32_t TextLayer = 1005;
inline constexpr uint32_t GroupLayer = 1006;
inline constexpr uint32_t LayerColor = 1007;
inline constexpr uint32_t LayerData = 1008;
inline constexpr uint32_t Guides = 1009;
inline constexpr uint32_t ImpastoProps = 1010;
inline constexpr uint32_t SelectionProps = 1011;
inline constexpr uint32_t SelectionData = 1012;
inline constexpr uint32_t PrintProps = 1013;
inline constexpr uint32_t TextLayerEx = 1014;
inline constexpr uint32_t ImpastoLayer = 1015;
inline constexpr uint32_t ImageProps = 1100;
inline constexpr uint32_t ImageData = 1101;
inline constexpr uint32_t CreatorID = 1102;
inline constexpr uint32_t ExifProps = 1104;
inline constexpr uint32_t PerspectiveGridProps = 1105;
inline constexpr uint32_t MirrorPainting = 1107;
inline constexpr uint32_t FontEngine = 1110;
inline constexpr uint32_t TextData = 1111;
}  // namespace VMDBlock

// The colour-mode codes of the version-5 header.
inline constexpr uint32_t VMDColorMode8Bit = 0;
inline constexpr uint32_t VMDColorMode16Bit = 3;
// The Reserved field of a version-4 compatibility file ("pmoc" in file order).
inline constexpr uint32_t VMDCompatibilityMarker = 0x636F6D70;
// The id of a missing layer or group; also the owner of the flattened composite is -2.
inline constexpr uint32_t VMDNoLayer = 0xFFFFFFFF;

struct TVMDFileHeader5 {
  static constexpr int ByteSize = 24;
  uint8_t Version = 5;
  uint32_t DocumentWidth = 0;
  uint32_t DocumentHeight = 0;
  uint32_t Resolution = 0;
  uint32_t ColorMode = 0;
  uint32_t Reserved = 0;
  bool HasID = true;  // the first three bytes are "VMD"

  void WriteTo(TStream& stream) const;
  // bytes holds at least ByteSize bytes.
  static TVMDFileHeader5 Parse(const uint8_t* bytes);
};

struct TVMDBlockDescription5 {
  static constexpr int ByteSize = 8;
  uint32_t ID = 0;
  uint32_t Size = 0;  // payload bytes after the descriptor
};

// The kind of file, in the order the loader reports it.
enum class TFileLoaderVersion : uint8_t {
  Unsupported,
  Unknown,
  UnsupportedColorMode,
  Version4Legacy,
  Version4Compatibility,
  Version5
};

// Classifies the first bytes of a file of fileSize bytes; head holds up to 24 of them.
TFileLoaderVersion ClassifyVMDHeader(const QByteArray& head, int64_t fileSize, bool legacy, bool mode16Bit);
// Version4Legacy, Version4Compatibility and Version5 have a reader.
bool IsAcceptedVMDVersion(TFileLoaderVersion version);
const char* VMDVersionName(TFileLoaderVersion version);

// Reads the first 24 bytes of the stream into bytes; false when it holds fewer.
bool ReadVMDHeaderBytes(TStream* stream, uint8_t (&bytes)[TVMDFileHeader5::ByteSize]);

// Progress of step out of steps: min(100, round(step / steps x 100)).
uint8_t VMDProgressPercent(int32_t step, int32_t steps);
