#include "paintcore/Core.PaintCore.Jitter.h"

#include "core/Core.InvalidOperation.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace {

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
  TPaintCoreRandom& random = FPaintData->Random();
  const int32_t vx = random.Value(-range, range);
  const int32_t vy = random.Value(-range, range);
  const int32_t a = random.Value(0, 359);
  const TPaintCoreFloatPoint offset{static_cast<float>(vx * double(FTable[std::size_t(a)].X)),
                                    static_cast<float>(vy * double(FTable[std::size_t(a)].Y))};
  FOffset.store(PackOffset(offset), std::memory_order_relaxed);
  point.XPos += FloorToInt32(offset.X);
  point.YPos += FloorToInt32(offset.Y);
}
