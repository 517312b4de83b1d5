#pragma once
// Typed fields on a stream, the shared vocabulary of the binary files: little-endian,
// no alignment, no padding; every field is read or written byte by byte, never as a struct.

#include "core/Core.Stream.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <cstdint>

// Counted strings store their length as a 16-bit count.
inline constexpr int MaxCountedStringLength = 65535;

class TStreamHelper {
public:
  explicit TStreamHelper(TStream& stream);

  // Every read is checked: a stream that ends early raises EStreamReadError.
  uint8_t ReadByte();
  uint16_t ReadWord();
  int32_t ReadInteger();
  uint32_t ReadCardinal();
  int64_t ReadInt64();
  float ReadSingle();
  // Data1, Data2, Data3 little-endian, then the eight bytes of Data4 in order.
  QUuid ReadGUID();
  // A 16-bit count N, then N UTF-16LE code units.
  QString ReadUnicodeString();
  // Exactly count UTF-16LE code units; trailing code units below 33 are dropped.
  QString ReadFixedUnicodeString(int32_t count);
  // A 16-bit count B, then B bytes of 8-bit text, returned undecoded.
  QByteArray ReadAnsiString();

  void WriteByte(uint8_t value);
  void WriteWord(uint16_t value);
  void WriteInteger(int32_t value);
  void WriteCardinal(uint32_t value);
  void WriteInt64(int64_t value);
  void WriteSingle(float value);
  void WriteGUID(const QUuid& value);
  // Raises EStreamError for a text longer than MaxCountedStringLength: its count would wrap.
  void WriteUnicodeString(const QString& value);
  // Writes exactly count code units, zero-padded; nothing when count <= 0.
  // Raises EStreamError when the text is longer than count.
  void WriteFixedUnicodeString(const QString& value, int32_t count);
  // Raises EStreamError for more than MaxCountedStringLength bytes.
  void WriteAnsiString(const QByteArray& value);

private:
  TStream& FStream;

  void WriteUnits(const QString& value);
  QString ReadUnits(int32_t count);
};
