#pragma once
// Shifts a Gray16 dab mask right and down by a fraction of a pixel, so that anti-aliased dabs
// land between pixels. The mask keeps its size.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"

#include <cstdint>

// The shares of a pixel and of its neighbours to the left, above and above left in a pixel
// shifted by (fx, fy), on 0..32768.
struct TPaintCoreShiftWeights {
  uint32_t W00 = 0x8000, W10 = 0, W01 = 0, W11 = 0;
};

class TPaintCoreBufferSubsample {
public:
  // By the point's fractions, when the stroke is anti-aliased (feature and brush setting).
  static void Subsample(TPaintCoreBuffer& mask, const TPaintCorePaintData& paintData, const TPaintCorePaintPoint& point);
  // By the fractional parts of the positions, always. Masks other than Gray16 stay as they are.
  static void Subsample(TPaintCoreBuffer& mask, float xPos, float yPos);
  // Whether Subsample(mask, paintData, point) shifts a Gray16 mask at all. Inline: every dab
  // asks.
  static bool Subsampled(const TPaintCorePaintData& paintData, const TPaintCorePaintPoint& point) {
    return paintData.Features().Contains(TPaintCoreFeature::AntiAlias) &&
           paintData.BrushSettings().General_AntiAlias != 0 && (point.XFrac > 0 || point.YFrac > 0);
  }
  // By (fx, fy) in 0..1.
  static void Shift(TPaintCoreBuffer& mask, float fx, float fy);
  // Shift's weights for (fx, fy).
  static TPaintCoreShiftWeights Weights(float fx, float fy);
  // One row of Shift: out (width pixels) from the row and the one above it (nullptr for the
  // first row).
  static void ShiftRow(const uint16_t* row, const uint16_t* above, uint16_t* out, int32_t width,
                       const TPaintCoreShiftWeights& weights);
  // Rows first <= y < last of Shift in one call, for a mask of width whose rows follow one
  // another without a gap, into out laid out alike; the values ShiftRow gives row by row.
  static void ShiftRows(const uint16_t* mask, uint16_t* out, int32_t width, int32_t first, int32_t last,
                        const TPaintCoreShiftWeights& weights);
};
