/*
 * Draws the mask of a dragged shape and works out where it lies in the document. The two halves
 * meet in the margin: BuildShapeMask derives it from the feather, and PlaceShapeMask must be given
 * the same value, or the bitmap and its rectangle differ in size.
 */
#include "tools/selection/Velmira.Tools.Selection.ShapeMask.h"

#include "core/bitmap/Core.Bitmap.Blur.h"
#include "document/vector/Core.Vector.ShapeRenderer.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

// A feather of 3 gives 4.5 and so 4; a feather of 5 gives 7.5 and so 8.
int32_t ShapeMaskMargin(uint8_t feather) { return RoundToInt32(double(feather) * 1.5); }

float ShapeMaskBlurRadius(int32_t width, int32_t height, uint8_t feather) {
  return std::min(float(std::min(width, height)) / 2.0f, float(feather) * 2.0f);
}

// A drag to the left or upwards has a negative size, so only absolute values are used. Size (-100,
// 50) with feather 10 has a margin of 15 and gives a 130 x 80 mask, blurred with radius min(40,
// 20) = 20.
std::unique_ptr<TZTKBitmap> BuildShapeMask(TSize size, TZTKColorFormat format, TSelectionToolShape shape,
                                           uint8_t feather, bool antiAlias) {
  const int32_t margin = ShapeMaskMargin(feather);
  const int64_t w = std::llabs(int64_t(size.cx)), h = std::llabs(int64_t(size.cy));
  auto mask = std::make_unique<TZTKBitmap>();
  mask->SetSize(int32_t(w + 2 * margin), int32_t(h + 2 * margin), format);
  // A drag without extent and without feather ends here; the caller gets an empty bitmap, not a
  // null pointer.
  if (mask->Empty())
    return mask;
  {
    TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
    renderer.Attach(*mask, mask->BoundsRect(), true);
    renderer.Clear(TColorRGBA8{0, 0, 0, 255});
    renderer.SetFillColor(TColorRGBA8{255, 255, 255, 255});
    renderer.SetLineColor(TColorRGBA8{255, 255, 255, 255});
    renderer.SetAntiAlias(antiAlias);
    if (shape == TSelectionToolShape::Ellipse)
      renderer.Ellipse(float(mask->Width() / 2), float(mask->Height() / 2), float(w / 2), float(h / 2));
    else
      renderer.Rectangle(float(margin), float(margin), float(w + margin), float(h + margin));
    renderer.Detach();
  }
  if (feather > 0)
    TBitmapBlur::Blur(*mask, ShapeMaskBlurRadius(mask->Width(), mask->Height(), feather), {});
  return mask;
}

// With pos (100, 50), size (-30, 20) and margin 3 the corners span 70 to 100 and 50 to 70, which
// gives (67, 47, 103, 73). The sums are made in 64 bits, so the range check sees the true values.
std::optional<TRect> PlaceShapeMask(TPoint pos, TSize size, int32_t margin) {
  const int64_t x1 = pos.X, y1 = pos.Y, x2 = x1 + size.cx, y2 = y1 + size.cy;
  const int64_t left = std::min(x1, x2) - margin, top = std::min(y1, y2) - margin;
  const int64_t right = std::max(x1, x2) + margin, bottom = std::max(y1, y2) + margin;
  constexpr int64_t Low = std::numeric_limits<int32_t>::min(), High = std::numeric_limits<int32_t>::max();
  if (left < Low || top < Low || right > High || bottom > High)
    return std::nullopt;
  return TRect{int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
}
