/*
 * Decodes the little-endian values of one old record by moving a cursor over memory it does not
 * own, so the block must outlive the reader. The typed readers go through Read, which checks the
 * bounds before it copies; a value that does not fit raises and leaves the cursor where it was.
 */
#include "files/recording/Velmira.Events.Loader.Migrator.Helper.h"

#include "core/Core.Stream.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

TEventDataReader::TEventDataReader(const void* data, int64_t length)
    : FDataPtr(static_cast<const uint8_t*>(data)), FDataLen(data ? std::max<int64_t>(length, 0) : 0) {}

void TEventDataReader::Read(void* buffer, int64_t count) {
  // Comparing with what is left, rather than adding count to the position, cannot overflow. With
  // 10 bytes and the cursor at 8, a count of 2 passes and 3 raises.
  if (count < 0 || count > FDataLen - FDataPos)
    throw EStreamReadError();
  if (count > 0)
    std::memcpy(buffer, FDataPtr + FDataPos, size_t(count));
  FDataPos += count;
}

void TEventDataReader::Skip(int64_t count) {
  if (count < 0 || count > FDataLen - FDataPos)
    throw EStreamReadError();
  FDataPos += count;
}

QString TEventDataReader::ReadString(int32_t count) {
  // A negative count becomes an empty text and consumes nothing.
  std::vector<char16_t> units(size_t(std::max(count, 0)));
  Read(units.data(), int64_t(units.size()) * 2);
  size_t length = 0;
  // Zero looks the same in either byte order, so the end is found before the units are converted.
  while (length < units.size() && units[length] != 0)
    ++length;
  for (size_t i = 0; i < length; ++i)
    units[i] = qFromLittleEndian(units[i]);
  return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(length));
}

QString TEventDataReader::ReadAnsiString(int32_t count) {
  std::vector<char> bytes(size_t(std::max(count, 0)));
  Read(bytes.data(), int64_t(bytes.size()));
  return QString::fromLatin1(bytes.data(), qsizetype(strnlen(bytes.data(), bytes.size())));
}

int32_t TEventDataReader::ReadInteger() { return int32_t(ReadCardinal()); }

uint32_t TEventDataReader::ReadCardinal() {
  uint8_t bytes[4];
  Read(bytes, 4);
  return qFromLittleEndian<uint32_t>(bytes);
}

float TEventDataReader::ReadSingle() {
  const uint32_t bits = ReadCardinal();
  float value;
  // Copies the bit pattern; a cast would convert the integer's value instead.
  std::memcpy(&value, &bits, 4);
  return value;
}

uint16_t TEventDataReader::ReadWord() {
  uint8_t bytes[2];
  Read(bytes, 2);
  return qFromLittleEndian<uint16_t>(bytes);
}

int16_t TEventDataReader::ReadSmallInt() { return int16_t(ReadWord()); }

uint8_t TEventDataReader::ReadByte() {
  uint8_t value;
  Read(&value, 1);
  return value;
}

QUuid TEventDataReader::ReadGUID() {
  uint8_t bytes[16];
  Read(bytes, 16);
  return QUuid(qFromLittleEndian<uint32_t>(bytes), qFromLittleEndian<uint16_t>(bytes + 4),
               qFromLittleEndian<uint16_t>(bytes + 6), bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13],
               bytes[14], bytes[15]);
}
