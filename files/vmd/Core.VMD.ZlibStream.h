#pragma once
// Streams that deflate what is written into another stream, and inflate what is read from
// one, a buffer at a time: the events payload of a document goes to and comes from the file
// without ever standing whole in memory.

#include "core/Core.Stream.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

// Write-only. Finish must be called to complete the zlib stream; a stream destroyed without
// it leaves an incomplete one behind (as a failed write should).
class TZCompressionStream : public TStream {
public:
  TZCompressionStream(TStream& dest, int level);
  ~TZCompressionStream() override;
  TZCompressionStream(const TZCompressionStream&) = delete;
  TZCompressionStream& operator=(const TZCompressionStream&) = delete;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  // Only the position can be asked (the bytes taken in so far).
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  void SetSize(int64_t size) override;

  // Flushes the rest and the zlib trailer into the destination.
  void Finish();

private:
  void Pump(int flush);

  TStream& FDest;
  z_stream FZ{};
  std::vector<uint8_t> FOut;
  int64_t FTotalIn = 0;
};

// Read-only. A read stops at the end of the zlib stream; damaged data raises EStreamError,
// once every byte inflated before the damage was read. The inflated size is not known ahead,
// so Size answers the bytes read so far. Small reads are served from a buffer inflated ahead,
// as zlib is slow when handed a few bytes of room at a time; large reads inflate in place.
class TZDecompressionStream : public TStream {
public:
  explicit TZDecompressionStream(TStream& source);
  ~TZDecompressionStream() override;
  TZDecompressionStream(const TZDecompressionStream&) = delete;
  TZDecompressionStream& operator=(const TZDecompressionStream&) = delete;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  // Only the position can be asked, and skipping forward reads past the bytes.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  void SetSize(int64_t size) override;

private:
  // Inflates up to count bytes into out; fewer at the end of the zlib stream or of the source.
  // Damage after some bytes were produced is kept for the next call.
  int64_t Inflate(uint8_t* out, int64_t count);

  TStream& FSource;
  z_stream FZ{};
  std::vector<uint8_t> FIn;
  std::vector<uint8_t> FAhead;
  size_t FAheadStart = 0;
  size_t FAheadEnd = 0;
  int64_t FTotalOut = 0;
  bool FEnded = false;
  bool FDamaged = false;
};
