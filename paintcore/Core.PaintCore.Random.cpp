#include "paintcore/Core.PaintCore.Random.h"

#include "engine/base/ZTK.Rounding.h"

float TPaintCoreRandom::Value(float minValue, float maxValue) {
  const int32_t steps = RoundToInt32((double(maxValue) - double(minValue)) * 1000.0);
  return static_cast<float>(double(minValue) + double(Next(static_cast<uint32_t>(steps < 0 ? 0 : steps))) * 0.001);
}

void TPaintCoreRandom::Skip(uint64_t count) {
  // count steps of seed * a + 1 at once: seed * a^count + (a^(count-1) + ... + a + 1), both
  // by squaring (modulo 2^32, as the steps themselves).
  uint32_t multiplier = 1, increment = 0;
  uint32_t stepMultiplier = Multiplier, stepIncrement = 1;
  for (; count != 0; count >>= 1) {
    if ((count & 1) != 0) {
      multiplier *= stepMultiplier;
      increment = increment * stepMultiplier + stepIncrement;
    }
    stepIncrement = stepIncrement * stepMultiplier + stepIncrement;
    stepMultiplier *= stepMultiplier;
  }
  FSeed = FSeed * multiplier + increment;
}
