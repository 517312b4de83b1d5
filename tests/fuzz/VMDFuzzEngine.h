#pragma once
// The engine started once per fuzzing process for the VMD targets, and the limits their
// loaders pass as the header check: small documents and bitmaps, so that a run never
// allocates much whatever sizes the input claims.

#include "tests/support/Velmira.FuzzEngine.h"

#include <cstdint>

inline bool VMDFuzzSizeOk(uint32_t width, uint32_t height, uint8_t bpp) {
  return width <= 2048 && height <= 2048 && uint64_t(width) * height * bpp <= (uint64_t(16) << 20);
}
