/*
 * Maps document coordinates to rounded control pixels and clips segments to a pixel rectangle.
 */
#include "view/ZTK.OverlayView.h"

#include "engine/ZTK.LineClipping.h"
#include "engine/base/ZTK.Rounding.h"

int32_t TZTKOverlayView::ControlX(double x) const {
  return RoundToInt32(x * double(Scale) + double(OffsetHorz));
}

int32_t TZTKOverlayView::ControlY(double y) const {
  return RoundToInt32(y * double(Scale) + double(OffsetVert));
}

bool ClipSegment(TPoint& p1, TPoint& p2, const TRect& r, bool& endCut) {
  if (r.IsEmpty()) {
    return false;
  }
  const TPoint end = p2;
  if (!ClipLine(p1.X, p1.Y, p2.X, p2.Y, r.Left, r.Top, r.Right - 1, r.Bottom - 1)) {
    return false;
  }
  // A true from an earlier call stays; with Right at 100, an end at X 120 is cut.
  endCut = endCut || !(p2 == end);
  return true;
}
