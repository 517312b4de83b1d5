#include "paintcore/Core.PaintCore.Random.h"

#include "engine/base/ZTK.Rounding.h"

uint32_t TPaintCoreRandom::Next(uint32_t n) {
  FSeed = FSeed * 134775813u + 1u;
  return static_cast<uint32_t>((uint64_t(FSeed) * uint64_t(n)) >> 32);
}

int32_t TPaintCoreRandom::Value(int32_t minValue, int32_t maxValue) {
  // The span in 64 bits: callers pass maxValue >= minValue, and the whole int32 range fits.
  const auto span = static_cast<uint32_t>(int64_t(maxValue) - int64_t(minValue));
  return static_cast<int32_t>(int64_t(minValue) + Next(span));
}

float TPaintCoreRandom::Value(float minValue, float maxValue) {
  const int32_t steps = RoundToInt32((double(maxValue) - double(minValue)) * 1000.0);
  return static_cast<float>(double(minValue) + double(Next(static_cast<uint32_t>(steps < 0 ? 0 : steps))) * 0.001);
}
