// Capturing the colours of a bitmap's area, against the plain scan that defines the result.

#include "presets/Velmira.ColorSetLibrary.Capture.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.ColorSetCaptureScan.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class ColorSetCapture : public TEngineTest {
protected:
  // The bitmap is deleted first, while the engine set up by the base class is still there.
  void TearDown() override {
    Bitmap.Delete();
    TEngineTest::TearDown();
  }

  // Takes the list by value, so the capture edits this copy and the caller's list stays as it was.
  // Without append the colours passed in are replaced.
  std::vector<TColorRGB8> Capture(const TRect& area, uint8_t tolerance, std::vector<TColorRGB8> swatches = {},
                                  bool append = false) {
    TColorSetCapture(swatches).Capture(Bitmap, area, tolerance, append);
    return swatches;
  }

  TZTKBitmap Bitmap;
};

}  // namespace

// The limit is tolerance × 3 / 4 truncated, then capped: 199 gives 149.25 and so 149, while 255
// would give 191 and is held at 150.
TEST(ColorSetCaptureLimit, ThreeQuartersOfTheToleranceUpTo150) {
  const struct {
    uint8_t Tolerance;
    int32_t Limit;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {8, 6}, {100, 75}, {199, 149}, {200, 150}, {255, 150}};
  for (const auto& c : cases) EXPECT_EQ(TColorSetCapture::ChannelLimit(c.Tolerance), c.Limit) << int(c.Tolerance);
}

TEST_F(ColorSetCapture, KeepsEachColourOnceAtToleranceZeroAndLeavesTransparentPixelsOut) {
  // At 70 pixels wide the image spans two blocks, 64 columns and then 6, which makes the scan
  // order visible in the result. A plain row by row scan would meet 11 before 12.
  Bitmap.SetSize(70, 3, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper paint(Bitmap);
  paint.FillRect(0, 0, 70, 3, TColorRGBA8{10, 20, 30, 255});
  paint.FillRect(65, 0, 70, 3, TColorRGBA8{11, 20, 30, 255});
  paint.FillRect(0, 1, 70, 2, TColorRGBA8{200, 0, 0, 0});
  paint.FillRect(30, 2, 31, 3, TColorRGBA8{12, 20, 30, 255});
  // Block by block: the first block's last row comes before the second block's first row.
  EXPECT_EQ(Capture(Bitmap.BoundsRect(), 0), (std::vector<TColorRGB8>{{10, 20, 30}, {12, 20, 30}, {11, 20, 30}}));
  // Tolerance 2 gives a limit of 1: 11 is within 1 of 10 and is dropped, 12 is 2 away and stays.
  EXPECT_EQ(Capture(Bitmap.BoundsRect(), 2), (std::vector<TColorRGB8>{{10, 20, 30}, {12, 20, 30}}));
  // The row is wholly transparent. A replacing capture then leaves a single black swatch, whereas
  // an appending one leaves the list as it was.
  EXPECT_EQ(Capture({0, 1, 70, 2}, 0), (std::vector<TColorRGB8>{{0, 0, 0}}));
  EXPECT_EQ(Capture({0, 1, 70, 2}, 0, {{5, 5, 5}}, true), (std::vector<TColorRGB8>{{5, 5, 5}}));
  // The area reaches outside the bitmap and is cut to columns 60 to 69 of row 0. The 10 is already
  // listed, so just the 11 is added.
  EXPECT_EQ(Capture({60, -10, 200, 1}, 0, {{10, 20, 30}}, true), (std::vector<TColorRGB8>{{10, 20, 30}, {11, 20, 30}}));
}

TEST_F(ColorSetCapture, SixteenBitChannelsCountByTheirEightBitValueAndGreyAddsNothing) {
  Bitmap.SetSize(2, 1, TZTKColorFormat::RGB16);
  // Full scale of a 16-bit channel is 32768, not 65535: 32768 becomes 255, and 16448 × 255 / 32768
  // = 127.996 becomes 128.
  TZTKBitmapHelper(Bitmap).FillRect(0, 0, 2, 1, TColorRGB16{32768, 0, 16448});
  EXPECT_EQ(Capture(Bitmap.BoundsRect(), 0), (std::vector<TColorRGB8>{{255, 0, 128}}));
  Bitmap.Delete();
  Bitmap.SetSize(2, 1, TZTKColorFormat::Gray8);
  // A grey bitmap yields no colours, so the replaced list ends as the single black swatch, as with
  // a transparent area.
  EXPECT_EQ(Capture(Bitmap.BoundsRect(), 0, {{1, 2, 3}}), (std::vector<TColorRGB8>{{0, 0, 0}}));
}

TEST_F(ColorSetCapture, EqualsThePlainScanOnRandomImages) {
  // The fixed seed gives the same image on each run, so a failure can be repeated.
  std::mt19937 random(130);
  Bitmap.SetSize(130, 70, TZTKColorFormat::RGBA8);
  std::vector<TColorRGBA8> pixels(size_t(130) * 70);
  for (TColorRGBA8& pixel : pixels) {
    // Clustered colours with a little noise, some transparent.
    const auto channel = [&] { return uint8_t(random() % 4 * 80 + random() % 3); };
    pixel = {channel(), channel(), channel(), uint8_t(random() % 10 == 0 ? 0 : 255)};
  }
  TZTKBitmapHelper(Bitmap).WriteRect(0, 0, 130, 70, pixels.data());
  // The whole image, an area whose edges fall inside blocks, and the single column 64, which is
  // the first of the second block.
  const TRect areas[] = {Bitmap.BoundsRect(), {3, 5, 129, 69}, {64, 0, 65, 70}};
  for (const TRect& area : areas)
    for (const uint8_t tolerance : {0, 1, 3, 8, 60, 200, 255}) {
      ASSERT_EQ(Capture(area, tolerance), ScannedLiterally(Bitmap, area, tolerance, {}))
          << int(tolerance) << " " << area.Left;
      // The list already present repeats a colour and holds black, so the comparison also covers
      // how existing duplicates are treated when appending.
      const std::vector<TColorRGB8> present = {{81, 0, 2}, {0, 0, 0}, {81, 0, 2}};
      ASSERT_EQ(Capture(area, tolerance, present, true), ScannedLiterally(Bitmap, area, tolerance, present));
    }
}

TEST_F(ColorSetCapture, StopsAtTheLimitOfTheFileCount) {
  // 131072 pixels, each with its own colour because the index is spread over the three bytes:
  // twice what the list may hold.
  Bitmap.SetSize(512, 256, TZTKColorFormat::RGB8);
  std::vector<TColorRGB8> pixels(size_t(512) * 256);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = {uint8_t(i), uint8_t(i >> 8), uint8_t(i >> 16)};
  TZTKBitmapHelper(Bitmap).WriteRect(0, 0, 512, 256, pixels.data());
  const std::vector<TColorRGB8> swatches = Capture(Bitmap.BoundsRect(), 0);
  // At tolerance 0 no colours merge, so the limit alone ends the capture.
  ASSERT_EQ(swatches.size(), 65535u);
  // Block by block: the first block's 64 × 64 pixels come first.
  EXPECT_EQ(swatches[64], (TColorRGB8{0, 2, 0}));
}

TEST_F(ColorSetCapture, FiveColoursStayApartAtZeroAndMergeWithin75AtFullTolerance) {
  Bitmap.SetSize(5, 1, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper paint(Bitmap);
  // Tolerance 100 gives a limit of 75. The second colour is exactly 75 from the first and merges;
  // the last is 76 from the fourth in red alone and stays.
  const std::vector<TColorRGB8> five{{0, 0, 0}, {75, 75, 75}, {76, 0, 0}, {200, 200, 200}, {200, 200, 124}};
  for (int32_t x = 0; x < 5; ++x)
    paint.FillRect(x, 0, x + 1, 1, TColorRGBA8{five[size_t(x)].B, five[size_t(x)].G, five[size_t(x)].R, 255});
  EXPECT_EQ(Capture(Bitmap.BoundsRect(), 0), five);
  // Within 75 on every channel joins the swatch already there; 76 on one channel does not.
  EXPECT_EQ(Capture(Bitmap.BoundsRect(), 100),
            (std::vector<TColorRGB8>{{0, 0, 0}, {76, 0, 0}, {200, 200, 200}, {200, 200, 124}}));
  paint.FillRect(0, 0, 5, 1, TColorRGBA8{90, 90, 90, 0});
  EXPECT_EQ(Capture(Bitmap.BoundsRect(), 50), (std::vector<TColorRGB8>{{0, 0, 0}}));
}
