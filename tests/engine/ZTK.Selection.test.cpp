/*
 * Pins how selection masks, gray bitmaps whose full value is 255 in 8 bits and 32768 in 16 bits,
 * are combined, resized, trimmed and inverted. Small helpers build bitmaps of one value and read
 * or write single pixels. The formula cases combine 1 x 1 bitmaps directly, while the others drive
 * a TZTKSelection. There Location() is in document coordinates and mask pixels count from its top
 * left corner, so many cases check both together.
 */
#include "engine/ZTK.Selection.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Document.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using F = TZTKColorFormat;
using TAddMode = TZTKSelectionAddMode;

class Selection : public TEngineTest {};

// A gray bitmap of width x height whose pixels are all value.
std::unique_ptr<TZTKBitmap> GrayBitmap(F format, int32_t width, int32_t height, uint16_t value) {
  auto bitmap = std::make_unique<TZTKBitmap>();
  bitmap->SetSize(width, height, format);
  TZTKBitmapHelper helper(*bitmap);
  // Any format other than Gray8 takes the 16 bit branch, so callers must pass one of the two gray
  // formats.
  if (format == F::Gray8) {
    helper.FillRect(0, 0, width, height, TColorGray8(value));
  } else {
    helper.FillRect(0, 0, width, height, TColorGray16(value));
  }
  return bitmap;
}

// Right and bottom edges are exclusive, so a rectangle from x, y to x + 1, y + 1 covers exactly
// one pixel.
void SetValue(TZTKBitmap& bitmap, int32_t x, int32_t y, uint16_t value) {
  TZTKBitmapHelper helper(bitmap);
  if (bitmap.ColorFormat() == F::Gray8) {
    helper.FillRect(x, y, x + 1, y + 1, TColorGray8(value));
  } else {
    helper.FillRect(x, y, x + 1, y + 1, TColorGray16(value));
  }
}

uint16_t ValueAt(const TZTKBitmap& bitmap, int32_t x, int32_t y) {
  // Both result variables start with a nonzero pattern, so a read that stores nothing is not
  // mistaken for a pixel of 0. A failed read is reported, but the value is still returned.
  uint16_t value = 0xEEEE;
  if (bitmap.ColorFormat() == F::Gray8) {
    uint8_t byte = 0xEE;
    EXPECT_TRUE(TZTKBitmapHelper(const_cast<TZTKBitmap&>(bitmap)).GetPixel(x, y, &byte));
    return byte;
  }
  EXPECT_TRUE(TZTKBitmapHelper(const_cast<TZTKBitmap&>(bitmap)).GetPixel(x, y, &value));
  return value;
}

// Combines one data value s onto one mask value d.
uint16_t Combined(F format, TAddMode mode, uint16_t d, uint16_t s, F dataFormat = F::None) {
  const auto mask = GrayBitmap(format, 1, 1, d);
  // F::None means that the data has the mask's own format.
  const auto data = GrayBitmap(dataFormat == F::None ? format : dataFormat, 1, 1, s);
  // Both rectangles are the same single pixel, so nothing grows or is cut off and the result
  // depends on the mode's formula alone.
  AddMaskBitmap(*mask, *data, {0, 0, 1, 1}, {0, 0, 1, 1}, mode, false);
  return ValueAt(*mask, 0, 0);
}

}  // namespace

TEST_F(Selection, CombineModesFollowTheirFormulas) {
  struct TCase { const char* name; F format; TAddMode mode; uint16_t d, s, expected; };
  // In 8 bits products are shifted by 8 rather than divided by 255: adding 128 to 100 gives 100 +
  // ((155 * 128) >> 8) = 177. By that shift alone, adding 255 to 3 would stop at 254, and cutting
  // 255 by 128 would give 127. The table expects 255 and 128, so full values must act exactly. In
  // 16 bits full is 2^15 and a shift by 15 loses nothing there: 16384 + ((16384 * 16384) >> 15) =
  // 24576.
  const TCase cases[] = {
      {"add 100 + 128", F::Gray8, TAddMode::Add, 100, 128, 177},
      {"add full", F::Gray8, TAddMode::Add, 3, 255, 255},
      {"add nothing", F::Gray8, TAddMode::Add, 3, 0, 3},
      {"subtract 128 from 200", F::Gray8, TAddMode::Subtract, 200, 128, 100},
      {"subtract full", F::Gray8, TAddMode::Subtract, 200, 255, 0},
      {"subtract nothing", F::Gray8, TAddMode::Subtract, 200, 0, 200},
      {"cut 255 by 128", F::Gray8, TAddMode::Cut, 255, 128, 128},
      {"cut by 0", F::Gray8, TAddMode::Cut, 255, 0, 0},
      {"cut 0", F::Gray8, TAddMode::Cut, 0, 200, 0},
      {"cut truncates", F::Gray8, TAddMode::Cut, 100, 100, 39},
      {"add 16 half + half", F::Gray16, TAddMode::Add, 16384, 16384, 24576},
      {"add 16 full", F::Gray16, TAddMode::Add, 7, 32768, 32768},
      {"subtract 16 half", F::Gray16, TAddMode::Subtract, 32768, 16384, 16384},
      {"subtract 16 full", F::Gray16, TAddMode::Subtract, 32768, 32768, 0},
      {"cut 16 half of half", F::Gray16, TAddMode::Cut, 16384, 16384, 8192},
      {"cut 16 by 0", F::Gray16, TAddMode::Cut, 16384, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Combined(c.format, c.mode, c.d, c.s), c.expected);
  }
}

TEST_F(Selection, DataOfTheOtherDepthIsConvertedToTheMasksDepth) {
  EXPECT_EQ(Combined(F::Gray8, TAddMode::Add, 0, 32768, F::Gray16), 255);
  // Cutting a full mask shows the converted data itself. 16448 * 255 / 32768 is 127.998 and is
  // expected as 128, so narrowing rounds to nearest instead of truncating.
  EXPECT_EQ(Combined(F::Gray8, TAddMode::Cut, 255, 16448, F::Gray16), 128);
  EXPECT_EQ(Combined(F::Gray16, TAddMode::Subtract, 32768, 255, F::Gray8), 0);
  EXPECT_EQ(Combined(F::Gray16, TAddMode::Cut, 32768, 128, F::Gray8), 16448);
  // A wide data run over a narrow mask writes only the mask's own bytes.
  const auto mask = GrayBitmap(F::Gray8, 100, 3, 10);
  const auto data = GrayBitmap(F::Gray16, 100, 3, 32768);
  // The target rectangle is row 1 alone, so the rows above and below it have to keep their 10.
  AddMaskBitmap(*mask, *data, {0, 0, 100, 3}, {0, 1, 100, 2}, TAddMode::Add, false);
  EXPECT_EQ(ValueAt(*mask, 99, 0), 10);
  EXPECT_EQ(ValueAt(*mask, 99, 1), 255);
  EXPECT_EQ(ValueAt(*mask, 0, 2), 10);
}

TEST_F(Selection, SubtractOrCutOnAnEmptySelectionTakesTheData) {
  // By their formulas Subtract and Cut would leave nothing of an empty mask. All four modes are
  // expected to store the data as it is, 77 in each pixel, and to take over its rectangle.
  for (TAddMode mode : {TAddMode::Normal, TAddMode::Subtract, TAddMode::Cut, TAddMode::Add}) {
    SCOPED_TRACE(int(mode));
    TZTKSelection selection;
    const auto data = GrayBitmap(F::Gray8, 4, 3, 77);
    selection.AddMask(*data, {10, 20, 14, 23}, mode);
    ASSERT_TRUE(selection.Valid());
    EXPECT_EQ(selection.Location(), (TFloatRect{10, 20, 14, 23}));
    EXPECT_EQ(ValueAt(selection.Mask(), 3, 2), 77);
    // The update bracket that AddMask opens has to be closed again when it returns.
    EXPECT_EQ(selection.UpdateCount(), 0);
  }
}

TEST_F(Selection, AddGrowsTheMaskAndKeepsOldPixelsInPlace) {
  TZTKSelection selection;
  selection.AddMask(*GrayBitmap(F::Gray8, 2, 2, 200), {10, 10, 12, 12}, TAddMode::Normal);
  selection.AddMask(*GrayBitmap(F::Gray8, 2, 2, 100), {20, 5, 22, 7}, TAddMode::Add);
  // The new location is the union of both rectangles, 12 x 7 pixels. Its top moved from 10 to 5,
  // so the old pixel at document 10, 10 is now mask pixel 0, 5. The last new pixel, document 21,
  // 6, is mask pixel 11, 1, and 5, 3 lies in neither rectangle.
  EXPECT_EQ(selection.Location(), (TFloatRect{10, 5, 22, 12}));
  EXPECT_EQ(selection.Mask().Width(), 12);
  EXPECT_EQ(selection.Mask().Height(), 7);
  EXPECT_EQ(ValueAt(selection.Mask(), 0, 5), 200);
  EXPECT_EQ(ValueAt(selection.Mask(), 11, 1), 99);  // (255 * 100) >> 8 onto an empty pixel
  EXPECT_EQ(ValueAt(selection.Mask(), 5, 3), 0);
}

TEST_F(Selection, CutClearsEverythingOutsideTheData) {
  TZTKSelection selection;
  selection.AddMask(*GrayBitmap(F::Gray8, 10, 10, 255), {0, 0, 10, 10}, TAddMode::Normal);
  selection.AddMask(*GrayBitmap(F::Gray8, 2, 2, 128), {4, 4, 6, 6}, TAddMode::Cut);
  EXPECT_EQ(ValueAt(selection.Mask(), 4, 4), 128);
  EXPECT_EQ(ValueAt(selection.Mask(), 5, 5), 128);
  // The data covers columns and rows 4 and 5. The middle four points touch it from the left,
  // right, top and bottom, where an edge that is off by one would show, and the outer two are the
  // mask's corners.
  for (auto [x, y] : {std::pair{0, 0}, {3, 4}, {6, 5}, {4, 3}, {5, 6}, {9, 9}}) {
    EXPECT_EQ(ValueAt(selection.Mask(), x, y), 0) << x << ", " << y;
  }
}

TEST_F(Selection, InvertTwiceRestoresAndFillsUnwrittenTiles) {
  for (F format : {F::Gray8, F::Gray16}) {
    SCOPED_TRACE(int(format));
    const uint16_t full = format == F::Gray8 ? 255 : 32768;
    TZTKSelection selection;
    // The 1 x 1 data fixes the mask's format. The resize then creates tiles that nobody has
    // written, and inverting must turn those from 0 to full as well.
    selection.AddMask(*GrayBitmap(format, 1, 1, 0), {0, 0, 1, 1}, TAddMode::Normal);
    selection.ResizeMask({0, 0, 130, 70});
    SetValue(selection.Mask(), 1, 1, 40);
    selection.InvertMask();
    EXPECT_EQ(ValueAt(selection.Mask(), 0, 0), full);
    // Inverting is full minus value, 255 - 40 = 215 in 8 bits, so doing it twice restores each
    // value without loss.
    EXPECT_EQ(ValueAt(selection.Mask(), 1, 1), full - 40);
    EXPECT_EQ(ValueAt(selection.Mask(), 129, 69), full);
    selection.InvertMask();
    EXPECT_EQ(ValueAt(selection.Mask(), 129, 69), 0);
    EXPECT_EQ(ValueAt(selection.Mask(), 1, 1), 40);
  }
}

TEST_F(Selection, TrimShrinksToTheNonZeroPixels) {
  TZTKSelection selection;
  selection.AddMask(*GrayBitmap(F::Gray16, 100, 80, 0), {30, 40, 130, 120}, TAddMode::Normal);
  // With the mask at 30, 40 this pixel is document 35, 47. Trimming must move the location along
  // with the smaller mask, or the selection would jump.
  SetValue(selection.Mask(), 5, 7, 900);
  selection.TrimMask();
  EXPECT_EQ(selection.Location(), (TFloatRect{35, 47, 36, 48}));
  EXPECT_EQ(selection.Mask().Width(), 1);
  EXPECT_EQ(ValueAt(selection.Mask(), 0, 0), 900);

  // Now no pixel is left above 0. Trimming then gives up the mask altogether instead of keeping
  // one of no size.
  SetValue(selection.Mask(), 0, 0, 0);
  selection.TrimMask();
  EXPECT_FALSE(selection.Valid());
  EXPECT_EQ(selection.Location(), (TFloatRect{0, 0, 0, 0}));
}

// The bounds come from the first and last pixel of different rows in different tiles.
TEST_F(Selection, TrimFindsTheOuterPixelsAcrossTiles) {
  for (const F format : {F::Gray8, F::Gray16}) {
    TZTKSelection selection;
    selection.AddMask(*GrayBitmap(format, 200, 150, 0), {0, 0, 200, 150}, TAddMode::Normal);
    // Left 5 comes from row 100 and top 3 from column 70, in another tile, so neither bound can be
    // taken from the first pixel found alone. Right and bottom are one past 130 and 140. The value
    // 1 makes sure that even the faintest pixel counts.
    const std::pair<int32_t, int32_t> points[] = {{70, 3}, {71, 3}, {5, 100}, {6, 100}, {130, 140}, {66, 66}};
    for (const auto& [x, y] : points) SetValue(selection.Mask(), x, y, 1);
    selection.TrimMask();
    EXPECT_EQ(selection.Location(), (TFloatRect{5, 3, 131, 141})) << int(format);
    EXPECT_EQ(ValueAt(selection.Mask(), 0, 97), 1);
    EXPECT_EQ(ValueAt(selection.Mask(), 125, 137), 1);
  }
}

TEST_F(Selection, ResizingToTheSameSizeElsewhereChangesNothing) {
  TZTKSelection selection;
  selection.AddMask(*GrayBitmap(F::Gray8, 4, 4, 9), {0, 0, 4, 4}, TAddMode::Normal);
  // Only the size is compared: 54 - 50 equals the present width of 4, so the location stays at 0,
  // 0. A mask cannot be moved by this call without also changing its size.
  selection.ResizeMask({50, 50, 54, 54});
  EXPECT_EQ(selection.Location(), (TFloatRect{0, 0, 4, 4}));
  EXPECT_EQ(ValueAt(selection.Mask(), 3, 3), 9);
}

TEST_F(Selection, ResizeKeepsDocumentPositionsAndCutsOffTheRest) {
  TZTKSelection selection;
  selection.AddMask(*GrayBitmap(F::Gray8, 4, 4, 9), {10, 10, 14, 14}, TAddMode::Normal);
  // Mask pixel 3, 3 is document 13, 13, which becomes 1, 1 once the mask starts at 12, 12. Pixel
  // 2, 2 is then document 14, 14, just outside the old mask, and has to read 0.
  SetValue(selection.Mask(), 3, 3, 50);
  selection.ResizeMask({12, 12, 20, 20});
  EXPECT_EQ(selection.Location(), (TFloatRect{12, 12, 20, 20}));
  EXPECT_EQ(ValueAt(selection.Mask(), 1, 1), 50);
  EXPECT_EQ(ValueAt(selection.Mask(), 0, 0), 9);
  EXPECT_EQ(ValueAt(selection.Mask(), 2, 2), 0);
}

TEST_F(Selection, CreateMaskPlacesTheMaskAtLeftAndTop) {
  TZTKDocument document(nullptr, 100, 100, 72, TZTKColorMode::RGB16);
  TZTKSelection& selection = document.Selection();
  EXPECT_EQ(selection.ColorFormat(), F::Gray16);
  // The third argument is the top and the fourth the left, so the location starts at x 4, y 3.
  selection.CreateMask(10, 20, 3, 4);
  EXPECT_EQ(selection.Location(), (TFloatRect{4, 3, 14, 23}));
  EXPECT_EQ(selection.Mask().ColorFormat(), F::Gray16);
  SetValue(selection.Mask(), 2, 2, 5);
  // Asking for the size the mask already has keeps its pixels, here the 5, but the location still
  // moves, to 0, 0 when top and left are omitted.
  selection.CreateMask(10, 20);
  EXPECT_EQ(ValueAt(selection.Mask(), 2, 2), 5);
  EXPECT_EQ(selection.Location(), (TFloatRect{0, 0, 10, 20}));
  EXPECT_EQ(TZTKSelection().ColorFormat(), F::Gray8);
}

TEST_F(Selection, MaxMaskValueSkipsUnwrittenTiles) {
  TZTKSelection selection;
  EXPECT_EQ(selection.MaxMaskValue(), 0);
  selection.CreateMask(200, 200);
  EXPECT_EQ(selection.MaxMaskValue(), 0);
  // A tile written with zeros must give the same answer as one never written.
  TZTKBitmapHelper(selection.Mask()).FillRect(0, 0, 64, 64, TColorGray8(0));
  EXPECT_EQ(selection.MaxMaskValue(), 0);
  // With the 8 bit mask gone, the next AddMask takes over the data together with its 16 bit
  // format.
  selection.ReleaseMask();
  selection.AddMask(*GrayBitmap(F::Gray16, 150, 150, 0), {0, 0, 150, 150}, TAddMode::Normal);
  SetValue(selection.Mask(), 140, 140, 32768);
  EXPECT_EQ(selection.MaxMaskValue(), 32768);
}

TEST_F(Selection, EveryChangeEndsWithOneEventInsideTheBracket) {
  TZTKSelection selection;
  std::vector<int32_t> counts;
  // Recording the count inside the event shows when it is raised: 1 means that the bracket is
  // still open. One entry per call is expected, even from TrimMask, which finds nothing to cut off
  // a fully inverted mask.
  selection.OnMaskChanged = [&] { counts.push_back(selection.UpdateCount()); };
  selection.CreateMask(5, 5);
  selection.InvertMask();
  selection.TrimMask();
  selection.ReleaseMask();
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(selection.UpdateCount(), 0);
}

TEST_F(Selection, NonGrayDataChangesNothing) {
  TZTKSelection selection;
  selection.CreateMask(4, 4, 1, 1);
  TZTKBitmap rgba;
  rgba.SetSize(4, 4, F::RGBA8);
  selection.AddMask(rgba, {0, 0, 4, 4}, TAddMode::Add);
  EXPECT_EQ(selection.Location(), (TFloatRect{1, 1, 5, 5}));
  TZTKBitmap empty;
  // These functions return the mask's resulting rectangle, so data they cannot use must give back
  // the rectangle passed in.
  EXPECT_EQ(AddMaskBitmap(selection.Mask(), empty, {1, 1, 5, 5}, {0, 0, 1, 1}, TAddMode::Add, true),
            (TFloatRect{1, 1, 5, 5}));
  EXPECT_EQ(TrimMaskBitmap(rgba, {2, 2, 6, 6}), (TFloatRect{2, 2, 6, 6}));
}
