#include "engine/view/ZTK.MarchingAnts.h"

#include "engine/ZTK.LowLevel.h"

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
