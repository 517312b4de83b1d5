#pragma once
// Writing blocks whose size is known only after their payload: the descriptor is written
// with size 0 and patched once the payload stands. A payload of 4 GiB or more cannot be
// described by the 32-bit size field and is refused instead of being stored wrapped.

#include "core/Core.Stream.h"
#include "core/base/Core.Exception.h"

#include <cstdint>

// A document part that the format cannot store (a block or bitmap of 4 GiB or more).
class EVMDSizeError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// The largest payload and raw bitmap size the 32-bit fields hold.
inline constexpr int64_t VMDMaxBlockSize = 0xFFFFFFFFll;

class TVMDBlockWriter {
public:
  // Writes the placeholder descriptor at the stream's position.
  TVMDBlockWriter(TStream& stream, uint32_t id);
  // Patches the descriptor with the payload written since, and returns to the end.
  // Raises EVMDSizeError for a payload of 4 GiB or more.
  void Finish();
  // Puts the stream back at the descriptor, so that the next block overwrites the failed one.
  void Rewind();
  int64_t Start() const { return FStart; }

private:
  TStream& FStream;
  uint32_t FID;
  int64_t FStart;
};

// Writes a descriptor of a known size.
void WriteVMDBlockDescriptor(TStream& stream, uint32_t id, uint32_t size);
