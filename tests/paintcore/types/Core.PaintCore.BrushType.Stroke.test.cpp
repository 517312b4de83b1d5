/*
 * Checks where a stroke places its dabs, for the whole-pixel walk and the anti-aliased walk.
 * TProbeType stands in for a real brush and records its dabs, so most tests need no layer. The
 * fixture sets up paint data and starts the probe; PaintTo then walks segment by segment, with the
 * last dab or the distance travelled carried between calls. TStepWalk and TPixelWalk are plain
 * reference walks that visit every step or candidate, and the probe's dabs must equal theirs
 * exactly. A last test paints through the engine from outside the layer.
 */
#include "paintcore/types/Core.PaintCore.BrushType.Stroke.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <span>
#include <vector>

namespace {

// Records every dab instead of rendering it; refuses dabs while Accept is False.
class TProbeType : public TPaintCoreBrushTypeStroke {
public:
  using TPaintCoreBrushTypeStroke::TPaintCoreBrushTypeStroke;
  TPaintCoreType ID() const override { return 99; }
  // Runs before the dab is recorded, so Dabs.size() is the index of the dab about to be placed:
  // with sizes {3, 40}, dab 0 gets 3, dab 1 gets 40 and dab 2 gets 3 again. The size set here
  // decides the spacing to the next dab.
  bool PrepareDab() override {
    // Sizes taken in turn, as a pressure-driven size would give.
    if (!Sizes.empty()) FPaintData->BrushSettings().Size_Size = Sizes[Dabs.size() % Sizes.size()];
    return Accept;
  }
  // Records the point only when a dab is really painted; a refused one leaves Dabs as it is.
  void PaintDab() override {
    TPaintCoreBrushTypeStroke::PaintDab();
    Dabs.push_back(FCurrentPaintPoint);
  }
  std::vector<TPaintCorePaintPoint> Dabs;
  std::vector<uint16_t> Sizes;
  bool Accept = true;
};

// Positions and pen values are 16.16 fixed point, so the default pressure 65536 is 1.0. Direction
// and speed are 0.
TPaintCorePaintInput Fixed(int32_t x, int32_t y, int32_t pressure = 65536) {
  return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x, y, pressure, 0, 0);
}
TPaintCorePaintInput At(double x, double y) { return Fixed(FloatToFixed(float(x)), FloatToFixed(float(y))); }

class PaintCoreBrushTypeStrokeTest : public testing::Test {
protected:
  // Does not clear Type.Dabs: a test that starts a second stroke must do that itself if it looks
  // at the dabs. The feature is offered in both modes, so the setting alone chooses the walk.
  void Start(bool antiAlias, uint16_t size, uint8_t spacing, uint8_t minSpacing, const TPaintCorePaintInput& start) {
    TPaintCorePaintSettings settings;
    settings.BrushSettings.Size_Size = size;
    settings.BrushSettings.Spacing_Spacing = spacing;
    settings.BrushSettings.Spacing_MinSpacing = minSpacing;
    settings.BrushSettings.General_AntiAlias = antiAlias ? 1 : 0;
    // Setup comes first, as PaintStart is handed the data it fills.
    Data.Setup(settings, nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::AntiAlias});
    Type.PaintStart(Data, start);
    Type.PaintReady();
  }
  // Starts afresh with the sizes taken in turn by the dabs.
  void StartTakingSizes(bool antiAlias, const std::vector<uint16_t>& sizes, uint8_t spacing, uint8_t minSpacing,
                        const TPaintCorePaintInput& start) {
    // The probe picks its size by the number of dabs, so an old list would start the sequence in
    // the middle.
    Type.Dabs.clear();
    Type.Sizes = sizes;
    // The list must not be empty; its first size also serves as the stroke's size before any dab.
    Start(antiAlias, sizes[0], spacing, minSpacing, start);
  }
  // Walks the points anti-aliased with the sizes taken in turn, and compares its dabs and
  // carried distance with those of the walk one step at a time.
  void ExpectTheWalkOfItsSteps(const std::vector<uint16_t>& sizes, uint8_t spacing, uint8_t minSpacing,
                               const std::vector<TPaintCorePaintInput>& points, std::size_t label);
  // Walks the points whole-pixel with the sizes taken in turn, and compares its dabs and last
  // pixel with those of the walk one candidate at a time.
  void ExpectTheWalkOfItsCandidates(const std::vector<uint16_t>& sizes, uint8_t spacing, uint8_t minSpacing,
                                    const std::vector<TPaintCorePaintInput>& points, std::size_t label);
  std::vector<int32_t> XPositions() const {
    std::vector<int32_t> xs;
    for (const TPaintCorePaintPoint& p : Type.Dabs) xs.push_back(p.XPos);
    return xs;
  }

  // Type is built from Registry and Data from Random. Members are initialised in the order of
  // declaration, so each source has to stand before its user.
  TPaintCoreRegistry Registry;
  TPaintCoreRandom Random;
  TPaintCorePaintData Data{Random};
  TProbeType Type{Registry};
};

TEST_F(PaintCoreBrushTypeStrokeTest, SpacingDistancesFollowTheBrushSize) {
  struct TCase {
    uint16_t Size;
    uint8_t Spacing, MinSpacing;
    double Pixels, AntiAlias;
  };
  // The uncapped values equal size x the larger spacing x 340 / 65536, with a minimum of 1 pixel:
  // 20 x 25 x 340 = 170000, or 2.594 pixels. The capped value fits a product held at 32767, as
  // 32767 x 340 / 65536 is about 169.995.
  const TCase cases[] = {
      {20, 25, 1, 2.594, 170000 / 65536.0},  // the first segment's example
      {100, 100, 1, 51.88, 51.88},           // about 0.52 brush sizes
      {999, 1, 20, 103.66, 103.66},          // the minimum wins
      {999, 250, 1, 1295.72, 169.99},         // only the anti-aliased walk caps spacing x size
      {1, 1, 1, 1.0, 1.0},                   // never closer than a pixel
  };
  for (const TCase& c : cases) {
    EXPECT_NEAR(TPaintCoreBrushTypeStroke::PixelSpacing(c.Size, c.Spacing, c.MinSpacing), c.Pixels, 0.01) << c.Size;
    EXPECT_NEAR(TPaintCoreBrushTypeStroke::AntiAliasSpacing(c.Size, c.Spacing, c.MinSpacing) / 65536.0, c.AntiAlias,
                0.01)
        << c.Size;
  }
  EXPECT_EQ(TPaintCoreBrushTypeStroke::AntiAliasSpacing(20, 25, 1), 170000);
}

TEST_F(PaintCoreBrushTypeStrokeTest, TheFirstSegmentOfBothWalks) {
  Start(false, 20, 25, 1, At(10, 10));
  EXPECT_FALSE(Type.AntiAliased());
  Type.PaintTo(At(13, 10));
  // The first candidate is placed because there is no earlier dab. Pixels 11 and 12 are only 1 and
  // 2 away from it, less than the spacing of 2.594, so the next dab is at 13.
  EXPECT_EQ(XPositions(), (std::vector<int32_t>{10, 13}));
  EXPECT_EQ(Type.Dabs[0].YPos, 10);
  EXPECT_EQ(Type.Dabs[0].XFrac, 0.0f);
  EXPECT_EQ(Type.LastPoint(), (TPoint{13, 10}));

  Type.Dabs.clear();
  Start(true, 20, 25, 1, At(10, 10));
  EXPECT_TRUE(Type.AntiAliased());
  Type.PaintTo(At(13, 10));
  ASSERT_EQ(Type.Dabs.size(), 2u);
  EXPECT_EQ(Type.Dabs[0].XPos, 10);
  EXPECT_EQ(Type.Dabs[0].XFrac, 0.0f);
  EXPECT_EQ(Type.Dabs[1].XPos, 12);
  // A spacing of 170000 units needs 260 steps of 655, as 259 steps give only 169645. The second
  // dab therefore lies 260 x 655 / 65536, about 2.599 pixels, after the first.
  EXPECT_NEAR(Type.Dabs[1].XFrac, 260 * 655 / 65536.0 - 2, 1e-4);
  // Three pixels are 196608 units and take 301 steps. The first places a dab, the next 260 lead to
  // the second, and 40 remain.
  EXPECT_EQ(Type.PixelDistanceAA(), 40 * 655);
  // The distance carries into the next segment.
  Type.PaintTo(At(13.5, 10));
  EXPECT_EQ(Type.Dabs.size(), 2u);
  // Half a pixel is 32768 units, which takes 51 steps. The 91 steps in total make 59605 units,
  // still short of 170000, so no dab is added.
  EXPECT_EQ(Type.PixelDistanceAA(), 40 * 655 + 51 * 655);
}

TEST_F(PaintCoreBrushTypeStrokeTest, DabsLieOneSpacingApart) {
  Start(false, 100, 100, 1, At(0, 0));
  Type.PaintTo(At(300, 0));
  // The spacing of 51.88 is first reached at a distance of 52 whole pixels. After 260 the next dab
  // would be at 312, past the end.
  EXPECT_EQ(XPositions(), (std::vector<int32_t>{0, 52, 104, 156, 208, 260}));
  Type.Dabs.clear();
  Start(true, 999, 250, 1, At(0, 0));
  Type.PaintTo(At(400, 0));
  ASSERT_EQ(Type.Dabs.size(), 3u);
  EXPECT_NEAR(Type.Dabs[1].XPos + Type.Dabs[1].XFrac, 170.0, 0.1);
}

TEST_F(PaintCoreBrushTypeStrokeTest, ASegmentShorterThanAPixelOffersItsStartAndMiddle) {
  Start(false, 1, 1, 1, At(4, 4));
  Type.PaintTo(At(5.9, 4));
  // The segment is 1.9 pixels long. Its steps offer x 4 and 5, and the closing candidate, halfway
  // between 5 and 5.9, falls in pixel 5 again and is too near to be placed.
  EXPECT_EQ(XPositions(), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(Type.LastPoint(), (TPoint{5, 4}));
}

TEST_F(PaintCoreBrushTypeStrokeTest, IgnoredPointsArePaintedWhereTheyAre) {
  for (bool antiAlias : {false, true}) {
    Type.Dabs.clear();
    Start(antiAlias, 20, 25, 1, At(10, 10));
    // Both fractions are exact in binary, so they can be compared without a tolerance.
    TPaintCorePaintInput point = At(40.5, 7.25);
    point.Spacing = TPaintCorePaintSpacing::Ignore;
    Type.PaintTo(point);
    ASSERT_EQ(Type.Dabs.size(), 1u);
    EXPECT_EQ(Type.Dabs[0].XPos, 40);
    EXPECT_EQ(Type.Dabs[0].XFrac, 0.5f);
    EXPECT_EQ(Type.Dabs[0].YFrac, 0.25f);
    // A point that ignores the spacing does not become the start of the next segment.
    EXPECT_EQ(Type.StartPoint(), At(10, 10));
    Type.PaintTo(At(10, 10), point);
    EXPECT_EQ(Type.Dabs.size(), 2u);
  }
}

TEST_F(PaintCoreBrushTypeStrokeTest, RefusedDabsStillCountAsPlaced) {
  Start(false, 20, 25, 1, At(10, 10));
  Type.Accept = false;
  // Positions are kept as if the dabs had been painted; otherwise a refused dab would be offered
  // again at every following pixel.
  Type.PaintTo(At(13, 10));
  EXPECT_TRUE(Type.Dabs.empty());
  EXPECT_EQ(Type.LastPoint(), (TPoint{13, 10}));
  Start(true, 20, 25, 1, At(10, 10));
  Type.PaintTo(At(13, 10));
  // The same carried distance as in the accepted walk, so both refused dabs reset it. Accept is
  // still False from above.
  EXPECT_EQ(Type.PixelDistanceAA(), 40 * 655);
}

TEST_F(PaintCoreBrushTypeStrokeTest, PenValuesMoveLinearlyAlongTheWalk) {
  // The whole-pixel walk steps one pixel at a time, so the pressure follows the position.
  Start(false, 10, 20, 1, Fixed(0, 0, 0));
  Type.PaintTo(Fixed(100 * 65536, 0, 65536));
  ASSERT_GT(Type.Dabs.size(), 10u);
  for (const TPaintCorePaintPoint& p : Type.Dabs) EXPECT_NEAR(p.Pressure / 65536.0, p.XPos / 100.0, 0.01) << p.XPos;
  // The anti-aliased walk adds whole 16.16 units per 655/65536 pixel: 7 for 6.55, so the
  // pressure rises in equal steps, a little faster than the position, up to the clamp.
  Type.Dabs.clear();
  Start(true, 10, 20, 1, Fixed(0, 0, 0));
  // At 7 units a step the pressure reaches 65536 after 9363 steps, about 93.6 pixels along, while
  // the segment takes about 10006 steps. The dabs after that point have full pressure, which is
  // where the loop stops comparing.
  Type.PaintTo(Fixed(100 * 65536, 0, 65536));
  ASSERT_GT(Type.Dabs.size(), 10u);
  for (std::size_t i = 2; i < Type.Dabs.size(); ++i) {
    if (Type.Dabs[i].Pressure == 65536) break;
    EXPECT_NEAR(Type.Dabs[i].Pressure - Type.Dabs[i - 1].Pressure, Type.Dabs[1].Pressure - Type.Dabs[0].Pressure, 1);
  }
}

TEST_F(PaintCoreBrushTypeStrokeTest, WalksLeftOfAndAboveTheOriginAndAcrossTheWholeRange) {
  Start(false, 20, 25, 1, At(-20, -10));
  Type.PaintTo(At(-5, -10));
  EXPECT_EQ(XPositions(), (std::vector<int32_t>{-20, -17, -14, -11, -8, -5}));
  EXPECT_EQ(Type.Dabs[0].YPos, -10);
  for (bool antiAlias : {false, true}) {
    Type.Dabs.clear();
    Start(antiAlias, 999, 250, 1, At(-32767, -32767));
    // Each axis moves 65534 pixels, or 4294836224 units in 16.16, more than a signed 32-bit
    // integer holds. The checks below would show a wrapped difference as dabs running backwards or
    // leaving the diagonal.
    Type.PaintTo(At(32767, 32767));
    ASSERT_GT(Type.Dabs.size(), 10u);
    EXPECT_EQ(Type.Dabs.front().XPos, -32767);
    for (std::size_t i = 1; i < Type.Dabs.size(); ++i) {
      EXPECT_GT(Type.Dabs[i].XPos, Type.Dabs[i - 1].XPos);
      EXPECT_EQ(Type.Dabs[i].XPos, Type.Dabs[i].YPos);
    }
    EXPECT_LE(Type.Dabs.back().XPos, 32767);
  }
}

// The anti-aliased walk one step of 655/65536 pixel at a time: the dabs it places and the
// distance it carries, to hold the walk's jumps to.
struct TStepWalk {
  uint8_t Spacing, MinSpacing;
  std::vector<uint16_t> Sizes;
  // The size of the last dab placed, or the stroke's size before the first; the spacing is
  // computed from it.
  uint16_t Previous;
  // Starts large enough for the first step of the stroke to place a dab at its start point.
  int32_t Distance = TPaintCoreBrushTypeStroke::FirstDistanceAA;
  std::vector<TPaintCorePaintPoint> Dabs;

  // Starts from the given point and not from where the last segment's rounded increments ended, so
  // their error does not build up along the stroke. Only Distance and Previous carry over.
  void Segment(const TPaintCorePaintInput& from, const TPaintCorePaintInput& to) {
    int64_t current[5] = {from.XPosition, from.YPosition, from.Pressure, from.Direction, from.Speed};
    const int64_t stop[5] = {to.XPosition, to.YPosition, to.Pressure, to.Direction, to.Speed};
    const double dx = double(stop[0] - current[0]), dy = double(stop[1] - current[1]);
    const int64_t length = RoundToInt64(std::sqrt(dx * dx + dy * dy));
    // A repeated point places no dab and leaves the carried distance alone.
    if (length <= 0) return;
    int64_t increment[5];
    // Rounds twice, first the change per unit of length in 16.16 and then the change per step. For
    // a pressure rising by 65536 over 100 pixels, 655.36 becomes 655, and 655 / 65536 x 655 =
    // 6.546 becomes 7. Rounding once could give other increments, and the dabs would no longer
    // match exactly.
    for (int k = 0; k < 5; ++k)
      increment[k] = RoundToInt64(double(RoundToInt64(double(stop[k] - current[k]) / double(length) * 65536)) /
                                  65536 * TPaintCoreBrushTypeStroke::StepAA);
    int32_t spacing = TPaintCoreBrushTypeStroke::AntiAliasSpacing(Previous, Spacing, MinSpacing);
    for (int64_t travelled = 0; travelled < length; travelled += TPaintCoreBrushTypeStroke::StepAA) {
      // The distance grows before the test and the position moves after it, so a dab lies at the
      // beginning of its step. That is how the first dab falls on the start point itself.
      Distance += TPaintCoreBrushTypeStroke::StepAA;
      if (Distance >= spacing) {
        const auto unit = [](int64_t v) { return static_cast<float>(double(v) / 65536); };
        // Pressure and speed are limited to 0..1 only for the dab; the running values go on
        // unclamped, and the direction is never limited.
        Dabs.push_back(TPaintCorePaintPoint::Create(unit(current[0]), unit(current[1]),
                                                    std::clamp(unit(current[2]), 0.0f, 1.0f), unit(current[3]),
                                                    std::clamp(unit(current[4]), 0.0f, 1.0f)));
        // Follows TProbeType's sequence. The dab is already in the list, hence the minus 1.
        Previous = Sizes[(Dabs.size() - 1) % Sizes.size()];
        // The excess over the spacing is dropped, not carried, so a gap is always a whole number
        // of steps.
        Distance = 0;
        spacing = TPaintCoreBrushTypeStroke::AntiAliasSpacing(Previous, Spacing, MinSpacing);
      }
      for (int k = 0; k < 5; ++k) current[k] += increment[k];
    }
  }
};

void PaintCoreBrushTypeStrokeTest::ExpectTheWalkOfItsSteps(const std::vector<uint16_t>& sizes, uint8_t spacing,
                                                          uint8_t minSpacing,
                                                          const std::vector<TPaintCorePaintInput>& points,
                                                          std::size_t label) {
  StartTakingSizes(true, sizes, spacing, minSpacing, points[0]);
  TStepWalk steps{spacing, minSpacing, sizes, sizes[0], TPaintCoreBrushTypeStroke::FirstDistanceAA, {}};
  for (std::size_t k = 1; k < points.size(); ++k) {
    Type.PaintTo(points[k]);
    steps.Segment(points[k - 1], points[k]);
    // Compared after every segment, so a difference is reported at the point where it first
    // appears, even if no dab has moved yet.
    EXPECT_EQ(Type.PixelDistanceAA(), steps.Distance) << label << " " << k;
  }
  ASSERT_EQ(Type.Dabs.size(), steps.Dabs.size()) << label;
  for (std::size_t k = 0; k < steps.Dabs.size(); ++k) {
    const TPaintCorePaintPoint &a = Type.Dabs[k], &b = steps.Dabs[k];
    // Exact equality is intended: pixel, fraction and pen values must all agree.
    EXPECT_TRUE(a == b) << label << " dab " << k << ": " << a.XPos << " " << a.XFrac << " " << a.Pressure << " "
                        << a.Direction << " / " << b.XPos << " " << b.XFrac << " " << b.Pressure << " " << b.Direction;
  }
}

TEST_F(PaintCoreBrushTypeStrokeTest, TheAntiAliasedWalkPlacesTheDabsOfItsSteps) {
  struct TCase {
    std::vector<uint16_t> Sizes;
    uint8_t Spacing, MinSpacing;
    std::vector<TPaintCorePaintInput> Points;
  };
  // Speed runs against pressure, so swapping the two would show.
  const auto point = [](int32_t x, int32_t y, int32_t pressure, int32_t direction) {
    return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x, y, pressure, direction, 65536 - pressure);
  };
  // The second run repeats (13.5, 10), a segment of length zero. The third changes the size at
  // each dab, so the spacing changes in the middle of a segment.
  const TCase cases[] = {
      {{5}, 25, 1, {At(10, 10), At(300.3, 41.7), At(12.25, 200.5), At(12.5, 200.5)}},
      {{20}, 25, 1, {At(10, 10), At(13, 10), At(13.5, 10), At(13.5, 10), At(50, 10.01)}},
      {{3, 40, 7, 120}, 25, 1, {At(-50.5, -3.3), At(400.8, 250.1), At(-20, 600), At(-19.99, 600.01)}},
      {{400}, 25, 10, {At(0, 0), At(1000, 700), At(-1000, -700)}},
      {{999}, 250, 1, {At(-32767, -32767), At(32767, 32767)}},
      {{131}, 2, 1, {At(0, 0), At(500, 3)}},  // a spacing of exactly 136 steps
      {{1, 2}, 1, 0, {point(65536, 65536, 0, 0), point(80 * 65536 + 1, 3 * 65536 - 7, 65536, 300000),
                      point(-5 * 65536, 90 * 65536, 30000, -200000)}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    ExpectTheWalkOfItsSteps(cases[i].Sizes, cases[i].Spacing, cases[i].MinSpacing, cases[i].Points, i);
}

// A random run of 30 pen points: each step reaches up to one of reaches on each axis, the
// positions stay inside +-32767 pixels, and the pen values lie mostly inside 0..1 (or one
// turn for the direction), sometimes anywhere in the 32-bit range.
std::vector<TPaintCorePaintInput> RandomPoints(std::mt19937& random, std::span<const int64_t> reaches) {
  const auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(random); };
  const auto penValue = [&](int64_t usual) {
    // One value in four comes from the whole 32-bit range. The rest go an eighth beyond both ends,
    // for pressure from -8192 to 73728, so that both clamps are reached.
    return int32_t(pick(0, 3) == 0 ? pick(INT32_MIN, INT32_MAX) : pick(-usual / 8, usual + usual / 8));
  };
  const int64_t limit = int64_t(32767) * 65536;
  int64_t x = pick(-limit / 2, limit / 2), y = pick(-limit / 2, limit / 2);
  std::vector<TPaintCorePaintInput> points;
  for (int64_t n = 0; n < 30; ++n) {
    const int64_t reach = reaches[std::size_t(pick(0, int64_t(reaches.size()) - 1))];
    // Clamping keeps the position within what 16.16 holds in 32 bits. A reach of 0 repeats the
    // last point.
    x = std::clamp(x + pick(-reach, reach), -limit, limit);
    y = std::clamp(y + pick(-reach, reach), -limit, limit);
    points.push_back(TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, int32_t(x), int32_t(y),
                                                  penValue(65536), penValue(360 * 65536), penValue(65536)));
  }
  return points;
}

// Random segments of every length class, with pen values across the whole 32-bit range as
// well as inside 0..1: the walk's roundings, done its own way, give the steps' dabs exactly.
TEST_F(PaintCoreBrushTypeStrokeTest, TheAntiAliasedWalkPlacesTheDabsOfItsStepsOnRandomSegments) {
  // A fixed seed repeats the same numbers, so the run named in a failure can be reproduced.
  std::mt19937 random(20261217);
  const auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(random); };
  // Most steps are below a few pixels, as pen input is.
  const int64_t reaches[] = {0, 655, 65536, 3 * 65536, 40 * 65536, 300 * 65536};
  for (std::size_t run = 0; run < 60; ++run) {
    std::vector<uint16_t> sizes;
    // Every third run may use sizes up to 999, for wide gaps; the others stay at 40 or less, so
    // that many dabs fall on short segments.
    for (int64_t n = pick(1, 4); n > 0; --n) sizes.push_back(uint16_t(pick(1, run % 3 == 0 ? 999 : 40)));
    const auto spacing = uint8_t(pick(1, 250)), minSpacing = uint8_t(pick(0, 20));
    ExpectTheWalkOfItsSteps(sizes, spacing, minSpacing, RandomPoints(random, reaches), run);
  }
}

// The whole-pixel walk one candidate at a time, every segment with its increments: the dabs
// it places and the last one's pixel, to hold the walk's shortcuts to.
struct TPixelWalk {
  uint8_t Spacing, MinSpacing;
  std::vector<uint16_t> Sizes;
  uint16_t Previous;
  // The pixel of the last dab. It starts as NoLastPoint on both axes, far enough from any position
  // for the first candidate to be placed.
  TPoint Last;
  std::vector<TPaintCorePaintPoint> Dabs;

  float Distance() const { return TPaintCoreBrushTypeStroke::PixelSpacing(Previous, Spacing, MinSpacing); }
  // One candidate in 24.8.
  float Offer(const std::array<int64_t, 5>& v8, float distance) {
    // Division rounds towards zero where a shift would round down: -300 / 256 is -1, but -300 >> 8
    // is -2. The two differ left of and above the origin.
    const int64_t px = v8[0] / 256, py = v8[1] / 256;
    const double ex = double(Last.X) - double(px), ey = double(Last.Y) - double(py);
    // Only a smaller distance is refused; a candidate exactly one spacing away is placed.
    if (std::sqrt(ex * ex + ey * ey) < distance) return distance;
    const auto fixed = [](int64_t v, bool clampToOne) {
      // In 24.8 the value 256 is 1.0. Multiplying by 256 goes back to 16.16, limited to 32 bits
      // because a direction can lie beyond them.
      const int64_t limited = clampToOne ? std::clamp<int64_t>(v, 0, 256) : v;
      return int32_t(std::clamp<int64_t>(limited * 256, INT32_MIN, INT32_MAX));
    };
    TPaintCorePaintPoint point;
    point.XPos = int32_t(px);
    point.YPos = int32_t(py);
    point.Pressure = fixed(v8[2], true);
    point.Direction = fixed(v8[3], false);
    point.Speed = fixed(v8[4], true);
    Dabs.push_back(point);
    Previous = Sizes[(Dabs.size() - 1) % Sizes.size()];
    Last = {point.XPos, point.YPos};
    return Distance();
  }
  void Segment(const TPaintCorePaintInput& from, const TPaintCorePaintInput& to) {
    std::array<int64_t, 5> current{from.XPosition, from.YPosition, from.Pressure, from.Direction, from.Speed};
    std::array<int64_t, 5> stop{to.XPosition, to.YPosition, to.Pressure, to.Direction, to.Speed};
    for (std::size_t k = 0; k < 5; ++k) {
      // Nearly half of the 256 units that the later shift by 8 drops, so it rounds to the nearest
      // and ties go down: 129 + 127 gives 1, 128 + 127 gives 0.
      current[k] += 127;
      stop[k] += 127;
    }
    const double dx = double(stop[0] - current[0]), dy = double(stop[1] - current[1]);
    const int64_t length = RoundToInt64(std::sqrt(dx * dx + dy * dy));
    if (length == 0) return;
    // The factor for an advance of one pixel along the segment. It is a float while the product
    // below is a double; a wider factor could change an increment and so a dab.
    const float f = 65536.0f / float(length);
    std::array<int64_t, 5> increment{}, shifted{};
    for (std::size_t k = 0; k < 5; ++k) increment[k] = RoundToInt64(double(stop[k] - current[k]) * double(f));
    float distance = Distance();
    // Offers the start and every whole pixel after it. A length of 65535 gives one candidate here
    // and 65536 gives two, besides the closing one.
    for (int64_t n = 0; n <= length / 65536; ++n) {
      for (std::size_t k = 0; k < 5; ++k) shifted[k] = current[k] >> 8;
      distance = Offer(shifted, distance);
      for (std::size_t k = 0; k < 5; ++k) current[k] += increment[k];
    }
    // Taking the last increment off again gives the last position offered. The shift by 9 halves
    // its sum with the end and goes to 24.8, so the closing candidate is their midpoint and the
    // end itself is not offered.
    for (std::size_t k = 0; k < 5; ++k) shifted[k] = (current[k] - increment[k] + stop[k]) >> 9;
    Offer(shifted, distance);
  }
};

void PaintCoreBrushTypeStrokeTest::ExpectTheWalkOfItsCandidates(const std::vector<uint16_t>& sizes, uint8_t spacing,
                                                               uint8_t minSpacing,
                                                               const std::vector<TPaintCorePaintInput>& points,
                                                               std::size_t label) {
  StartTakingSizes(false, sizes, spacing, minSpacing, points[0]);
  constexpr int32_t none = TPaintCoreBrushTypeStroke::NoLastPoint;
  TPixelWalk candidates{spacing, minSpacing, sizes, sizes[0], {none, none}, {}};
  for (std::size_t k = 1; k < points.size(); ++k) {
    Type.PaintTo(points[k]);
    candidates.Segment(points[k - 1], points[k]);
  }
  ASSERT_EQ(Type.Dabs.size(), candidates.Dabs.size()) << label;
  for (std::size_t k = 0; k < Type.Dabs.size(); ++k)
    EXPECT_TRUE(Type.Dabs[k] == candidates.Dabs[k]) << label << " " << k;
  // Also catches a walk whose dabs agree but which would start the next segment from another
  // pixel.
  EXPECT_EQ(Type.LastPoint(), candidates.Last) << label;
}

// Segments on either side of one pixel's length, where the walk's candidates go from two to
// three: 65535 and 65536 units, and the squared lengths 65535^2 + 255^2 and 65535^2 + 256^2
// on either side of 65535.5^2.
TEST_F(PaintCoreBrushTypeStrokeTest, TheWholePixelWalkAroundOnePixelPlacesTheDabsOfItsCandidates) {
  const auto point = [](int32_t x, int32_t y, int32_t pressure) {
    const int32_t direction = 7 * pressure, speed = 65536 - pressure;
    return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x, y, pressure, direction, speed);
  };
  std::vector<TPaintCorePaintInput> points{point(10 * 65536 + 100, 20 * 65536 + 3, 0)};
  const int32_t reaches[][2] = {{65535, 0}, {65536, 0}, {0, -65535}, {0, -65536}, {65535, 255},
                                {65535, 256}, {-255, 65535}, {-256, -65535}, {65535, 65535}, {1, 0}};
  for (int32_t run = 0; run < 300; ++run) {
    const int32_t* reach = reaches[std::size_t(run) % std::size(reaches)];
    // A reference into the vector: point() has read it before push_back can move the elements.
    const TPaintCorePaintInput& last = points.back();
    // The reaches repeat every 10 runs and the nudge every 3, so in 300 runs each reach is tried
    // with 0, 1 and 2 extra units in x.
    points.push_back(point(last.XPosition + reach[0] + run % 3, last.YPosition + reach[1], run * 211 % 65537));
  }
  // At spacing 25, sizes 1 and 5 come out at the minimum of one pixel, so nearly every new pixel
  // is taken. Size 40 gives 5.19 pixels, so most candidates are refused.
  for (uint16_t size : {1, 5, 40}) ExpectTheWalkOfItsCandidates({size}, 25, 1, points, size);
}

// Random segments, mostly around a pixel long as a quick stroke's are: the walk places the
// dabs of its candidates exactly, pixels and pen values alike.
TEST_F(PaintCoreBrushTypeStrokeTest, TheWholePixelWalkPlacesTheDabsOfItsCandidatesOnRandomSegments) {
  std::mt19937 random(20261218);
  const auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(random); };
  // Reaches of 300 and 40000 units stay below a pixel on each axis, 65536 and 70000 lie around it,
  // and the last two give longer segments.
  const int64_t reaches[] = {0, 300, 40000, 65536, 70000, 3 * 65536, 40 * 65536};
  for (std::size_t run = 0; run < 60; ++run) {
    std::vector<uint16_t> sizes;
    for (int64_t n = pick(1, 4); n > 0; --n) sizes.push_back(uint16_t(pick(1, run % 3 == 0 ? 999 : 40)));
    const auto spacing = uint8_t(pick(1, 250)), minSpacing = uint8_t(pick(0, 20));
    ExpectTheWalkOfItsCandidates(sizes, spacing, minSpacing, RandomPoints(random, reaches), run);
  }
}

// Uses the engine and a real layer in place of the probe.
class PaintCoreNegativeStrokeTest : public TPaintCoreStrokeTest {};

TEST_F(PaintCoreNegativeStrokeTest, AStrokeFromOffTheLayerPaintsWhereItCrossesIt) {
  NewDocument(64, 64);
  TPixelLayer* layer = AddLayer(64, 64, TZTKColorFormat::RGBA8);
  ASSERT_TRUE(Stroke(Brush(), {At(-40, -40), At(30, 30)}));
  EXPECT_TRUE(Errors.isEmpty());
  // The stroke enters at the corner, so pixel (0, 0) must be covered although the walk began 40
  // pixels outside on both axes.
  for (int32_t p : {0, 10, 25}) EXPECT_EQ(Pixel(layer, p, p), (std::vector<uint8_t>{0, 0, 0, 255})) << p;
  // Far from the diagonal, so it shows that the part outside the layer was not moved or wrapped
  // into it.
  EXPECT_EQ(Pixel(layer, 60, 2), (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
