/*
 * Checks the perspective grid as plain geometry, without drawing. HorizontalFan and VerticalFan
 * build a fan of four corners from two vanishing points, and PerspectiveDepthSteps gives the
 * distances from the base at which depth lines lie. The line functions pass each segment to a sink
 * in a fixed order: depth lines, fan lines, then the four sides. The tests pick segments by index
 * and so depend on that order.
 */
#include "view/ZTK.PerspectiveGrid.h"

#include "engine/ZTK.Grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct TDocSegment {
  double X1, Y1, X2, Y2;
  // Compares without a tolerance, so the expected coordinates are whole numbers.
  friend bool operator==(const TDocSegment&, const TDocSegment&) = default;
};

// Stands in the namespace of its type, where gtest finds it, so a failure shows coordinates
// instead of raw bytes.
void PrintTo(const TDocSegment& s, std::ostream* os) {
  *os << '(' << s.X1 << ", " << s.Y1 << ")-(" << s.X2 << ", " << s.Y2 << ')';
}

template <class Lines>
std::vector<TDocSegment> Collect(Lines lines, const TZTKPerspectiveFan& fan, int32_t spacing) {
  std::vector<TDocSegment> segments;
  lines(fan, spacing, [&](double x1, double y1, double x2, double y2) { segments.push_back({x1, y1, x2, y2}); });
  return segments;
}

// The walk one row per step, with its counter, as the gaps are defined.
std::vector<int32_t> WalkRowByRow(int32_t depth, int32_t spacing) {
  std::vector<int32_t> steps;
  // Depth 500 at spacing 100 gives 500 / 3.5 = 142.86, rounded to 143. The depth must be at least
  // 1, since the next line divides by it.
  const int32_t lines = int32_t(std::nearbyint(double(depth) / ((100.0 / spacing) * 3.5)));
  const float density = float(lines) / float(depth);
  // The counter is 0 on row 1, so the first line lies on row gap + 1: a gap of 143 - 1 = 142 puts
  // it on row 143.
  int32_t counter = 0, gap = lines - int32_t(std::ceil(density));
  for (int32_t k = 1; k <= depth; ++k) {
    if (counter >= gap) {
      steps.push_back(k);
      counter = 0;
      // Later lines lie exactly gap rows apart. After row 143 the gap is 143 - Round(40.9) = 102,
      // which leads to row 245. The lower limit of 3 keeps lines apart near the apex, where the
      // difference falls towards 0.
      gap = std::max(lines - int32_t(std::nearbyint(double(k) * double(density))), 3);
    }
    ++counter;
  }
  return steps;
}

}  // namespace

TEST(ZTKPerspectiveGrid, DepthLinesCrowdTowardsTheApex) {
  // The gaps shrink from 143 through 102 and 73 down to the limit of 3, and the last line falls on
  // the apex row.
  const std::vector<int32_t> expected = {143, 245, 318, 370, 407, 434, 453, 466, 476, 483, 488, 491, 494, 497, 500};
  EXPECT_EQ(PerspectiveDepthSteps(500, 100), expected);
  EXPECT_TRUE(PerspectiveDepthSteps(0, 100).empty());
}

TEST(ZTKPerspectiveGrid, DepthStepsMatchTheRowByRowWalk) {
  for (int32_t spacing : {10, 37, 100, 250}) {
    for (int32_t depth = 1; depth < 700; depth += 7) {
      SCOPED_TRACE(testing::Message() << "depth " << depth << ", spacing " << spacing);
      EXPECT_EQ(PerspectiveDepthSteps(depth, spacing), WalkRowByRow(depth, spacing));
    }
  }
}

TEST(ZTKPerspectiveGrid, ShallowFanStartsAtTheBaseWithGapsOfThree) {
  // 10 rows at spacing 100 give N = 3; the first gap is 3 - 1 = 2.
  EXPECT_EQ(PerspectiveDepthSteps(10, 100), (std::vector<int32_t>{3, 6, 9}));
  // N = 0: a line on the first row, then every third.
  EXPECT_EQ(PerspectiveDepthSteps(4, 10), (std::vector<int32_t>{1, 4}));
}

TEST(ZTKPerspectiveGrid, FansTakeTheirCornersFromTheVanishingPoints) {
  // The base runs from -2 to 3 widths wherever the apex lies: -800 to 1200 for width 400.
  EXPECT_EQ(HorizontalFan({100, 100}, {255, 255}, 400), (TZTKPerspectiveFan{{100, 100}, {100, 100}, {1200, 255}, {-800, 255}}));
  // The vertical base is one and a half widths long, 151.5 rounded to 152 here. It runs down from
  // the second point when that lies above the first, and up from it in the next case, where it
  // lies below.
  EXPECT_EQ(VerticalFan({100, 100}, {255, 40}, 101), (TZTKPerspectiveFan{{100, 100}, {255, 40}, {255, 192}, {100, 100}}));
  EXPECT_EQ(VerticalFan({100, 100}, {255, 255}, 100), (TZTKPerspectiveFan{{100, 100}, {255, 105}, {255, 255}, {100, 100}}));
}

TEST(ZTKPerspectiveGrid, HorizontalFanLinesMeetTheBaseAtTheSpacing) {
  const TZTKPerspectiveFan fan = HorizontalFan({500, 0}, {0, 500}, 1000);
  const std::vector<TDocSegment> segments = Collect(HorizontalFanLines, fan, 100);
  const std::size_t depthLines = PerspectiveDepthSteps(500, 100).size();
  ASSERT_GT(segments.size(), depthLines + 4);
  // The first depth line lies on row 500 - 143, between the fan's sides.
  // x runs from -2000 + 143 * 2500 / 500 to 3000 - 143 * 2500 / 500.
  EXPECT_EQ(segments[0], (TDocSegment{-1285, 357, 2285, 357}));
  // The apex row's line has no length.
  EXPECT_EQ(segments[depthLines - 1], (TDocSegment{500, 0, 500, 0}));

  std::vector<double> right, left;
  // The fan lines lie between the depth lines and the four sides. The ASSERT_GT above keeps the
  // subtraction from wrapping.
  for (std::size_t i = depthLines; i < segments.size() - 4; ++i) {
    const TDocSegment& s = segments[i];
    EXPECT_EQ(s.X1, 500);  // the apex is a point, so every fan line starts there
    EXPECT_EQ(s.Y1, 0);
    EXPECT_EQ(s.Y2, 500);
    (s.X2 > 500 ? right : left).push_back(s.X2 - 500);
  }
  ASSERT_EQ(right.size(), 25u);  // 50, 150, ... 2450 to the right of the centre 500
  ASSERT_EQ(left.size(), 25u);   // and to the left, down to -2450
  for (std::size_t i = 0; i < 25; ++i) {
    EXPECT_EQ(right[i], 50.0 + 100.0 * double(i));
    EXPECT_EQ(left[i], -50.0 - 100.0 * double(i));
  }
  const std::vector<TDocSegment> sides(segments.end() - 4, segments.end());
  EXPECT_EQ(sides, (std::vector<TDocSegment>{
                       {500, 0, 500, 0}, {500, 0, 3000, 500}, {3000, 500, -2000, 500}, {-2000, 500, 500, 0}}));
}

TEST(ZTKPerspectiveGrid, VerticalFanIsTheHorizontalOneTurned) {
  const TZTKPerspectiveFan fan = VerticalFan({0, 300}, {500, 0}, 400);  // base x = 500, y 0 .. 600
  const std::vector<TDocSegment> segments = Collect(VerticalFanLines, fan, 100);
  const std::vector<int32_t> steps = PerspectiveDepthSteps(500, 100);
  // Each half of the base is 300 long and holds lines at 50, 150 and 250 from its centre, which
  // makes six fan lines.
  ASSERT_EQ(segments.size(), steps.size() + 6 + 4);
  // Depth lines are columns walked back from the base towards the apex.
  EXPECT_EQ(segments[0].X1, 500 - steps[0]);
  EXPECT_EQ(segments[0].X2, 500 - steps[0]);
  EXPECT_EQ(segments[0].Y1, 86);  // Round(143 * 300 / 500)
  EXPECT_EQ(segments[0].Y2, 600 - 86);
  // Fan lines from the apex to the base column at 350, 450, 550 below and 250, 150, 50 above.
  const TDocSegment& firstDown = segments[steps.size()];
  EXPECT_EQ(firstDown, (TDocSegment{0, 300, 500, 350}));
  // The three lines downwards come first, so the upward ones start three places later.
  const TDocSegment& firstUp = segments[steps.size() + 3];
  EXPECT_EQ(firstUp, (TDocSegment{0, 300, 500, 250}));
}

TEST(ZTKPerspectiveGrid, FanOfClampedDamagedPointsStaysSmall) {
  constexpr int32_t Max = std::numeric_limits<int32_t>::max(), Min = std::numeric_limits<int32_t>::min();
  const int32_t width = 8000, height = 8000;
  // The points lie at opposite ends of the int32 range, so their unclamped difference would not
  // fit in 32 bits.
  const TPoint p1 = ClampPerspectivePoint({Max, Min}, width, height);
  const TPoint p2 = ClampPerspectivePoint({Min, Max}, width, height);
  std::size_t count = 0;
  auto sink = [&](double, double, double, double) { ++count; };
  HorizontalFanLines(HorizontalFan(p1, p2, width), 10, sink);
  VerticalFanLines(VerticalFan(p1, p2, width), 10, sink);
  EXPECT_LT(count, 200000u);
}

// Neither 0 nor a negative value gives a usable distance, so depth lines and fan lines are both
// left out.
TEST(ZTKPerspectiveGrid, SpacingBelowOneLeavesOnlyTheSides) {
  const TZTKPerspectiveFan horizontal = HorizontalFan({50, 0}, {0, 500}, 100);
  const TZTKPerspectiveFan vertical = VerticalFan({0, 50}, {500, 0}, 100);
  for (const int32_t spacing : {0, -7}) {
    SCOPED_TRACE(spacing);
    EXPECT_EQ(Collect(HorizontalFanLines, horizontal, spacing).size(), 4u);
    EXPECT_EQ(Collect(VerticalFanLines, vertical, spacing).size(), 4u);
  }
}
