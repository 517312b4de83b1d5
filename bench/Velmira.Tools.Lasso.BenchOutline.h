#pragma once
// The lasso benchmarks' outline.

#include "engine/base/ZTK.Types.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

// A wobbly ring of n points filling most of a square of side, as a long freehand outline.
inline std::vector<TPoint> LassoBenchOutline(int32_t n, int32_t side) {
  std::vector<TPoint> points;
  points.reserve(size_t(n));
  std::mt19937 random(11);
  const double centre = side / 2.0, radius = side * 0.45;
  for (int32_t i = 0; i < n; ++i) {
    const double angle = 2 * std::numbers::pi * i / n;
    const double r = radius * (0.9 + 0.1 * std::sin(angle * 37)) - double(random() % 16);
    points.push_back({int32_t(centre + r * std::cos(angle)), int32_t(centre + r * std::sin(angle))});
  }
  return points;
}
