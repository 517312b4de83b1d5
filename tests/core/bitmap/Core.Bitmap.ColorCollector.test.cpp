/*
 * Checks how a collector gathers swatches: a tolerance in percent becomes a limit per channel, and
 * a colour is added only if no swatch so far lies within that limit on all channels. Colours
 * arrive one by one or from an area of a bitmap.
 */
#include "core/bitmap/Core.Bitmap.ColorCollector.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

namespace {

class ColorCollector : public TEngineTest {
protected:
  void TearDown() override {
    Bitmap.Delete();
    TEngineTest::TearDown();
  }
  TZTKBitmap Bitmap;
};

TEST(ColorCollectorLimit, PercentOfTheChannelRangeRoundsHalvesToEven) {
  // 10 percent of 255 is 25.5 and becomes 26, 50 percent is 127.5 and becomes 128; 200 is held at
  // the full range.
  const struct {
    uint8_t Tolerance;
    int32_t Limit;
  } cases[] = {{0, 0}, {1, 3}, {2, 5}, {10, 26}, {50, 128}, {100, 255}, {200, 255}};
  for (const auto& c : cases) EXPECT_EQ(TColorCollector::ChannelLimit(c.Tolerance), c.Limit) << int(c.Tolerance);
}

TEST(ColorCollectorColors, AColourJoinsUnlessASwatchIsWithinTheToleranceOnEveryChannel) {
  TColorCollector collector(2, {TColorRGB8{100, 100, 100}});  // within 5
  // The first colour is 5 away at most and is dropped. 106 is 6 away and joins; 112 is then
  // measured against it as well and joins, again at 6.
  for (const TColorRGB8 color : {TColorRGB8{105, 95, 100}, TColorRGB8{106, 100, 100}, TColorRGB8{100, 100, 100},
                                 TColorRGB8{106, 100, 100}, TColorRGB8{0, 0, 0}, TColorRGB8{112, 100, 100}})
    collector.Add(color);
  EXPECT_EQ(collector.Swatches(), (std::vector<TColorRGB8>{{100, 100, 100}, {106, 100, 100}, {0, 0, 0},
                                                           {112, 100, 100}}));
  TColorCollector exact(0);
  for (const TColorRGB8 color : {TColorRGB8{1, 2, 3}, TColorRGB8{1, 2, 4}, TColorRGB8{1, 2, 3}}) exact.Add(color);
  EXPECT_EQ(exact.Swatches().size(), 2u);
}

TEST_F(ColorCollector, TheAreaOfTheBitmapWithoutTransparentPixelsInEveryDepth) {
  Bitmap.SetSize(8, 4, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper paint(Bitmap);
  paint.FillRect(0, 0, 8, 4, TColorRGBA8{0, 0, 0, 0});
  paint.FillRect(0, 0, 4, 4, TColorRGBA8{10, 20, 30, 255});
  paint.FillRect(4, 0, 8, 2, TColorRGBA8{200, 0, 0, 1});
  TColorCollector collector(0);
  // The area runs past the 8x4 bitmap and is cut to it. An alpha of 1 is enough for a pixel to
  // count.
  collector.AddBitmap(Bitmap, {2, 1, 100, 100});
  EXPECT_EQ(collector.Swatches(), (std::vector<TColorRGB8>{{10, 20, 30}, {200, 0, 0}}));
  TColorCollector none(0);
  none.AddBitmap(Bitmap, {4, 2, 8, 4});
  EXPECT_TRUE(none.Swatches().empty());

  Bitmap.Delete();
  Bitmap.SetSize(2, 1, TZTKColorFormat::RGB16);
  TZTKBitmapHelper(Bitmap).FillRect(0, 0, 2, 1, TColorRGB16{32768, 0, 16448});
  TColorCollector deep(0);
  deep.AddBitmap(Bitmap, Bitmap.BoundsRect());
  // Two equal pixels give one swatch, and the 16-bit value 32768 maps to 255.
  ASSERT_EQ(deep.Swatches().size(), 1u);
  EXPECT_EQ(deep.Swatches()[0].B, 255);
  EXPECT_EQ(deep.Swatches()[0].G, 0);
}

}  // namespace
