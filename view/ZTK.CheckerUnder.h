#pragma once
// The view's checkerboard under document pixels that are already in the back buffer: opaque
// pixels stay as they are, the others are blended over the squares they cover. Painting the
// document first and the squares only where it lets them through leaves an opaque document
// untouched by the squares.

#include "engine/composite/ZTK.Composite.h"

#include <cstdint>

struct TZTKCheckerboard {
  // Square (i, j) counted from the origin is Same where i and j are both even or both odd.
  uint32_t Same = 0;
  uint32_t Differ = 0;
  int32_t Shift = 3;
  int64_t OriginX = 0;
  int64_t OriginY = 0;

  uint32_t At(int64_t x, int64_t y) const {
    return (((x - OriginX) >> Shift) & 1) != (((y - OriginY) >> Shift) & 1) ? Differ : Same;
  }
};

// pixels is the run of count back-buffer pixels from (x, y) rightwards, each holding its
// document pixel (RGBA8). Gives every pixel what blend at full master alpha gives that
// document pixel over its square: the squares are laid and blended only under pixels that
// are not opaque, since blend takes an opaque source as it is.
void CompositeOverCheckerboard(uint32_t* pixels, int32_t x, int32_t y, int32_t count,
                               const TZTKCheckerboard& board, TLineCombineEvent blend);
