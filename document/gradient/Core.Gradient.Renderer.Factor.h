#pragma once
// The shape formulas: a pixel's offset from the start position becomes a position along the
// gradient, 0 to 1, for each gradient type. Single-precision results, intermediates rounded to
// single precision as they are stored.

#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

// The unclamped factor of typ at (dx, dy); 0 for a distance of 0 or an unknown type.
float GradientFactor(TGradientType typ, float dx, float dy, float distance, TFloatPoint vector);
// The factor clamped into 0..1, NaN as 0. Inline for the per-pixel loops.
inline float ClampGradientPosition(float factor) {
  if (!(factor > 0)) return 0;
  return factor > 1 ? 1 : factor;
}
// The clamped positions of count pixels of row y from x on, for a start position; the same
// values as GradientFactor and ClampGradientPosition pixel by pixel.
void GradientPositionRow(TGradientType typ, int32_t x, int32_t y, int32_t count, TFloatPoint startPos, float distance,
                         TFloatPoint vector, float* positions);
