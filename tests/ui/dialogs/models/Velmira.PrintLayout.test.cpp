/*
 * Checks the arithmetic that places a document image on a printer page, and the caption, crop
 * marks and colours that go with it. A layout is built from page, source and settings, and then
 * only queried. The image is sized from its own dpi to the device's, then scaled or fitted, then
 * centred or moved by millimetres. Sizes round down and positions round to the nearest pixel, and
 * most cases here pin down one of these steps or a limit on its input.
 */
#include "ui/dialogs/models/Velmira.PrintLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using O = TDocumentDataPrintSettingsOption;

// An A4 sheet at 600 dpi: 210 mm is 4960 pixels and 297 mm is 7016. The last field marks
// landscape, and the landscape page has its sides swapped to match.
constexpr TPrintPage PortraitPage{4960, 7016, 600, 600, false};
constexpr TPrintPage LandscapePage{7016, 4960, 600, 600, true};

// SetDefaults comes first because it would otherwise overwrite the values set after it.
// Out-of-range scales and positions are passed on as they are, so the cases also cover their
// clamping.
TDocumentDataPrintSettings Settings(uint32_t options, int32_t scale = 100, TPoint position = {}) {
  TDocumentDataPrintSettings settings;
  settings.SetDefaults();
  settings.SetOptions(TDocumentDataPrintSettingsOptions::FromBits(options));
  settings.SetScale(scale);
  settings.SetPosition(position);
  return settings;
}

struct TLayoutCase {
  std::string Name;
  TPrintPage Page;
  TPrintSource Source;
  uint32_t Options;
  int32_t Scale;
  TPoint Position;
  // Left, top, right and bottom, where right and bottom lie one past the last pixel.
  TRect Expected;
};

TEST(PrintLayout, PlacesTheImageAsTheSettingsSay) {
  // In the options, 1 centres and 64 fits to the page, so 65 does both, and the scaling cases set
  // 2. The first case fits 3000 x 2000 to the width: 4960 * 2000 / 3000 gives 3306 rows, and (7016
  // - 3306) / 2 puts the top at 1855. The nearly square image on landscape would be 6782 rows high
  // at full width, so the height of 4960 limits it instead and the width becomes 5131.
  const TLayoutCase cases[] = {
      {"defaults fit a wide document to the portrait width", PortraitPage, {3000, 2000, 300}, 65, 100, {},
       {0, 1855, 4960, 5161}},
      {"a square follows the width on portrait", PortraitPage, {1000, 1000, 300}, 65, 100, {}, {0, 1028, 4960, 5988}},
      {"a square follows the height on landscape", LandscapePage, {1000, 1000, 300}, 65, 100, {},
       {1028, 0, 5988, 4960}},
      {"fit keeps a nearly square image inside a landscape page", LandscapePage, {3000, 2900, 300}, 65, 100, {},
       {942, 0, 6073, 4960}},
      {"scale 50 at (10, 20) mm", PortraitPage, {3000, 2000, 300}, 2, 50, {10, 20}, {236, 472, 3236, 2472}},
      {"centred and oversize halves toward zero", PortraitPage, {3000, 2000, 300}, 1, 100, {},
       {-520, 1508, 5480, 5508}},
      {"fit ignores the scale", PortraitPage, {3000, 2000, 300}, 67, 10, {}, {0, 1855, 4960, 5161}},
      {"dpi 0 counts as 72", PortraitPage, {300, 200, 0}, 0, 100, {}, {0, 0, 2500, 1666}},
      {"dpi -1 counts as 72", PortraitPage, {300, 200, -1}, 0, 100, {}, {0, 0, 2500, 1666}},
      {"a huge dpi keeps one device pixel", PortraitPage, {3000, 2000, 1000000}, 0, 100, {}, {0, 0, 1, 1}},
      {"unknown option bits are ignored", PortraitPage, {3000, 2000, 300}, 0x80, 100, {}, {0, 0, 6000, 4000}},
      {"scale -5 counts as 1", PortraitPage, {3000, 2000, 300}, 2, -5, {}, {0, 0, 60, 40}},
      {"scale 0 counts as 1", PortraitPage, {3000, 2000, 300}, 2, 0, {}, {0, 0, 60, 40}},
      {"scale 100000 counts as 1000", PortraitPage, {300, 200, 300}, 2, 100000, {}, {0, 0, 6000, 4000}},
      {"position beyond 9999 mm", PortraitPage, {300, 200, 300}, 0, 100,
       {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}, {236197, -236197, 236797, -235797}},
      {"device dpi 0 counts as 600", {4960, 7016, 0, 0, false}, {3000, 2000, 300}, 65, 100, {}, {0, 1855, 4960, 5161}},
      {"a 1 x 1 document fits the page", PortraitPage, {1, 1, 300}, 65, 100, {}, {0, 1028, 4960, 5988}},
      {"a 25000 x 1 document fits the width", PortraitPage, {25000, 1, 300}, 65, 100, {}, {0, 3507, 4960, 3508}},
  };
  for (const TLayoutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPrintLayout layout(c.Page, c.Source, Settings(c.Options, c.Scale, c.Position));
    // Odd dpi, scale and position values are replaced or clamped, so none of them stops a page
    // from printing.
    EXPECT_TRUE(layout.CanPrint());
    EXPECT_EQ(layout.ImageRect(), c.Expected);
  }
}

TEST(PrintLayout, CaptionAndCropMarksSitAroundTheImage) {
  const TPrintLayout layout(PortraitPage, {3000, 2000, 300}, Settings(65 | 8 | 16));
  EXPECT_EQ(layout.MarkGap(), 18);
  EXPECT_EQ(layout.MarkEnd(), 60);
  EXPECT_EQ(layout.CaptionOffset(), 60);
  // The caption starts 60 pixels above the image, 1855 - 60 = 1795, and runs down for the 40 asked
  // for.
  EXPECT_EQ(layout.CaptionRect(40), (TRect{0, 1795, 4960, 1835}));
  // Two marks per corner, each from 18 to 60 pixels outside the image. Distances count from the
  // outer edges, 4960 + 18 = 4978, but the marks line up with the last pixel row and column, 5160
  // and 4959.
  const std::array<TPrintSegment, 8> expected{{
      {{-18, 1855}, {-60, 1855}},
      {{0, 1837}, {0, 1795}},
      {{4978, 1855}, {5020, 1855}},
      {{4959, 1837}, {4959, 1795}},
      {{-18, 5160}, {-60, 5160}},
      {{0, 5179}, {0, 5221}},
      {{4978, 5160}, {5020, 5160}},
      {{4959, 5179}, {4959, 5221}},
  }};
  EXPECT_EQ(layout.Marks(), expected);
}

TEST(PrintLayout, NegativeTurnsPaperAndMarks) {
  const TPrintLayout plain(PortraitPage, {30, 20, 300}, Settings(65));
  EXPECT_EQ(plain.BackgroundColor({255, 255, 255}), 0xFFFFFFFFu);
  // The colour's fields start with blue while the result is alpha, red, green, blue, so 0x30,
  // 0x20, 0x10 comes out as 102030 behind a full alpha.
  EXPECT_EQ(plain.BackgroundColor({0x30, 0x20, 0x10}), 0xFF102030u);
  EXPECT_EQ(plain.MarkColor(), 0xFF000000u);
  // Option 32 inverts the paper and the marks together, which keeps the marks visible on it.
  const TPrintLayout negative(PortraitPage, {30, 20, 300}, Settings(65 | 32));
  EXPECT_EQ(negative.BackgroundColor({255, 255, 255}), 0xFF000000u);
  EXPECT_EQ(negative.MarkColor(), 0xFFFFFFFFu);
}

TEST(PrintLayout, AnEmptyPageCannotPrint) {
  // One side of zero or less is enough to rule out printing, even if the other side is valid.
  for (const TPrintPage page : {TPrintPage{0, 0, 600, 600, false}, TPrintPage{4960, 0, 600, 600, false},
                                TPrintPage{-5, 7016, 600, 600, false}}) {
    const TPrintLayout layout(page, {3000, 2000, 300}, Settings(65));
    EXPECT_FALSE(layout.CanPrint());
  }
}

TEST(PrintLayout, ConvertsMillimetresAndPixels) {
  // Millimetres to pixels rounds to the nearest: 10 * 600 / 25.4 = 236.2.
  EXPECT_EQ(PrintMillimetresToPixels(10, 600), 236);
  EXPECT_EQ(PrintMillimetresToPixels(-20, 600), -472);
  // The way back cuts toward zero: 236 pixels are 9.99 mm and give 9, so a value may lose one on a
  // round trip.
  EXPECT_EQ(PrintPixelsToMillimetres(236, 600), 9);
  EXPECT_EQ(PrintPixelsToMillimetres(-236, 600), -9);
  // A dpi of 0 counts as 600, giving 25.4 mm, cut to 25.
  EXPECT_EQ(PrintPixelsToMillimetres(600, 0), 25);
}

} // namespace
