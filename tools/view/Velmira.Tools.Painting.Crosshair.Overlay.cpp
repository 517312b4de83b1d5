/*
 * Shows a point as an inverted cross and circle on a view, and erases it again by repainting. Draw
 * and Clear change the position and size, then UpdateView repaints the new circle together with
 * the area painted before. Paint records what it covered in FLastUpdateRect, which is how the next
 * update knows what to erase.
 */
#include "tools/view/Velmira.Tools.Painting.Crosshair.Overlay.h"

#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <algorithm>

namespace {

// How far the cross reaches from its centre.
constexpr int32_t CrossReach = 5;

}  // namespace

void TPaintingToolCrosshairOverlay::Draw(TPoint p, int32_t size, bool doRepaint) {
  FPosition = p;
  // A size of 6 becomes 14, so a tiny brush still gets a visible circle.
  FSize = std::max(MinSize, size);
  if (doRepaint)
    UpdateView();
}

void TPaintingToolCrosshairOverlay::Clear(bool doRepaint) {
  // Read before the position is reset, so that clearing a hidden crosshair causes no repaint.
  const bool shown = FPosition != NotShown;
  FPosition = NotShown;
  FSize = 0;
  if (shown && doRepaint)
    UpdateView();
}

TPoint TPaintingToolCrosshairOverlay::ConvertPos(TPoint p) const {
  TZTKCustomImage* viewer = ImageViewer();
  return viewer ? viewer->BitmapToControl(p, TRectRounding::Inside) : p;
}

TRect TPaintingToolCrosshairOverlay::CircleBox() const {
  if (FPosition == NotShown || FSize == 0)
    return {};
  // The size is in document pixels and the position in viewport pixels, so only the radius is
  // scaled: size 20 at scale 0.5 gives 5.
  const int32_t c = RoundToInt32(FSize * double(ImageViewerScale()) / 2);
  return {FPosition.X - c, FPosition.Y - c, FPosition.X + c, FPosition.Y + c};
}

void TPaintingToolCrosshairOverlay::UpdateView() {
  // Empty after Clear; the area painted last is then all that gets repainted.
  TRect area = CircleBox();
  if (!FLastUpdateRect.IsEmpty())
    Unite(area, FLastUpdateRect);
  // Reset before the repaint, so that whatever Paint records during it is kept.
  FLastUpdateRect = {};
  if (TZTKCustomImage* viewer = ImageViewer(); viewer && !area.IsEmpty())
    viewer->RepaintOverlays(area);
}

void TPaintingToolCrosshairOverlay::Paint(TZTKCustomImage& image, const TRect&) {
  if (!Visible || FPosition == NotShown || FSize <= 0)
    return;
  TZTKBackBuffer* buffer = image.Buffer();
  if (!buffer || buffer->Empty())
    return;
  const TRect box = CircleBox();
  const auto [x, y] = FPosition;
  TZTKBackBufferHelper helper(*buffer);
  {
    const TZTKUpdateBracket bracket(*buffer);
    helper.Line(x - CrossReach, y, x + CrossReach + 1, y, ToolOverlayColor, TZTKDrawMode::Invert, false);
    helper.Line(x, y - CrossReach, x, y + CrossReach + 1, ToolOverlayColor, TZTKDrawMode::Invert, false);
    helper.Ellipse(box.Left, box.Top, box.Right, box.Bottom, ToolOverlayColor, TZTKDrawMode::Invert, false);
  }
  buffer->Changed();
  // The cross reaches past a circle shrunk by a far zoom-out; its pixels must be erased too.
  TRect painted = box;
  Unite(painted, {x - CrossReach, y - CrossReach, x + CrossReach + 1, y + CrossReach + 1});
  // United rather than assigned, because several paints can happen between two updates.
  Unite(FLastUpdateRect, Inflated(painted, 2));
}
