/*
 * Draws the crop frame with its handles and, on request, a shield over the bands outside it, and
 * gives tools a handle to drive this. Show only stores what to draw. Paint maps the stored
 * rectangle through the image's current transform in each pass, so the frame follows the view, and
 * Mapping offers that same transform to the tool.
 */
#include "tools/view/Velmira.Tools.Crop.EditOverlayAdapter.h"

#include "engine/ZTK.UpdateBracket.h"
#include "tools/crop/Velmira.Tools.Crop.EditOverlay.h"
#include "tools/view/Velmira.Tools.View.OverlayHandle.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

class TEditOverlayHandle : public TToolEditOverlayHandle<ICropToolEditOverlayView, TCropToolEditOverlayView> {
public:
  using TToolEditOverlayHandle::TToolEditOverlayHandle;
  TZTKCoordXForm Mapping() override { return FOverlay ? FOverlay->Mapping() : TZTKCoordXForm{}; }
  void Show(const TRect& location, int32_t handleSize, bool shield) override {
    if (FOverlay)
      FOverlay->Show(location, handleSize, shield);
  }
};

}  // namespace

// Asks for no repaint, so the caller has to request one for the change to show.
void TCropToolEditOverlayView::Show(const TRect& location, int32_t handleSize, bool shield) {
  FLocation = location;
  FHandleSize = handleSize;
  FShield = shield;
}

TZTKCoordXForm TCropToolEditOverlayView::Mapping() const {
  TZTKCustomImage* viewer = ImageViewer();
  if (!viewer)
    return {};
  // Brings the cached transform up to date before it is read.
  viewer->UpdateCache();
  return viewer->CachedXForm();
}

void TCropToolEditOverlayView::Paint(TZTKCustomImage& image, const TRect& clipRect) {
  if (!Visible)
    return;
  TZTKBackBuffer* buffer = image.Buffer();
  if (!buffer || buffer->Empty())
    return;
  // Limited to the buffer as well, since the helpers below clamp their pixels to this box alone.
  const TRect clip = IntersectRect(clipRect, {0, 0, buffer->Width(), buffer->Height()});
  if (clip.IsEmpty())
    return;
  image.UpdateCache();
  const TRect screen = CropScreenLocation(FLocation, image.CachedXForm());
  TZTKBackBufferHelper helper(*buffer);
  // Pixels x1 .. x2 of row y, inclusive, that lie in the clip.
  const auto row = [&](int64_t x1, int64_t y, int64_t x2) {
    if (y < clip.Top || y >= clip.Bottom)
      return;
    // Clamped in 64 bits and narrowed only afterwards, so a frame reaching far outside the view
    // cannot overflow. With a clip of 0 to 100, pixels -5 to 120 become 0 to 99.
    x1 = std::max<int64_t>(x1, clip.Left);
    x2 = std::min<int64_t>(x2, int64_t(clip.Right) - 1);
    if (x1 <= x2)
      helper.HorzLine(int32_t(x1), int32_t(y), int32_t(x2), ToolOverlayColor, TZTKDrawMode::Invert);
  };
  // Rows y1 .. y2 of column x, inclusive, that lie in the clip.
  const auto column = [&](int64_t x, int64_t y1, int64_t y2) {
    if (x < clip.Left || x >= clip.Right)
      return;
    y1 = std::max<int64_t>(y1, clip.Top);
    y2 = std::min<int64_t>(y2, int64_t(clip.Bottom) - 1);
    if (y1 <= y2)
      helper.VertLine(int32_t(x), int32_t(y1), int32_t(y2), ToolOverlayColor, TZTKDrawMode::Invert);
  };
  {
    const TZTKUpdateBracket bracket(*buffer);
    // The shield goes first; filled later, it would cover the inverted handles and frame.
    if (FShield) {
      for (const TRect& band : CropShieldBands(image.CachedBitRect(), screen)) {
        const TRect r = IntersectRect(band, clip);
        if (!r.IsEmpty())
          helper.FillRect(r.Left, r.Top, r.Right, r.Bottom, CropShieldColor);
      }
    }
    // An empty rectangle has neither handles nor frame, but the shield above is still drawn.
    if (!FLocation.IsEmpty()) {
      for (const TPoint& c : CropHandleCentres(screen))
        for (int64_t y = int64_t(c.Y) - FHandleSize; y <= int64_t(c.Y) + FHandleSize; ++y)
          row(int64_t(c.X) - FHandleSize, y, int64_t(c.X) + FHandleSize);
      // Four lines, each without its end point.
      const int64_t l = screen.Left, t = screen.Top, r = int64_t(screen.Right) - 1, b = int64_t(screen.Bottom) - 1;
      // Each corner belongs to exactly one line, as a second inversion would make it vanish. For
      // corners 10 and 20 the top row covers 10 to 19 and the right column starts at its missing
      // pixel.
      row(l, t, r - 1);
      column(r, t, b - 1);
      row(l + 1, b, r);
      column(l, t + 1, b);
    }
  }
  buffer->Changed();
}

std::unique_ptr<ICropToolEditOverlayView> NewCropToolEditOverlayView(TZTKCustomImage& view,
                                                                     std::function<void()> onDestroy) {
  return std::make_unique<TEditOverlayHandle>(view, std::move(onDestroy));
}

void InstallCropToolEditOverlays() {
  TCropToolEditOverlayViews::SetFactory(
      [](TDocumentData& document, std::function<void()> onDestroy) -> std::unique_ptr<ICropToolEditOverlayView> {
        TZTKCustomImage* view = ToolViewOf(document);
        // Without a view the result is null and onDestroy is dropped without being called.
        return view ? NewCropToolEditOverlayView(*view, std::move(onDestroy)) : nullptr;
      });
}
