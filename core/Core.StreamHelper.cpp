/*
 * Turns typed values into little-endian bytes and back, on top of the checked ReadBuffer and
 * WriteBuffer of the stream it refers to. Numbers go through ReadLittle and WriteLittle, texts
 * through ReadUnits and WriteUnits, which handle the bare code units while their callers handle
 * the count or the padding. The helper holds only a reference, so the stream must outlive it, and
 * reads have to follow the order of the writes because no field carries a tag.
 */
#include "core/Core.StreamHelper.h"

#include <QtEndian>

#include <array>
#include <bit>
#include <vector>

namespace {
template <class T>
T ReadLittle(TStream& stream) {
  std::array<uint8_t, sizeof(T)> bytes;
  stream.ReadBuffer(bytes.data(), sizeof(T));
  return qFromLittleEndian<T>(bytes.data());
}

template <class T>
void WriteLittle(TStream& stream, T value) {
  std::array<uint8_t, sizeof(T)> bytes;
  qToLittleEndian<T>(value, bytes.data());
  stream.WriteBuffer(bytes.data(), sizeof(T));
}

// Runs before the count is written, so a refused text leaves the stream untouched. Without it
// 65536 units would be stored as count 0, followed by units that the reader takes for the next
// fields.
void CheckCount(qsizetype length, const char* what) {
  if (length > MaxCountedStringLength)
    throw EStreamError(QStringLiteral("%1 of %2 units is too long for a counted string (at most %3)")
                           .arg(QLatin1String(what))
                           .arg(length)
                           .arg(MaxCountedStringLength));
}
}  // namespace

TStreamHelper::TStreamHelper(TStream& stream) : FStream(stream) {}

uint8_t TStreamHelper::ReadByte() { return ReadLittle<uint8_t>(FStream); }
uint16_t TStreamHelper::ReadWord() { return ReadLittle<uint16_t>(FStream); }
int32_t TStreamHelper::ReadInteger() { return ReadLittle<int32_t>(FStream); }
uint32_t TStreamHelper::ReadCardinal() { return ReadLittle<uint32_t>(FStream); }
int64_t TStreamHelper::ReadInt64() { return ReadLittle<int64_t>(FStream); }
// The float travels as its 32-bit pattern, so NaN payloads and negative zero are not altered by a
// numeric conversion.
float TStreamHelper::ReadSingle() { return std::bit_cast<float>(ReadLittle<uint32_t>(FStream)); }

QUuid TStreamHelper::ReadGUID() {
  // Each part is read in a statement of its own, because C++ does not fix the order in which
  // function arguments are evaluated.
  const uint32_t data1 = ReadLittle<uint32_t>(FStream);
  const uint16_t data2 = ReadLittle<uint16_t>(FStream);
  const uint16_t data3 = ReadLittle<uint16_t>(FStream);
  std::array<uint8_t, 8> data4;
  FStream.ReadBuffer(data4.data(), data4.size());
  return QUuid(data1, data2, data3, data4[0], data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
}

QString TStreamHelper::ReadUnits(int32_t count) {
  QString result(count, Qt::Uninitialized);
  FStream.ReadBuffer(result.data(), int64_t(count) * 2);
  if constexpr (std::endian::native != std::endian::little) {
    for (QChar& unit : result)
      unit = QChar(qFromLittleEndian(unit.unicode()));
  }
  return result;
}

// Needs no size check before allocating, unlike the fixed form: a 16-bit count asks for at most
// 131070 bytes.
QString TStreamHelper::ReadUnicodeString() { return ReadUnits(ReadWord()); }

QString TStreamHelper::ReadFixedUnicodeString(int32_t count) {
  if (count <= 0)
    return {};
  // A count larger than what is left cannot be satisfied: refuse it before allocating.
  if (int64_t(count) * 2 > FStream.Size() - FStream.Position())
    throw EStreamReadError();
  QString result = ReadUnits(count);
  qsizetype length = result.size();
  // The limit of 33 takes the zero padding, but also spaces and control characters that ended the
  // text itself: "Ab " in a field of 8 units comes back as "Ab".
  while (length > 0 && result.at(length - 1).unicode() < 33)
    --length;
  result.truncate(length);
  return result;
}

QByteArray TStreamHelper::ReadAnsiString() {
  QByteArray result(ReadWord(), Qt::Uninitialized);
  FStream.ReadBuffer(result.data(), result.size());
  return result;
}

void TStreamHelper::WriteByte(uint8_t value) { WriteLittle(FStream, value); }
void TStreamHelper::WriteWord(uint16_t value) { WriteLittle(FStream, value); }
void TStreamHelper::WriteInteger(int32_t value) { WriteLittle(FStream, value); }
void TStreamHelper::WriteCardinal(uint32_t value) { WriteLittle(FStream, value); }
void TStreamHelper::WriteInt64(int64_t value) { WriteLittle(FStream, value); }
void TStreamHelper::WriteSingle(float value) { WriteLittle(FStream, std::bit_cast<uint32_t>(value)); }

void TStreamHelper::WriteGUID(const QUuid& value) {
  WriteLittle(FStream, uint32_t(value.data1));
  WriteLittle(FStream, uint16_t(value.data2));
  WriteLittle(FStream, uint16_t(value.data3));
  FStream.WriteBuffer(value.data4, sizeof(value.data4));
}

void TStreamHelper::WriteUnits(const QString& value) {
  if constexpr (std::endian::native == std::endian::little) {
    FStream.WriteBuffer(value.utf16(), int64_t(value.size()) * 2);
  } else {
    std::vector<uint16_t> units(value.size());
    for (qsizetype i = 0; i < value.size(); ++i)
      units[i] = qToLittleEndian(value.at(i).unicode());
    FStream.WriteBuffer(units.data(), int64_t(units.size()) * 2);
  }
}

void TStreamHelper::WriteUnicodeString(const QString& value) {
  CheckCount(value.size(), "A text");
  WriteWord(uint16_t(value.size()));
  WriteUnits(value);
}

void TStreamHelper::WriteFixedUnicodeString(const QString& value, int32_t count) {
  if (count <= 0)
    return;
  // Checked before the first byte goes out, so a refused text does not leave a half-written field.
  if (value.size() > count)
    throw EStreamError(
        QStringLiteral("A text of %1 units does not fit a field of %2 units").arg(value.size()).arg(count));
  WriteUnits(value);
  // A text of 5 units in a field of 8 is followed by 6 zero bytes; one of exactly 8 units gets no
  // padding and so no closing NUL.
  const std::vector<uint8_t> padding(std::size_t(count - value.size()) * 2, 0);
  FStream.WriteBuffer(padding.data(), int64_t(padding.size()));
}

void TStreamHelper::WriteAnsiString(const QByteArray& value) {
  CheckCount(value.size(), "An 8-bit text");
  WriteWord(uint16_t(value.size()));
  FStream.WriteBuffer(value.constData(), value.size());
}
