#pragma once
// Test images shared by the bitmap-algorithm benchmarks: a photo-like RGBA8 picture and a
// selection-like Gray8 mask, both deterministic.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

inline std::vector<uint8_t> BenchPicture(int w, int h) {
  std::vector<uint8_t> p(static_cast<size_t>(w) * h * 4);
  std::mt19937 rng(1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* px = &p[(static_cast<size_t>(y) * w + x) * 4];
      const double r = std::hypot(x - w / 2.0, y - h / 3.0);
      px[0] = static_cast<uint8_t>(128 + 100 * std::sin(x * 0.05) + rng() % 16);
      px[1] = static_cast<uint8_t>(static_cast<int>(r) % 256);
      px[2] = static_cast<uint8_t>((x ^ y) & 255);
      px[3] = 255;
    }
  return p;
}

// Discs and stripes on black: large flat areas, as selection masks have.
inline std::vector<uint8_t> BenchMask(int w, int h) {
  std::vector<uint8_t> m(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool disc = std::hypot(x % 300 - 150, y % 200 - 100) < 80;
      const bool stripe = (x / 37) % 5 == 0;
      m[static_cast<size_t>(y) * w + x] = (disc || stripe) ? 255 : 0;
    }
  return m;
}

inline void SetMegapixels(benchmark::State& state, double pixelsPerIteration) {
  state.counters["MP/s"] =
      benchmark::Counter(pixelsPerIteration * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}
