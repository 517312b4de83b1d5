#include "tools/lasso/Velmira.Tools.Lasso.Create.Mask.h"

#include "core/bitmap/Core.Bitmap.Blur.h"
#include "document/vector/Core.Vector.ShapeRenderer.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.ShapeMask.h"

namespace {

// The points moved so that the bounds' top left lands at (margin, margin), in 64 bits: bounds
// near the ends of the 32-bit range are small but far out.
std::vector<TPoint> OffsetPoints(const std::vector<TPoint>& points, const TRect& bounds, int32_t margin) {
  std::vector<TPoint> moved;
  moved.reserve(points.size());
  for (const TPoint& p : points)
    moved.push_back({Saturated(int64_t(p.X) - bounds.Left + margin), Saturated(int64_t(p.Y) - bounds.Top + margin)});
  return moved;
}

void RenderLassoPolygon(TZTKBitmap& mask, const std::vector<TPoint>& points, bool antiAlias) {
  TVectorShapeRenderer renderer(TVectorShapeRendererMode::FillOnly);
  // A cleared copy starts at 0, which in the grey formats is black, unselected: no clear pass
  // over the whole mask is needed.
  renderer.Attach(mask, mask.BoundsRect(), true);
  renderer.SetFillColor(TColorRGBA8{255, 255, 255, 255});
  renderer.SetLineColor(TColorRGBA8{255, 255, 255, 255});
  renderer.SetAntiAlias(antiAlias);
  renderer.Polygon(points);
  renderer.Detach();
}

}  // namespace

std::unique_ptr<TZTKBitmap> CreateLassoMask(const std::vector<TPoint>& points, const TRect& bounds,
                                            TZTKColorFormat format, uint8_t feather, bool antiAlias) {
  const int32_t margin = ShapeMaskMargin(feather);
  auto mask = std::make_unique<TZTKBitmap>();
  mask->SetSize(bounds.Width() + 2 * margin, bounds.Height() + 2 * margin, format);
  if (mask->Empty())
    return mask;
  RenderLassoPolygon(*mask, OffsetPoints(points, bounds, margin), antiAlias);
  if (feather > 0)
    TBitmapBlur::Blur(*mask, ShapeMaskBlurRadius(mask->Width(), mask->Height(), feather), {});
  return mask;
}

TRect GetLassoMaskLocation(const TRect& bounds, const TZTKBitmap& mask) {
  if (mask.Width() == bounds.Width() && mask.Height() == bounds.Height())
    return bounds;
  const int64_t left = int64_t(bounds.Left) - (mask.Width() - bounds.Width()) / 2;
  const int64_t top = int64_t(bounds.Top) - (mask.Height() - bounds.Height()) / 2;
  return {Saturated(left), Saturated(top), Saturated(left + mask.Width()), Saturated(top + mask.Height())};
}
