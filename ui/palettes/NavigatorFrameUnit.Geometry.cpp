/*
 * Fits a document into the viewer, turns a drag over the preview into canvas scroll, and keeps
 * stepped angles in range. The callers share one fit and check for zero sides first, because the
 * fit divides by them.
 */
#include "ui/palettes/NavigatorFrameUnit.Geometry.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// The fit of (width, height) into the viewer: by the width when the shape is wider than the
// viewer's, else by the height.
float NavigatorFit(TSize viewer, TSize shape) {
  // A 400 x 100 shape in a 200 x 100 viewer has aspect 4 against 2, so the width decides: 200 / 4
  // / 100 = 0.5.
  const float aspect = float(shape.cx) / float(shape.cy);
  if (aspect > float(viewer.cx) / float(viewer.cy))
    return float(viewer.cx) / aspect / float(shape.cy);
  return float(viewer.cy) / float(shape.cy);
}

bool NavigatorHasArea(TSize size) { return size.cx > 0 && size.cy > 0; }

} // namespace

float NavigatorPreviewScale(TSize viewer, TSize document) {
  if (!NavigatorHasArea(viewer) || !NavigatorHasArea(document))
    return 0.0f;
  return std::min(1.0f, NavigatorFit(viewer, document));
}

TSize NavigatorPreviewSize(TSize viewer, TSize document) {
  const float scale = NavigatorPreviewScale(viewer, document);
  const float width = float(document.cx) * scale, height = float(document.cy) * scale;
  return {int32_t(std::floor(width)), int32_t(std::floor(height))};
}

std::optional<float> NavigatorStretchScale(TSize viewer, TSize preview) {
  if (!NavigatorHasArea(viewer) || !NavigatorHasArea(preview))
    return std::nullopt;
  return NavigatorFit(viewer, preview);
}

std::optional<TPoint> NavigatorDragScroll(TPoint delta, float previewScale, float viewScale) {
  if (!(previewScale > 0.0f))
    return std::nullopt;
  // With previewScale 0.25 and viewScale 0.5 the factor is 2, so 10 pixels scroll 20.
  const float factor = 1.0f / previewScale * viewScale;
  return TPoint{RoundToInt32(float(delta.X) * factor), RoundToInt32(float(delta.Y) * factor)};
}

int32_t NavigatorRotateBy(double angle, int32_t delta) {
  // The remainder keeps its sign: -10 becomes 350.
  const int32_t r = RoundToInt32(angle + delta) % 360;
  return r < 0 ? r + 360 : r;
}
