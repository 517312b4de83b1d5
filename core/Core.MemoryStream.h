#pragma once
// A stream over a growable block of memory that it owns.

#include "core/Core.Stream.h"

#include <QByteArray>

class TMemoryStream : public TStream {
public:
  TMemoryStream();
  // Starts with a copy of bytes, positioned at the start.
  explicit TMemoryStream(const QByteArray& bytes);

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  void SetSize(int64_t size) override;

  // The bytes from the start up to the size.
  QByteArray Bytes() const;
  const uint8_t* Memory() const;

private:
  QByteArray FData;    // grows geometrically; only the first FSize bytes count, the rest are zero
  int64_t FSize = 0;
  int64_t FPosition = 0;

  void Grow(int64_t needed);
};
