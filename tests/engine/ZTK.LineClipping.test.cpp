/*
 * Checks that ClipLine and ClipLineF cut a segment to a rectangle whose four edges count as
 * inside, and report whether any of it is left. The end points are passed by reference and
 * overwritten, so the cases compare the coordinates as well as the result.
 */
#include "engine/ZTK.LineClipping.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TSegment {
  int32_t X1, Y1, X2, Y2;
  friend bool operator==(const TSegment&, const TSegment&) = default;
};

void PrintTo(const TSegment& s, std::ostream* os) {
  *os << '(' << s.X1 << ", " << s.Y1 << ")-(" << s.X2 << ", " << s.Y2 << ')';
}

// A segment across the whole range is 2^32 - 1 wide, so differences between its ends do not fit in
// 32 bits.
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();

}  // namespace

TEST(ZTKLineClipping, ClipLineAgainst0To100) {
  struct TCase {
    const char* name;
    TSegment in;
    bool visible;
    TSegment out;
  };
  // Cutting (-1, 0)-(1, 3) at x = 0 gives y = 1.5, stored as 2. A hidden segment may still come
  // back changed: (-5, 99)-(2, 110) is first cut at y = 100, where x is about -4.4, and only then
  // found to lie wholly left.
  const TCase cases[] = {
      {"wholly left stays unchanged", {-20, 5, -10, 50}, false, {-20, 5, -10, 50}},
      {"wholly below stays unchanged", {5, 101, 90, 300}, false, {5, 101, 90, 300}},
      {"left end moves to the edge", {-10, 5, 10, 5}, true, {0, 5, 10, 5}},
      {"right to left", {10, 5, -10, 5}, true, {10, 5, 0, 5}},
      {"inside stays unchanged", {1, 2, 99, 98}, true, {1, 2, 99, 98}},
      {"on the edge is inside", {0, 0, 100, 0}, true, {0, 0, 100, 0}},
      {"diagonal through corners", {-10, -10, 110, 110}, true, {0, 0, 100, 100}},
      {"vertical through", {50, -10, 50, 200}, true, {50, 0, 50, 100}},
      {"rounded half away from zero", {-1, 0, 1, 3}, true, {0, 2, 1, 3}},
      {"passes below the bottom-left corner", {-5, 99, 2, 110}, false, {-5, 99, -4, 100}},
      {"passes above the top-right corner", {98, -5, 110, 3}, false, {106, 0, 110, 3}},
      {"whole 32-bit range", {Min32, 5, Max32, 5}, true, {0, 5, 100, 5}},
      {"whole 32-bit diagonal", {Min32, Min32, Max32, Max32}, true, {0, 0, 100, 100}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSegment s = c.in;
    EXPECT_EQ(ClipLine(s.X1, s.Y1, s.X2, s.Y2, 0, 0, 100, 100), c.visible);
    EXPECT_EQ(s, c.out);
  }
}

TEST(ZTKLineClipping, ClipLineFFloorsFirstAndWritesIntegersBack) {
  float x1 = -10.5f, y1 = 5.7f, x2 = 10.2f, y2 = 5.2f;
  EXPECT_TRUE(ClipLineF(x1, y1, x2, y2, 0, 0, 100, 100));
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(y1, 5);
  EXPECT_EQ(x2, 10);
  EXPECT_EQ(y2, 5);

  // Hidden lines get their floored ends written back too: -20.5 becomes -21, not -20.
  float a1 = -20.5f, b1 = 5.5f, a2 = -10.2f, b2 = 50.9f;
  EXPECT_FALSE(ClipLineF(a1, b1, a2, b2, 0, 0, 100, 100));
  EXPECT_EQ(a1, -21);
  EXPECT_EQ(b1, 5);
  EXPECT_EQ(a2, -11);
  EXPECT_EQ(b2, 50);
}
