/*
 * Exercises the routines that take impasto relief pixels as their source, found by source format,
 * destination format and blend mode through PixelEntry and LineEntry. Merge lights a colour pixel:
 * the first two relief channels choose a row of the lighting's table, and each colour channel is
 * replaced by that row's entry for it. Raw and Blend copy or stack the relief itself, with the
 * third channel, the depth, as its alpha, and run without lighting. A TZTKImpasto is initialised
 * before its tables are read, which TLighting's constructor sees to.
 */
#include "engine/composite/ZTK.CompositeImpasto16.h"
#include "engine/composite/ZTK.CompositeImpasto8.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/ZTK.Impasto.h"
#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

using TEntry = std::tuple<F, M>;

// Scans every destination and mode for one source and keeps the cells whose routine is not the
// NoLineCombine or NoPixelCombine placeholder, so comparing the result with a full set catches a
// surplus routine as well as a lacking one.
std::set<TEntry> Registered(F source, bool line) {
  std::set<TEntry> entries;
  for (std::size_t d = 0; d < ZTKColorFormatCount; ++d) {
    for (std::size_t m = 0; m < ZTKBlendModeCount; ++m) {
      const F dest = F(d);
      const M mode = M(m);
      const bool filled = line ? LineEntry(source, dest, mode) != &NoLineCombine
                               : PixelEntry(source, dest, mode) != &NoPixelCombine;
      if (filled) entries.insert({dest, mode});
    }
  }
  return entries;
}

// A document's lighting with the default settings, initialised.
struct TLighting {
  TZTKImpasto Impasto;
  TLighting() { Impasto.Initialize(); }
};

// Reads the expected value from the lighting's own table, so a test using it fixes which row is
// chosen and not what the row holds.
uint8_t Row8(const TZTKImpasto& impasto, int row, uint8_t channel) {
  return (*impasto.LightTable8())[std::size_t(row)][channel];
}

// Lights one opaque RGBA8 pixel of value v in every colour channel by one Impasto8 pixel.
TColorRGBA8 Lit8(const TZTKImpasto* impasto, TColorImp8 relief, uint8_t v, uint8_t alpha = 255) {
  TColorRGBA8 pixel{v, v, v, alpha};
  PixelEntry(F::Impasto8, F::RGBA8, M::Merge)(&relief, &pixel, 255, impasto);
  return pixel;
}

}  // namespace

TEST(ZTKCompositeImpasto, Impasto8FillsExactlyItsCellsOfTheMatrix) {
  const std::set<TEntry> pixel = {{F::Impasto8, M::Raw}, {F::Impasto8, M::Blend}, {F::Impasto16, M::Raw},
                                  {F::Impasto16, M::Blend}, {F::RGB8, M::Merge}, {F::RGBA8, M::Merge}};
  std::set<TEntry> line = pixel;
  // These two cells exist as line routines only: the pixel table keeps its placeholder for them,
  // which gives 8 line cells against 6 pixel cells.
  line.insert({F::RGBA8, M::Raw});
  line.insert({F::RGBA8, M::Blend});
  EXPECT_EQ(Registered(F::Impasto8, false), pixel);
  EXPECT_EQ(Registered(F::Impasto8, true), line);
}

TEST(ZTKCompositeImpasto, Impasto16FillsExactlyItsCellsOfTheMatrix) {
  const std::set<TEntry> both = {{F::Impasto8, M::Raw}, {F::Impasto8, M::Blend}, {F::Impasto16, M::Raw},
                                 {F::Impasto16, M::Blend}, {F::RGB8, M::Merge},    {F::RGBA8, M::Merge},
                                 {F::RGB16, M::Merge},     {F::RGBA16, M::Merge}};
  EXPECT_EQ(Registered(F::Impasto16, false), both);
  EXPECT_EQ(Registered(F::Impasto16, true), both);
}

TEST(ZTKCompositeImpasto, MergeWithoutShownLightingChangesNothing) {
  TLighting hidden;
  hidden.Impasto.SetVisible(false);
  const std::vector<TColorImp8> relief(7, TColorImp8{0, 255, 9});
  const TZTKImpasto* hiddenData = &hidden.Impasto;
  for (const TZTKImpasto* data : {static_cast<const TZTKImpasto*>(nullptr), hiddenData}) {
    for (uint32_t count : {0u, 1u, 7u}) {
      std::vector<TColorRGBA8> pixels(7, TColorRGBA8{10, 20, 30, 255});
      const std::vector<TColorRGBA8> before = pixels;
      LineEntry(F::Impasto8, F::RGBA8, M::Merge)(relief.data(), pixels.data(), count, 255, data);
      EXPECT_EQ(pixels, before);
    }
    // Relief {0, 0, 0} turns an opaque 10 into 255 when the lighting is shown, so this is a strong
    // slope to leave 77 unchanged.
    EXPECT_EQ(Lit8(data, {0, 0, 0}, 77), (TColorRGBA8{77, 77, 77, 255}));
  }
}

TEST(ZTKCompositeImpasto, MergeChoosesTheLightRowFromTheSlope) {
  const TLighting lighting;
  const TZTKImpasto& impasto = lighting.Impasto;
  // Neutral relief: t = 99.6078..., row 100.
  EXPECT_EQ(Lit8(&impasto, {128, 128, 0}, 2), (TColorRGBA8{3, 3, 3, 255}));
  // Row 100 is not an identity: a flat surface raises 2 to 3. The index 99.6078 goes to the
  // nearest row, where truncation would give 99.
  EXPECT_EQ(Row8(impasto, 100, 2), 3);
  // Slopes towards the light (X = Y = 255): t = 0, row 0.
  EXPECT_EQ(Lit8(&impasto, {255, 255, 0}, 255).R, 129);
  // Slopes away from it (X = Y = 0): row 200.
  EXPECT_EQ(Lit8(&impasto, {0, 0, 0}, 10).R, 255);
}

TEST(ZTKCompositeImpasto, MergeIgnoresMasterAlphaAndDepthAndKeepsAlpha) {
  const TLighting lighting;
  // The two reliefs share their slopes and differ in depth alone, 0 against 255, and are applied
  // at master 0 and 255; equal results show that neither plays a part.
  const TColorImp8 a{40, 200, 0}, b{40, 200, 255};
  TColorRGBA8 p1{100, 150, 200, 77}, p2 = p1;
  PixelEntry(F::Impasto8, F::RGBA8, M::Merge)(&a, &p1, 0, &lighting.Impasto);
  PixelEntry(F::Impasto8, F::RGBA8, M::Merge)(&b, &p2, 255, &lighting.Impasto);
  EXPECT_EQ(p1, p2);
  EXPECT_EQ(p1.A, 77);
  // A pixel of alpha 0 keeps its colour too, although the same relief takes an opaque 10 to 255.
  EXPECT_EQ(Lit8(&lighting.Impasto, {0, 0, 0}, 10, 0), (TColorRGBA8{10, 10, 10, 0}));
}

TEST(ZTKCompositeImpasto, LightRowsAreLimitedToTheTable) {
  struct TCase { const char* name; float lx, ly; TColorImp8 relief; int row; };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const TCase cases[] = {
      {"negative index uses row 0", 1.0f, 1.0f, {0, 0, 0}, 0},
      {"index far above 200 uses row 200", 2.0f, 2.0f, {255, 255, 0}, 200},
      {"a NaN light position uses the flat row", nan, -0.5f, {0, 0, 0}, 100},
      {"an infinite light position uses row 200", std::numeric_limits<float>::infinity(), 0, {255, 128, 0}, 200},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TLighting lighting;
    lighting.Impasto.BeginUpdate();
    lighting.Impasto.SetLightPosition(0, c.lx);
    lighting.Impasto.SetLightPosition(1, c.ly);
    lighting.Impasto.EndUpdate();
    const TColorRGBA8 lit = Lit8(&lighting.Impasto, c.relief, 100);
    EXPECT_EQ(lit.G, Row8(lighting.Impasto, c.row, 100));
  }
}

TEST(ZTKCompositeImpasto, SixteenBitMergeClampsOutOfRangeChannels) {
  const TLighting lighting;
  const TZTKImpastoLightTable16& table = *lighting.Impasto.LightTable16();
  // X = Y = 65535 read as 32768 (slope 1 each): t = 0, row 0; channels above 32768 read as full.
  const TColorImp16 relief{65535, 65535, 0};
  // 40000 and 65535 both look up entry 32768, while 16384 is used as it is; the alpha is not
  // looked up at all.
  TColorRGBA16 pixel{40000, 65535, 16384, 32768};
  PixelEntry(F::Impasto16, F::RGBA16, M::Merge)(&relief, &pixel, 0, &lighting.Impasto);
  EXPECT_EQ(pixel, (TColorRGBA16{table[0][32768], table[0][32768], table[0][16384], 32768}));
  TColorRGB16 opaque{0, 65535, 100};
  PixelEntry(F::Impasto16, F::RGB16, M::Merge)(&relief, &opaque, 0, &lighting.Impasto);
  EXPECT_EQ(opaque, (TColorRGB16{table[0][0], table[0][32768], table[0][100]}));
}

TEST(ZTKCompositeImpasto, SixteenBitReliefLightsEightBitPixelsThroughTheNarrowedSlope) {
  const TLighting lighting;
  const TColorImp16 relief{16448, 16448, 0};  // narrows to 128: the neutral row 100
  TColorRGB8 pixel{0, 1, 2};
  // The narrowed slope leads to the same flat row that raises 2 to 3 for the 8-bit relief {128,
  // 128, 0}; here it takes 0, 1, 2 to 1, 2, 3.
  PixelEntry(F::Impasto16, F::RGB8, M::Merge)(&relief, &pixel, 0, &lighting.Impasto);
  EXPECT_EQ(pixel, (TColorRGB8{1, 2, 3}));
}

TEST(ZTKCompositeImpasto, MergeLineEqualsPixelByPixel) {
  const TLighting lighting;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> channel(0, 32768);
  std::vector<TColorImp16> relief(300);
  std::vector<TColorRGBA16> line(300);
  for (std::size_t i = 0; i < relief.size(); ++i) {
    relief[i] = {uint16_t(channel(random)), uint16_t(channel(random)), uint16_t(channel(random))};
    line[i] = {uint16_t(channel(random)), uint16_t(channel(random)), uint16_t(channel(random)),
               uint16_t(i % 3 == 0 ? 0 : channel(random))};
  }
  // Copied before the line routine runs, because Merge writes its result over the destination.
  std::vector<TColorRGBA16> pixels = line;
  LineEntry(F::Impasto16, F::RGBA16, M::Merge)(relief.data(), line.data(), uint32_t(line.size()), 0, &lighting.Impasto);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    PixelEntry(F::Impasto16, F::RGBA16, M::Merge)(&relief[i], &pixels[i], 0, &lighting.Impasto);
  }
  EXPECT_EQ(line, pixels);
}

TEST(ZTKCompositeImpasto, BlendStacksReliefWithDepthAsAlpha) {
  const TPixelCombineEvent blend8 = PixelEntry(F::Impasto8, F::Impasto8, M::Blend);
  TColorImp8 dest{10, 20, 30};
  const TColorImp8 empty{200, 200, 0};
  blend8(&empty, &dest, 255, nullptr);
  EXPECT_EQ(dest, (TColorImp8{10, 20, 30}));

  // A destination of depth 0 has nothing to show through, so the source's slopes are taken whole,
  // 200 and 100, though the resulting depth is only 64.
  TColorImp8 bare{10, 20, 0};
  const TColorImp8 source{200, 100, 128};
  blend8(&source, &bare, 128, nullptr);
  EXPECT_EQ(bare, (TColorImp8{200, 100, 64}));  // coverage (128 * 128) >> 8

  TColorImp8 full{10, 20, 30};
  const TColorImp8 opaque{200, 100, 255};
  blend8(&opaque, &full, 255, nullptr);
  EXPECT_EQ(full, opaque);

  TColorImp16 dest16{1, 2, 16384};
  const TColorImp16 opaque16{30000, 20000, 32768};
  PixelEntry(F::Impasto16, F::Impasto16, M::Blend)(&opaque16, &dest16, 32768, nullptr);
  EXPECT_EQ(dest16, opaque16);

  // Half over half: weight 21845 and depth 24576, as the 16-bit source-over gives.
  TColorImp16 half{0, 32768, 16384};
  const TColorImp16 over{32768, 0, 16384};
  PixelEntry(F::Impasto16, F::Impasto16, M::Blend)(&over, &half, 32768, nullptr);
  // Depth is 16384 + 16384 - 8192 = 24576 and the weight 16384 * 32768 / 24576 = 21845, so the
  // first channel rises from 0 to 21845 and the second falls from 32768 to 10923.
  EXPECT_EQ(half, (TColorImp16{21845, 10923, 24576}));
}

TEST(ZTKCompositeImpasto, RawConvertsBetweenDepths) {
  const TColorImp8 neutral8{128, 128, 255};
  TColorImp16 wide{};
  PixelEntry(F::Impasto8, F::Impasto16, M::Raw)(&neutral8, &wide, 0, nullptr);
  EXPECT_EQ(wide, (TColorImp16{16448, 16448, 32768}));
  TColorImp8 narrow{};
  // Takes the pixel widened above as its source, so this checks the round trip, 128 to 16448 and
  // back to 128, at master 0, which Raw ignores.
  PixelEntry(F::Impasto16, F::Impasto8, M::Raw)(&wide, &narrow, 0, nullptr);
  EXPECT_EQ(narrow, neutral8);
  // A widened blend at full strength gives the widened pixel.
  TColorImp16 blended{5, 5, 5};
  PixelEntry(F::Impasto8, F::Impasto16, M::Blend)(&neutral8, &blended, 255, nullptr);
  EXPECT_EQ(blended, wide);
}

TEST(ZTKCompositeImpasto, Impasto8IntoRGBA8LeavesAlphaZero) {
  const std::vector<TColorImp8> relief = {{1, 2, 3}, {4, 5, 0}, {200, 100, 255}};
  std::vector<TColorRGBA8> raw(3, TColorRGBA8{9, 9, 9, 9});
  // Fetched from the line table, as the pixel table has no Impasto8 to RGBA8 routine for Raw or
  // Blend. The depth lands in the third channel and A becomes 0, whatever it held before.
  LineEntry(F::Impasto8, F::RGBA8, M::Raw)(relief.data(), raw.data(), 3, 255, nullptr);
  EXPECT_EQ(raw, (std::vector<TColorRGBA8>{{1, 2, 3, 0}, {4, 5, 0, 0}, {200, 100, 255, 0}}));

  std::vector<TColorRGBA8> blended(3, TColorRGBA8{9, 9, 9, 9});
  LineEntry(F::Impasto8, F::RGBA8, M::Blend)(relief.data(), blended.data(), 3, 255, nullptr);
  EXPECT_EQ(blended[1], (TColorRGBA8{9, 9, 9, 0}));  // depth 0 changes nothing but A
  EXPECT_EQ(blended[2], (TColorRGBA8{200, 100, 255, 0}));
  for (const TColorRGBA8& p : blended) EXPECT_EQ(p.A, 0);
}
