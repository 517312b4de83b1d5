#pragma once
// The program's byte stream: a position over bytes with a plain read and write that
// may move fewer bytes than asked, and checked forms that raise when they do.

#include "core/base/Core.Exception.h"

#include <cstdint>

enum class TSeekOrigin { Beginning, Current, End };

// Base of the stream failures; the message says what went wrong.
class EStreamError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// Fewer bytes were available than a checked read needed.
class EStreamReadError : public EStreamError {
public:
  EStreamReadError();
};

// Not all bytes of a checked write reached the stream.
class EStreamWriteError : public EStreamError {
public:
  EStreamWriteError();
};

// An operation the stream does not offer (for example resizing a read-only stream).
class ENotSupportedError : public EStreamError {
public:
  using EStreamError::EStreamError;
};

// The position a seek by offset from base reaches. Raises EStreamError when it would lie
// before the start or past the largest 64-bit position.
int64_t SeekTarget(int64_t base, int64_t offset);

class TStream {
public:
  virtual ~TStream();

  // Plain read: moves at most count bytes and answers how many it moved.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Plain write: answers how many bytes it wrote.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Answers the new position; a target before the start raises EStreamError.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
  virtual int64_t Size() = 0;
  virtual void SetSize(int64_t size) = 0;

  int64_t Position();
  void SetPosition(int64_t position);

  // Checked read: raises EStreamReadError unless all count bytes arrive.
  void ReadBuffer(void* buffer, int64_t count);
  // Checked write: raises EStreamWriteError unless all count bytes are written.
  void WriteBuffer(const void* buffer, int64_t count);
  // Copies count bytes of source from its position into this stream, in chunks.
  void CopyFrom(TStream& source, int64_t count);
};
