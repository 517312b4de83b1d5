#include "paintcore/Core.PaintCore.Jitter.h"

#include "core/Core.InvalidOperation.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace {

// The floor of a whole number of pixels below 2^24 in size, without the range checks of
// FloorToInt32: truncation is exact there, and one below it for a negative fraction.
int32_t FloorSmall(float value) {
  const auto whole = static_cast<int32_t>(value);
  return whole - (static_cast<float>(whole) > value ? 1 : 0);
}

uint64_t PackOffset(TPaintCoreFloatPoint offset) {
  return uint64_t(std::bit_cast<uint32_t>(offset.X)) | (uint64_t(std::bit_cast<uint32_t>(offset.Y)) << 32);
}

}  // namespace

void TPaintCoreJitter::Initialize() {
  if (FInitialized) throw EInvalidOperation("Table already initialized");
  for (std::size_t i = 0; i < FTable.size(); ++i) {
    const float radians = static_cast<float>(double(i) * std::numbers::pi / 180.0);
    FTable[i] = {static_cast<float>(std::sin(double(radians))), static_cast<float>(std::cos(double(radians)))};
  }
  FInitialized = true;
}

void TPaintCoreJitter::Setup(const TPaintCorePaintSession& session) {
  if (!FInitialized) throw EInvalidOperation("Table not initialized");
  FPaintData = session.PaintData;
  FEnabled = FPaintData != nullptr && FPaintData->Features().Contains(TPaintCoreFeature::Jitter);
  FOffset = PackOffset({});
}

TPaintCoreFloatPoint TPaintCoreJitter::Offset() const {
  const uint64_t packed = FOffset.load(std::memory_order_relaxed);
  return {std::bit_cast<float>(uint32_t(packed)), std::bit_cast<float>(uint32_t(packed >> 32))};
}

int32_t TPaintCoreJitter::Range(const TPaintCoreBrushSettings& settings) {
  // At most 65535 x 0.01 x 255: rounding cannot leave the range, so no saturation is needed.
  // The random rate source changes the rate for every dab, so this runs for each.
  if (settings.Jitter_ScaleWithSize != 0)
    return static_cast<int32_t>(ZTKRounding::Nearest(settings.Size_Size * 0.01 * settings.Jitter_Rate));
  return settings.Jitter_Rate;
}

void TPaintCoreJitter::Apply(TPaintCorePaintPoint& point) {
  if (!FEnabled || FPaintData->BrushSettings().Jitter_Rate == 0) return;
  const int32_t range = Range(FPaintData->BrushSettings());
  // Value(-range, range) twice, then Value(0, 359), the three seeds at once: the dab's place
  // waits for them.
  uint32_t dx, dy, da;
  const auto span = static_cast<uint32_t>(2 * int64_t(range));
  FPaintData->Random().NextThree(span, span, 359, dx, dy, da);
  const auto vx = static_cast<int32_t>(int64_t(dx) - range), vy = static_cast<int32_t>(int64_t(dy) - range);
  // The range stays below 2^24, so each value is exact in a single and the single product is
  // the double product rounded once, as the offset was always made.
  const TPaintCoreFloatPoint offset{static_cast<float>(vx) * FTable[da].X, static_cast<float>(vy) * FTable[da].Y};
  FOffset.store(PackOffset(offset), std::memory_order_relaxed);
  point.XPos += FloorSmall(offset.X);
  point.YPos += FloorSmall(offset.Y);
}
