/*
 * Draws the transformation box, with its eight handles and four-sided frame, by inverting pixels
 * of the view's back buffer. Show passes a shape through the handle to the overlay, and Paint maps
 * its points to control pixels, works out the area it may touch and draws the handles before the
 * frame. The handle stops forwarding once the view has destroyed the overlay.
 */
#include "tools/view/Velmira.Tools.Transform.OverlayAdapter.h"

#include "engine/ZTK.UpdateBracket.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/view/Velmira.Tools.View.OverlayHandle.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

class TTransformOverlayHandle : public ITransformToolOverlayView, TToolOverlayHandle<TTransformToolOverlayView> {
public:
  TTransformOverlayHandle(TZTKCustomImage& view, std::function<void()> onDestroy)
      : TToolOverlayHandle(view, std::make_unique<TTransformToolOverlayView>()) {
    FOverlay->OnDestroy = [this, onDestroy = std::move(onDestroy)](TZTKCustomOverlay&) {
      // Cleared before the callback, so calls it makes on this handle, such as Show or Zoom, no
      // longer reach the overlay being destroyed.
      FOverlay = nullptr;
      // A copy: the callback may free this handle.
      const std::function<void()> notify = onDestroy;
      if (notify)
        notify();
    };
  }
  void Show(const TTransformBoxShape& shape) override {
    if (FOverlay)
      FOverlay->Show(shape);
  }
  float Zoom() override { return FOverlay ? FOverlay->ImageViewerScale() : 1.0f; }
};

// The inverting rule of the overlays, on a 0xAARRGGBB pixel.
uint32_t TransformInverted(uint32_t pixel) {
  // Alpha is kept; only the three colour bytes are inverted.
  uint32_t result = pixel & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t c = (pixel >> shift) & 0xFFu;
    // Plain inversion would turn 128 into 127, which can't be seen, so 128 becomes 255. For
    // example 0xFF208040 becomes 0xFFDFFFBF.
    result |= (c == 128 ? 255u : 255u - c) << shift;
  }
  return result;
}

// Handle offsets of the eight points, in their order.
constexpr std::array<TPoint, 8> TransformHandleOffsets{TPoint{0, 0}, {1, 0}, {1, 1}, {0, 1},
                                                       {0, 0}, {1, 0}, {0, 1}, {0, 0}};

}  // namespace

void TTransformToolOverlayView::Paint(TZTKCustomImage& image, const TRect& clipRect) {
  if (!Visible || !FShape.Visible || (!FShape.Handles && !FShape.Frame))
    return;
  TZTKBackBuffer* buffer = image.Buffer();
  if (!buffer || buffer->Empty())
    return;
  std::array<TPoint, 8> p;
  for (size_t i = 0; i < p.size(); ++i)
    p[i] = image.BitmapToControl(FShape.Points[i], TRectRounding::Inside);
  TRect frame{p[0].X, p[0].Y, p[0].X, p[0].Y};
  // Only the first four points, the corners, form the box. Minimum and maximum are needed because
  // a rotated or mirrored shape can put any corner at any side.
  for (size_t i = 1; i < 4; ++i)
    frame = {std::min(frame.Left, p[i].X), std::min(frame.Top, p[i].Y), std::max(frame.Right, p[i].X),
             std::max(frame.Bottom, p[i].Y)};
  // The frame's bounding box includes its last row and column.
  frame.Right = frame.Right == INT32_MAX ? frame.Right : frame.Right + 1;
  // Stops at INT32_MAX instead of overflowing, as for the right side above.
  frame.Bottom = frame.Bottom == INT32_MAX ? frame.Bottom : frame.Bottom + 1;
  // The frame grown by the handles, within the area being painted: a pixel outside that area
  // is not repainted, so inverting it would leave it inverted twice at the next paint.
  const int32_t grow = FShape.HandleSize + 1;
  const TRect clip =
      IntersectRect(InflatedRect(frame, grow), IntersectRect(clipRect, {0, 0, buffer->Width(), buffer->Height()}));
  if (clip.IsEmpty())
    return;
  TZTKBackBufferHelper helper(*buffer);
  const auto inside = [&](int32_t x, int32_t y) {
    return x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
  };
  // LineCallback walks the whole line, so pixels outside the clip are handed back unchanged.
  const TZTKPixelCallback invert = [&](int32_t x, int32_t y, void*) {
    const uint32_t pixel = helper.GetPixel(x, y);
    return inside(x, y) ? TransformInverted(pixel) : pixel;
  };
  {
    const TZTKUpdateBracket bracket(*buffer);
    if (FShape.Handles) {
      const int32_t h = FShape.HandleSize;
      for (size_t i = 0; i < p.size(); ++i) {
        const int64_t cx = int64_t(p[i].X) + TransformHandleOffsets[i].X;
        const int64_t cy = int64_t(p[i].Y) + TransformHandleOffsets[i].Y;
        // A handle spans 2 x h + 1 pixels: with h 3 and cx 50 it covers 46 to 52. The sums are in
        // 64 bits so points near the 32-bit limits can't overflow, and clipping brings the values
        // back into range before the casts.
        const int64_t x1 = std::max<int64_t>(cx - h - 1, clip.Left), x2 = std::min<int64_t>(cx + h - 1, clip.Right - 1);
        for (int64_t y = std::max<int64_t>(cy - h - 1, clip.Top); y <= std::min<int64_t>(cy + h - 1, clip.Bottom - 1);
             ++y)
          if (x1 <= x2)
            helper.HorzLine(int32_t(x1), int32_t(y), int32_t(x2), ToolOverlayColor, TZTKDrawMode::Invert);
      }
    }
    if (FShape.Frame) {
      // Just outside the transformed pixels: TL - (1, 1), TR - (0, 1), BR, BL - (1, 0).
      const std::array<TPoint, 4> corners{TPoint{p[0].X - 1, p[0].Y - 1}, TPoint{p[1].X, p[1].Y - 1}, p[2],
                                          TPoint{p[3].X - 1, p[3].Y}};
      for (size_t i = 0; i < corners.size(); ++i) {
        const TPoint& a = corners[i];
        // The modulo joins the last corner to the first and closes the frame.
        const TPoint& b = corners[(i + 1) % corners.size()];
        helper.LineCallback(a.X, a.Y, b.X, b.Y, invert, nullptr, false);
      }
    }
  }
  // Called after the inner scope has ended and closed the update bracket.
  buffer->Changed();
}

std::unique_ptr<ITransformToolOverlayView> NewTransformToolOverlayView(TZTKCustomImage& view,
                                                                       std::function<void()> onDestroy) {
  return std::make_unique<TTransformOverlayHandle>(view, std::move(onDestroy));
}

void InstallTransformToolOverlays() {
  TTransformToolOverlayViews::SetFactory(
      [](TDocumentData& document, std::function<void()> onDestroy) -> std::unique_ptr<ITransformToolOverlayView> {
        TZTKCustomImage* view = ToolViewOf(document);
        // A document without a view gets no handle, so the factory's caller has to expect null.
        return view ? NewTransformToolOverlayView(*view, std::move(onDestroy)) : nullptr;
      });
}
