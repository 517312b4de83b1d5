#include "paintcore/Core.PaintCore.Jitter.h"

#include "core/Core.InvalidOperation.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"

#include <cmath>
#include <numbers>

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
  FOffset = {};
}

int32_t TPaintCoreJitter::Range(const TPaintCoreBrushSettings& settings) {
  if (settings.Jitter_ScaleWithSize != 0) return RoundToInt32(settings.Size_Size * 0.01 * settings.Jitter_Rate);
  return settings.Jitter_Rate;
}

void TPaintCoreJitter::Apply(TPaintCorePaintPoint& point) {
  if (!FEnabled || FPaintData->BrushSettings().Jitter_Rate == 0) return;
  const int32_t range = Range(FPaintData->BrushSettings());
  TPaintCoreRandom& random = FPaintData->Random();
  const int32_t vx = random.Value(-range, range);
  const int32_t vy = random.Value(-range, range);
  const int32_t a = random.Value(0, 359);
  FOffset = {static_cast<float>(vx * double(FTable[std::size_t(a)].X)),
             static_cast<float>(vy * double(FTable[std::size_t(a)].Y))};
  point.XPos += FloorToInt32(FOffset.X);
  point.YPos += FloorToInt32(FOffset.Y);
}
