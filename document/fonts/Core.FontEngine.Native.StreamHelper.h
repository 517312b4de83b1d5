#pragma once
// Big-endian reads over a font file held in memory. Every read is checked against a window
// (the file, or one table of it): a read that would leave it raises EFontFormatError, so
// damaged files can never make the reader touch memory outside the data.

#include "core/base/Core.Exception.h"

#include <QString>
#include <cstdint>

// The font data is damaged where it was read; callers turn it into an invalid face or an
// empty glyph.
class EFontFormatError : public EVelmiraError {
public:
  EFontFormatError();
};

class TFontReader {
public:
  TFontReader(const uint8_t* data, int64_t size) : FData(data), FSize(size), FEnd(size) {}

  int64_t Size() const { return FSize; }
  int64_t Position() const { return FPos; }
  // Absolute positions; the window's end bounds reads, never the seek itself.
  void Seek(int64_t position) {
    if (position < 0 || position > FSize)
      throw EFontFormatError();
    FPos = position;
  }
  void Skip(int64_t count) { Seek(FPos + count); }
  // Restricts reads to end at `end` (clamped to the file); answers the previous end.
  int64_t SetWindowEnd(int64_t end) {
    const int64_t previous = FEnd;
    FEnd = end < 0 ? 0 : (end > FSize ? FSize : end);
    return previous;
  }
  int64_t WindowEnd() const { return FEnd; }
  int64_t Left() const { return FPos < FEnd ? FEnd - FPos : 0; }

  uint8_t ReadByte() {
    Require(1);
    return FData[FPos++];
  }
  uint16_t ReadWord() {
    Require(2);
    const uint16_t v = uint16_t(FData[FPos] << 8 | FData[FPos + 1]);
    FPos += 2;
    return v;
  }
  int16_t ReadSmallInt() { return int16_t(ReadWord()); }
  uint32_t ReadCardinal() {
    Require(4);
    const uint32_t v = uint32_t(FData[FPos]) << 24 | uint32_t(FData[FPos + 1]) << 16 |
                       uint32_t(FData[FPos + 2]) << 8 | uint32_t(FData[FPos + 3]);
    FPos += 4;
    return v;
  }
  uint64_t ReadUInt64() {
    const uint64_t high = ReadCardinal();
    return high << 32 | ReadCardinal();
  }
  // 16.16 fixed point as a single.
  float ReadFixed() { return float(int32_t(ReadCardinal())) / 65536.0f; }
  // 2.14 fixed point as a single.
  float ReadF2Dot14() { return float(ReadSmallInt()) / 16384.0f; }
  // byteLength bytes of UTF-16BE, cut before the first zero unit.
  QString ReadUnicodeBE(int64_t byteLength);
  // byteLength bytes of 8-bit text decoded as UTF-8, cut before the first zero character.
  QString ReadString8(int64_t byteLength);

  // The 16-bit value at an absolute position, without moving.
  uint16_t PeekWordAt(int64_t position) const {
    if (position < 0 || position > FEnd - 2)
      throw EFontFormatError();
    return uint16_t(FData[position] << 8 | FData[position + 1]);
  }

private:
  void Require(int64_t count) const {
    if (FPos > FEnd - count)
      throw EFontFormatError();
  }

  const uint8_t* FData;
  int64_t FSize;
  int64_t FEnd;
  int64_t FPos = 0;
};
