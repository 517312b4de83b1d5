/*
 * Works out which part of the navigator's picture the canvas shows and outlines it in the viewer's
 * buffer. The two capture functions copy plain values from the controls, CalcViewBoxArea combines
 * them without touching either control, and the overlay stores the resulting area until Paint
 * draws it.
 */
#include "ui/palettes/NavigatorFrameUnit.ViewBoxOverlay.h"

#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <algorithm>
#include <cmath>

namespace {

// Truncates towards zero, so -1.5 becomes -1; values beyond the int32_t range are held at its
// limits.
int32_t TruncatedCoordinate(double value) { return ZTKRounding::Saturate<int32_t>(std::trunc(value)); }

TRect ScaledViewBox(const TRect& r, float factor) {
  return {TruncatedCoordinate(r.Left * double(factor)), TruncatedCoordinate(r.Top * double(factor)),
          TruncatedCoordinate(r.Right * double(factor)), TruncatedCoordinate(r.Bottom * double(factor))};
}

TRect MovedViewBox(const TRect& r, int32_t dx, int32_t dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

} // namespace

TViewBoxSource CaptureViewBoxSource(const TZTKCustomImage* canvas) {
  TViewBoxSource source;
  if (!canvas || !canvas->Document())
    return source;
  source.HasDocument = true;
  source.Viewport = canvas->GetViewportRect();
  source.OffsetHorz = canvas->OffsetHorz();
  source.OffsetVert = canvas->OffsetVert();
  source.Scale = canvas->Scale();
  source.DocumentWidth = canvas->Document()->Width();
  return source;
}

TViewBoxTarget CaptureViewBoxTarget(const TZTKCustomImage* navigator) {
  TViewBoxTarget target;
  if (!navigator || !navigator->Document())
    return target;
  target.HasDocument = true;
  target.DocumentWidth = navigator->Document()->Width();
  target.OffsetHorz = navigator->OffsetHorz();
  target.OffsetVert = navigator->OffsetVert();
  return target;
}

TRect CalcViewBoxArea(const TViewBoxSource& source, const TViewBoxTarget& target) {
  if (!source.HasDocument || !target.HasDocument || !(source.Scale > 0.0f) || source.DocumentWidth <= 0)
    return {};
  // Viewport (0, 0, 800, 600) with offsets -200 and -100 moves to (200, 100, 1000, 700). Scale 0.5
  // makes it (400, 200, 2000, 1400) in document pixels. A preview 500 wide of a document 4000 wide
  // reduces that by 0.125 to (50, 25, 250, 175), and navigator offsets 10 and 20 give (60, 45,
  // 260, 195).
  TRect r = MovedViewBox(source.Viewport, RoundToInt32(-source.OffsetHorz), RoundToInt32(-source.OffsetVert));
  r = ScaledViewBox(r, 1.0f / source.Scale);
  r = ScaledViewBox(r, std::min(1.0f, float(target.DocumentWidth) / float(source.DocumentWidth)));
  return MovedViewBox(r, RoundToInt32(target.OffsetHorz), RoundToInt32(target.OffsetVert));
}

void PaintViewBox(TZTKBackBuffer& buffer, const TRect& area, TViewBoxOverlayLineWidth width, uint32_t color) {
  if (area.IsEmpty())
    return;
  // Right and bottom are drawn themselves, so they stop at the last column and row.
  const TRect r{std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, buffer.Width() - 1),
                std::min(area.Bottom, buffer.Height() - 1)};
  // Wholly outside the buffer: nothing, rather than a stray pixel at a corner.
  if (r.Right < r.Left || r.Bottom < r.Top)
    return;
  TZTKBackBufferHelper helper(buffer);
  helper.Rectangle(r.Left, r.Top, r.Right, r.Bottom, color, TZTKDrawMode::Copy, false);
  // The inner outline needs a difference of two: sides 10 and 12 leave 11 to 11, anything closer
  // would cross over.
  if (width == TViewBoxOverlayLineWidth::Thick && r.Right - r.Left >= 2 && r.Bottom - r.Top >= 2)
    helper.Rectangle(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1, color, TZTKDrawMode::Copy, false);
}

bool TViewBoxOverlay::Update(const TRect& area) {
  if (area == FArea)
    return false;
  FArea = area;
  return true;
}

void TViewBoxOverlay::Paint(TZTKCustomImage& image, const TRect&) {
  if (!Visible || FArea.IsEmpty() || !image.Buffer())
    return;
  // Packed as 0xAARRGGBB; the default line colour gives 0xFFFF0000, opaque red.
  const uint32_t color = uint32_t(LineColor.A) << 24 | uint32_t(LineColor.R) << 16 | uint32_t(LineColor.G) << 8 |
                         LineColor.B;
  PaintViewBox(*image.Buffer(), FArea, LineWidth, color);
}
