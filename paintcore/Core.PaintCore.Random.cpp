#include "paintcore/Core.PaintCore.Random.h"

#include "engine/base/ZTK.Rounding.h"

float TPaintCoreRandom::Value(float minValue, float maxValue) {
  const int32_t steps = RoundToInt32((double(maxValue) - double(minValue)) * 1000.0);
  return static_cast<float>(double(minValue) + double(Next(static_cast<uint32_t>(steps < 0 ? 0 : steps))) * 0.001);
}
