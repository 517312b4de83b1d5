#pragma once
// One layer of a watercolour dab: a polygon's coverage and the small opacity it is laid over
// the dab mask with.

#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.Buffer.h"

#include <cstdint>

struct TPaintCoreWatercolorMask {
  // 0..32768.
  uint16_t Opacity = 0;
  TPaintCoreBuffer Data;

  // Moves every value c of dest toward the layer's value d by the opacity:
  // (c x 0x8000 + (d - c) x Opacity) >> 15. Nothing happens unless both masks are of one size.
  void BlendTo(TPaintCoreBuffer& dest) const;
  // The same for the part of dest at at of this layer's size; nothing unless it fits in dest.
  void BlendTo(TPaintCoreBuffer& dest, TPoint at) const;
};
