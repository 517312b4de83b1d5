/*
 * Collects shapes as items, tracks the viewport area they cover and draws them into the back
 * buffer of the viewer, which is found through the overlay's collection. An item is stored in
 * unturned coordinates, and its box is joined to FItemsRect. Repaint passes that area to the
 * viewer, united with FLastPaintRect, which Paint fills with what it really drew. Together the two
 * boxes let a moved or removed shape be erased, so a change to the list is followed by Repaint.
 * Without a viewer the repaint requests do nothing.
 */
#include "tools/view/Velmira.Tools.Base.Overlay.h"

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"
#include "view/ZTK.ImageRotatingViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>

namespace {

// The smallest box holding the points; Right and Bottom are the largest coordinates.
TRect BoxOf(std::initializer_list<TPoint> points) {
  // The first point seeds the box, so the list must hold at least one.
  TRect box{points.begin()->X, points.begin()->Y, points.begin()->X, points.begin()->Y};
  for (const TPoint p : points) {
    box.Left = std::min(box.Left, p.X);
    box.Top = std::min(box.Top, p.Y);
    box.Right = std::max(box.Right, p.X);
    box.Bottom = std::max(box.Bottom, p.Y);
  }
  return box;
}

}  // namespace

void TBaseToolOverlay::Unite(TRect& into, const TRect& r) {
  // An empty box is replaced, not united, or its zero corner would drag the origin in: {} with
  // {50, 50, 60, 60} must not become {0, 0, 60, 60}.
  if (into.IsEmpty()) {
    into = r;
    return;
  }
  into = {std::min(into.Left, r.Left), std::min(into.Top, r.Top), std::max(into.Right, r.Right),
          std::max(into.Bottom, r.Bottom)};
}

TZTKCustomImage* TBaseToolOverlay::ImageViewer() const {
  return OverlayCollection() ? OverlayCollection()->Owner() : nullptr;
}

void TBaseToolEditOverlay::Repaint(const TRect& area) {
  if (TZTKCustomImage* viewer = ImageViewer())
    viewer->RepaintOverlays(area);
}

void TBaseToolEditOverlay::RepaintViewport() {
  if (TZTKCustomImage* viewer = ImageViewer())
    viewer->Repaint(viewer->GetViewportRect(), TZTKImageCoordinates::Viewport);
}

float TBaseToolOverlay::ImageViewerScale() const {
  const TZTKCustomImage* viewer = ImageViewer();
  return viewer ? viewer->Scale() : 1.0f;
}

int32_t TBaseToolOverlay::ImageViewerAngle() const {
  // The cast gives null both for a missing viewer and for one that cannot turn, so one test covers
  // both.
  const auto* viewer = dynamic_cast<const TZTKCustomImageRotatingViewer*>(ImageViewer());
  return viewer ? viewer->Angle() : 0;
}

// Applied at each draw and not when a shape is added, so stored items stay valid while the view's
// angle changes.
TPoint TBaseToolOverlay::Rotate(TPoint p) const {
  if (!FRotateWithViewer)
    return p;
  auto* viewer = dynamic_cast<TZTKCustomImageRotatingViewer*>(ImageViewer());
  return viewer && viewer->Angle() != 0 ? viewer->RotateViewportPoint(p) : p;
}

void TBaseToolShapeOverlay::Clear() { FItems.clear(); }

void TBaseToolShapeOverlay::AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Add({TBaseToolShapeOverlayKind::Line, x1, y1, x2, y2});
}

void TBaseToolShapeOverlay::AddEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Add({TBaseToolShapeOverlayKind::Ellipse, x1, y1, x2, y2});
}

// Swapped corners are put in order, (50, 40)-(10, 20) becoming (10, 20)-(50, 40), because the
// rounded form is drawn with insets that count inwards from the left and top. One radius above 0
// is enough to choose that form.
void TBaseToolShapeOverlay::AddRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rx, int32_t ry) {
  TBaseToolShapeOverlayItem item{TBaseToolShapeOverlayKind::Rectangle, std::min(x1, x2), std::min(y1, y2),
                                 std::max(x1, x2), std::max(y1, y2)};
  if (rx > 0 || ry > 0) {
    item.Kind = TBaseToolShapeOverlayKind::RoundRect;
    item.X3 = rx;
    item.Y3 = ry;
  }
  Add(item);
}

void TBaseToolShapeOverlay::AddPolygon(const std::vector<TPoint>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TPoint& next = points[(i + 1) % points.size()];
    AddLine(points[i].X, points[i].Y, next.X, next.Y);
  }
}

void TBaseToolShapeOverlay::AddBezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                      int32_t x4, int32_t y4) {
  Add({TBaseToolShapeOverlayKind::Bezier, x1, y1, x2, y2, x3, y3, x4, y4});
}

// Stores the item and widens FItemsRect by the area to repaint for it. For example, a line (10,
// 20)-(50, 20) has a box of no height; it becomes 19 to 21 and, grown by 2, is recorded as {8, 17,
// 52, 23}.
void TBaseToolShapeOverlay::Add(const TBaseToolShapeOverlayItem& item) {
  FItems.push_back(item);
  // For a curve only its start and first control point count, as they always have.
  TRect r = BoxOf({{item.X1, item.Y1}, {item.X2, item.Y2}});
  const bool isLine = item.Kind == TBaseToolShapeOverlayKind::Line;
  // A flat box of any other kind adds no area, though its item stays in the list.
  if (!isLine && (r.Width() == 0 || r.Height() == 0))
    return;
  if (FRotateWithViewer && ImageViewerAngle() != 0)
    r = BoxOf({Rotate({r.Left, r.Top}), Rotate({r.Right, r.Bottom})});
  if (r.Width() == 0 && r.Height() != 0) {
    r.Left -= 1;
    r.Right += 1;
  } else if (r.Height() == 0 && r.Width() != 0) {
    r.Top -= 1;
    r.Bottom += 1;
  }
  Unite(FItemsRect, Inflated(r, 2));
}

void TBaseToolShapeOverlay::Repaint() {
  if (FItemsRect.IsEmpty())
    return;
  // Copied before the reset below, because after Clear this area is the only record of where the
  // removed items were. While items remain, FItemsRect is kept and goes on growing through a drag.
  TRect r = FItemsRect;
  if (FItems.empty())
    FItemsRect = {};
  if (!FLastPaintRect.IsEmpty()) {
    Unite(r, FLastPaintRect);
    // Paint only ever adds to this box, so it is emptied here for the next pass to start afresh.
    FLastPaintRect = {};
  }
  if (TZTKCustomImage* viewer = ImageViewer())
    viewer->RepaintOverlays(r);
}

void TBaseToolShapeOverlay::Paint(TZTKCustomImage& image, const TRect&) {
  if (!Visible || FItems.empty())
    return;
  TZTKBackBuffer* buffer = image.Buffer();
  if (!buffer || buffer->Empty())
    return;
  TZTKBackBufferHelper helper(*buffer);
  {
    // The inner block ends the update bracket before Changed is called.
    const TZTKUpdateBracket bracket(*buffer);
    for (const TBaseToolShapeOverlayItem& item : FItems)
      PaintItem(helper, item);
  }
  buffer->Changed();
}

void TBaseToolShapeOverlay::PaintLine(TZTKBackBufferHelper& helper, TPoint a, TPoint b) {
  // The last argument leaves out the end pixel. Inverting a pixel twice restores it, so where one
  // line ends and the next begins the shared point must be drawn by only one of them.
  helper.Line(a.X, a.Y, b.X, b.Y, ToolOverlayColor, TZTKDrawMode::Invert, false);
}

void TBaseToolShapeOverlay::PaintItem(TZTKBackBufferHelper& helper, const TBaseToolShapeOverlayItem& item) {
  constexpr double TwoPi = 2 * std::numbers::pi;
  const auto& [kind, x1, y1, x2, y2, x3, y3, x4, y4] = item;
  TRect painted;
  switch (kind) {
    case TBaseToolShapeOverlayKind::Line: {
      const TPoint a = Rotate({x1, y1}), b = Rotate({x2, y2});
      PaintLine(helper, a, b);
      painted = BoxOf({a, b});
      break;
    }
    case TBaseToolShapeOverlayKind::Ellipse: {
      const int32_t rx = (x2 - x1) / 2, ry = (y2 - y1) / 2;
      // One segment for about each pixel of the circumference of a circle with the larger radius:
      // radii 10 and 5 give 63 segments. With both radii 0 there are none, and nothing is drawn.
      const int32_t n = std::abs(RoundToInt32(std::max(rx, ry) * TwoPi));
      TPoint last;
      // Runs to n inclusive, as the point at the full turn closes the outline. The first pass only
      // sets the starting point.
      for (int32_t i = 0; n > 0 && i <= n; ++i) {
        const float a = float(double(i) / n * TwoPi);
        const TPoint p = Rotate({x1 + RoundToInt32(rx + rx * std::cos(double(a))),
                                 y1 + RoundToInt32(ry + ry * std::sin(double(a)))});
        if (i > 0)
          PaintLine(helper, last, p);
        last = p;
      }
      // The four turned corners of the box enclose the ellipse at any angle; two opposite ones
      // would not be enough.
      painted = BoxOf({Rotate({x1, y1}), Rotate({x2, y1}), Rotate({x2, y2}), Rotate({x1, y2})});
      break;
    }
    case TBaseToolShapeOverlayKind::Rectangle: {
      const TPoint c1 = Rotate({x1, y1}), c2 = Rotate({x2, y1}), c3 = Rotate({x2, y2}), c4 = Rotate({x1, y2});
      // The lines run round the box in one direction, so each starts on the corner that the one
      // before left out.
      PaintLine(helper, c1, c2);
      PaintLine(helper, c2, c3);
      PaintLine(helper, c3, c4);
      PaintLine(helper, c4, c1);
      painted = BoxOf({c1, c2, c3, c4});
      break;
    }
    case TBaseToolShapeOverlayKind::RoundRect: {
      // The radii are limited to half of each side so that opposite corners cannot overlap: a
      // radius of 30 in a box 40 wide becomes 20.
      const int32_t g = std::min(x3, std::abs(x2 - x1) / 2), m = std::min(y3, std::abs(y2 - y1) / 2);
      const TPoint c1 = Rotate({x1, y1}), c2 = Rotate({x2, y1}), c3 = Rotate({x2, y2}), c4 = Rotate({x1, y2});
      PaintLine(helper, {c1.X + g, c1.Y}, {c2.X - g, c2.Y});
      PaintLine(helper, {c2.X, c2.Y + m}, {c3.X, c3.Y - m});
      PaintLine(helper, {c3.X - g, c3.Y}, {c4.X + g, c4.Y});
      PaintLine(helper, {c4.X, c4.Y - m}, {c1.X, c1.Y + m});
      const auto corner = [&](TPoint from, TPoint at, TPoint to) {
        // The corner point serves as both control points, which pulls the curve towards it between
        // the ends of the two sides.
        helper.Bezier(from.X, from.Y, at.X, at.Y, at.X, at.Y, to.X, to.Y, ToolOverlayColor, TZTKDrawMode::Invert,
                      false);
      };
      corner({c1.X, c1.Y + m}, c1, {c1.X + g, c1.Y});
      corner({c2.X, c2.Y + m - 1}, c2, {c2.X - g - 1, c2.Y});
      corner({c3.X, c3.Y - m}, c3, {c3.X - g, c3.Y});
      corner({c4.X + g, c4.Y}, c4, {c4.X, c4.Y - m});
      painted = BoxOf({c1, c2, c3, c4});
      break;
    }
    case TBaseToolShapeOverlayKind::Bezier: {
      TPoint last = Rotate({x1, y1});
      // Walks the curve in steps of a hundredth, joining the points with straight lines. The four
      // weights sum to 1; halfway they are 0.125, 0.375, 0.375 and 0.125.
      for (float t = 0.01f; t <= 1.0f; t = float(double(t) + 0.01)) {
        const float u = 1.0f - t;
        const float b1 = u * u * u, b2 = 3.0f * u * u * t, b3 = 3.0f * u * t * t, b4 = t * t * t;
        const TPoint p = Rotate({RoundToInt32(x1 * b1 + x2 * b2 + x3 * b3 + x4 * b4),
                                 RoundToInt32(y1 * b1 + y2 * b2 + y3 * b3 + y4 * b4)});
        // Steps that round to the same pixel are skipped, so no line of zero length is drawn.
        if (p != last) {
          PaintLine(helper, last, p);
          last = p;
        }
      }
      // A Bezier curve stays within the hull of its four points, so their box covers all of it.
      painted = BoxOf({Rotate({x1, y1}), Rotate({x2, y2}), Rotate({x3, y3}), Rotate({x4, y4})});
      break;
    }
    default:
      // A kind outside the enum ends the paint pass with an exception, before any area is recorded
      // for the item.
      throw EVelmiraError(QStringLiteral("Shape %1").arg(int(kind)));
  }
  Unite(FLastPaintRect, Inflated(painted, 2));
}
