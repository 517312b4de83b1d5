/*
 * Turns VMD headers into bytes and back, and decides from them which kind of file is at hand.
 * Parse rejects nothing and merely records what it finds; ClassifyVMDHeader then applies its rules
 * in order: length, ID, version, colour mode. Numbers are read byte by byte, so the result does
 * not depend on the machine's byte order.
 */
#include "files/vmd/Core.VMD.Format.h"

#include "core/Core.StreamHelper.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cstring>

namespace {
uint32_t Cardinal(const uint8_t* bytes) {
  // Each byte is widened before its shift, as a byte of 0x80 or more shifted by 24 would not fit a
  // signed int. Bytes 20 03 00 00 (hex) give 0x320, which is 800.
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}
}  // namespace

void TVMDFileHeader5::WriteTo(TStream& stream) const {
  TStreamHelper out(stream);
  stream.WriteBuffer("VMD", 3);
  out.WriteByte(Version);
  out.WriteCardinal(DocumentWidth);
  out.WriteCardinal(DocumentHeight);
  out.WriteCardinal(Resolution);
  out.WriteCardinal(ColorMode);
  out.WriteCardinal(Reserved);
}

TVMDFileHeader5 TVMDFileHeader5::Parse(const uint8_t* bytes) {
  TVMDFileHeader5 header;
  header.HasID = std::memcmp(bytes, "VMD", 3) == 0;
  header.Version = bytes[3];
  header.DocumentWidth = Cardinal(bytes + 4);
  header.DocumentHeight = Cardinal(bytes + 8);
  header.Resolution = Cardinal(bytes + 12);
  header.ColorMode = Cardinal(bytes + 16);
  header.Reserved = Cardinal(bytes + 20);
  return header;
}

TFileLoaderVersion ClassifyVMDHeader(const QByteArray& head, int64_t fileSize, bool legacy, bool mode16Bit) {
  // A file of exactly 24 bytes is Unknown too: it has a header and nothing after it.
  if (fileSize <= TVMDFileHeader5::ByteSize || head.size() < TVMDFileHeader5::ByteSize)
    return TFileLoaderVersion::Unknown;
  const TVMDFileHeader5 header = TVMDFileHeader5::Parse(reinterpret_cast<const uint8_t*>(head.constData()));
  if (!header.HasID)
    return TFileLoaderVersion::Unknown;
  switch (header.Version) {
  case 4:
    // Version 4 keeps its mode where version 5 keeps the colour mode.
    if (header.Reserved == VMDCompatibilityMarker)
      return header.ColorMode > 2 ? TFileLoaderVersion::UnsupportedColorMode
                                  : TFileLoaderVersion::Version4Compatibility;
    // Without the marker the file counts as legacy, which the caller must allow; its mode is not
    // checked here.
    return legacy ? TFileLoaderVersion::Version4Legacy : TFileLoaderVersion::Unsupported;
  case 5:
    // Code 3, the 16-bit mode, passes only when mode16Bit is set; codes 0 to 2 pass either way.
    if (header.ColorMode > (mode16Bit ? 3u : 2u))
      return TFileLoaderVersion::UnsupportedColorMode;
    return TFileLoaderVersion::Version5;
  default:
    return TFileLoaderVersion::Unsupported;
  }
}

bool IsAcceptedVMDVersion(TFileLoaderVersion version) {
  return version == TFileLoaderVersion::Version4Legacy || version == TFileLoaderVersion::Version4Compatibility ||
         version == TFileLoaderVersion::Version5;
}

const char* VMDVersionName(TFileLoaderVersion version) {
  switch (version) {
  case TFileLoaderVersion::Unsupported: return "Unsupported";
  case TFileLoaderVersion::Unknown: return "Unknown";
  case TFileLoaderVersion::UnsupportedColorMode: return "UnsupportedColorMode";
  case TFileLoaderVersion::Version4Legacy: return "Version4Legacy";
  case TFileLoaderVersion::Version4Compatibility: return "Version4Compatibility";
  case TFileLoaderVersion::Version5: return "Version5";
  }
  return "Unknown";
}

uint8_t VMDProgressPercent(int32_t step, int32_t steps) {
  // Dividing as double keeps the fraction: step 1 of 3 gives 33, where integer division would give
  // 0. A step past the end, such as 6 of 5, is held at 100.
  return uint8_t(std::min(100, RoundToInt32(double(step) / steps * 100)));
}

bool ReadVMDHeaderBytes(TStream* stream, uint8_t (&bytes)[TVMDFileHeader5::ByteSize]) {
  if (!stream || stream->Size() < TVMDFileHeader5::ByteSize)
    return false;
  // Rewinds first, so the caller's position does not matter; on success the stream is left just
  // after the header.
  stream->SetPosition(0);
  stream->ReadBuffer(bytes, sizeof bytes);
  return true;
}
