// Recorded pen points: an array of 24-byte records. Damage must raise the reader's error, and
// what was read must read back the same after writing.

#include "paintcore/Core.PaintCore.PaintInput.h"

#include "core/base/Core.Exception.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto points = TPaintCorePaintInput::ReadArray(std::span<const uint8_t>(data, size));
    const auto bytes = TPaintCorePaintInput::WriteArray(points);
    if (TPaintCorePaintInput::ReadArray(bytes) != points) std::abort();
  } catch (const EVelmiraError&) {
  }
  return 0;
}
