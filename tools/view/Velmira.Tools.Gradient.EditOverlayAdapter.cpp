/*
 * Draws a gradient's line and end handles over the canvas view and converts points between
 * document and view. A tool talks to a handle object, which forwards to the overlay while that
 * exists; Show stores the line in document coordinates, and Paint maps it to the view afresh, so a
 * zoom or turn needs no new Show. The factory ties a document to its view and must be installed
 * before tools can get overlays through it.
 */
#include "tools/view/Velmira.Tools.Gradient.EditOverlayAdapter.h"

#include "engine/ZTK.UpdateBracket.h"
#include "tools/view/Velmira.Tools.View.OverlayHandle.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// Each call checks FOverlay first: without an overlay, points come back unchanged and Show does
// nothing.
class TGradientOverlayHandle : public TToolEditOverlayHandle<IGradientToolOverlayView, TGradientToolEditOverlayView> {
public:
  using TToolEditOverlayHandle::TToolEditOverlayHandle;
  TPoint DocumentToView(TPoint point) override { return FOverlay ? FOverlay->DocumentToView(point) : point; }
  TPoint ViewToDocument(TPoint point) override { return FOverlay ? FOverlay->ViewToDocument(point) : point; }
  void Show(const TRect& line, int32_t handleSize) override {
    if (FOverlay)
      FOverlay->Show(line, handleSize);
  }
};

}  // namespace

// Only stores the values; nothing here asks for a repaint. A handleSize of 0 leaves just the line.
void TGradientToolEditOverlayView::Show(const TRect& line, int32_t handleSize) {
  FLine = line;
  FHandleSize = handleSize;
}

TPoint TGradientToolEditOverlayView::DocumentToView(TPoint point) const {
  TZTKCustomImage* viewer = ImageViewer();
  return viewer ? viewer->BitmapToControl(point, TRectRounding::Inside) : point;
}

TPoint TGradientToolEditOverlayView::ViewToDocument(TPoint point) const {
  TZTKCustomImage* viewer = ImageViewer();
  return viewer ? viewer->ControlToBitmap(point, TRectRounding::Inside) : point;
}

void TGradientToolEditOverlayView::Paint(TZTKCustomImage& image, const TRect& clipRect) {
  if (!Visible)
    return;
  TZTKBackBuffer* buffer = image.Buffer();
  if (!buffer || buffer->Empty())
    return;
  // The clip is cut to the buffer as well, because the tests below are all that limits the pixels
  // written here.
  const TRect clip = IntersectRect(clipRect, {0, 0, buffer->Width(), buffer->Height()});
  if (clip.IsEmpty())
    return;
  const TPoint a = image.BitmapToControl({FLine.Left, FLine.Top}, TRectRounding::Inside);
  const TPoint b = image.BitmapToControl({FLine.Right, FLine.Bottom}, TRectRounding::Inside);
  // Start and stop on the same view pixel draw nothing, not even the handles.
  if (a == b)
    return;
  TZTKBackBufferHelper helper(*buffer);
  const auto inside = [&](int64_t x, int64_t y) {
    return x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
  };
  {
    const TZTKUpdateBracket bracket(*buffer);
    if (FHandleSize > 0) {
      // A handle reaches FHandleSize pixels to every side of its end, so size 3 gives a 7 by 7
      // square.
      for (const TPoint c : {a, b})
        for (int64_t y = int64_t(c.Y) - FHandleSize; y <= int64_t(c.Y) + FHandleSize; ++y) {
          if (y < clip.Top || y >= clip.Bottom)
            continue;
          // HorzLine includes both ends, hence the 1 taken from the exclusive clip.Right. With
          // centre 10, size 3 and clip.Left 8 the row runs from 8 to 13.
          const int64_t x1 = std::max<int64_t>(int64_t(c.X) - FHandleSize, clip.Left);
          const int64_t x2 = std::min<int64_t>(int64_t(c.X) + FHandleSize, int64_t(clip.Right) - 1);
          if (x1 <= x2)
            helper.HorzLine(int32_t(x1), int32_t(y), int32_t(x2), ToolOverlayColor, TZTKDrawMode::Invert);
        }
    }
    // Bresenham from a towards b, without the end pixel, each pixel only within the clip.
    int64_t x = a.X, y = a.Y;
    // The differences are taken in 64 bits, as ends far outside the view could overflow 32. From
    // (0,0) to (3,1), dx is 3, dy -1 and err starts at 2; the pixels are (0,0), (1,0) and (2,1).
    const int64_t dx = std::llabs(int64_t(b.X) - a.X), dy = -std::llabs(int64_t(b.Y) - a.Y);
    const int64_t sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
    int64_t err = dx + dy;
    while (x != b.X || y != b.Y) {
      // Pixels outside the clip are skipped but still stepped through, so that err stays right
      // where the line enters the clip.
      if (inside(x, y))
        helper.HorzLine(int32_t(x), int32_t(y), int32_t(x), ToolOverlayColor, TZTKDrawMode::Invert);
      const int64_t e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
  }
  buffer->Changed();
}

std::unique_ptr<IGradientToolOverlayView> NewGradientToolEditOverlayView(TZTKCustomImage& view,
                                                                         std::function<void()> onDestroy) {
  return std::make_unique<TGradientOverlayHandle>(view, std::move(onDestroy));
}

void InstallGradientToolEditOverlays() {
  TGradientToolOverlayViews::SetFactory(
      [](TDocumentData& document, std::function<void()> onDestroy) -> std::unique_ptr<IGradientToolOverlayView> {
        // A document without a view gets a null overlay.
        TZTKCustomImage* view = ToolViewOf(document);
        return view ? NewGradientToolEditOverlayView(*view, std::move(onDestroy)) : nullptr;
      });
}
