#pragma once
// Reads the values of one old event record from a block of memory, never past its end.

#include <QString>
#include <QUuid>

#include <cstdint>

class TEventDataReader {
public:
  TEventDataReader(const void* data, int64_t length);

  // Each raises EStreamReadError ("Stream read error") when the record ends before the value.
  void Read(void* buffer, int64_t count);
  // Exactly count UTF-16 characters (or bytes) are consumed; the text ends at the first zero.
  QString ReadString(int32_t count);
  QString ReadAnsiString(int32_t count);
  int32_t ReadInteger();
  uint32_t ReadCardinal();
  float ReadSingle();
  uint16_t ReadWord();
  int16_t ReadSmallInt();
  uint8_t ReadByte();
  QUuid ReadGUID();
  void Skip(int64_t count);

  int64_t Position() const { return FDataPos; }

private:
  const uint8_t* FDataPtr;
  int64_t FDataLen;
  int64_t FDataPos = 0;
};
