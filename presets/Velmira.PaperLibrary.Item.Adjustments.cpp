/*
 * Applies a paper's contrast, brightness and inversion through a lookup table, then scales the
 * result if asked. The table works in place on the buffer taken over, so a second buffer is made
 * only for scaling, which sees the adjusted pixels.
 */
#include "presets/Velmira.PaperLibrary.Item.Adjustments.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

uint8_t ClampChannel8(int32_t value) { return uint8_t(std::clamp(value, 0, 255)); }

// Contrast and brightness, then the inversion, as one table: one pass over the pixels.
std::array<uint8_t, 256> AdjustmentTable(int32_t contrast, int32_t brightness, bool invert) {
  std::array<uint8_t, 256> table{};
  for (int32_t v = 0; v < 256; ++v) {
    // Integer division truncates toward zero, as the table's values expect.
    const int32_t spread = std::abs(128 - v) * contrast / 256;
    // Contrast moves values away from the middle, or towards it when negative: at contrast 64, 28
    // gives 28 - 25 = 3 and 228 gives 228 + 25 = 253. The clamp comes after brightness, so the sum
    // may leave 0 to 255 on the way.
    const uint8_t adjusted = ClampChannel8((v <= 126 ? v - spread : v + spread) + brightness);
    table[size_t(v)] = invert ? uint8_t(255 - adjusted) : adjusted;
  }
  return table;
}

// Never below 2 pixels: a side of 100 at scale 0.001 rounds to 0 and becomes 2.
int32_t ScaledSide(int32_t side, double scale) { return std::max(2, RoundToInt32(double(side) * scale)); }

} // namespace

TPaintCoreBuffer ApplyPaperAdjustments(TPaintCoreBuffer raw, float scale, int16_t contrast, int16_t brightness,
                                       bool invert) {
  TPaintCoreBuffer result = std::move(raw);
  uint8_t* const bytes = result.Data();
  const size_t size = result.Size();
  // With neutral values the table would change nothing, so the pass is skipped.
  if (contrast != 0 || brightness != 0 || invert) {
    const std::array<uint8_t, 256> table = AdjustmentTable(contrast, brightness, invert);
    for (size_t i = 0; i < size; ++i)
      bytes[i] = table[bytes[i]];
  }
  const double factor = double(scale);
  if (factor == 1.0 || !std::isfinite(factor) || factor <= 0 || result.IsEmpty())
    return result;
  TPaintCoreBuffer scaled =
      TPaintCoreBuffer::Create(ScaledSide(result.Width(), factor), ScaledSide(result.Height(), factor), result.Format());
  scaled.Fill(0);
  TPaintCoreBufferTransformation::Scale(result.View(), scaled, TPaintCoreQuality::Linear);
  return scaled;
}
