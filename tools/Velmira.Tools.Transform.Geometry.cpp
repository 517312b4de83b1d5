/*
 * Holds the mathematics of the transformation box: mapping points, finding the part under the
 * pointer, turning a drag into new values and measuring the result. A point is moved to the pivot,
 * scaled, skewed, rotated and moved back; BuildTransformMatrix and TransformForward must keep that
 * same order, or hit tests and drawn points would disagree. Y grows downwards and a positive angle
 * turns the box counter-clockwise on the screen. TransformDragged returns only values that pass
 * IsInvertibleTransform, or else the current ones.
 */
#include "tools/Velmira.Tools.Transform.Geometry.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using TTfDrag = TTransformOverlayDragState;
using TTfDir = TTransformOverlayDirection;

constexpr double TransformRadToDeg = 57.29577951308232;
constexpr double TransformDegToRad = 1.0 / TransformRadToDeg;

bool TransformFinite(TFloatPoint p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// The handle's own direction.
TTfDir TransformOwnDirection(TTfDrag state) {
  switch (state) {
    case TTfDrag::SizeN: case TTfDrag::SheerN: return TTfDir::North;
    case TTfDrag::SizeNE: return TTfDir::NorthEast;
    case TTfDrag::SizeE: case TTfDrag::SheerE: return TTfDir::East;
    case TTfDrag::SizeSE: return TTfDir::SouthEast;
    case TTfDrag::SizeS: case TTfDrag::SheerS: return TTfDir::South;
    case TTfDrag::SizeSW: return TTfDir::SouthWest;
    case TTfDrag::SizeW: case TTfDrag::SheerW: return TTfDir::West;
    case TTfDrag::SizeNW: return TTfDir::NorthWest;
    default: return TTfDir::Unknown;
  }
}

// How far a box turned by c degrees (-179 ... 179) steps its handles' directions.
int32_t TransformSizeStep(int32_t c, int32_t t) {
  // With t = 10, an angle of 45 gives -1, so the north handle points north-west; 90 gives -2 and
  // 135 gives -3. Near 180 the step is 0 again, because opposite size handles share a cursor.
  if (c >= -t && c <= t) return 0;
  if (c > t && c <= 90 - t) return -1;
  if (c > 90 - t && c <= 90 + t) return -2;
  if (c > 90 + t && c <= 180 - t) return -3;
  if (c > 180 - t) return 0;
  if (c >= -(90 - t) && c < -t) return 1;
  if (c >= -(90 + t) && c < -(90 - t)) return 2;
  if (c >= t - 180 && c < -(90 + t)) return 3;
  return 0;
}

// The angle is that of atan2 with y downwards: -90 is north, 0 east, 90 south. West takes two
// tests because it lies where 180 meets -180. With t = 10, -45 gives NorthEast, and 135 passes
// every test and ends as SouthWest.
TTfDir TransformRotateDirection(int32_t a, int32_t t) {
  if (a >= -90 - t && a < -90 + t) return TTfDir::North;
  if (a >= -t && a < t) return TTfDir::East;
  if (a >= 90 - t && a < 90 + t) return TTfDir::South;
  if (a >= 180 - t || a < t - 180) return TTfDir::West;
  if (a >= t - 180 && a < -90 - t) return TTfDir::NorthWest;
  if (a >= -90 + t && a < -t) return TTfDir::NorthEast;
  if (a >= t && a < 90 - t) return TTfDir::SouthEast;
  return TTfDir::SouthWest;
}

// A 16.16 fixed-point coordinate rounded to a whole pixel: + 0x7FFF, then shifted right by 16.
int32_t TransformFixedRound(double v) {
  // Halves go down: 2.5 becomes 163840, plus 32767 is 196607, and the shift gives 2. The range
  // test is negated so that NaN fails it too and never reaches the integer cast.
  const double fixed = std::floor(v * 65536.0);
  if (!(fixed > -9.0e15 && fixed < 9.0e15)) return ZTKRounding::Saturate<int32_t>(v);
  const int64_t f = int64_t(fixed) + 0x7FFF;
  return ZTKRounding::Saturate<int32_t>(double(f >> 16));
}

}  // namespace

bool IsInvertibleTransform(const TTransformValues& v) {
  if (!TransformFinite(v.Position) || !TransformFinite(v.Scaling) || !TransformFinite(v.Pivot) || !TransformFinite(v.Skew) || !std::isfinite(v.Angle))
    return false;
  // Zero would flatten the box and a negative scale would mirror it; both are refused.
  if (!(v.Scaling.X > 0) || !(v.Scaling.Y > 0))
    return false;
  // The skew's determinant, 1 - fx * fy, must stay away from 0.
  return std::fabs(1.0 - double(v.Skew.X) * double(v.Skew.Y)) > 1e-6;
}

void BuildTransformMatrix(TZTKAffineReverseTransformation& m, const TTransformValues& v) {
  m.Clear();
  m.Translate(-v.Pivot.X, -v.Pivot.Y);
  m.Scale(v.Scaling.X, v.Scaling.Y);
  m.Skew(v.Skew.X, v.Skew.Y);
  m.Rotate(0, 0, v.Angle);
  // Adds the pivot back together with the position, so without scale, skew or angle the box moves
  // by Position alone.
  m.Translate(v.Position.X + v.Pivot.X, v.Position.Y + v.Pivot.Y);
  m.PrepareTransform();
}

// With the pivot at (50, 50), scale 1, no skew, position 0 and an angle of 90, the point (100, 50)
// becomes (50, 0) around the pivot, so the middle of the right edge lands at the top.
TTransformPoint TransformForward(const TTransformValues& v, double x, double y) {
  double px = (x - v.Pivot.X) * v.Scaling.X, py = (y - v.Pivot.Y) * v.Scaling.Y;
  const double kx = px + double(v.Skew.X) * py, ky = double(v.Skew.Y) * px + py;
  const double r = double(v.Angle) * TransformDegToRad;
  const double s = std::sin(r), c = std::cos(r);
  px = c * kx + s * ky;
  py = -s * kx + c * ky;
  return {px + v.Position.X + v.Pivot.X, py + v.Position.Y + v.Pivot.Y};
}

// Converts a screen distance into the box's own pixels, so a handle is equally easy to grab at any
// scale and zoom. A threshold of 8 at scale 2 and zoom 2 gives 2.
int32_t TransformGrabTolerance(int32_t threshold, float scale, float zoom) {
  if (scale == 0)
    return 0;
  const float inverseZoom = zoom > 0 ? 1.0f / zoom : 1.0f;
  return RoundToInt32(double(threshold) / double(scale) * double(inverseZoom));
}

TTransformOverlayDragState TransformDragStateAt(const TTransformBox& box, const TZTKAffineReverseTransformation& matrix,
                                                int32_t x, int32_t y, TShiftState shift) {
  // The pointer is taken back into the untransformed box, where every edge is straight and plain
  // comparisons are enough.
  const TFloatPoint native = matrix.ReverseTransform({float(x), float(y)});
  const int64_t u = RoundToInt32(native.X), v = RoundToInt32(native.Y);
  const int64_t tx = TransformGrabTolerance(box.Threshold, box.Values.Scaling.X, box.Zoom);
  const int64_t ty = TransformGrabTolerance(box.Threshold, box.Values.Scaling.Y, box.Zoom);
  const TTransformOverlayOptions& o = box.Options;
  // The pivot is tested before all else, so it can be grabbed even where it lies on a handle.
  int64_t dx = RoundToInt32(double(u) - box.Values.Pivot.X), dy = RoundToInt32(double(v) - box.Values.Pivot.Y);
  if (std::llabs(dx) < tx) dx = 0;
  if (std::llabs(dy) < ty) dy = 0;
  if (dx == 0 && dy == 0 && o.Contains(TTransformOverlayOption::PivotMove))
    return TTfDrag::PivotMove;
  const int64_t w = box.Size.cx, h = box.Size.cy;
  // The margin belongs to the handles: with a width of 100 and a tolerance of 4, 104 is still on
  // the right edge and 105 is outside.
  if (u < -tx || u > w + tx || v < -ty || v > h + ty)
    return o.Contains(TTransformOverlayOption::Rotate) ? TTfDrag::Rotate : TTfDrag::None;
  // In a very small box opposite edges can both match; the order of the tests then decides, with
  // top before bottom and right before left.
  const bool l = std::llabs(u) <= tx, r = std::llabs(w - u) <= tx, t = std::llabs(v) <= ty, b = std::llabs(h - v) <= ty;
  TTfDrag state = TTfDrag::Move;
  if (o.Contains(TTransformOverlayOption::CornerResize)) {
    if (t && r) state = TTfDrag::SizeNE;
    else if (t && l) state = TTfDrag::SizeNW;
    else if (b && r) state = TTfDrag::SizeSE;
    else if (b && l) state = TTfDrag::SizeSW;
  }
  if (state == TTfDrag::Move && o.Contains(TTransformOverlayOption::EdgeResize)) {
    if (t) state = TTfDrag::SizeN;
    else if (b) state = TTfDrag::SizeS;
    else if (r) state = TTfDrag::SizeE;
    else if (l) state = TTfDrag::SizeW;
  }
  const bool skew = o.Contains(TTransformOverlayOption::Skew);
  // Ctrl turns an edge handle into a shear handle; corners keep resizing.
  if (shift.Contains(TShiftStateFlag::Ctrl) && skew) {
    if (state == TTfDrag::SizeN) state = TTfDrag::SheerN;
    else if (state == TTfDrag::SizeE) state = TTfDrag::SheerE;
    else if (state == TTfDrag::SizeS) state = TTfDrag::SheerS;
    else if (state == TTfDrag::SizeW) state = TTfDrag::SheerW;
  }
  // Without edge resizing the edges shear with no key held, and this replaces a corner state found
  // above.
  if (skew && !o.Contains(TTransformOverlayOption::EdgeResize)) {
    if (t) state = TTfDrag::SheerN;
    else if (b) state = TTfDrag::SheerS;
    else if (r) state = TTfDrag::SheerE;
    else if (l) state = TTfDrag::SheerW;
  }
  return state;
}

// Needs Unknown to be 0 and the eight directions to follow one another around the circle from 1.
// Adding 8 keeps the sum positive before the last remainder: ordinal 1 stepped by -1 gives 8.
TTransformOverlayDirection StepTransformDirection(TTransformOverlayDirection direction, int32_t k) {
  if (direction == TTfDir::Unknown)
    return direction;
  const int32_t index = (int32_t(direction) - 1 + k % 8 + 8) % 8;
  return TTfDir(index + 1);
}

TTransformOverlayDirection TransformDirectionOf(TTransformOverlayDragState state, float angle, TPoint pivot, int32_t x,
                                                int32_t y, int32_t t) {
  if (IsTransformSizeState(state)) {
    // The remainder keeps its sign, -200 giving -20, which is the range TransformSizeStep expects.
    const int32_t c = RoundToInt32(angle) % 180;
    return StepTransformDirection(TransformOwnDirection(state), TransformSizeStep(c, t));
  }
  if (IsTransformShearState(state))
    return TransformOwnDirection(state);
  if (state != TTfDrag::Rotate)
    return TTfDir::Unknown;
  const int64_t dx = int64_t(x) - pivot.X, dy = int64_t(y) - pivot.Y;
  // Points exactly on an axis are settled here, because with a tolerance of 0 the ranges for
  // north, east and south are empty. The pivot itself counts as south.
  if (dx == 0)
    return dy < 0 ? TTfDir::North : TTfDir::South;
  if (dy == 0)
    return dx > 0 ? TTfDir::East : TTfDir::West;
  return TransformRotateDirection(RoundToInt32(std::atan2(double(dy), double(dx)) * TransformRadToDeg), t);
}

// Works from the values and pointer position at the start of the drag, not from the last step, so
// rounding does not add up. The current values supply whatever the state leaves alone.
TTransformValues TransformDragged(const TTransformDrag& drag, TSize size, const TTransformValues& current,
                                  TTransformPoint pivot, int32_t x, int32_t y, TShiftState shift) {
  TTransformValues result = current;
  const TTransformValues& old = drag.Old;
  // At least 1, since both are divisors below.
  const double w = std::max(size.cx, 1), h = std::max(size.cy, 1);
  const double dx = double(x) - drag.Start.X, dy = double(y) - drag.Start.Y;
  const double theta = double(current.Angle) * TransformDegToRad;
  const double S = std::sin(-theta), K = std::cos(-theta);
  // The drag vector turned into the box's own axes, e along its width and g along its height;
  // mapBack turns such a vector back and adds it to the old position.
  double e = K * dx + S * dy, g = -S * dx + K * dy;
  double c = double(old.Pivot.X) / w, d = double(old.Pivot.Y) / h;
  double a = 1, b = 1;
  const bool alt = shift.Contains(TShiftStateFlag::Alt);
  const auto mapBack = [&](double p, double q) {
    return TFloatPoint{float(old.Position.X + (K * p - S * q)), float(old.Position.Y + (S * p + K * q))};
  };
  if (alt)
    result.Position = old.Position;
  switch (drag.State) {
    case TTfDrag::Move:
      result.Position = {float(old.Position.X + dx), float(old.Position.Y + dy)};
      break;
    case TTfDrag::PivotMove:
      result.Pivot = {float(old.Pivot.X + dx), float(old.Pivot.Y + dy)};
      break;
    // An edge handle drops the movement along its edge. Where dragging outwards is a negative
    // movement, a or b becomes -1 and the pivot's share is measured from the opposite side.
    case TTfDrag::SizeN: e = 0; b = -1; d = 1 - d; break;
    case TTfDrag::SizeNE: b = -1; d = 1 - d; break;
    case TTfDrag::SizeE: g = 0; break;
    case TTfDrag::SizeSE: break;
    case TTfDrag::SizeS: e = 0; break;
    case TTfDrag::SizeSW: a = -1; c = 1 - c; break;
    case TTfDrag::SizeW: a = -1; c = 1 - c; g = 0; break;
    case TTfDrag::SizeNW: a = -1; b = -1; c = 1 - c; d = 1 - d; break;
    case TTfDrag::SheerN:
    case TTfDrag::SheerS: {
      const double sign = drag.State == TTfDrag::SheerN ? -1 : 1;
      result.Skew = {float(old.Skew.X + sign * e / w), current.Skew.Y};
      if (!alt) result.Position = mapBack(e * c, 0);
      break;
    }
    case TTfDrag::SheerE:
    case TTfDrag::SheerW: {
      const double sign = drag.State == TTfDrag::SheerE ? 1 : -1;
      result.Skew = {current.Skew.X, float(old.Skew.Y + sign * g / h)};
      if (!alt) result.Position = mapBack(0, g * d);
      break;
    }
    case TTfDrag::Rotate: {
      // From (10, 0) to (0, -10) around a pivot at (0, 0), atan2 goes from 0 to -90 degrees, so
      // the angle grows by 90.
      double angle = old.Angle + (std::atan2(drag.Start.Y - pivot.Y, drag.Start.X - pivot.X) -
                                  std::atan2(double(y) - pivot.Y, double(x) - pivot.X)) * TransformRadToDeg;
      // Shift snaps to steps of 15 degrees: 52 becomes 45.
      if (shift.Contains(TShiftStateFlag::Shift))
        angle = double(RoundToInt32(angle / 15)) * 15;
      // Brings the angle back into the half turn either way: 190 becomes -170.
      if (angle <= -180) angle += 360;
      else if (angle >= 180) angle -= 360;
      result.Angle = float(angle);
      break;
    }
    case TTfDrag::None:
      break;
  }
  if (IsTransformSizeState(drag.State)) {
    if (shift.Contains(TShiftStateFlag::Shift) && IsTransformCornerState(drag.State)) {
      // Projects the drag onto the box's diagonal so both scales change by the same amount. For a
      // box of 200 by 100 dragged by (40, 0) at the south-east corner, t is 0.16, e 32 and g 16.
      const double t = (a * e * w + b * g * h) / (w * w + h * h);
      e = a * t * w;
      g = b * t * h;
    }
    if (!alt) {
      // Scaling works around the pivot, so the box is shifted to hold the opposite side still.
      // With a width of 100, the pivot in the middle and the east edge dragged by 20, the scale
      // grows by 0.2 and the position by 10.
      result.Position = mapBack(e * c, g * d);
      result.Scaling = {float(old.Scaling.X + a * e / w), float(old.Scaling.Y + b * g / h)};
    } else {
      result.Position = old.Position;
      // With Alt the pivot stays put and the scale grows faster, so the edge still follows the
      // pointer: the same drag adds 0.4. A pivot on or beyond the dragged edge would divide by
      // zero or reverse the change, so that axis is left alone.
      if (c < 1) result.Scaling.X = float(old.Scaling.X + (a * e / w) / (1 - c));
      if (d < 1) result.Scaling.Y = float(old.Scaling.Y + (b * g / h) / (1 - d));
    }
  }
  return IsInvertibleTransform(result) ? result : current;
}

std::array<TPoint, 8> TransformBoxPoints(const TTransformValues& values, TSize size) {
  const double w = size.cx, h = size.cy;
  // The corners come first, clockwise from the top left, then the edge middles. TransformBoxFrame
  // relies on the first four being the corners.
  const std::array<TTransformPoint, 8> native{TTransformPoint{0, 0}, {w, 0}, {w, h}, {0, h},
                                              {w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
  std::array<TPoint, 8> points;
  for (size_t i = 0; i < native.size(); ++i) {
    const TTransformPoint p = TransformForward(values, native[i].X, native[i].Y);
    points[i] = {TransformFixedRound(p.X), TransformFixedRound(p.Y)};
  }
  return points;
}

TRect TransformBoxFrame(const TTransformValues& values, TSize size) {
  const std::array<TPoint, 8> p = TransformBoxPoints(values, size);
  TRect r{p[0].X, p[0].Y, p[0].X, p[0].Y};
  // The edge middles lie between the corners and cannot widen the frame.
  for (size_t i = 1; i < 4; ++i) {
    r.Left = std::min(r.Left, p[i].X);
    r.Top = std::min(r.Top, p[i].Y);
    r.Right = std::max(r.Right, p[i].X);
    r.Bottom = std::max(r.Bottom, p[i].Y);
  }
  // Right and bottom lie one past the last point; adding in double keeps the largest integer from
  // overflowing.
  r.Right = ZTKRounding::Saturate<int32_t>(double(r.Right) + 1);
  r.Bottom = ZTKRounding::Saturate<int32_t>(double(r.Bottom) + 1);
  return r;
}

bool TransformCoveredBounds(const TTransformValues& values, TSize size, TTransformBounds& bounds) {
  if (!IsInvertibleTransform(values) || size.cx <= 0 || size.cy <= 0)
    return false;
  // Uses the first and last pixel, not the outer edge: ten untransformed pixels span 0 to 9, and
  // the half pixel added below gives bounds from 0 to 10.
  const double r = double(size.cx) - 1, b = double(size.cy) - 1;
  const TTransformPoint corners[4] = {TransformForward(values, 0, 0), TransformForward(values, r, 0),
                                      TransformForward(values, 0, b), TransformForward(values, r, b)};
  double minX = corners[0].X, maxX = minX, minY = corners[0].Y, maxY = minY;
  for (const TTransformPoint& p : corners) {
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  constexpr double limit = 4.0e18;
  // Checked before the casts to 64-bit integers, and negated so that a NaN extreme fails as well.
  // On failure bounds is left as it was.
  if (!(std::fabs(minX) < limit && std::fabs(maxX) < limit && std::fabs(minY) < limit && std::fabs(maxY) < limit))
    return false;
  bounds = {int64_t(std::trunc(minX - 0.5)), int64_t(std::trunc(minY - 0.5)), int64_t(std::ceil(maxX + 0.5)),
            int64_t(std::ceil(maxY + 0.5))};
  return true;
}
