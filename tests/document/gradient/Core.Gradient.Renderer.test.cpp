/*
 * Checks how gradient renderers turn a pixel into a position from 0 to 1 and the position into a
 * colour. Most tests use a black to white ramp, where a colour channel shows the position
 * directly; others use a custom gradient made of segments, whose colours pass through a table of
 * 10001 steps. Single pixels, whole rows and the table must all agree exactly, so the tests
 * compare these routes with one another. The table is filled late, after enough colours were
 * computed singly, and the tests count calls and read from several threads to cover that.
 */
#include "document/gradient/Core.Gradient.Renderer.h"

#include "document/gradient/Core.Gradient.Renderer.Factor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

const TGradientColor BlackStop{0, 0, 0, 1}, WhiteStop{1, 1, 1, 1}, RedStop{1, 0, 0, 1}, BlueStop{0, 0, 1, 1};

// A plain ramp whose red channel is the position.
float PositionAt(TGradientType typ, int32_t w, int32_t h, int32_t angle, int32_t x, int32_t y, bool reverse = false) {
  // The plain ramp from black to white has equal channels, so R stands for the position; with
  // reverse set it reads one minus the position.
  TGradientRenderer r(TGradientData::CreateDefault(), BlackStop, WhiteStop, 0, 0, w, h, angle, reverse, typ);
  return r.GetColorAt(x, y).R;
}

TEST(GradientRendererTest, LinearRunsAlongTheAngle) {
  TGradientRenderer r(TGradientData::CreateDefault(), BlackStop, WhiteStop, 256, 1);
  EXPECT_EQ(TGradientRenderer::LayoutBox(TGradientType::Linear, 256, 1, 0), (TRect{0, 0, 255, 0}));
  EXPECT_FLOAT_EQ(r.Data().Distance(), 255);
  // The box ends on the last pixel, so 256 pixels span a distance of 255 and pixel 255 reaches
  // exactly 1.
  for (int32_t i : {0, 1, 100, 254, 255}) EXPECT_NEAR(r.GetColorAt(i, 0).R, i / 255.0f, 1e-6f) << i;
  // Pixels beyond either end take the end colour instead of continuing or repeating the ramp.
  EXPECT_EQ(r.GetColorAt(300, 0).R, 1);
  EXPECT_EQ(r.GetColorAt(-5, 0).R, 0);

  // At 45 degrees the ramp runs from (15, 15) to (85, 85). Pixel (50, 50) is 35 of 70 steps along,
  // hence 0.5, while (10, 10) and (99, 99) lie outside and are clamped to 0 and 1.
  EXPECT_EQ(TGradientRenderer::LayoutBox(TGradientType::Linear, 100, 100, 45), (TRect{15, 15, 85, 85}));
  EXPECT_EQ(PositionAt(TGradientType::Linear, 100, 100, 45, 15, 15), 0);
  EXPECT_EQ(PositionAt(TGradientType::Linear, 100, 100, 45, 10, 10), 0);
  EXPECT_NEAR(PositionAt(TGradientType::Linear, 100, 100, 45, 50, 50), 0.5f, 1e-6f);
  EXPECT_EQ(PositionAt(TGradientType::Linear, 100, 100, 45, 85, 85), 1);
  EXPECT_EQ(PositionAt(TGradientType::Linear, 100, 100, 45, 99, 99), 1);
}

TEST(GradientRendererTest, PlacesTheShapes) {
  TGradientData radial = TGradientData::Create(TGradientType::Radial, 0, TGradientBlendMode::Plain);
  TGradientRenderer r(radial, BlackStop, WhiteStop, 200, 100);
  EXPECT_EQ(r.Data().StartPos(), (TFloatPoint{100, 50}));
  // This is 1.5 times the half diagonal: sqrt(100 * 100 + 50 * 50) = 111.803, and 1.5 * 111.803 =
  // 167.705.
  EXPECT_NEAR(r.Data().Distance(), 167.705f, 1e-3f);
  // The square's box starts at the centre and reaches 150 to the right, 1.5 times the half width
  // of 100.
  EXPECT_EQ(TGradientRenderer::LayoutBox(TGradientType::Square, 200, 100, 0), (TRect{100, 50, 250, 50}));
  TGradientRenderer moved(radial, BlackStop, WhiteStop, 7, -3, 200, 100, 0, false, TGradientType::Radial);
  // The offset moves the centre (100, 50) by (7, -3).
  EXPECT_EQ(moved.Data().StartPos(), (TFloatPoint{107, 47}));
  // A box whose squared diagonal overflows 32 bits.
  TGradientRenderer large(radial, BlackStop, WhiteStop, 100000, 100000);
  // 100000 squared twice is 2e10, beyond the 4.29e9 that 32 bits hold. The half diagonal is
  // 70710.68, and 1.5 times that is 106066.02.
  EXPECT_NEAR(large.Data().Distance(), 106066.02f, 0.1f);
}

TEST(GradientRendererTest, ShapesWithoutLayoutGiveTheStartEverywhere) {
  for (TGradientType typ : {TGradientType::ConicalSym, TGradientType::SpiralCW}) {
    for (auto [x, y] : {std::pair{0, 0}, {57, 13}, {199, 99}}) {
      EXPECT_EQ(PositionAt(typ, 200, 100, 30, x, y), 0);
      // Reversal turns position 0 into 1, so the end colour fills the area instead.
      EXPECT_EQ(PositionAt(typ, 200, 100, 30, x, y, true), 1);
    }
  }
}

TEST(GradientRendererTest, ConicalAndSpiralTurnAroundTheStart) {
  // Angle 0 on a one-pixel-high box: the direction (1, 0) from (0, 0).
  struct Case {
    TGradientType Typ;
    int32_t X, Y;
    float Position;
  };
  // The conical positions grow by 0.25 for each quarter turn, going from positive X through
  // negative Y. At the start itself there is no direction to measure, and the expected value is
  // 0.5 for both shapes.
  for (const Case c : {Case{TGradientType::ConicalAsym, 10, 0, 0},
                       {TGradientType::ConicalAsym, 0, -10, 0.25f},
                       {TGradientType::ConicalAsym, -10, 0, 0.5f},
                       {TGradientType::ConicalAsym, 0, 10, 0.75f},
                       {TGradientType::ConicalAsym, 0, 0, 0.5f},
                       {TGradientType::SpiralCCW, 0, 0, 0.5f},
                       {TGradientType::SpiralCCW, 100, 0, 0.5f},
                       {TGradientType::SpiralCCW, 0, -100, 0.25f},
                       {TGradientType::SpiralCCW, 0, 100, 0.75f}}) {
    // The data is a default linear gradient; the type passed to the constructor is the one that
    // decides the shape.
    TGradientRenderer r(TGradientData::CreateDefault(), BlackStop, WhiteStop, 0, 0, 201, 1, 0, false, c.Typ);
    // The expected positions hold for this direction alone, so a different vector ends the test
    // before it reports misleading differences.
    ASSERT_EQ(r.Data().Vector(), (TFloatPoint{1, 0}));
    // The spiral's distance is 199, so 100 pixels lie half a pixel past half of it.
    const float tolerance = c.Typ == TGradientType::SpiralCCW && (c.X != 0 || c.Y != 0) ? 0.003f : 1e-6f;
    EXPECT_NEAR(r.GetColorAt(c.X, c.Y).R, c.Position, tolerance) << int(c.Typ) << " " << c.X << "," << c.Y;
  }
}

TEST(GradientRendererTest, TransparentRampsFromTheStopColourAtOpacityZero) {
  const TGradientData g = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Transparent);
  TGradientRenderer r(g, BlueStop, RedStop, 256, 1);
  // The blue first stop does not show: the start has the red of the second stop with alpha 0, so
  // no foreign tint appears in the faded part.
  EXPECT_EQ(r.GetColorAt(0, 0), (TGradientColor{1, 0, 0, 0}));
  EXPECT_EQ(r.GetColorAt(255, 0), RedStop);
}

TGradientData CustomGradient() {
  // The segments cover 0 to 0.4 and 0.6 to 1, leaving a gap between them on purpose.
  TGradientData g = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  g.AddSegment(0, 0.2f, 0.4f, RedStop, BlueStop, TGradientSegmentStyle::Linear);
  g.AddSegment(0.6f, 0.8f, 1, BlueStop, WhiteStop, TGradientSegmentStyle::Sine);
  return g;
}

TEST(GradientRendererTest, CustomGradientsReadTheirSegmentsThroughTheTable) {
  // 10001 pixels wide: the box runs from 0 to 9999.
  TGradientRenderer r(CustomGradient(), BlackStop, BlackStop, 10001, 1);
  EXPECT_EQ(r.GetColorAt(0, 0), RedStop);
  EXPECT_EQ(r.GetColorAt(5000, 0), TGradientColor::Empty());  // the gap
  EXPECT_EQ(r.GetColorAt(10000, 0), WhiteStop);
  // Position 0.2 is the first segment's middle, where red and blue are mixed half and half.
  EXPECT_NEAR(r.GetColorAt(2000, 0).R, 0.5f, 1e-6f);
  TGradientRenderer reversed(CustomGradient(), BlackStop, BlackStop, 0, 0, 10001, 1, 0, true, TGradientType::Linear);
  // These positions are exact in binary, so 1 - p has no rounding error and the colours can be
  // compared for equality.
  for (float p : {0.0f, 0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.0f})
    EXPECT_EQ(reversed.ColorAtPosition(p), r.ColorAtPosition(1 - p)) << p;
}

TEST(GradientRendererTest, DegenerateSegmentsGiveFiniteColours) {
  TGradientData g = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  // A half or a whole segment of zero width invites a division by zero, which would show up as an
  // infinite or NaN channel.
  g.AddSegment(0, 0.5f, 0.5f, RedStop, BlueStop, TGradientSegmentStyle::Curved);       // Middle = Right
  g.AddSegment(0.5f, 0.5f, 0.5f, BlueStop, WhiteStop, TGradientSegmentStyle::Linear);  // Left = Right
  g.AddSegment(0.5f, 0.75f, 1, WhiteStop, RedStop, TGradientSegmentStyle::Curved);
  TGradientRenderer r(g, BlackStop, BlackStop, 10001, 1);
  for (int32_t i = 0; i <= 10000; i += 7) {
    const TGradientColor c = r.GetColorAt(i, 0);
    for (float v : {c.R, c.G, c.B, c.A}) ASSERT_TRUE(std::isfinite(v)) << i;
  }
  for (TGradientSegmentStyle style :
       {TGradientSegmentStyle::Linear, TGradientSegmentStyle::Curved, TGradientSegmentStyle::Sine,
        TGradientSegmentStyle::SphereInc, TGradientSegmentStyle::SphereDec}) {
    // The second argument is the middle and the third the position within the segment; each style
    // must start at 0 and end at 1.
    EXPECT_FLOAT_EQ(GradientSegmentCurve(style, 0.5f, 0), 0) << int(style);
    EXPECT_FLOAT_EQ(GradientSegmentCurve(style, 0.5f, 1), 1) << int(style);
    EXPECT_TRUE(std::isfinite(GradientSegmentCurve(style, 1, 0.3f)));
  }
  // A position equal to the middle gives 0.5, wherever the middle lies.
  EXPECT_FLOAT_EQ(GradientSegmentCurve(TGradientSegmentStyle::Linear, 0.3f, 0.3f), 0.5f);
  EXPECT_FLOAT_EQ(GradientSegmentCurve(TGradientSegmentStyle::Curved, 0.25f, 0.25f), 0.5f);
}

TEST(GradientRendererCacheTest, QuantisesToTenThousandthsAndFillsOnce) {
  struct Case {
    float Position;
    int32_t Index;
  };
  // Positions are rounded, not cut off: 0.00026 * 10000 = 2.6 gives 3. Values outside 0 to 1 are
  // clamped, and NaN must give a valid index, here 0.
  for (const Case c : {Case{0.25f, 2500}, {1, 10000}, {0, 0}, {-1, 0}, {2, 10000}, {std::nanf(""), 0}, {0.00026f, 3}})
    EXPECT_EQ(TGradientRendererCache::Index(c.Position), c.Index) << c.Position;
  int calls = 0;
  TGradientRendererCache cache([&](float at) {
    ++calls;
    return TGradientColor{at, 0, 0, 1};
  });
  EXPECT_FALSE(cache.Initialized());
  EXPECT_FLOAT_EQ(cache.GetColor(0.25f).R, 0.25f);
  // The colour is computed for the rounded position 3333 / 10000, not for the one passed in, so it
  // matches what the table would give.
  EXPECT_FLOAT_EQ(cache.GetColor(0.33333f).R, 0.3333f);
  // A few colours are computed on their own; the table waits until as many as it holds were.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(cache.Initialized());
  for (int32_t i = 0; i < 10001; ++i)
    EXPECT_FLOAT_EQ(cache.GetColor(float(i) / 10000.0f).R, float(i) / 10000.0f);
  EXPECT_TRUE(cache.Initialized());
  // Of the 10003 lookups so far, 10001 were computed singly: the first two and 9999 from the loop.
  // Filling the table took another 10001 calls, and the last two lookups were read from it.
  EXPECT_EQ(calls, 10001 + 10001);
  EXPECT_FLOAT_EQ(cache.GetColor(0.33333f).R, 0.3333f);
  EXPECT_EQ(calls, 10001 + 10001);
}

// Colours computed alone for a short row, and from the table once a long row used up their
// budget, are the table's.
TEST(GradientRendererTest, ShortAndLongRowsGiveTheTablesColours) {
  TGradientRenderer r(CustomGradient(), RedStop, BlueStop, 0, 0, 340, 0, 0, false, TGradientType::Linear);
  std::vector<TGradientColor> shortRow(340), longRow(20000);
  r.GetColorRow(0, 0, 340, shortRow.data());
  // A second renderer supplies the table, so that asking for it does not fill the one in r, whose
  // single computations are under test.
  TGradientRenderer filled(CustomGradient(), RedStop, BlueStop, 0, 0, 340, 0, 0, false, TGradientType::Linear);
  const TGradientColor* table = filled.CustomColors();
  std::vector<float> positions(340);
  r.GetPositionRow(0, 0, 340, positions.data());
  for (int32_t i = 0; i < 340; ++i)
    ASSERT_EQ(shortRow[size_t(i)], table[TGradientRendererCache::Index(positions[size_t(i)])]) << i;
  // Past the table's size in colours computed alone, the rest come from the table.
  r.GetColorRow(-10000, 0, 20000, longRow.data());
  for (int32_t i = 0; i < 340; ++i)
    ASSERT_EQ(longRow[size_t(i + 10000)], shortRow[size_t(i)]) << i;
  // The same short row is read again now that r has used up its single computations, and must not
  // change.
  r.GetColorRow(0, 0, 340, shortRow.data());
  for (int32_t i = 0; i < 340; ++i)
    ASSERT_EQ(shortRow[size_t(i)], table[TGradientRendererCache::Index(positions[size_t(i)])]) << i;
}

TEST(GradientRendererTest, RowsMatchSinglePixels) {
  for (int typ = 0; typ < 8; ++typ) {
    for (TGradientData g :
         {TGradientData::Create(TGradientType(typ), 0, TGradientBlendMode::Plain), CustomGradient()}) {
      // Odd types are drawn reversed, and the offset box, the angle of 37 and rows that begin
      // outside the box keep the comparison away from simple cases.
      TGradientRenderer r(g, RedStop, BlueStop, 3, 5, 300, 200, 37, typ % 2 == 1, TGradientType(typ));
      std::vector<TGradientColor> row(300);
      std::vector<float> positions(300), red(300), alpha(300);
      // GetRampChannel is compared just for gradients blended from the two stops; a custom
      // gradient takes its colours from segments.
      const bool ramp = g.BlendMode != TGradientBlendMode::Custom;
      for (int32_t y : {-4, 0, 77, 199}) {
        r.GetColorRow(-10, y, 300, row.data());
        r.GetPositionRow(-10, y, 300, positions.data());
        r.GetRampChannel(positions.data(), 300, 0, red.data());
        r.GetRampChannel(positions.data(), 300, 3, alpha.data());
        for (int32_t i = 0; i < 300; ++i) {
          const TGradientColor c = r.GetColorAt(i - 10, y);
          ASSERT_EQ(row[size_t(i)], c) << typ << " " << i << "," << y;
          if (ramp) {
            ASSERT_EQ(red[size_t(i)], c.R) << typ << " " << i << "," << y;
            ASSERT_EQ(alpha[size_t(i)], c.A) << typ << " " << i << "," << y;
          }
        }
      }
    }
  }
}

TEST(GradientTableTest, SamplesTheGradientIntoBrushColours) {
  const std::vector<TColorRGB16> table =
      CreateGradientTable({0, 0, 0}, {255, 255, 255}, TGradientData::CreateDefault());
  ASSERT_EQ(table.size(), 32768u);
  EXPECT_EQ(table.front(), (TColorRGB16{0, 0, 0}));
  // The table has 32768 entries but the channel scale runs to 32768 inclusive, so the last index,
  // 32767, holds 32768.
  EXPECT_EQ(table.back(), (TColorRGB16{32768, 32768, 32768}));
  EXPECT_EQ(table[16384].R, 16384);
  // The results equal v * 257 / 2 rounded up: 128 gives 16448, 1 gives 128.5 and so 129, and 3
  // gives 385.5 and so 386.
  EXPECT_EQ(ColorsRGB8ToRGB16({{255, 128, 0}, {1, 2, 3}}),
            (std::vector<TColorRGB16>{{32768, 16448, 0}, {129, 257, 386}}));
}

TEST(GradientRendererStress, CustomTableFillsOnceUnderConcurrentReaders) {
  TGradientRenderer reference(CustomGradient(), BlackStop, BlackStop, 10001, 1);
  reference.GetColorAt(0, 0);
  for (int round = 0; round < 20; ++round) {
    // A new renderer each round makes the threads meet a cache that has not been used yet.
    TGradientRenderer r(CustomGradient(), BlackStop, BlackStop, 10001, 1);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
      threads.emplace_back([&, t] {
        for (int32_t i = t; i <= 10000; i += 97)
          if (r.GetColorAt(i, 0) != reference.GetColorAt(i, 0)) ++mismatches;
      });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
  }
}

}  // namespace
