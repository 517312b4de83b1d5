/*
 * Lays out the bristles of a hairy tip. Generate has BuildTipMask draw the tip, walks a spiral
 * outward from its centre and turns each point that lands on a covered pixel into an item with its
 * own round mask. The caller's random generator is advanced only when clumpiness is not 0, once
 * for each point kept.
 */
#include "paintcore/types/Core.PaintCore.Bristles.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

TPaintCoreBuffer TPaintCoreBristles::BuildTipMask(const TPaintCoreBristleParameters& p) {
  TPaintCoreBuffer tip =
      BuildBrushMask(TPaintCoreBrushShape::Circle, p.MainSize, 75, p.MainRatio, p.MainAngle, p.MainProfile);
  // The round tip keeps the mask's own odd size, so MainSize 10 returns 11 by 11 pixels.
  if (p.MainRatio >= 100) return tip;
  // The ellipse, centred in a square of the tip's size, so the spiral's circle frames it.
  const int32_t side = p.MainSize;
  TPaintCoreBuffer square = TPaintCoreBuffer::Create(side, side, TZTKColorFormat::Gray16);
  square.Fill(0);
  const int32_t dx = (side - tip.Width()) / 2, dy = (side - tip.Height()) / 2;
  for (int32_t y = 0; y < tip.Height(); ++y) {
    const int32_t ty = y + dy;
    if (ty < 0 || ty >= side) continue;
    // The tip can be larger than the square, since a mask is at least 5 pixels wide: for side 1,
    // dx is -2, and only column 2 is copied, to column 0.
    const int32_t first = std::max(0, -dx), last = std::min(tip.Width(), side - dx);
    if (first < last)
      std::memcpy(square.Pixel(first + dx, ty), tip.Pixel(first, y), std::size_t(last - first) * sizeof(uint16_t));
  }
  return square;
}

std::vector<TPaintCoreBristleItem> TPaintCoreBristles::Generate(const TPaintCoreBristleParameters& p,
                                                               TPaintCoreRandom& random) {
  std::vector<TPaintCoreBristleItem> bristles;
  if (p.MainSize == 0) return bristles;
  const TPaintCoreBuffer tip = BuildTipMask(p);
  const int32_t c = p.MainSize / 2;
  const int32_t radius = p.MainSize / 2;
  // BristleCount sets the spacing: at 1000, point 1 lies about 14.9 pixels out and point 4 twice
  // as far, so a higher count leaves fewer points inside the tip.
  const float k = float(p.BristleCount) / 1000.0f;
  const float phi = (std::sqrt(5.0f) + 1.0f) * 0.5f;
  const float step = 360.0f / phi;
  float theta = 0;
  for (int32_t n = 0; n < SpiralPoints; ++n, theta += step) {
    const float r = k * std::sqrt(theta);
    const double a = double(theta) * std::numbers::pi / 180.0;
    const int32_t x = radius + RoundToInt32(double(r) * std::cos(a));
    const int32_t y = radius + RoundToInt32(double(r) * std::sin(a));
    const int64_t ex = x - radius, ey = y - radius;
    // Points on the edge are dropped too, so MainSize 1, with radius 0, yields no bristles.
    if (ex * ex + ey * ey >= int64_t(radius) * radius) continue;
    if (x < 0 || y < 0 || x >= tip.Width() || y >= tip.Height()) continue;
    const uint16_t alpha = *reinterpret_cast<const uint16_t*>(tip.Pixel(x, y));
    if (alpha == 0) continue;
    int32_t size = p.BristleSize;
    if (p.BristleClumpiness != 0) {
      const int32_t m = RoundToInt32(double(p.BristleClumpiness) / 25.0 * p.BristleSize);
      size = std::max(2, p.BristleSize + random.Value(-m, m));
    }
    TPaintCoreBristleItem item;
    item.X = x - c;
    item.Y = y - c;
    item.Alpha = alpha;
    // Clamped before the cast, or a negative size would wrap to a large one.
    item.Data = BuildBrushMask(TPaintCoreBrushShape::Circle, static_cast<uint16_t>(std::clamp(size, 1, 999)), 0, 100,
                               0, p.BristleProfile);
    bristles.push_back(std::move(item));
  }
  std::stable_sort(bristles.begin(), bristles.end(),
                   [](const TPaintCoreBristleItem& a, const TPaintCoreBristleItem& b) { return a.X < b.X; });
  return bristles;
}
