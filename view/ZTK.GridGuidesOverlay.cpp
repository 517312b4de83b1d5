/*
 * Turns a document's grid, perspective and guide settings into line segments in the view's back
 * buffer. Paint passes the view and the document's data to PaintGridGuides, which builds one
 * painter per call and runs the enabled parts in a fixed order, so later parts draw over earlier
 * ones. Positions are mapped from document to control coordinates, turned if the view is turned,
 * and end in Draw, the one place that writes pixels.
 */
#include "view/ZTK.GridGuidesOverlay.h"

#include "engine/ZTK.Document.h"
#include "engine/ZTK.Grid.h"
#include "engine/ZTK.Guides.h"
#include "engine/base/ZTK.Rounding.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"
#include "view/ZTK.PerspectiveGrid.h"

namespace {

// Guides and the horizon run this far beyond the buffer, so that a turned line still crosses it.
constexpr int32_t Beyond = 99999;
// The height of the tick above the vanishing point.
constexpr int32_t TickHeight = 6;

// Packs an opaque colour with red in bits 16 to 23 and blue in the lowest byte: R 0x12, G 0x34, B
// 0x56 gives 0xFF123456.
uint32_t BufferColor(TColorRGB8 color) {
  return 0xFF000000u | uint32_t(color.R) << 16 | uint32_t(color.G) << 8 | color.B;
}

struct TSegment {
  TPoint P1, P2;
};

// Draws the segments of one paint. Each is clipped and turned in the order its kind asks:
// lines computed against the image are clipped before they are turned, lines that cross the
// whole view are turned before they are clipped. A segment goes without its end pixel; one
// whose end was cut away runs up to the last visible pixel, so that lines meant to cross the
// view reach its edges.
class TGridGuidesPainter {
public:
  // Dereferences view.Buffer, so the caller must have ruled out null. The clip is cut to the
  // buffer's bounds because LineUnclipped relies on FVisible to stay inside the pixels.
  TGridGuidesPainter(const TZTKOverlayView& view, const TRect& clipRect, int32_t width, int32_t height)
      : FView(view),
        FHelper(*view.Buffer),
        FVisible(IntersectRect(clipRect, view.Buffer->BoundsRect())),
        FWidth(width),
        FHeight(height) {}

  void PaintGrid(const TZTKGrid& grid);
  void PaintPerspective(const TZTKGrid& grid);
  void PaintGuides(const TZTKGrid& grid, const TZTKGuidesCollection& guides);

private:
  void PaintFan(const TZTKPerspectiveFan& fan, bool vertical, int32_t spacing, uint32_t color, const TRect& bounds);
  void PaintEyeLevel(const TZTKGrid& grid, TPoint p1, TPoint p2);

  // A segment wholly outside FVisible draws nothing. endCut comes in from ClipTurnDraw, whose own
  // clip may already have cut the end, and decides whether the last pixel is drawn.
  void Draw(TSegment s, uint32_t color, bool endCut) {
    if (ClipSegment(s.P1, s.P2, FVisible, endCut)) {
      FHelper.LineUnclipped(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, color, TZTKDrawMode::Copy, endCut);
    }
  }
  TSegment Turned(TSegment s) const { return {FView.Turned(s.P1), FView.Turned(s.P2)}; }
  void TurnClipDraw(const TSegment& s, uint32_t color) { Draw(Turned(s), color, false); }
  // Clips twice: here against bounds in unturned coordinates, then in Draw against the visible
  // area after the turn.
  void ClipTurnDraw(TSegment s, const TRect& bounds, uint32_t color) {
    bool endCut = false;
    if (ClipSegment(s.P1, s.P2, bounds, endCut)) {
      Draw(Turned(s), color, endCut);
    }
  }

  // Held by reference, so the view must outlive the painter.
  const TZTKOverlayView& FView;
  TZTKBackBufferHelper FHelper;
  const TRect FVisible;
  const int32_t FWidth, FHeight;
};

// ====================================================================================
// Grid
// ====================================================================================

void TGridGuidesPainter::PaintGrid(const TZTKGrid& grid) {
  const int32_t size = grid.GridSize();
  // A step of 0 would keep the loops below from ever advancing.
  if (size < 1) {
    return;
  }
  const uint32_t color = BufferColor(grid.GridColor());
  const TRect r = FView.BitmapRect;
  // Once turned, a line's position no longer tells whether it is visible, so this branch has no
  // early stop and leaves each line to the clip.
  if (FView.Turn) {
    // The 64-bit counter cannot overflow when a large step is added. Height 100 with size 32 gives
    // lines at 0, 32, 64 and 96; the far edge itself gets none.
    for (int64_t pos = 0; pos < FHeight; pos += size) {
      const int32_t y = FView.ControlY(double(pos));
      TurnClipDraw({{r.Left, y}, {r.Right, y}}, color);
    }
    for (int64_t pos = 0; pos < FWidth; pos += size) {
      const int32_t x = FView.ControlX(double(pos));
      TurnClipDraw({{x, r.Top}, {x, r.Bottom}}, color);
    }
    return;
  }
  // Unturned lines stay parallel to the axes, so their ends can be taken straight from the visible
  // part of the image.
  const TRect v = IntersectRect(r, FVisible);
  if (v.IsEmpty()) {
    return;
  }
  // The lines grow with the position, so the loops stop at the first one past the clip.
  for (int64_t pos = 0; pos < FHeight; pos += size) {
    const int32_t y = FView.ControlY(double(pos));
    // With v from 100 to 200 and lines landing at 0, 64, 128, 192 and 256, the first two are
    // skipped, the next two drawn, and the last ends the loop.
    if (y >= v.Bottom) break;
    if (y >= v.Top) Draw({{v.Left, y}, {v.Right, y}}, color, false);
  }
  for (int64_t pos = 0; pos < FWidth; pos += size) {
    const int32_t x = FView.ControlX(double(pos));
    if (x >= v.Right) break;
    if (x >= v.Left) Draw({{x, v.Top}, {x, v.Bottom}}, color, false);
  }
}

// ====================================================================================
// Perspective grid
// ====================================================================================

void TGridGuidesPainter::PaintPerspective(const TZTKGrid& grid) {
  const TZTKGridElements elements = grid.Elements();
  const bool eyeLevel = elements.Contains(TZTKGridElement::EPerspective);
  // The fans and the eye level share these limited points, so the fan lines and the horizon agree
  // on where they meet.
  const TPoint p1 = ClampPerspectivePoint(grid.PerspectivePoint1(), FWidth, FHeight);
  const TPoint p2 = ClampPerspectivePoint(grid.PerspectivePoint2(), FWidth, FHeight);
  const TZTKBackBuffer& buffer = *FView.Buffer;
  // With the eye level shown, the fans may run past the image across the whole view; without it
  // they end at the image's edges.
  const TRect bounds = eyeLevel ? TRect{-Beyond, -Beyond, buffer.Width() + Beyond, buffer.Height() + Beyond}
                                : FView.BitmapRect;
  const int32_t spacing = grid.PerspectiveSpacing();
  if (elements.Contains(TZTKGridElement::HPerspective)) {
    PaintFan(HorizontalFan(p1, p2, FWidth), false, spacing, BufferColor(grid.PerspectiveHColor()), bounds);
  }
  if (elements.Contains(TZTKGridElement::VPerspective)) {
    PaintFan(VerticalFan(p1, p2, FWidth), true, spacing, BufferColor(grid.PerspectiveVColor()), bounds);
  }
  if (eyeLevel) {
    PaintEyeLevel(grid, p1, p2);
  }
}

// The fan functions emit segments in document coordinates; the sink maps both ends to the control
// and clips them to bounds before the turn.
void TGridGuidesPainter::PaintFan(const TZTKPerspectiveFan& fan, bool vertical, int32_t spacing, uint32_t color,
                                  const TRect& bounds) {
  const TZTKDocumentSegmentSink sink = [&](double x1, double y1, double x2, double y2) {
    const TSegment s{{FView.ControlX(x1), FView.ControlY(y1)}, {FView.ControlX(x2), FView.ControlY(y2)}};
    ClipTurnDraw(s, bounds, color);
  };
  if (vertical) {
    VerticalFanLines(fan, spacing, sink);
  } else {
    HorizontalFanLines(fan, spacing, sink);
  }
}

// The eye level places its lines from the image's rectangle rather than from the offsets.
void TGridGuidesPainter::PaintEyeLevel(const TZTKGrid& grid, TPoint p1, TPoint p2) {
  const uint32_t color = BufferColor(grid.GuidesColor());
  const TRect rb = FView.BitmapRect;
  const int32_t bufferWidth = FView.Buffer->Width();
  // With origin 10 and scale 1.5, document position 20 lands at 10 + 30 = 40.
  auto scaled = [&](int32_t origin, int32_t v) { return origin + RoundToInt32(double(v) * double(FView.Scale)); };
  const int32_t y = scaled(rb.Top, p1.Y);
  TurnClipDraw({{-Beyond, y}, {bufferWidth + Beyond, y}}, color);
  const int32_t x = scaled(rb.Left, p1.X);
  // The end pixel is left out, so for y = 50 the tick covers rows 44 to 49 and stops just above
  // the horizon.
  ClipTurnDraw({{x, y - TickHeight}, {x, y}}, FVisible, color);
  if (!grid.Elements().Contains(TZTKGridElement::HPerspective)) {
    const int32_t y2 = scaled(rb.Top, p2.Y);
    ClipTurnDraw({{0, y2}, {bufferWidth, y2}}, FVisible, color);
  }
}

// ====================================================================================
// Guides
// ====================================================================================

void TGridGuidesPainter::PaintGuides(const TZTKGrid& grid, const TZTKGuidesCollection& guides) {
  const uint32_t color = BufferColor(grid.GuidesColor());
  const TZTKBackBuffer& buffer = *FView.Buffer;
  // Positions are not compared with the document's size: a guide outside the image is drawn
  // wherever it maps into the view.
  for (int32_t i = 0; i < guides.Count(); ++i) {
    const TZTKGuideItem guide = guides.GetItem(i);
    if (guide.Orientation == TZTKGuideOrientation::Vertical) {
      const int32_t x = FView.ControlX(guide.Position);
      TurnClipDraw({{x, -Beyond}, {x, buffer.Height() + Beyond}}, color);
    } else {
      const int32_t y = FView.ControlY(guide.Position);
      TurnClipDraw({{-Beyond, y}, {buffer.Width() + Beyond, y}}, color);
    }
  }
}

}  // namespace

void PaintGridGuides(const TZTKOverlayView& view, const TRect& clipRect, int32_t width, int32_t height,
                     const TZTKGrid& grid, const TZTKGuidesCollection& guides) {
  const TZTKGridElements elements = grid.Elements();
  // Must come before the painter is built, since its constructor dereferences the buffer.
  if (view.Buffer == nullptr || view.Buffer->Empty() || elements.IsEmpty()) {
    return;
  }
  TGridGuidesPainter painter(view, clipRect, width, height);
  if (elements.Contains(TZTKGridElement::Grid)) {
    painter.PaintGrid(grid);
  }
  // The fan and eye level elements take effect only when Perspective is also in the set.
  if (elements.Contains(TZTKGridElement::Perspective)) {
    painter.PaintPerspective(grid);
  }
  if (elements.Contains(TZTKGridElement::Guides)) {
    painter.PaintGuides(grid, guides);
  }
}

void TZTKGridGuidesOverlay::Paint(TZTKCustomImage& image, const TRect& clipRect) {
  if (const TZTKDocument* document = image.Document()) {
    // The view returned by OverlayView is a temporary that lives until this call returns, which is
    // as long as the painter refers to it.
    PaintGridGuides(image.OverlayView(), clipRect, document->Width(), document->Height(), document->Grid(),
                    document->Guides());
  }
}
