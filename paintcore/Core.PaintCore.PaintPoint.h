#pragma once
// A point inside the engine: the whole pixel and its fraction, with the pen values.

#include "paintcore/Core.PaintCore.PaintInput.h"

#include <cstdint>

struct TPaintCorePaintPoint {
  int32_t XPos = 0;
  int32_t YPos = 0;
  float XFrac = 0;
  float YFrac = 0;
  TPaintCoreFixed Pressure = 0;
  TPaintCoreFixed Direction = 0;
  TPaintCoreFixed Speed = 0;

  void Clear() { *this = {}; }
  // The fraction is the absolute value of the position's signed fractional part: -1.25 gives
  // pixel -2 with fraction 0.25, as every stored stroke was painted.
  static TPaintCorePaintPoint Create(const TPaintCorePaintInput& input);
  static TPaintCorePaintPoint Create(float x, float y, float pressure, float direction, float speed);
  // The direction folded onto 0..180 degrees.
  TPaintCoreFixed FoldedDirection() const;

  friend bool operator==(const TPaintCorePaintPoint&, const TPaintCorePaintPoint&) = default;
};
