/*
 * Turns a fixed-point pen input into whole pixels with fractions, and folds the pen direction.
 */
#include "paintcore/Core.PaintCore.PaintPoint.h"

#include "engine/base/ZTK.Rounding.h"

#include <cmath>

TPaintCorePaintPoint TPaintCorePaintPoint::Create(const TPaintCorePaintInput& input) {
  TPaintCorePaintPoint point;
  Split(static_cast<float>(input.XPosition * (1.0 / 65536)), point.XPos, point.XFrac);
  Split(static_cast<float>(input.YPosition * (1.0 / 65536)), point.YPos, point.YFrac);
  point.Pressure = input.Pressure;
  point.Direction = input.Direction;
  point.Speed = input.Speed;
  return point;
}

// Up to 180 degrees the angle is mirrored, so 30 gives 150; above that it is rounded to whole
// degrees and taken modulo 180, so 270 gives 90.
TPaintCoreFixed TPaintCorePaintPoint::FoldedDirection() const {
  constexpr TPaintCoreFixed halfTurn = 180 * PaintCoreFixedOne;
  if (Direction <= halfTurn) return static_cast<TPaintCoreFixed>(int64_t(halfTurn) - Direction);
  return (PaintCoreFixedRound(Direction) % 180) * PaintCoreFixedOne;
}
