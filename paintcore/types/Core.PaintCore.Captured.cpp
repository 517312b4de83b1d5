/*
 * Checks the captured shape, then builds the mask row by row, squashing it by picking the nearest
 * earlier source row without averaging; the width stays as it is.
 */
#include "paintcore/types/Core.PaintCore.Captured.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.Errors.h"

#include <algorithm>

TPaintCoreBuffer CapturedToMask(const TPaintCoreBufferView& captured, uint8_t ratio) {
  if (captured.IsEmpty() || captured.Width <= 0 || captured.Height <= 0)
    throw EPaintCoreArgumentError(QStringLiteral("Empty captured shape"));
  if (captured.Format != TZTKColorFormat::Gray8)
    throw EPaintCoreArgumentError(
        QStringLiteral("Unsupported captured shape format (%1)").arg(static_cast<int>(captured.Format)));
  const int32_t width = captured.Width, height = captured.Height;
  // A height of 40 at ratio 25 gives 10 rows. The minimum of 2 keeps the division below from
  // meeting zero when the ratio is 0.
  const int32_t rows = ratio >= 100 ? height : std::max(2, RoundToInt32(double(height) * ratio / 100));
  const float step = static_cast<float>(height) / static_cast<float>(rows);
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(width, rows, TZTKColorFormat::Gray16);
  for (int32_t r = 0; r < rows; ++r) {
    // With 40 rows squashed to 10, step is 4 and row 3 reads source row 12; the min keeps float
    // rounding from passing the last row.
    const int32_t source = ratio >= 100 ? r : std::min(height - 1, static_cast<int32_t>(float(r) * step));
    const uint8_t* in = captured.Pixel(0, source);
    auto* out = reinterpret_cast<uint16_t*>(mask.Pixel(0, r));
    for (int32_t x = 0; x < width; ++x) out[x] = Channel8To16[in[x]];
  }
  return mask;
}
