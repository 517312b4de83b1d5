#include "paintcore/Core.PaintCore.Types.h"

int32_t PaintCoreFixedRound(TPaintCoreFixed value) {
  // In 64 bits: values near the top of the range would overflow when 32767 is added.
  return static_cast<int32_t>((int64_t(value) + 32767) / 65536);
}

TPaintCoreFixedPoint TPaintCoreFixedPoint::Create(const TPoint& point) {
  return {static_cast<TPaintCoreFixed>(uint32_t(point.X) << 16), static_cast<TPaintCoreFixed>(uint32_t(point.Y) << 16)};
}
