#include "paintcore/types/Core.PaintCore.BrushType.Stroke.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// 1 / 192.75 and 85 / 16384: the share of the brush size one percent of spacing stands for.
constexpr float PixelSpacingFactor = 0.0051880674448768f;
constexpr double AntiAliasSpacingFactor = 0.00518798828125;

int32_t ClampToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// A 24.8 attribute back in 16.16.
TPaintCoreFixed Fixed8(int64_t v8, bool clampToOne) {
  if (clampToOne) v8 = std::clamp<int64_t>(v8, 0, 256);
  return ClampToInt32(v8 * 256);
}

std::array<int64_t, 5> Values(const TPaintCorePaintInput& p) {
  return {p.XPosition, p.YPosition, p.Pressure, p.Direction, p.Speed};
}

// StepAA / 65536, exact in a double.
constexpr double StepPerUnitAA = double(TPaintCoreBrushTypeStroke::StepAA) / 65536;

// A pen value of the walk (16.16, 64 bits) as the point's 16.16 value, as if it had gone
// through a float of units: up to 2^24 in size the float holds it exactly.
TPaintCoreFixed StrokeWalkFixed(int64_t v) {
  constexpr int64_t exact = int64_t(1) << 24;
  if (v >= -exact && v <= exact) return static_cast<TPaintCoreFixed>(v);
  return FloatToFixed(static_cast<float>(double(v) / 65536));
}

// Makes point the dab of the anti-aliased walk at the 16.16 values (x, y, pressure, direction,
// speed); pressure and speed are limited to 0..1. Field by field into the point the dab reads.
void PlaceStrokeWalkPoint(TPaintCorePaintPoint& point, const std::array<int64_t, 5>& v) {
  const auto unit = [](int64_t value) { return static_cast<float>(double(value) / 65536); };
  TPaintCorePaintPoint::Split(unit(v[0]), point.XPos, point.XFrac);
  TPaintCorePaintPoint::Split(unit(v[1]), point.YPos, point.YFrac);
  point.Pressure = static_cast<TPaintCoreFixed>(std::clamp<int64_t>(v[2], 0, PaintCoreFixedOne));
  point.Direction = StrokeWalkFixed(v[3]);
  point.Speed = static_cast<TPaintCoreFixed>(std::clamp<int64_t>(v[4], 0, PaintCoreFixedOne));
}

// One step's change of each pen value along a segment of the length (16.16) from current to
// stop.
std::array<int64_t, 5> StrokeWalkIncrements(const std::array<int64_t, 5>& current, const std::array<int64_t, 5>& stop,
                                            double length) {
  std::array<int64_t, 5> increment{};
  for (std::size_t k = 0; k < 5; ++k) {
    // Pen values often stay the same along a segment; the division is the walk's dearest step.
    if (stop[k] == current[k]) continue;
    // The per-pixel change, rounded to 16.16, then one step's share of it: dividing the whole
    // number by 65536 is exact, so multiplying by StepAA / 65536 rounds the same product.
    const double perUnit = ZTKRounding::Nearest(double(stop[k] - current[k]) / length * 65536);
    increment[k] = static_cast<int64_t>(ZTKRounding::Nearest(perUnit * StepPerUnitAA));
  }
  return increment;
}

}  // namespace

float TPaintCoreBrushTypeStroke::PixelSpacing(uint16_t size, uint8_t spacing, uint8_t minSpacing) {
  const float s = size;
  return std::max(spacing * s * PixelSpacingFactor, std::max(1.0f, minSpacing * s * PixelSpacingFactor));
}

int32_t TPaintCoreBrushTypeStroke::AntiAliasSpacing(uint16_t size, uint8_t spacing, uint8_t minSpacing) {
  const int64_t ps = std::min<int64_t>(int64_t(spacing) * size, 32767);
  const int64_t d = RoundToInt64(double(ps) * 65536 * AntiAliasSpacingFactor);
  const int64_t m = RoundToInt64(double(minSpacing) * size * 65536 * AntiAliasSpacingFactor);
  return static_cast<int32_t>(std::max(d, std::max<int64_t>(65536, m)));
}

float TPaintCoreBrushTypeStroke::CurrentPixelSpacing() const {
  const TPaintCoreBrushSettings& brush = FPaintData->BrushSettings();
  return PixelSpacing(FPreviousBrushSize, brush.Spacing_Spacing, brush.Spacing_MinSpacing);
}

// Inline: the anti-aliased walk asks before its first step and after every dab.
inline int32_t TPaintCoreBrushTypeStroke::CurrentAntiAliasSpacing() {
  const TPaintCoreBrushSettings& brush = FPaintData->BrushSettings();
  const int64_t key = (int64_t(FPreviousBrushSize) << 16) | (int64_t(brush.Spacing_Spacing) << 8) |
                      int64_t(brush.Spacing_MinSpacing);
  if (key != FSpacingKeyAA) {
    FSpacingAA = AntiAliasSpacing(FPreviousBrushSize, brush.Spacing_Spacing, brush.Spacing_MinSpacing);
    FSpacingKeyAA = key;
  }
  return FSpacingAA;
}

void TPaintCoreBrushTypeStroke::PaintDab() {
  TPaintCoreBrushTypeBase::PaintDab();
  FPreviousBrushSize = FPaintData->BrushSettings().Size_Size;
}

void TPaintCoreBrushTypeStroke::PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) {
  TPaintCoreBrushTypeBase::PaintStart(paintData, startPoint);
  FStartPoint = startPoint;
  const bool antiAlias =
      paintData.BrushSettings().General_AntiAlias != 0 && paintData.Features().Contains(TPaintCoreFeature::AntiAlias);
  FInterpolateProc =
      antiAlias ? &TPaintCoreBrushTypeStroke::InterpolateAntiAlias : &TPaintCoreBrushTypeStroke::InterpolatePixels;
}

void TPaintCoreBrushTypeStroke::PaintReady() {
  TPaintCoreBrushTypeBase::PaintReady();
  FPreviousBrushSize = FPaintData->BrushSettings().Size_Size;
  FPixelDistanceAA = FirstDistanceAA;
  FLastPoint = {NoLastPoint, NoLastPoint};
}

void TPaintCoreBrushTypeStroke::PaintTo(const TPaintCorePaintInput& point) {
  if (point.Spacing == TPaintCorePaintSpacing::Ignore) {
    PaintPoint(TPaintCorePaintPoint::Create(point));
    return;
  }
  (this->*FInterpolateProc)(FStartPoint, point);
  FStartPoint = point;
}

void TPaintCoreBrushTypeStroke::PaintTo(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint) {
  if (stopPoint.Spacing == TPaintCorePaintSpacing::Ignore) PaintPoint(TPaintCorePaintPoint::Create(stopPoint));
  else (this->*FInterpolateProc)(startPoint, stopPoint);
}

// Inline: the walk offers a candidate for every pixel it travels, and most lie nearer the
// last dab than the spacing and are only measured.
inline float TPaintCoreBrushTypeStroke::OfferCandidate(int64_t x8, int64_t y8, int64_t p8, int64_t d8, int64_t s8,
                                                       float distance) {
  // Toward zero, as every stored stroke was placed; the 24.8 values were rounded to the
  // nearest 1/256 pixel by the walk's bias.
  const int64_t px = x8 / 256, py = y8 / 256;
  const double ex = double(FLastPoint.X) - double(px), ey = double(FLastPoint.Y) - double(py);
  // Squares instead of the root: the sum is a whole number (or beyond any spacing) and the
  // square of a float is exact in double, so both tests agree.
  if (ex * ex + ey * ey < double(distance) * double(distance)) return distance;
  return PaintCandidate(px, py, p8, d8, s8);
}

float TPaintCoreBrushTypeStroke::PaintCandidate(int64_t px, int64_t py, int64_t p8, int64_t d8, int64_t s8) {
  const int32_t x = ClampToInt32(px), y = ClampToInt32(py);
  TPaintCorePaintPoint& point = FCurrentPaintPoint;
  point.XPos = x;
  point.YPos = y;
  point.XFrac = 0;
  point.YFrac = 0;
  point.Pressure = Fixed8(p8, true);
  point.Direction = Fixed8(d8, false);
  point.Speed = Fixed8(s8, true);
  PaintCurrentPoint();
  FLastPoint = {x, y};
  return CurrentPixelSpacing();
}

void TPaintCoreBrushTypeStroke::InterpolatePixels(const TPaintCorePaintInput& startPoint,
                                                  const TPaintCorePaintInput& stopPoint) {
  float distance = CurrentPixelSpacing();
  std::array<int64_t, 5> current = Values(startPoint), stop = Values(stopPoint);
  // The bias rounds to the nearest 1/256 when the values are shifted to 24.8. Everything in
  // 64 bits with arithmetic shifts, so points left of or above the origin walk like others.
  for (int64_t& v : current) v += 127;
  for (int64_t& v : stop) v += 127;
  // Up to 65535.5 units the length rounds below a pixel, and the segment offers its start and
  // its middle, (start + stop) / 2, without the root and the increments. In whole numbers: a
  // squared length below 65535.5^2, each side under 65536 so that nothing overflows.
  const uint64_t ax = static_cast<uint64_t>(std::abs(stop[0] - current[0]));
  const uint64_t ay = static_cast<uint64_t>(std::abs(stop[1] - current[1]));
  if ((ax | ay) < 65536 && ax * ax + ay * ay < 4294901761u) {
    // The same point again: no length, nothing to offer.
    if ((ax | ay) == 0) return;
    distance = OfferCandidate(current[0] >> 8, current[1] >> 8, current[2] >> 8, current[3] >> 8, current[4] >> 8,
                              distance);
    OfferCandidate((current[0] + stop[0]) >> 9, (current[1] + stop[1]) >> 9, (current[2] + stop[2]) >> 9,
                   (current[3] + stop[3]) >> 9, (current[4] + stop[4]) >> 9, distance);
    return;
  }
  const double dx = double(stop[0] - current[0]), dy = double(stop[1] - current[1]);
  const int64_t length = RoundToInt64(std::sqrt(dx * dx + dy * dy));
  const int64_t steps = (length + 65536) / 65536;
  const float f = 65536.0f / static_cast<float>(length);
  std::array<int64_t, 5> increment{};
  for (std::size_t k = 0; k < 5; ++k)
    if (stop[k] != current[k]) increment[k] = RoundToInt64(double(stop[k] - current[k]) * double(f));
  for (int64_t n = 0; n < steps; ++n) {
    distance = OfferCandidate(current[0] >> 8, current[1] >> 8, current[2] >> 8, current[3] >> 8, current[4] >> 8,
                              distance);
    for (std::size_t k = 0; k < 5; ++k) current[k] += increment[k];
  }
  std::array<int64_t, 5> middle{};
  for (std::size_t k = 0; k < 5; ++k) middle[k] = (current[k] + stop[k] - increment[k]) >> 9;
  OfferCandidate(middle[0], middle[1], middle[2], middle[3], middle[4], distance);
}

void TPaintCoreBrushTypeStroke::InterpolateAntiAlias(const TPaintCorePaintInput& startPoint,
                                                     const TPaintCorePaintInput& stopPoint) {
  int32_t distance = CurrentAntiAliasSpacing();
  std::array<int64_t, 5> current = Values(startPoint);
  const std::array<int64_t, 5> stop = Values(stopPoint);
  const double dx = double(stop[0] - current[0]), dy = double(stop[1] - current[1]);
  // The segment's length and the increments stay in doubles from one rounding to the next:
  // the walk's latency chain (root, division, two roundings) is what a small dab waits for.
  const double length = ZTKRounding::Nearest(std::sqrt(dx * dx + dy * dy));
  if (!(length > 0)) return;
  // Made when the segment places its first dab: the segments between the dabs of a larger
  // brush only carry their length on, and need none of the divisions.
  std::array<int64_t, 5> increment{};
  bool incrementsMade = false;
  // Step n of ceil(length / StepAA) lies at start + n increments, and the distance grows by
  // StepAA per step: jump straight to the next step that reaches the spacing instead of
  // visiting the steps between.
  const int64_t steps = (static_cast<int64_t>(length) + StepAA - 1) / StepAA;
  for (int64_t n = 0; n < steps;) {
    const int64_t need = int64_t(distance) - FPixelDistanceAA;
    const int64_t skip = need <= StepAA ? 0 : (need - 1) / StepAA;
    if (n + skip >= steps) {
      FPixelDistanceAA = ClampToInt32(FPixelDistanceAA + (steps - n) * StepAA);
      return;
    }
    if (!incrementsMade) {
      increment = StrokeWalkIncrements(current, stop, length);
      incrementsMade = true;
    }
    n += skip;
    for (std::size_t k = 0; k < 5; ++k) current[k] += increment[k] * skip;
    FPixelDistanceAA = ClampToInt32(FPixelDistanceAA + (skip + 1) * StepAA);
    PlaceStrokeWalkPoint(FCurrentPaintPoint, current);
    PaintCurrentPoint();
    FPixelDistanceAA = 0;
    distance = CurrentAntiAliasSpacing();
    for (std::size_t k = 0; k < 5; ++k) current[k] += increment[k];
    ++n;
  }
}
