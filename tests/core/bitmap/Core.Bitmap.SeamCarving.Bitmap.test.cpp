/*
 * Tests seam carving on bitmaps. CalculateSeams numbers the seams of a source in one direction,
 * Carve uses them to write a destination with a different width or height, and Resize does both
 * axes in place, optionally with an impasto bitmap alongside. The seams must come from a source of
 * the same size as the one carved. The refusal tests fill their bitmaps beforehand so that a stray
 * write would be visible.
 */
#include "core/bitmap/Core.Bitmap.SeamCarving.h"

#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Holds the two bitmaps the tests share. They are deleted before the base class tears down, so
// they do not outlive what it set up.
class SeamCarvingBitmap : public TEngineTest {
protected:
  void TearDown() override {
    Src.Delete();
    Dst.Delete();
    TEngineTest::TearDown();
  }
  TZTKBitmap Src, Dst;
};

}  // namespace

TEST_F(SeamCarvingBitmap, ShrinksAcrossTilesKeepingTheHighSeams) {
  std::mt19937 rng(4);
  std::vector<uint8_t> p(150 * 70);
  for (auto& v : p) v = static_cast<uint8_t>(rng());
  FillBitmap(Src, 150, 70, TZTKColorFormat::Gray8, p);
  const auto seams = TSeamCarving::CalculateSeams(Src, TSeamsDirection::Horizontal, nullptr);
  ASSERT_NE(seams, nullptr);
  // Horizontal seams are numbered for every column, so one calculation can serve different target
  // widths.
  EXPECT_EQ(seams->Computed(), 150);
  Dst.SetSize(100, 70, TZTKColorFormat::Gray8);
  std::vector<int> reported;
  EXPECT_TRUE(TSeamCarving::Carve(Src, Dst, seams.get(), [&](uint8_t v) { reported.push_back(v); }));
  EXPECT_EQ(reported.back(), 100);
  const auto out = BitmapValues<uint8_t>(Dst);
  for (int y = 0; y < 70; ++y) {
    std::vector<uint8_t> kept;
    for (int x = 0; x < 150; ++x)
      if (seams->Data().Data()[y * 150 + x] > 50) kept.push_back(p[y * 150 + x]);
    ASSERT_EQ(kept, std::vector<uint8_t>(&out[y * 100], &out[(y + 1) * 100])) << y;
  }
  EXPECT_EQ(Dst.UpdateCount(), 0);
}

TEST_F(SeamCarvingBitmap, EnlargesTheHeightOfAnRgbaBitmap) {
  FillBitmap(Src, 3, 80, TZTKColorFormat::RGBA8, std::vector<TColorRGBA8>(240, TColorRGBA8{10, 20, 30, 255}));
  const auto seams = TSeamCarving::CalculateSeams(Src, TSeamsDirection::Vertical, nullptr);
  ASSERT_NE(seams, nullptr);
  Dst.SetSize(3, 100, TZTKColorFormat::RGBA8);
  EXPECT_TRUE(TSeamCarving::Carve(Src, Dst, seams.get(), nullptr));
  // Every source pixel is equal, so the 20 inserted rows must have the same colour and alpha,
  // whichever neighbours they are made from.
  EXPECT_EQ(BitmapValues<TColorRGBA8>(Dst), std::vector<TColorRGBA8>(300, TColorRGBA8{10, 20, 30, 255}));
}

TEST_F(SeamCarvingBitmap, RefusalsLeaveTheDestinationAlone) {
  FillBitmap(Src, 5, 5, TZTKColorFormat::Gray8, std::vector<uint8_t>(25, 1));
  Dst.SetSize(4, 5, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(Dst).Clear(TColorGray8(7));
  EXPECT_FALSE(TSeamCarving::Carve(Src, Dst, nullptr, nullptr));
  const auto seams = TSeamCarving::CalculateSeams(Src, TSeamsDirection::Horizontal, nullptr);
  TZTKBitmap same;
  same.SetSize(5, 5, TZTKColorFormat::Gray8);
  // The source and destination sizes are equal here, which leaves no seam to remove or insert.
  EXPECT_FALSE(TSeamCarving::Carve(Src, same, seams.get(), nullptr));
  // Seams of another direction do not fit this source's size.
  const auto other = TSeamCarving::CalculateSeams(Dst, TSeamsDirection::Horizontal, nullptr);
  // These seams were calculated from the 4 by 5 bitmap, while the source is 5 by 5.
  EXPECT_FALSE(TSeamCarving::Carve(Src, Dst, other.get(), nullptr));
  EXPECT_EQ(BitmapValues<uint8_t>(Dst), std::vector<uint8_t>(20, 7));
}

// The carve writes every line of the source into the destination pixel for pixel: a
// destination whose other extent or format differs would be written past its end.
TEST_F(SeamCarvingBitmap, DestinationsThatDoNotFitTheLinesAreRefused) {
  FillBitmap(Src, 70, 80, TZTKColorFormat::Gray8, std::vector<uint8_t>(70 * 80, 1));
  struct TCase {
    const char* name;
    TSeamsDirection direction;
    int32_t width, height;
    TZTKColorFormat format;
  };
  // Horizontal seams change only the width, so the height must stay 80; vertical ones change only
  // the height, so the width must stay 70. The last case has a fitting size and differs in format
  // alone.
  const TCase cases[] = {
      {"narrower and lower", TSeamsDirection::Horizontal, 60, 70, TZTKColorFormat::Gray8},
      {"narrower and higher", TSeamsDirection::Horizontal, 60, 90, TZTKColorFormat::Gray8},
      {"lower and wider", TSeamsDirection::Vertical, 75, 70, TZTKColorFormat::Gray8},
      {"narrower in another format", TSeamsDirection::Horizontal, 60, 80, TZTKColorFormat::RGBA16},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto seams = TSeamCarving::CalculateSeams(Src, c.direction, nullptr);
    ASSERT_NE(seams, nullptr);
    TZTKBitmap dst;
    dst.SetSize(c.width, c.height, c.format);
    // The source is all ones, so any pixel carved before the refusal would replace a zero.
    const std::vector<uint8_t> zeros(static_cast<size_t>(c.width) * c.height * dst.Bpp(), 0);
    TZTKBitmapHelper(dst).WriteRect(0, 0, c.width, c.height, zeros.data());
    EXPECT_FALSE(TSeamCarving::Carve(Src, dst, seams.get(), nullptr));
    EXPECT_EQ(BitmapValues<uint8_t>(dst), zeros);
    dst.Delete();
  }
}

TEST_F(SeamCarvingBitmap, TooWideWorkImagesGiveNoSeams) {
  // One more than 32767, the largest signed 16-bit number.
  Src.SetSize(32768, 1, TZTKColorFormat::Gray8);
  EXPECT_EQ(TSeamCarving::CalculateSeams(Src, TSeamsDirection::Horizontal, nullptr), nullptr);
}

TEST_F(SeamCarvingBitmap, ResizeCarvesWidthThenHeightOfPixelAndImpasto) {
  FillBitmap(Src, 40, 30, TZTKColorFormat::RGBA8, std::vector<TColorRGBA8>(1200, TColorRGBA8{1, 2, 3, 255}));
  FillBitmap(Dst, 40, 30, TZTKColorFormat::Impasto8, std::vector<TColorImp8>(1200, TColorImp8{128, 128, 9}));
  Src.SetMasterAlpha(100);
  std::vector<int> reported;
  // Dst is the impasto companion here, not a target: both bitmaps are resized in place, 40 to 30
  // across and 30 to 45 down.
  EXPECT_TRUE(TSeamCarving::Resize(Src, &Dst, {30, 45}, [&](uint8_t p) { reported.push_back(p); }));
  EXPECT_EQ(Src.Width(), 30);
  EXPECT_EQ(Src.Height(), 45);
  // The master alpha belongs to the bitmap rather than its pixels, so it has to survive the
  // replacement of the contents.
  EXPECT_EQ(Src.MasterAlpha(), 100);
  EXPECT_EQ(BitmapValues<TColorRGBA8>(Src), std::vector<TColorRGBA8>(30 * 45, TColorRGBA8{1, 2, 3, 255}));
  EXPECT_EQ(Dst.Width(), 30);
  EXPECT_EQ(Dst.Height(), 45);
  // Inserted relief composites depth like alpha; the slopes stay level.
  for (const TColorImp8& v : BitmapValues<TColorImp8>(Dst)) ASSERT_EQ(v.X, 128);
  ASSERT_FALSE(reported.empty());
  // Two carves share one progress scale, so the second must not start again from 0.
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_LE(reported.back(), 100);
}

TEST_F(SeamCarvingBitmap, ResizeToTheSameSizeChangesNothing) {
  FillBitmap(Src, 4, 4, TZTKColorFormat::Gray8, std::vector<uint8_t>(16, 3));
  // False means here that there was nothing to do; the impasto bitmap may be null.
  EXPECT_FALSE(TSeamCarving::Resize(Src, nullptr, {4, 4}, nullptr));
}

TEST_F(SeamCarvingBitmap, AFailedCalculationLeavesTheBitmapsAsTheyWere) {
  // The width carve succeeds, the height's seams are too long for 16-bit seam numbers.
  FillBitmap(Src, 3, 32768, TZTKColorFormat::Gray8, std::vector<uint8_t>(3 * 32768, 5));
  // The failure comes only after the width is done, so that intermediate result must not reach
  // Src: its size and pixels are still the original ones.
  EXPECT_FALSE(TSeamCarving::Resize(Src, nullptr, {2, 32000}, nullptr));
  EXPECT_EQ(Src.Width(), 3);
  EXPECT_EQ(Src.Height(), 32768);
  EXPECT_EQ(BitmapValues<uint8_t>(Src), std::vector<uint8_t>(3 * 32768, 5));
}
