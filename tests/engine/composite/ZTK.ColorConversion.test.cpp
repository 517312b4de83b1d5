/*
 * Tests the conversions between 8-bit and 16-bit channels, where 255 corresponds to 32768, and
 * between RGB and the HSL and HSV colour models. The channel tables are compared with a rounded
 * floating-point product or quotient. The HSL conversions are checked by known colours and by
 * round trips, and the exchange functions by their effect on distinct components. Colour literals
 * list blue first, so {0, 0, 255} is red.
 */
#include "engine/composite/ZTK.ColorConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A double one unit in the last place below the double nearest to 32768/255: no entry is a tie.
constexpr double kFactor = 128.5019607843137;

TEST(Channel8To16, IsTheRoundedProductWithTheWideningFactor) {
  // nearbyint rounds to nearest in the default rounding mode: 128 * 128.50196 = 16448.25 gives
  // 16448.
  for (int i = 0; i < 256; ++i) ASSERT_EQ(Channel8To16[i], std::nearbyint(i * kFactor)) << i;
  EXPECT_EQ(Channel8To16[255], 32768);
  EXPECT_EQ(Channel8To16[128], 16448);
  EXPECT_EQ(Channel8To16[1], 129);
}

TEST(Channel16To8, IsTheRoundedQuotientByTheWideningFactor) {
  for (int v = 0; v <= 32768; ++v) ASSERT_EQ(Channel16To8[v], std::nearbyint(v / kFactor)) << v;
  EXPECT_EQ(Channel16To8[32768], 255);
  EXPECT_EQ(Channel16To8[16384], 128);
  EXPECT_EQ(Channel16To8[192], 1);
  // 64 / 128.50196 = 0.498 and 65 / 128.50196 = 0.506, so the step from 0 to 1 lies between these
  // two values.
  EXPECT_EQ(Channel16To8[64], 0);
  EXPECT_EQ(Channel16To8[65], 1);
}

TEST(Channel16To8, CoversEverySixteenBitValueWith255AboveFullScale) {
  // With 65536 entries any uint16_t is a valid index, so callers need no range check before the
  // lookup.
  ASSERT_EQ(Channel16To8.size(), 65536u);
  for (int v = 32769; v < 65536; ++v) ASSERT_EQ(Channel16To8[v], 255) << v;
}

// Widening is off by at most half a unit, far less than the 64 or so that would change the
// narrowed value: 1 becomes 129, and 129 / 128.50196 = 1.004 returns to 1.
TEST(Channel16To8, NarrowsEveryWidenedValueBack) {
  for (int i = 0; i < 256; ++i) ASSERT_EQ(Channel16To8[Channel8To16[i]], i) << i;
}

TEST(RGB8ToHSL, PureRedAndGreys) {
  EXPECT_EQ(RGB8ToHSL({0, 0, 255}), (TColorHSL{0, 1, 0.5f}));
  for (int grey : {0, 1, 77, 128, 255}) {
    const TColorHSL hsl = RGB8ToHSL({uint8_t(grey), uint8_t(grey), uint8_t(grey)});
    // The product is formed in double and narrowed once. The comparison is exact, so a conversion
    // that rounds at another point can fail here.
    EXPECT_EQ(hsl, (TColorHSL{0, 0, float(grey * 0.00392156862745098)})) << grey;
  }
}

TEST(RGB8ToHSL, HueIsAFractionOfATurnBelowOne) {
  const TColorHSL green = RGB8ToHSL({0, 255, 0});
  EXPECT_FLOAT_EQ(green.H, 1.0f / 3);
  // Red is the largest and blue above green: the negative hue wraps to below a full turn.
  const TColorHSL pink = RGB8ToHSL({200, 10, 255});
  // Red 255, green 10 and blue 200 give (10 - 200) / 245 / 6 = -0.129, and adding a full turn
  // makes it 0.871.
  EXPECT_NEAR(pink.H, 1 - 190.0 / 245 / 6, 1e-6);
}

TEST(HSLToRGB8, GreyHalfRoundsToEvenAndRedConvertsBack) {
  // 0.5 * 255 = 127.5 is a tie that goes to 128, where truncation would give 127.
  EXPECT_EQ(HSLToRGB8({0, 0, 0.5f}), (TColorRGB8{128, 128, 128}));
  EXPECT_EQ(HSLToRGB8({0, 1, 0.5f}), (TColorRGB8{0, 0, 255}));
  EXPECT_EQ(HSLToRGB16({0, 1, 0.5f}), (TColorRGB16{0, 0, 32768}));
  EXPECT_EQ(HSLToRGB16({0, 0, 0.5f}), (TColorRGB16{16384, 16384, 16384}));
}

// Every 8-bit colour on a coarse grid survives the round trip; the single-precision steps may
// move a channel by at most one.
TEST(HSLToRGB8, RoundTripsColours) {
  // The steps 15, 17 and 51 all divide 255, so black, white and the fully saturated corners are on
  // the grid.
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 51) {
        const TColorRGB8 back = HSLToRGB8(RGB8ToHSL({uint8_t(b), uint8_t(g), uint8_t(r)}));
        ASSERT_LE(std::abs(back.R - r), 1);
        ASSERT_LE(std::abs(back.G - g), 1);
        ASSERT_LE(std::abs(back.B - b), 1);
      }
}

TEST(HSLToRGB16, RoundTripsColours) {
  for (int r = 0; r <= 32768; r += 4096)
    for (int g = 0; g <= 32768; g += 8192)
      for (int b = 0; b <= 32768; b += 16384) {
        const TColorRGB16 back = HSLToRGB16(RGB16ToHSL({uint16_t(b), uint16_t(g), uint16_t(r)}));
        ASSERT_LE(std::abs(back.R - r), 1);
        ASSERT_LE(std::abs(back.G - g), 1);
        ASSERT_LE(std::abs(back.B - b), 1);
      }
}

TEST(HSLToRGB16, OutOfRangeComponentsGiveChannels) {
  const TColorRGB16 c = HSLToRGB16(RGB16ToHSL({65535, 65535, 100}));
  // The channels are unsigned, so an upper bound is all that needs checking.
  EXPECT_LE(c.R, 32768);
  EXPECT_LE(c.G, 32768);
  EXPECT_LE(c.B, 32768);
}

TEST(ExchangeHSL, CopiesTheComponentsTheModeTakesFromTheDestination) {
  // All six values differ, so a component copied from the wrong colour or into the wrong place is
  // noticed.
  const TColorHSL dest{0.1f, 0.2f, 0.3f}, source{0.6f, 0.7f, 0.8f};
  struct TCase {
    TExchangeHSL exchange;
    TColorHSL expected;
  };
  const TCase cases[] = {
      {ExchangeColor, {0.6f, 0.7f, 0.3f}},
      {ExchangeHue, {0.6f, 0.2f, 0.3f}},
      {ExchangeSaturation, {0.1f, 0.7f, 0.3f}},
      {ExchangeLuminance, {0.1f, 0.2f, 0.8f}},
  };
  for (const TCase& c : cases) {
    // The result starts as the source and is changed in place: for ExchangeHue it keeps hue 0.6
    // and receives saturation 0.2 and lightness 0.3 from dest. Components are copied, not
    // computed, so exact comparison holds.
    TColorHSL result = source;
    c.exchange(dest, result);
    EXPECT_EQ(result, c.expected);
  }
}

}  // namespace

// Hue is in degrees and wraps, so -30 equals 330 and 720 equals 0, while an infinite hue is
// expected to give red. Channels are truncated: value 0.5 gives 127, unlike the 128 that HSLToRGB8
// rounds to.
TEST(HSVToRGB8, SixSectorsWithTruncatedChannelsOverHueSaturationAndValue) {
  const struct {
    float H, S, V;
    // The cases list red first, and the comparison below reorders them to the blue-first layout of
    // TColorRGB8.
    uint8_t R, G, B;
  } cases[] = {
      {0, 0, 0.5f, 127, 127, 127},  {123, 0, 0.5f, 127, 127, 127}, {0, 0, 1, 255, 255, 255},
      {0, 1, 1, 255, 0, 0},         {60, 1, 1, 255, 255, 0},       {120, 1, 1, 0, 255, 0},
      {180, 1, 1, 0, 255, 255},     {240, 1, 1, 0, 0, 255},        {300, 1, 1, 255, 0, 255},
      {-30, 1, 1, 255, 0, 127},     {330, 1, 1, 255, 0, 127},      {720, 1, 1, 255, 0, 0},
      {30, 0.5f, 0.8f, 204, 153, 102}, {359.99f, 1, 1, 255, 0, 0}, {90, 0.25f, 0.5f, 111, 127, 95},
      {std::numeric_limits<float>::infinity(), 1, 1, 255, 0, 0},  {200, 1, 0, 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HSVToRGB8(c.H, c.S, c.V), (TColorRGB8{c.B, c.G, c.R})) << c.H << " " << c.S << " " << c.V;
}
