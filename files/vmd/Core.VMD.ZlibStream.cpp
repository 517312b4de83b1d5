/*
 * Wraps zlib as two one-way streams over another stream, which is held by reference and must
 * outlive them. Write passes its bytes to Pump, which drains deflate into the destination, and
 * Finish ends the data. Read takes its bytes from Inflate, either straight into the caller's
 * memory or through a buffer inflated ahead. Each class counts the uncompressed bytes that passed
 * through it and reports that count as both position and size.
 */
#include "files/vmd/Core.VMD.ZlibStream.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t BufferSize = 64 * 1024;
// zlib counts in 32-bit units; larger requests are fed in slices.
constexpr int64_t MaxSlice = 1 << 30;
}  // namespace

TZCompressionStream::TZCompressionStream(TStream& dest, int level) : FDest(dest), FOut(BufferSize) {
  if (deflateInit(&FZ, level) != Z_OK)
    throw EStreamError(QStringLiteral("Cannot start compression"));
}

// Frees zlib's state only; output that zlib still holds is dropped unless Finish ran before.
TZCompressionStream::~TZCompressionStream() { deflateEnd(&FZ); }

int64_t TZCompressionStream::Read(void*, int64_t) { throw ENotSupportedError(QStringLiteral("Stream is write-only")); }

void TZCompressionStream::Pump(int flush) {
  // A full output buffer means more may be waiting, so without Z_FINISH the loop ends only on a
  // round that leaves room. If exactly 65536 bytes were pending, the next round produces 0 and
  // returns; Z_BUF_ERROR there just means that no progress was possible. With Z_FINISH the loop
  // runs until Z_STREAM_END.
  for (;;) {
    FZ.next_out = FOut.data();
    FZ.avail_out = uInt(FOut.size());
    const int result = deflate(&FZ, flush);
    if (result == Z_STREAM_ERROR)
      throw EStreamError(QStringLiteral("Compression error"));
    const size_t produced = FOut.size() - FZ.avail_out;
    if (produced > 0)
      FDest.WriteBuffer(FOut.data(), int64_t(produced));
    if (flush == Z_FINISH ? result == Z_STREAM_END : (FZ.avail_in == 0 && FZ.avail_out != 0))
      return;
  }
}

int64_t TZCompressionStream::Write(const void* buffer, int64_t count) {
  auto* bytes = static_cast<const uint8_t*>(buffer);
  int64_t left = count;
  while (left > 0) {
    // A write of 3 GiB goes in as three slices of 1 GiB.
    const int64_t slice = std::min(left, MaxSlice);
    FZ.next_in = const_cast<Bytef*>(bytes);
    FZ.avail_in = uInt(slice);
    Pump(Z_NO_FLUSH);
    bytes += slice;
    left -= slice;
  }
  FTotalIn += count;
  return count;
}

// Call it after the last Write, as deflate accepts no further input once the stream is finished.
void TZCompressionStream::Finish() {
  FZ.next_in = nullptr;
  FZ.avail_in = 0;
  Pump(Z_FINISH);
}

int64_t TZCompressionStream::Seek(int64_t offset, TSeekOrigin origin) {
  // An offset of 0 from the current position or from the end gives the same answer.
  if (offset != 0 || origin == TSeekOrigin::Beginning)
    throw ENotSupportedError(QStringLiteral("Stream cannot seek"));
  return FTotalIn;
}

int64_t TZCompressionStream::Size() { return FTotalIn; }

void TZCompressionStream::SetSize(int64_t) { throw ENotSupportedError(QStringLiteral("Stream cannot be resized")); }

TZDecompressionStream::TZDecompressionStream(TStream& source) : FSource(source), FIn(BufferSize), FAhead(BufferSize) {
  if (inflateInit(&FZ) != Z_OK)
    throw EStreamError(QStringLiteral("Cannot start decompression"));
}

TZDecompressionStream::~TZDecompressionStream() { inflateEnd(&FZ); }

int64_t TZDecompressionStream::Inflate(uint8_t* out, int64_t count) {
  if (FDamaged)
    throw EStreamError(QStringLiteral("Decompression error"));
  int64_t done = 0;
  while (done < count && !FEnded) {
    if (FZ.avail_in == 0) {
      // The source is read up to 64 KiB at a time, so when the zlib stream ends the source may
      // already stand beyond its last byte.
      const int64_t got = FSource.Read(FIn.data(), int64_t(FIn.size()));
      if (got <= 0)
        break;
      FZ.next_in = FIn.data();
      FZ.avail_in = uInt(got);
    }
    const int64_t slice = std::min(count - done, MaxSlice);
    FZ.next_out = out + done;
    FZ.avail_out = uInt(slice);
    const int result = inflate(&FZ, Z_NO_FLUSH);
    done += slice - FZ.avail_out;
    if (result == Z_STREAM_END)
      FEnded = true;
    else if (result != Z_OK && result != Z_BUF_ERROR) {
      FDamaged = true;
      break;
    }
  }
  // The bytes before the damage are handed out first; the error comes with the next call.
  if (FDamaged && done == 0)
    throw EStreamError(QStringLiteral("Decompression error"));
  return done;
}

int64_t TZDecompressionStream::Read(void* buffer, int64_t count) {
  auto* out = static_cast<uint8_t*>(buffer);
  int64_t done = 0;
  while (done < count) {
    if (FAheadStart == FAheadEnd) {
      // Damage is raised by a read that has nothing else to hand out.
      if (FDamaged && done > 0)
        break;
      // A read as large as the buffer gains nothing from it.
      if (count - done >= int64_t(FAhead.size())) {
        const int64_t got = Inflate(out + done, count - done);
        done += got;
        if (got == 0 || FEnded)
          break;
        continue;
      }
      FAheadStart = 0;
      FAheadEnd = size_t(Inflate(FAhead.data(), int64_t(FAhead.size())));
      if (FAheadEnd == 0)
        break;
    }
    // A read of 100 with 30 bytes left ahead copies 30, goes round to refill the buffer and copies
    // the other 70.
    const size_t take = std::min(size_t(count - done), FAheadEnd - FAheadStart);
    std::memcpy(out + done, FAhead.data() + FAheadStart, take);
    FAheadStart += take;
    done += int64_t(take);
  }
  // Bytes inflated ahead but not yet handed out are left out, so the position is the one the
  // caller sees.
  FTotalOut += done;
  return done;
}

int64_t TZDecompressionStream::Write(const void*, int64_t) {
  throw ENotSupportedError(QStringLiteral("Stream is read-only"));
}

int64_t TZDecompressionStream::Seek(int64_t offset, TSeekOrigin origin) {
  // The target becomes a distance ahead: 5000 from the beginning with 3000 already read leaves
  // 2000, which are read and dropped below. A skip past the end of the data stops there, and the
  // position reached is returned.
  if (origin == TSeekOrigin::Beginning)
    offset -= FTotalOut;
  else if (origin == TSeekOrigin::End)
    throw ENotSupportedError(QStringLiteral("Stream cannot seek"));
  if (offset < 0)
    throw ENotSupportedError(QStringLiteral("Stream cannot seek backwards"));
  uint8_t scratch[4096];
  while (offset > 0) {
    const int64_t got = Read(scratch, std::min<int64_t>(offset, sizeof scratch));
    if (got <= 0)
      break;
    offset -= got;
  }
  return FTotalOut;
}

int64_t TZDecompressionStream::Size() { return FTotalOut; }

void TZDecompressionStream::SetSize(int64_t) { throw ENotSupportedError(QStringLiteral("Stream cannot be resized")); }
