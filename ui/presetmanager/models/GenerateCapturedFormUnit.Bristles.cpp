/*
 * Grows a brush out of overlapping dabs. GenerateBristleBrush builds a mask of the whole brush and
 * walks a spiral over it; PlaceBristle reads the mask at each point, and DrawBristle turns that
 * value into a dab and adds it to the result. The run structure carries the buffers, settings and
 * dab cache through these steps. BristleBrushToGray8 is a separate last step for callers that need
 * 8 bits.
 */
#include "ui/presetmanager/models/GenerateCapturedFormUnit.Bristles.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"
#include "ui/presetmanager/models/GenerateCapturedFormUnit.RandomTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// What one generation shares between its bristles.
struct TBristleBrushRun {
  // Refers to the caller's buffer, so that buffer must outlive the run.
  TPaintCoreBuffer& Result;
  TPaintCoreBuffer Mask;
  int32_t Radius = 0;
  // Margin between mask and result coordinates: mask point (x, y) lies at (x + Half, y + Half) in
  // the result.
  int32_t Half = 0;
  uint16_t BristleSize = 0;
  uint16_t Clumpiness = 0;
  TPaintCoreBrushProfile BristleProfile = TPaintCoreBrushProfile::Dull;
  // A bristle's dab depends only on its diameter and hardness: each is built once per run.
  std::array<TPaintCoreBuffer, 256 * 4> Dabs;
};

// Maps 85, 90, 95 and 100 to slots 0 to 3; hardness 0 must be turned away before this.
int32_t HardnessSlot(uint8_t hardness) { return (hardness - 85) / 5; }

// An empty buffer marks a dab not built yet. Diameter 255 with hardness 100 gives index 1023, the
// last one, so the diameter limit in BristleDiameter also protects this array.
const TPaintCoreBuffer& BristleDab(TBristleBrushRun& run, int32_t diameter, uint8_t hardness) {
  TPaintCoreBuffer& dab = run.Dabs[size_t(diameter) * 4 + size_t(HardnessSlot(hardness))];
  if (dab.IsEmpty())
    dab = BuildBrushMask(TPaintCoreBrushShape::Circle, uint16_t(diameter), hardness, 100, 0, run.BristleProfile);
  return dab;
}

void DrawBristle(TBristleBrushRun& run, int32_t x, int32_t y, uint8_t hardness, uint16_t maskValue) {
  // The brush centre always falls on table cell (128, 128), so a bristle's table value depends on
  // its offset from the centre and not on the brush size.
  const uint8_t tableValue = BristleRandomValue(128 - run.Radius + y, 128 - run.Radius + x);
  const int32_t diameter = BristleDiameter(run.BristleSize, run.Clumpiness, tableValue, maskValue);
  const TPaintCoreBuffer& dab = BristleDab(run, diameter, hardness);
  const int32_t left = x + run.Half - dab.Width() / 2;
  const int32_t top = y + run.Half - dab.Height() / 2;
  // Only the part of the dab over the result is written.
  const int32_t x0 = std::max(0, -left), x1 = std::min(dab.Width(), run.Result.Width() - left);
  // With top at -3 and a dab 10 high, rows 3 to 9 are drawn.
  const int32_t y0 = std::max(0, -top), y1 = std::min(dab.Height(), run.Result.Height() - top);
  for (int32_t dy = y0; dy < y1; ++dy) {
    const auto* source = reinterpret_cast<const uint16_t*>(dab.Pixel(0, dy));
    auto* target = reinterpret_cast<uint16_t*>(run.Result.Pixel(left, top + dy));
    for (int32_t dx = x0; dx < x1; ++dx) {
      const uint32_t d = source[dx];
      if (d == 0)
        continue;
      // Squaring weakens the soft edge of a dab: 16384 adds 8192, while 32768 adds its full value.
      // Overlapping dabs add up and stop at 32768.
      const double sum = double(target[dx]) + double(d * d) / 32768.0;
      target[dx] = uint16_t(std::min<int32_t>(RoundToInt32(sum), 32768));
    }
  }
}

bool PlaceBristle(TBristleBrushRun& run, int32_t x, int32_t y) {
  const int64_t dx = x - run.Radius, dy = y - run.Radius;
  // A point exactly on the radius counts as outside.
  if (dx * dx + dy * dy >= int64_t(run.Radius) * run.Radius)
    return false;
  // The mask is at least as wide as the spiral; a position past it holds nothing.
  if (x < 0 || y < 0 || x >= run.Mask.Width() || y >= run.Mask.Height())
    return false;
  const uint16_t value = *reinterpret_cast<const uint16_t*>(run.Mask.Pixel(x, y));
  const uint8_t hardness = BristleHardness(value);
  if (hardness == 0)
    return false;
  DrawBristle(run, x, y, hardness, value);
  return true;
}

}  // namespace

// The first bound is inclusive and the others are not: 16448 gives 85, 16447 gives 90, 8224 gives
// 95 and 2570 gives 100.
uint8_t BristleHardness(uint16_t maskValue) {
  if (maskValue >= BristleHardness85From)
    return 85;
  if (maskValue > BristleHardness90Above)
    return 90;
  if (maskValue > BristleHardness95Above)
    return 95;
  return maskValue > 0 ? 100 : 0;
}

int32_t BristleDiameter(uint16_t bristleSize, uint16_t clumpiness, uint8_t tableValue, uint16_t maskValue) {
  // Table values 0 to 3 give factors 1, 0, -1 and -2, so 0 thickens a bristle, 1 leaves it and the
  // others thin it. For size 20, clumpiness 10 and mask 16384, value 0 gives 12 and value 3 gives
  // 10.
  const float g = float(clumpiness) * (1.0f - float(tableValue)) * 0.3f;
  const int32_t h = RoundToInt32(float(bristleSize) / 25.0f * g / 4.0f);
  const int32_t s = RoundToInt32(double(h) + double(bristleSize) / 2.0 +
                                 double(bristleSize) / 8.0 * double(maskValue) / 32768.0);
  return std::clamp(s, 1, 255);
}

int32_t GenerateBristleBrush(TPaintCoreBuffer& result, uint16_t size, TPaintCoreBrushProfile brushProfile,
                          uint16_t amount, uint16_t bristleSize, uint16_t clumpiness,
                          TPaintCoreBrushProfile bristleProfile) {
  const int32_t half = bristleSize / 2;
  const int32_t side = std::min(int32_t(size) + 2 * half, 255);
  TBristleBrushRun run{result, {}, int32_t(size) / 2, half, bristleSize, clumpiness, bristleProfile, {}};
  result = TPaintCoreBuffer::Create(side, side, TZTKColorFormat::Gray16);
  result.Fill(0);
  run.Mask = BuildBrushMask(TPaintCoreBrushShape::Circle, size, 75, 100, 0, brushProfile);

  // The spiral's radius is spread times the root of the angle: amount 100 reaches about 125 pixels
  // at the last step, and amount 0 keeps every step on the centre.
  const float spread = float(amount) / 1000.0f;
  const float phi = (std::sqrt(5.0f) + 1.0f) * 0.5f;
  // One golden-ratio turn, about 222.5 degrees. The angle is summed in single precision, so
  // another type or another way of summing could move later bristles.
  const float step = 360.0f / phi;
  constexpr float degree = std::numbers::pi_v<float> / 180.0f;
  float theta = 0;
  int32_t bristles = 0;
  for (int32_t i = 0; i < BristleSpiralSteps; ++i) {
    const float r = spread * std::sqrt(theta);
    const int32_t x = RoundToInt32(r * std::cos(theta * degree)) + run.Radius;
    const int32_t y = RoundToInt32(r * std::sin(theta * degree)) + run.Radius;
    const int64_t dx = x - run.Radius, dy = y - run.Radius;
    // Points outside the circle are skipped, not ended on. Several steps may round to one pixel;
    // each draws again and is counted again. A size below 2 has radius 0 and draws nothing.
    if (dx * dx + dy * dy < int64_t(run.Radius) * run.Radius)
      bristles += PlaceBristle(run, x, y) ? 1 : 0;
    theta += step;
  }
  return bristles;
}

TPaintCoreBuffer BristleBrushToGray8(const TPaintCoreBuffer& brush) {
  TPaintCoreBuffer gray = TPaintCoreBuffer::Create(brush.Width(), brush.Height(), TZTKColorFormat::Gray8);
  // Another format returns the new buffer without converting anything.
  if (brush.Format() != TZTKColorFormat::Gray16 || gray.IsEmpty())
    return gray;
  const auto* source = reinterpret_cast<const uint16_t*>(brush.Data());
  uint8_t* target = gray.Data();
  const size_t count = size_t(brush.Width()) * size_t(brush.Height());
  // Both buffers are read as one run of pixels, which relies on rows that follow each other
  // without padding.
  for (size_t i = 0; i < count; ++i)
    target[i] = Channel16To8[source[i]];
  return gray;
}
