#include "core/Core.MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// QByteArray sizes are qsizetype; keep a margin so that size arithmetic never overflows.
constexpr int64_t MaxMemoryStreamSize = std::numeric_limits<qsizetype>::max() / 2;
}

TMemoryStream::TMemoryStream() = default;

TMemoryStream::TMemoryStream(const QByteArray& bytes) : FData(bytes), FSize(bytes.size()) {}

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  const int64_t available = std::max<int64_t>(FSize - FPosition, 0);
  const int64_t n = std::clamp<int64_t>(count, 0, available);
  if (n > 0) {
    std::memcpy(buffer, FData.constData() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
  }
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0)
    return 0;
  if (count > MaxMemoryStreamSize - FPosition)
    return 0;
  const int64_t end = FPosition + count;
  if (end > FSize) {
    Grow(end);
    FSize = end;
  }
  std::memcpy(FData.data() + FPosition, buffer, static_cast<std::size_t>(count));
  FPosition = end;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == TSeekOrigin::Beginning ? 0 : origin == TSeekOrigin::Current ? FPosition : FSize;
  FPosition = SeekTarget(base, offset);
  return FPosition;
}

int64_t TMemoryStream::Size() { return FSize; }

void TMemoryStream::SetSize(int64_t size) {
  if (size < 0 || size > MaxMemoryStreamSize)
    throw EStreamError("Invalid memory stream size");
  Grow(size);
  // Keep every byte past the size zero, so that growing again never shows old content.
  if (size < FSize)
    std::memset(FData.data() + size, 0, static_cast<std::size_t>(FSize - size));
  FSize = size;
  FPosition = std::min(FPosition, FSize);
}

QByteArray TMemoryStream::Bytes() const { return FData.left(static_cast<qsizetype>(FSize)); }

const uint8_t* TMemoryStream::Memory() const { return reinterpret_cast<const uint8_t*>(FData.constData()); }

void TMemoryStream::Grow(int64_t needed) {
  const int64_t old = FData.size();
  if (needed <= old)
    return;
  const int64_t target = std::max<int64_t>(needed, std::min(old * 2, MaxMemoryStreamSize));
  FData.resize(static_cast<qsizetype>(target));
  std::memset(FData.data() + old, 0, static_cast<std::size_t>(target - old));
}
