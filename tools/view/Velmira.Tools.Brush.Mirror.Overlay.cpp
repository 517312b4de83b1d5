/*
 * Holds the axes' centre in document pixels and converts it to view pixels in each Paint, so
 * zooming and scrolling need no change to the stored state. The other methods change that state or
 * ask the viewer to repaint strips given in image coordinates. Initialize asks for no repaint;
 * that takes a separate call.
 */
#include "tools/view/Velmira.Tools.Brush.Mirror.Overlay.h"

#include "engine/ZTK.LineClipping.h"
#include "engine/ZTK.UpdateBracket.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <algorithm>
#include <cmath>

namespace {

bool HasVertical(TBrushToolMirrorMode mode) {
  return mode == TBrushToolMirrorMode::Vertical || mode == TBrushToolMirrorMode::DualAxis;
}

bool HasHorizontal(TBrushToolMirrorMode mode) {
  return mode == TBrushToolMirrorMode::Horizontal || mode == TBrushToolMirrorMode::DualAxis;
}

}  // namespace

void TBrushToolMirrorOverlay::Initialize(TBrushToolMirrorMode mode, TPoint center, TColorRGBA8 color) {
  FMode = mode;
  FCenter = center;
  FColor = color;
}

void TBrushToolMirrorOverlay::RepaintStrip(const TRect& area) {
  if (TZTKCustomImage* viewer = ImageViewer())
    viewer->Repaint(area, TZTKImageCoordinates::Image);
}

void TBrushToolMirrorOverlay::SetCenter(TPoint value) {
  if (value == FCenter)
    return;
  const TPoint old = FCenter;
  // Stored before the repaint is requested, so painting uses the new centre. One strip covers both
  // positions: moving X from 100 to 130 repaints 99 to 131, which erases the old line and shows
  // the new.
  FCenter = value;
  if (HasVertical(FMode))
    RepaintStrip({std::min(old.X, value.X) - 1, -1, std::max(old.X, value.X) + 1, FarEnd});
  if (HasHorizontal(FMode))
    RepaintStrip({-1, std::min(old.Y, value.Y) - 1, FarEnd, std::max(old.Y, value.Y) + 1});
}

void TBrushToolMirrorOverlay::Clear() {
  if (FMode == TBrushToolMirrorMode::Off)
    return;
  // Set before Repaint so that Paint leaves the lines out.
  FMode = TBrushToolMirrorMode::Off;
  Repaint();
}

void TBrushToolMirrorOverlay::Repaint() {
  // Both strips are repainted whatever the mode, since after Clear it no longer tells which axes
  // were showing.
  RepaintStrip({-1, FCenter.Y - 1, FarEnd, FCenter.Y + 1});
  RepaintStrip({FCenter.X - 1, -1, FCenter.X + 1, FarEnd});
}

void TBrushToolMirrorOverlay::Paint(TZTKCustomImage& image, const TRect& clipRect) {
  if (!Visible || FMode == TBrushToolMirrorMode::Off)
    return;
  TZTKBackBuffer* buffer = image.Buffer();
  if (!buffer || buffer->Empty() || clipRect.IsEmpty())
    return;
  image.UpdateCache();
  const TRect r = image.GetBitmapRect();
  // Scale first, then offset: X 100 at scale 2 with an offset of -30 lands on 170.
  const double scale = image.Scale();
  const TPoint c{int32_t(std::trunc(FCenter.X * scale + image.OffsetHorz())),
                 int32_t(std::trunc(FCenter.Y * scale + image.OffsetVert()))};
  const uint32_t color = uint32_t(FColor.A) << 24 | uint32_t(FColor.R) << 16 | uint32_t(FColor.G) << 8 | FColor.B;
  TZTKBackBufferHelper helper(*buffer);
  // Both ends are drawn: clipping moves an end onto the last pixel of the painted area, which
  // a line without its end would leave out, a gap in the axis after every partial repaint.
  const auto line = [&](TPoint a, TPoint b) {
    // The ends are turned before clipping, because the clip applies to the pixels finally drawn.
    // Its right and bottom are exclusive, hence the 1 taken off for the inclusive line ends.
    a = Rotate(a);
    b = Rotate(b);
    if (ClipLine(a.X, a.Y, b.X, b.Y, clipRect.Left, clipRect.Top, clipRect.Right - 1, clipRect.Bottom - 1))
      helper.Line(a.X, a.Y, b.X, b.Y, color, TZTKDrawMode::Copy, true);
  };
  {
    const TZTKUpdateBracket bracket(*buffer);
    if (HasVertical(FMode))
      line({c.X, r.Top}, {c.X, r.Bottom - 1});
    if (HasHorizontal(FMode))
      line({r.Left, c.Y}, {r.Right - 1, c.Y});
  }
  buffer->Changed();
}
