/*
 * Turns pointer events into changes of the crop rectangle, kept in document pixels. MouseDown
 * finds the part hit and remembers the rectangle as it was; each MouseMove maps the pointer back
 * to the document and derives the new rectangle from the remembered one, so rounding does not add
 * up over a drag. Show hands the state to the view without repainting, so a repaint has to follow
 * it. The free functions hold the geometry and keep no state.
 */
#include "tools/crop/Velmira.Tools.Crop.EditOverlay.h"

#include "tools/Velmira.Tools.Helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

using TDrag = TEditOverlayDragState;

// Value 101 at scale 32768 with shift 10 gives 60.5, cut to 60. The product is formed in double
// because it can exceed 32 bits.
int32_t MapAxis(int32_t value, TFixed scale, int32_t shift) {
  return Saturated(int64_t(std::trunc(double(value) * double(scale) / double(FixedOne) + double(shift))));
}

bool Near(int64_t a, int64_t b, int32_t h) { return std::llabs(a - b) <= h; }

bool Any(TDrag state, std::initializer_list<TDrag> states) { return std::find(states.begin(), states.end(), state) != states.end(); }

// The value, or one before other when it would meet that opposite edge.
int32_t Apart(int32_t value, int32_t other) { return value == other ? Saturated(int64_t(other) - 1) : value; }

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

TRect CropScreenLocation(const TRect& location, const TZTKCoordXForm& mapping) {
  TRect r{MapAxis(location.Left, mapping.ScaleX, mapping.ShiftX), MapAxis(location.Top, mapping.ScaleY, mapping.ShiftY),
          MapAxis(location.Right, mapping.ScaleX, mapping.ShiftX),
          MapAxis(location.Bottom, mapping.ScaleY, mapping.ShiftY)};
  // Zoomed out, two edges can meet: 4 and 5 at a quarter scale both give 1, and the result becomes
  // 1 to 2. MouseMove divides by this width and height.
  if (r.IsEmpty()) {
    r.Right = Saturated(int64_t(r.Right) + 1);
    r.Bottom = Saturated(int64_t(r.Bottom) + 1);
  }
  return r;
}

TEditOverlayDragState CropDragStateAt(const TRect& screen, int32_t handleSize, int32_t x, int32_t y) {
  // Inclusive edges: the frame is drawn on the last column and row.
  const int64_t left = screen.Left, top = screen.Top, right = int64_t(screen.Right) - 1,
                bottom = int64_t(screen.Bottom) - 1;
  const int64_t midX = (left + right) / 2, midY = (top + bottom) / 2;
  // For a handle size of 3 the reach is 4: with screen edges 0 and 100 the right edge is 99, and x
  // from 95 to 103 hits it.
  const int32_t h = handleSize + 1;
  const bool l = Near(x, left, h), t = Near(y, top, h), r = Near(x, right, h), b = Near(y, bottom, h);
  const bool mx = Near(x, midX, h), my = Near(y, midY, h);
  // The order decides where handles overlap on a small rectangle: the bottom-right corner wins, so
  // it can still be pulled larger.
  if (r && b)
    return TDrag::SizeBR;
  if (l && b)
    return TDrag::SizeBL;
  if (r && t)
    return TDrag::SizeTR;
  if (l && t)
    return TDrag::SizeTL;
  if (r && my)
    return TDrag::SizeR;
  if (mx && b)
    return TDrag::SizeB;
  if (l && my)
    return TDrag::SizeL;
  if (mx && t)
    return TDrag::SizeT;
  // The last column and row are left out: away from the handles a press there gives None, while
  // one on the first column or row moves the rectangle.
  if (left <= x && x < right && top <= y && y < bottom)
    return TDrag::Move;
  return TDrag::None;
}

TRect CropDraggedRect(const TRect& old, TEditOverlayDragState state, int32_t dx, int32_t dy, bool square) {
  TRect r = old;
  if (state == TDrag::Move) {
    // For a move (dx, dy) is the new top-left corner, as MouseMove has already taken off the grip
    // offset.
    r = {dx, dy, Saturated(int64_t(dx) + old.Width()), Saturated(int64_t(dy) + old.Height())};
  } else {
    if (Any(state, {TDrag::SizeL, TDrag::SizeTL, TDrag::SizeBL}))
      r.Left = Apart(dx, r.Right);
    // With Left at 20 and the pointer at 20, Right becomes 19 and the swap below gives 19 to 20,
    // so the width never falls to 0.
    if (Any(state, {TDrag::SizeR, TDrag::SizeTR, TDrag::SizeBR}))
      r.Right = Apart(dx, r.Left);
    if (Any(state, {TDrag::SizeT, TDrag::SizeTL, TDrag::SizeTR}))
      r.Top = Apart(dy, r.Bottom);
    if (Any(state, {TDrag::SizeB, TDrag::SizeBL, TDrag::SizeBR}))
      r.Bottom = Apart(dy, r.Top);
    if (square) {
      // Replaces the horizontal edge set above. For the bottom-right corner of (10, 10, 50, 40)
      // dragged to y 60, db is 20 and Right becomes 70 whatever dx was. At the top a growing
      // rectangle has a negative dt, hence the opposite signs.
      const int64_t db = int64_t(r.Bottom) - old.Bottom, dt = int64_t(r.Top) - old.Top;
      if (state == TDrag::SizeBR)
        r.Right = Apart(Saturated(old.Right + db), r.Left);
      else if (state == TDrag::SizeBL)
        r.Left = Apart(Saturated(old.Left - db), r.Right);
      else if (state == TDrag::SizeTL)
        r.Left = Apart(Saturated(old.Left + dt), r.Right);
      else if (state == TDrag::SizeTR)
        r.Right = Apart(Saturated(old.Right - dt), r.Left);
    }
  }
  // Dragging the left edge of 10 to 50 over to 70 gives 50 to 70. The drag state stays the same,
  // since the next move starts from the old rectangle again.
  if (r.Right < r.Left)
    std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top)
    std::swap(r.Top, r.Bottom);
  return r;
}

std::array<TPoint, 8> CropHandleCentres(const TRect& screen) {
  const int32_t l = screen.Left, t = screen.Top, r = Saturated(int64_t(screen.Right) - 1),
                b = Saturated(int64_t(screen.Bottom) - 1);
  // Taken from the exclusive edges: 50 for 0 to 100, where the hit test has 49, a difference its
  // reach covers.
  const int32_t mx = int32_t((int64_t(screen.Left) + screen.Right) / 2),
                my = int32_t((int64_t(screen.Top) + screen.Bottom) / 2);
  return {TPoint{l, t}, TPoint{r, t}, TPoint{l, b}, TPoint{r, b}, TPoint{mx, t}, TPoint{l, my}, TPoint{r, my},
          TPoint{mx, b}};
}

std::vector<TRect> CropShieldBands(const TRect& image, const TRect& screen) {
  const TRect i = IntersectRect(screen, image);
  if (i.IsEmpty())
    return {image};
  // Top and bottom bands span the full width, the side bands only the height between them, so no
  // pixel is darkened twice. A band is empty where the rectangle reaches that edge of the image.
  return {{image.Left, image.Top, image.Right, i.Top},
          {image.Left, i.Top, i.Left, i.Bottom},
          {i.Right, i.Top, image.Right, i.Bottom},
          {image.Left, i.Bottom, image.Right, image.Bottom}};
}

TRect CropInflated(const TRect& r, int32_t d) {
  return {Saturated(int64_t(r.Left) - d), Saturated(int64_t(r.Top) - d), Saturated(int64_t(r.Right) + d),
          Saturated(int64_t(r.Bottom) + d)};
}

TCropToolEditOverlay::TCropToolEditOverlay(std::unique_ptr<ICropToolEditOverlayView> view) : FView(std::move(view)) {
  Show();
}

void TCropToolEditOverlay::Show() { FView->Show(FLocation, FHandleSize, FShield); }

void TCropToolEditOverlay::SetLocation(const TRect& location) {
  FLocation = location;
  Show();
}

void TCropToolEditOverlay::SetShield(bool shield) {
  FShield = shield;
  Show();
}

// Mapped anew on each call, so it follows the view's current zoom and scroll position.
TRect TCropToolEditOverlay::ScreenLocation() const { return CropScreenLocation(FLocation, FView->Mapping()); }

TEditOverlayDragState TCropToolEditOverlay::GetDragState(int32_t x, int32_t y) const {
  return CropDragStateAt(ScreenLocation(), FHandleSize, x, y);
}

void TCropToolEditOverlay::Repaint() {
  if (FShield)
    FView->RepaintViewport();
  else
    FView->Repaint(CropInflated(ScreenLocation(), 2 * FHandleSize));
}

void TCropToolEditOverlay::MouseDown(TMouseButton button, int32_t x, int32_t y) {
  // A second button pressed during a drag must not replace the remembered rectangle.
  if (FIsDragging)
    return;
  FDragState = GetDragState(x, y);
  FIsDragging = FDragState != TDrag::None && button == TMouseButton::Left;
  FOldLocation = FLocation;
  FLastALoc = {};
  const TRect screen = ScreenLocation();
  // Pressing at x 130 with the left edge at 100 stores 30; a pointer at 150 then puts the edge at
  // 120 instead of jumping to the pointer.
  FMouseShift = FDragState == TDrag::Move ? TPoint{Saturated(int64_t(x) - screen.Left), Saturated(int64_t(y) - screen.Top)}
                                      : TPoint{};
}

void TCropToolEditOverlay::MouseMove(bool square, int32_t x, int32_t y) {
  if (!FIsDragging) {
    FDragState = GetDragState(x, y);
    return;
  }
  const TRect screen = ScreenLocation();
  if (screen.IsEmpty())
    return;
  const double px = double(x) - FMouseShift.X, py = double(y) - FMouseShift.Y;
  // Inverts the mapping by proportion: on a rectangle shown from 100 to 200 that covers 0 to 50 in
  // the document, x 150 gives 25.
  const int32_t dx = Saturated(int64_t(std::trunc((px - screen.Left) / double(screen.Width()) *
                                                      double(FLocation.Width()) + FLocation.Left)));
  const int32_t dy = Saturated(int64_t(std::trunc((py - screen.Top) / double(screen.Height()) *
                                                      double(FLocation.Height()) + FLocation.Top)));
  const TRect moved = CropDraggedRect(FOldLocation, FDragState, dx, dy, square);
  if (moved == FLocation)
    return;
  FLocation = moved;
  Show();
  // What the old rectangle covered, what this drag repainted before and what the new one covers.
  TRect area = Union(screen, ScreenLocation());
  // Empty until the first change of a drag. Union does not skip empty rectangles, so joining it
  // then would stretch the area to its coordinates.
  if (!FLastALoc.IsEmpty())
    area = Union(area, FLastALoc);
  FLastALoc = area;
  // Enough with the shield on as well: outside the old and new rectangles the image stays
  // darkened. The margin takes in the handles, which extend past the frame.
  FView->Repaint(CropInflated(area, 2 * FHandleSize));
}
