#include "document/gradient/Core.Gradient.Renderer.Factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Whether an angle lies so near a point where its rounding to float changes that the rows'
// approximation cannot tell the float and asks atan2 itself.
bool NearRoundingBoundary(double angle) {
  const double margin = std::fabs(angle) * 0x1p-40;
  return float(angle - margin) != float(angle + margin);
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The turning shapes' rows, four pixels at a time, give the scalar formula's positions bit for
// bit: over grids around starts on and between pixels, for several directions.
TEST(GradientFactorTest, TurningRowsMatchTheScalarFormula) {
  constexpr int32_t Half = 400, Width = 2 * Half + 3;
  const TFloatPoint starts[] = {{0, 0}, {0.5f, -0.25f}, {12345.75f, -678.5f}, {-3.125f, 2000.5f}};
  const TFloatPoint vectors[] = {{0.5f, 0.8660254f}, {-0.9063078f, 0.42261827f}, {0, -1}, {-0.70710677f, -0.70710677f}};
  std::vector<float> row(Width);
  int64_t nearBoundary = 0;
  for (TGradientType typ : {TGradientType::ConicalAsym, TGradientType::SpiralCCW}) {
    for (size_t s = 0; s < std::size(starts); ++s) {
      const TFloatPoint start = starts[s], v = vectors[s];
      for (int32_t y = -Half; y <= Half; ++y) {
        const int32_t x0 = int32_t(start.X) - Half - 1;
        const int32_t py = int32_t(start.Y) + y;
        GradientPositionRow(typ, x0, py, Width, start, 377.5f, v, row.data());
        for (int32_t i = 0; i < Width; ++i) {
          const float dx = float(x0 + i) - start.X, dy = float(py) - start.Y;
          const float expected = ClampGradientPosition(GradientFactor(typ, dx, dy, 377.5f, v));
          ASSERT_TRUE(SameBits(row[size_t(i)], expected))
              << int(typ) << " offset " << dx << "," << dy << ": " << row[size_t(i)] << " for " << expected;
          if (typ == TGradientType::ConicalAsym)
            nearBoundary += NearRoundingBoundary(std::atan2(double(dx), double(dy)));
        }
      }
    }
  }
  // The grid holds offsets whose angles need the exact atan2.
  EXPECT_GT(nearBoundary, 0);
}

// Offsets along the axes and diagonals, where the angle is a multiple of pi/4 and the octant
// changes, and at the start itself.
TEST(GradientFactorTest, TurningRowsMatchOnAxesAndDiagonals) {
  const TFloatPoint v{0.6f, -0.8f};
  for (TGradientType typ : {TGradientType::ConicalAsym, TGradientType::SpiralCCW}) {
    for (int32_t y : {-1000, -7, -1, 0, 1, 7, 1000}) {
      for (int32_t x : {-1000, -7, -1, 0, 1, 7, 1000}) {
        for (int32_t x0 : {x - 3, x - 2, x - 1, x}) {
          float row[8];
          GradientPositionRow(typ, x0, y, 8, {0, 0}, 50, v, row);
          const float expected = ClampGradientPosition(GradientFactor(typ, float(x), float(y), 50, v));
          EXPECT_TRUE(SameBits(row[x - x0], expected)) << int(typ) << " " << x << "," << y;
        }
      }
    }
  }
  float start[4];
  GradientPositionRow(TGradientType::ConicalAsym, -1, 0, 4, {0, 0}, 50, v, start);
  EXPECT_EQ(start[1], 0.5f);
}

}  // namespace
