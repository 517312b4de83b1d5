#include "view/ZTK.CheckerUnder.h"

#include <algorithm>
#include <cstring>

namespace {

// Source pixels set aside at once while their squares are laid.
constexpr int32_t CheckerChunk = 256;

bool IsOpaquePixel(uint32_t pixel) {
  return pixel >> 24 == 0xFF;
}

// The alpha bytes of two pixels read as one 64-bit word.
constexpr uint64_t PairAlpha = 0xFF000000FF000000ull;

// The opaque pixels from i on, sixteen at a time as 64-bit words: the loop over the run
// stays cheap where the document is opaque.
int32_t SkipOpaque(const uint32_t* pixels, int32_t i, int32_t count) {
  for (; i + 16 <= count; i += 16) {
    uint64_t all = ~uint64_t(0);
    for (int k = 0; k < 8; ++k) {
      uint64_t pair = 0;
      std::memcpy(&pair, pixels + i + 2 * k, sizeof pair);
      all &= pair;
    }
    if ((all & PairAlpha) != PairAlpha) {
      break;
    }
  }
  while (i < count && IsOpaquePixel(pixels[i])) {
    ++i;
  }
  return i;
}

}  // namespace

void CompositeOverCheckerboard(uint32_t* pixels, int32_t x, int32_t y, int32_t count,
                               const TZTKCheckerboard& board, TLineCombineEvent blend) {
  uint32_t sources[CheckerChunk];
  for (int32_t i = SkipOpaque(pixels, 0, count); i < count; i = SkipOpaque(pixels, i, count)) {
    int32_t end = i + 1;
    while (end < count && end - i < CheckerChunk && !IsOpaquePixel(pixels[end])) {
      ++end;
    }
    const int32_t n = end - i;
    std::memcpy(sources, pixels + i, std::size_t(n) * sizeof(uint32_t));
    for (int32_t k = 0; k < n; ++k) {
      pixels[i + k] = board.At(int64_t(x) + i + k, y);
    }
    blend(sources, pixels + i, uint32_t(n), 255, nullptr);
    i = end;
  }
}
