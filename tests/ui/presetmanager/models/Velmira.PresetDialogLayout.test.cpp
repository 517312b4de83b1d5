// Names trimmed as the windows return them, the save windows' units, and the image stamp's
// element split with its overlay.

#include "ui/presetmanager/models/Velmira.PresetDialogLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace PresetDialogLayoutTests {

// Copies the four bytes into an integer, so no aligned pointer is needed. On a little-endian
// machine blue lands in the low byte, and the value reads as 0xAARRGGBB. There is no bounds check:
// x and y must lie inside the image. In a width of 8, pixel (5, 1) starts at byte (8 + 5) * 4 =
// 52.
uint32_t PixelAt(const std::vector<uint8_t>& bgra, int32_t width, int32_t x, int32_t y) {
  uint32_t value;
  std::memcpy(&value, bgra.data() + (size_t(y) * size_t(width) + size_t(x)) * 4, 4);
  return value;
}

TEST(PresetDialogLayout, NamesLoseControlCharactersAndBlanksAtTheEnds) {
  // The literal is split after \x01 because the hex escape would otherwise take the letter a as
  // another digit. The blank between a and b stays.
  EXPECT_EQ(TrimPresetName(QStringLiteral(" \t\x01" "a b\n ")), QStringLiteral("a b"));
  EXPECT_EQ(TrimPresetName(QStringLiteral("   ")), QString());
  // A no-break space is kept, so QString::trimmed, which strips it, could not stand in here.
  EXPECT_EQ(TrimPresetName(QStringLiteral("\u00a0x")), QStringLiteral("\u00a0x"));
}

TEST(PresetDialogLayout, UnitsFromTheLetters) {
  // 364.4 across the 52 characters of the measuring text is about 7.01, giving 7, while a height
  // of 15.5 goes up to 16.
  const TSaveDialogUnits units = TSaveDialogUnits::FromLetters(364.4, 15.5);
  EXPECT_EQ(units.CharWidth, 7);
  EXPECT_EQ(units.LineHeight, 16);
  EXPECT_EQ(units.PromptWidth(), 339);
  EXPECT_EQ(units.ClientWidth(), 367);
  EXPECT_EQ(SaveDialogMeasureText().size(), 52);
}

TEST(ImagestampSplit, SegmentsAndWarning) {
  struct TCase {
    int32_t Columns, Rows, Elements, W, H, SegmentW, SegmentH;
    bool Warning;
    int32_t ResultW, ResultH;
  };
  // Segment sizes round up: 100 / 3 gives 34 and 10 / 3 gives 4. The warning appears where the
  // division leaves a remainder, as 3 * 34 = 102 is not 100. With a single element the result size
  // is 0 by 0, even on a 2 x 2 split.
  for (const TCase& c : {TCase{3, 1, 3, 100, 50, 34, 50, true, 34, 50}, TCase{4, 1, 4, 100, 50, 25, 50, false, 25, 50},
                         TCase{1, 1, 1, 100, 50, 100, 50, false, 0, 0}, TCase{2, 2, 1, 100, 50, 50, 25, false, 0, 0},
                         TCase{2, 3, 400, 10, 10, 5, 4, true, 5, 4}}) {
    const TImagestampSplit split{c.Columns, c.Rows, c.Elements};
    EXPECT_EQ(split.SegmentWidth(c.W), c.SegmentW);
    EXPECT_EQ(split.SegmentHeight(c.H), c.SegmentH);
    EXPECT_EQ(split.ShowsWarning(c.W, c.H), c.Warning) << c.Columns << "x" << c.Rows;
    EXPECT_EQ(split.ResultWidth(c.W), c.ResultW);
    EXPECT_EQ(split.ResultHeight(c.H), c.ResultH);
  }
}

TEST(ImagestampSplit, OverlayDimsCellsPastTheCountAndDrawsTheGrid) {
  const int32_t w = 8, h = 4;
  std::vector<uint8_t> bgra(size_t(w) * h * 4);
  // Left half opaque (B 10, G 100, R 200), right half transparent.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t value = x < 4 ? 0xFFC8640Au : 0u;
      std::memcpy(bgra.data() + (size_t(y) * w + x) * 4, &value, 4);
    }
  // The overlay is drawn in place, so the second case needs its copy taken before the first call.
  std::vector<uint8_t> all = bgra;
  DrawImagestampOverlay(bgra, w, h, {2, 1, 1}, ImagestampOverlayColor);
  // Cell 1 (the right half) is past one element: transparent becomes black at alpha 64.
  EXPECT_EQ(PixelAt(bgra, w, 5, 1), 0x40000000u);
  EXPECT_EQ(PixelAt(bgra, w, 2, 1), 0xFFC8640Au);
  // Cell 1 starts at x = 8 / 2 = 4. The grid is opaque and wins over the dimming there.
  EXPECT_EQ(PixelAt(bgra, w, 4, 2), 0xFFFFB500u);
  EXPECT_EQ(PixelAt(bgra, w, 0, 0), 0xFFFFB500u);

  DrawImagestampOverlay(all, w, h, {1, 1, 0}, ImagestampOverlayColor);
  // Everything dimmed: 10 - 64 floors at 0, 100 - 64 = 36, 200 - 64 = 136.
  EXPECT_EQ(PixelAt(all, w, 2, 1), 0xFF882400u);

  // 400 elements leave none of the four cells past the count, so a pixel off the grid lines keeps
  // its bytes.
  std::vector<uint8_t> many(size_t(w) * h * 4, 0x80);
  DrawImagestampOverlay(many, w, h, {2, 2, 400}, ImagestampOverlayColor);
  EXPECT_EQ(PixelAt(many, w, 1, 1), 0x80808080u);
}

}  // namespace PresetDialogLayoutTests
