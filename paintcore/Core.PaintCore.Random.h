#pragma once
// The brush engine's random numbers: a 32-bit linear congruential generator (multiplier
// 134775813, increment 1) whose draw R(n) is the high 32 bits of seed x n. Each engine owns
// its generator and seeds it explicitly, so strokes on different threads never share state.

#include <cstdint>

class TPaintCoreRandom {
public:
  TPaintCoreRandom() = default;
  TPaintCoreRandom(int32_t minValue, int32_t maxValue) { Init(minValue, maxValue); }

  void Init(int32_t minValue, int32_t maxValue) {
    FMinValue = minValue;
    FMaxValue = maxValue;
  }
  uint32_t Seed() const { return FSeed; }
  void SetSeed(uint32_t seed) { FSeed = seed; }

  // Value(FMinValue, FMaxValue).
  int32_t Value() { return Value(FMinValue, FMaxValue); }
  // minValue <= v < maxValue, or minValue when the two are equal; always advances the seed.
  // Inline, as the airbrush draws twice per droplet.
  int32_t Value(int32_t minValue, int32_t maxValue) {
    // The span in 64 bits: callers pass maxValue >= minValue, and the whole int32 range fits.
    const auto span = static_cast<uint32_t>(int64_t(maxValue) - int64_t(minValue));
    return static_cast<int32_t>(int64_t(minValue) + Next(span));
  }
  // A multiple of 0.001 from minValue up to below maxValue.
  float Value(float minValue, float maxValue);
  // Value(0.0f, 1.0f), inline: the random expression source draws one for every dab.
  float Fraction() { return static_cast<float>(double(Next(1000)) * 0.001); }
  // 0 .. n - 1 (0 for n = 0).
  uint32_t Next(uint32_t n) {
    FSeed = FSeed * Multiplier + 1u;
    return static_cast<uint32_t>((uint64_t(FSeed) * uint64_t(n)) >> 32);
  }
  // Advances the seed as count calls of Next would, in a few multiplications.
  void Skip(uint64_t count);
  // Next(n), then Next(m): both seeds come from the current one, so that a loop that draws in
  // pairs waits for one multiplication per pair instead of two.
  void NextTwo(uint32_t n, uint32_t m, uint32_t& first, uint32_t& second) {
    const uint32_t one = FSeed * Multiplier + 1u;
    const uint32_t two = FSeed * (Multiplier * Multiplier) + (Multiplier + 1u);
    FSeed = two;
    first = static_cast<uint32_t>((uint64_t(one) * uint64_t(n)) >> 32);
    second = static_cast<uint32_t>((uint64_t(two) * uint64_t(m)) >> 32);
  }

  // Next(n), Next(m), then Next(k), each seed straight from the current one, as NextTwo.
  void NextThree(uint32_t n, uint32_t m, uint32_t k, uint32_t& first, uint32_t& second, uint32_t& third) {
    const uint32_t one = FSeed * Multiplier + 1u;
    const uint32_t two = FSeed * (Multiplier * Multiplier) + (Multiplier + 1u);
    const uint32_t three =
        FSeed * (Multiplier * Multiplier * Multiplier) + (Multiplier * Multiplier + Multiplier + 1u);
    FSeed = three;
    first = static_cast<uint32_t>((uint64_t(one) * uint64_t(n)) >> 32);
    second = static_cast<uint32_t>((uint64_t(two) * uint64_t(m)) >> 32);
    third = static_cast<uint32_t>((uint64_t(three) * uint64_t(k)) >> 32);
  }

private:
  static constexpr uint32_t Multiplier = 134775813u;

  uint32_t FSeed = 0;
  int32_t FMinValue = 0;
  int32_t FMaxValue = 100;
};
