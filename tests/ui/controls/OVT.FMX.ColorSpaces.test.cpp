// Conversions between ARGB and the HSL and HSV models.

#include "ui/controls/OVT.FMX.ColorSpaces.h"

#include <gtest/gtest.h>

#include <limits>

// Hue is in degrees and wraps, so -30 equals 330 and 720 equals 0. Channels are truncated: 0.5 *
// 255 = 127.5 gives 0x7F. For (30, 0.5, 0.8) the channels are 0.8, 0.6 and 0.4, so 204, 153 and
// 102.
TEST(ColorSpaces, HSVToColor) {
  const struct {
    float H, S, V;
    QRgb Color;
  } cases[] = {
      {0, 0, 0.5f, 0xFF7F7F7F},   {123, 0, 0.5f, 0xFF7F7F7F}, {0, 1, 1, 0xFFFF0000},    {120, 1, 1, 0xFF00FF00},
      {240, 1, 1, 0xFF0000FF},   {60, 1, 1, 0xFFFFFF00},     {-30, 1, 1, 0xFFFF007F},  {330, 1, 1, 0xFFFF007F},
      {720, 1, 1, 0xFFFF0000},   {30, 0.5f, 0.8f, 0xFFCC9966}, {359.99f, 1, 1, 0xFFFF0000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HSVToColor(c.H, c.S, c.V), c.Color) << c.H << " " << c.S << " " << c.V;
  }
  EXPECT_EQ(HSVToColorNormalized(0.5f, 1, 1), 0xFF00FFFFu);
  // An infinite hue cannot be wrapped into a turn; it must come out as hue 0, not as an undefined
  // conversion.
  EXPECT_EQ(HSVToColor(std::numeric_limits<float>::infinity(), 1, 1), 0xFFFF0000u);
}

// This direction returns hue as a fraction of a turn, not in degrees. Alpha plays no part, and
// greys and black get hue and saturation 0 without a division by zero.
TEST(ColorSpaces, ColorToHSV) {
  const struct {
    QRgb Color;
    float H, S, V;
  } cases[] = {
      {0xFF808080, 0, 0, 128 / 255.0f}, {0x00FF0000, 0, 1, 1},         {0xFF00FF00, 1 / 3.0f, 1, 1},
      {0xFF0000FF, 2 / 3.0f, 1, 1},     {0xFFFF00FF, 5 / 6.0f, 1, 1},  {0xFF000000, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const TOVTHSV hsv = ColorToHSV(c.Color);
    EXPECT_FLOAT_EQ(hsv.H, c.H) << std::hex << c.Color;
    EXPECT_FLOAT_EQ(hsv.S, c.S) << std::hex << c.Color;
    EXPECT_FLOAT_EQ(hsv.V, c.V) << std::hex << c.Color;
  }
}

TEST(ColorSpaces, HSLRoundTripsAndRoundsHalvesToEven) {
  // HSL rounds where HSV truncates: the same 127.5 becomes 128, so 0x80 and not 0x7F.
  EXPECT_EQ(HSLToColor(0, 0, 0.5f), 0xFF808080u);
  EXPECT_EQ(HSLToColor(0, 1, 0.5f), 0xFFFF0000u);
  EXPECT_EQ(HSLToColor(1 / 3.0f, 1, 0.25f), 0xFF008000u);
  // 0.5 / 255 * 255 is exactly a half: it rounds to the even 0, 2.5 / 255 to 2.
  EXPECT_EQ(HSLToColor(0, 0, 0.5f / 255), 0xFF000000u);
  EXPECT_EQ(HSLToColor(0, 0, 2.5f / 255), 0xFF020202u);
  // Rounding to nearest is what makes the way back exact; truncation could lose a step to float
  // error.
  for (const QRgb color : {0xFF204060u, 0xFFFF8000u, 0xFF123456u, 0xFFFEFEFEu, 0xFF010203u}) {
    const TOVTHSL hsl = ColorToHSL(color);
    EXPECT_EQ(HSLToColor(hsl.H, hsl.S, hsl.L), color) << std::hex << color;
  }
  const TOVTHSL grey = ColorToHSL(0x80808080);
  EXPECT_EQ(grey.H, 0);
  EXPECT_EQ(grey.S, 0);
  EXPECT_FLOAT_EQ(grey.L, 128 / 255.0f);
}
