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

// Read-only. A read stops at the end of the zlib stream; damaged data raises EStreamError.
// The inflated size is not known ahead, so Size answers the bytes produced so far.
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
  TStream& FSource;
  z_stream FZ{};
  std::vector<uint8_t> FIn;
  int64_t FTotalOut = 0;
  bool FEnded = false;
};
