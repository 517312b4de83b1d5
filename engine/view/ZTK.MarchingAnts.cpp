#include "engine/view/ZTK.MarchingAnts.h"

#include "engine/ZTK.LowLevel.h"
#include "engine/view/ZTK.BackBufferHelper.h"

namespace {

// The non-negative remainder of value modulo 8.
int32_t Mod8(int64_t value) { return int32_t(value & 7); }

int32_t ScaleFloor(int32_t value, float scale) { return LowLevelRoutines().FloorSingle(float(value) * scale); }

}  // namespace

// ====================================================================================
// Dashes
// ====================================================================================

uint32_t MarchingAntsColor(int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t phase) {
  const int32_t stripe = Mod8(Mod8(int64_t(x) - originX) + Mod8(int64_t(y) - originY) + phase);
  return stripe < 4 ? ZTKMarchingAntsWhite : ZTKMarchingAntsBlack;
}

TZTKMarchingAntsPoints ScaleOutline(const TBoundSegs& segments, float scale) {
  TZTKMarchingAntsPoints points;
  points.reserve(segments.size());
  for (const TBoundSeg& s : segments) {
    points.push_back({ScaleFloor(s.x1, scale), ScaleFloor(s.y1, scale), ScaleFloor(s.x2, scale), ScaleFloor(s.y2, scale)});
  }
  return points;
}

// ====================================================================================
// Drawing
// ====================================================================================

TPoint TZTKAntsPlacement::Place(int32_t x, int32_t y) const {
  if (!Transform) {
    return {Origin.X + x, Origin.Y + y};
  }
  const TPoint p = Transform({x, y});
  return {p.X + Offset.X, p.Y + Offset.Y};
}

void DrawAntsOutline(const TZTKOverlayView& view, const TZTKMarchingAntsPoints& points,
                     const TZTKAntsPlacement& placement, int32_t phase, const TRect& clip) {
  if (view.Buffer == nullptr || view.Buffer->Empty()) {
    return;
  }
  const TRect visible = IntersectRect(clip, view.Buffer->BoundsRect());
  const TPoint origin = placement.Origin;
  const TZTKPixelCallback dashes = [origin, phase](int32_t x, int32_t y, void*) {
    return MarchingAntsColor(x, y, origin.X, origin.Y, phase);
  };
  TZTKBackBufferHelper helper(*view.Buffer);
  view.Buffer->BeginUpdate();
  for (const TZTKMarchingAntsPoint& point : points) {
    TPoint p1 = view.Turned(placement.Place(point.X1, point.Y1));
    TPoint p2 = view.Turned(placement.Place(point.X2, point.Y2));
    bool endCut = false;
    if (ClipSegment(p1, p2, visible, endCut)) {
      helper.LineCallbackUnclipped(p1.X, p1.Y, p2.X, p2.Y, dashes, nullptr, true);
    }
  }
  view.Buffer->EndUpdate();
  view.Buffer->Changed();
}
