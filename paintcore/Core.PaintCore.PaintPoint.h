#pragma once
// A point inside the engine: the whole pixel and its fraction, with the pen values.

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.PaintInput.h"

#include <cmath>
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
  // Inline: the stroke walk makes one for every dab.
  static TPaintCorePaintPoint Create(float x, float y, float pressure, float direction, float speed) {
    TPaintCorePaintPoint point;
    Split(x, point.XPos, point.XFrac);
    Split(y, point.YPos, point.YFrac);
    point.Pressure = FloatToFixed(pressure);
    point.Direction = FloatToFixed(direction);
    point.Speed = FloatToFixed(speed);
    return point;
  }
  // The direction folded onto 0..180 degrees.
  TPaintCoreFixed FoldedDirection() const;

  // The whole pixel at or below value, and the size of value's fractional part.
  static void Split(float value, int32_t& pos, float& frac) {
    // Below 2^23 in size the truncated value fits an int and comes back exact as a single, so
    // the floor and the fraction follow from it without the library's rounding or the range
    // checks: every dab's place waits for them.
    if (std::fabs(value) < 8388608.0f) {
      const auto whole = static_cast<int32_t>(value);
      const auto truncated = static_cast<float>(whole);
      pos = whole - (truncated > value ? 1 : 0);
      frac = std::fabs(value - truncated);
      return;
    }
    pos = FloorToInt32(value);
    frac = std::fabs(value - std::trunc(value));
  }

  friend bool operator==(const TPaintCorePaintPoint&, const TPaintCorePaintPoint&) = default;
};
