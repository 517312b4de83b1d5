/*
 * Builds checked transfers and position handling on the virtual Read, Write and Seek of a concrete
 * stream. ReadBuffer and WriteBuffer repeat partial moves until the count is met and throw when a
 * move delivers nothing, which leaves the position after the bytes already moved. CopyFrom joins
 * the two through one bounded buffer.
 */
#include "core/Core.Stream.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int64_t CopyChunkSize = 64 * 1024;
}

EStreamReadError::EStreamReadError() : EStreamError("Stream read error") {}

EStreamWriteError::EStreamWriteError() : EStreamError("Stream write error") {}

int64_t SeekTarget(int64_t base, int64_t offset) {
  int64_t target = 0;
  // A plain signed addition that overflows is undefined behaviour, so the overflow is detected
  // here and the sign of offset tells which end was passed.
  if (__builtin_add_overflow(base, offset, &target))
    throw EStreamError(offset < 0 ? "Seek before the start of the stream" : "Seek past the largest stream position");
  if (target < 0)
    throw EStreamError("Seek before the start of the stream");
  return target;
}

TStream::~TStream() = default;

int64_t TStream::Position() { return Seek(0, TSeekOrigin::Current); }

void TStream::SetPosition(int64_t position) { Seek(position, TSeekOrigin::Beginning); }

void TStream::ReadBuffer(void* buffer, int64_t count) {
  auto* dest = static_cast<uint8_t*>(buffer);
  // A plain read may deliver a part; only a read that delivers nothing means the end.
  while (count > 0) {
    const int64_t got = Read(dest, count);
    if (got <= 0)
      throw EStreamReadError();
    dest += got;
    count -= got;
  }
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  const auto* src = static_cast<const uint8_t*>(buffer);
  while (count > 0) {
    const int64_t put = Write(src, count);
    if (put <= 0)
      throw EStreamWriteError();
    src += put;
    count -= put;
  }
}

void TStream::CopyFrom(TStream& source, int64_t count) {
  // A count of zero or less gives an empty buffer and skips the loop; 150000 bytes go as 65536,
  // 65536 and 18928.
  std::vector<uint8_t> chunk(static_cast<std::size_t>(std::min(std::max<int64_t>(count, 0), CopyChunkSize)));
  while (count > 0) {
    const int64_t part = std::min<int64_t>(count, static_cast<int64_t>(chunk.size()));
    source.ReadBuffer(chunk.data(), part);
    WriteBuffer(chunk.data(), part);
    count -= part;
  }
}
