#pragma once
// Shifts a Gray16 dab mask right and down by a fraction of a pixel, so that anti-aliased dabs
// land between pixels. The mask keeps its size.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"

class TPaintCorePaintData;

class TPaintCoreBufferSubsample {
public:
  // By the point's fractions, when the stroke is anti-aliased (feature and brush setting).
  static void Subsample(TPaintCoreBuffer& mask, const TPaintCorePaintData& paintData, const TPaintCorePaintPoint& point);
  // By the fractional parts of the positions, always. Masks other than Gray16 stay as they are.
  static void Subsample(TPaintCoreBuffer& mask, float xPos, float yPos);
  // By (fx, fy) in 0..1.
  static void Shift(TPaintCoreBuffer& mask, float fx, float fy);
};
