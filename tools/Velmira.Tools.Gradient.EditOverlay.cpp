/*
 * Hit-tests and drags the two ends of a gradient line. MouseDown records the grabbed end and the
 * pointer in document pixels, MouseMove derives the new end from those, and SetLocation passes it
 * to the view. Hit tests and repaint areas use viewport pixels, so line ends are mapped through
 * the view first.
 */
#include "tools/Velmira.Tools.Gradient.EditOverlay.h"

#include "tools/Velmira.Tools.Helpers.h"

#include <algorithm>
#include <utility>

namespace {

// Half-open on both axes: with p.X 10 and reach 4, x from 6 to 13 hits and 14 does not. The 64-bit
// sums keep points near the integer limits from overflowing.
bool GradientHandleHit(TPoint p, int32_t reach, int32_t x, int32_t y) {
  return int64_t(p.X) - reach <= x && x < int64_t(p.X) + reach && int64_t(p.Y) - reach <= y &&
         y < int64_t(p.Y) + reach;
}

// Skips an empty a, whose coordinates would otherwise stretch the union; b is taken as not empty.
TRect GradientUnited(const TRect& a, const TRect& b) {
  if (a.IsEmpty())
    return b;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

// Start is tested first, so it wins where the two handles overlap, as on a line of no length.
TGradientOverlayDragState GradientDragStateAt(TPoint a, TPoint b, int32_t handleSize, int32_t x, int32_t y) {
  const int32_t reach = handleSize + 1;
  if (GradientHandleHit(a, reach, x, y))
    return TGradientOverlayDragState::Start;
  if (GradientHandleHit(b, reach, x, y))
    return TGradientOverlayDragState::Stop;
  return TGradientOverlayDragState::None;
}

// The ends may come in any order. For (10, 20) and (50, 5) with handleSize 3, d is 6 and the area
// runs from (4, -1) to (57, 27).
TRect GradientLineArea(TPoint a, TPoint b, int32_t handleSize) {
  const int64_t d = 2 * int64_t(handleSize);
  return {Saturated(int64_t(std::min(a.X, b.X)) - d), Saturated(int64_t(std::min(a.Y, b.Y)) - d),
          Saturated(int64_t(std::max(a.X, b.X)) + d + 1), Saturated(int64_t(std::max(a.Y, b.Y)) + d + 1)};
}

TGradientToolEditOverlay::TGradientToolEditOverlay(std::unique_ptr<IGradientToolOverlayView> view)
    : FView(std::move(view)) {}

void TGradientToolEditOverlay::SetLocation(const TRect& location) {
  FLocation = location;
  FView->Show(FLocation, FHandleSize);
}

TGradientOverlayDragState TGradientToolEditOverlay::GetDragState(int32_t x, int32_t y) const {
  return GradientDragStateAt(FView->DocumentToView({FLocation.Left, FLocation.Top}),
                             FView->DocumentToView({FLocation.Right, FLocation.Bottom}), FHandleSize, x, y);
}

void TGradientToolEditOverlay::Repaint() { FView->RepaintViewport(); }

void TGradientToolEditOverlay::MouseDown(TMouseButton button, int32_t x, int32_t y) {
  // A second press during a drag must not replace the recorded origin.
  if (FIsDragging)
    return;
  FDragState = GetDragState(x, y);
  if (FDragState == TGradientOverlayDragState::None || button != TMouseButton::Left)
    return;
  FIsDragging = true;
  FOriginalMousePos = FView->ViewToDocument({x, y});
  FOriginalStartPos = FDragState == TGradientOverlayDragState::Start ? TPoint{FLocation.Left, FLocation.Top}
                                                                     : TPoint{FLocation.Right, FLocation.Bottom};
  // Forgets the previous drag's area, so the first step does not repaint it.
  FLastALoc = {};
}

void TGradientToolEditOverlay::MouseMove(int32_t x, int32_t y) {
  if (!FIsDragging) {
    FDragState = GetDragState(x, y);
    return;
  }
  const TPoint mouse = FView->ViewToDocument({x, y});
  // Measured from the press, not from the last step, so rounding does not build up and the grab
  // offset is kept. An end at (100, 100) grabbed at (102, 99) and moved to (112, 89) lands on
  // (110, 90).
  const TPoint moved{Saturated(int64_t(FOriginalStartPos.X) + mouse.X - FOriginalMousePos.X),
                     Saturated(int64_t(FOriginalStartPos.Y) + mouse.Y - FOriginalMousePos.Y)};
  TRect location = FLocation;
  if (FDragState == TGradientOverlayDragState::Start) {
    location.Left = moved.X;
    location.Top = moved.Y;
  } else {
    location.Right = moved.X;
    location.Bottom = moved.Y;
  }
  if (location == FLocation)
    return;
  // The old line and the new one, each as the view shows it: on a turned view their screen
  // boxes are not the mapped document boxes.
  const TRect oldArea = GradientLineArea(FView->DocumentToView({FLocation.Left, FLocation.Top}),
                                         FView->DocumentToView({FLocation.Right, FLocation.Bottom}), FHandleSize);
  // Must stand between the two area computations, because both read FLocation.
  SetLocation(location);
  const TRect newArea = GradientLineArea(FView->DocumentToView({FLocation.Left, FLocation.Top}),
                                         FView->DocumentToView({FLocation.Right, FLocation.Bottom}), FHandleSize);
  // FLastALoc still covers the last step's line if SetLocation was called from elsewhere during
  // the drag.
  const TRect area = GradientUnited(GradientUnited(FLastALoc, oldArea), newArea);
  FView->Repaint(area);
  FLastALoc = newArea;
}
