/*
 * Lights a colour bitmap by a relief bitmap of the same size and compares sampled pixels with what
 * the line combine routine gives for one pixel alone. The fixture holds both bitmaps and the
 * lighting, so a test has just sizes and fills to set. Calls with unusable input must return false
 * and leave the colours as they were.
 */
#include "core/bitmap/Core.Bitmap.Apply.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Impasto.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace {

using F = TZTKColorFormat;

class BitmapApply : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    TZTKImpasto::InitImpastoGlobals();
    Light.Initialize();
  }
  void TearDown() override {
    // The fixture object outlives TearDown, so its bitmaps are emptied here, before the base class
    // tears down.
    Pixel.Delete();
    Relief.Delete();
    TEngineTest::TearDown();
  }
  TZTKBitmap Pixel, Relief;
  TZTKImpasto Light;
};

TEST_F(BitmapApply, LightsEveryPixelByTheReliefUnderIt) {
  Pixel.SetSize(150, 70, F::RGBA8);
  TZTKBitmapHelper(Pixel).Clear(TColorRGBA8{100, 120, 140, 255});
  Relief.SetSize(150, 70, F::Impasto8);
  TZTKBitmapHelper(Relief).Clear(TColorImp8{128, 128, 0});
  const TColorImp8 slope{220, 40, 255};
  TZTKBitmapHelper(Relief).FillRect(70, 0, 150, 70, slope);
  // The tiles are lit on several threads, and each reports on its own.
  std::mutex reporting;
  std::vector<uint8_t> percents;
  ASSERT_TRUE(TBitmapApply::ApplyImpasto(Pixel, Relief, &Light, [&](uint8_t p) {
    const std::lock_guard<std::mutex> guard(reporting);
    percents.push_back(p);
  }));
  // x = 10 lies on the flat relief and x = 149 on the slope that starts at 70; both are read in
  // row 69, the last one.
  for (const auto& [x, relief] : {std::pair{10, TColorImp8{128, 128, 0}}, std::pair{149, slope}}) {
    TColorRGBA8 expected{100, 120, 140, 255};
    // The routine combines in place: expected goes in as the unlit colour and comes out lit.
    LineCombineTable[CompositeIndex(F::Impasto8, F::RGBA8, TZTKBlendMode::Merge)](&relief, &expected, 1, 0, &Light);
    TColorRGBA8 shown{};
    Pixel.TileManager()->ReadTileData(x, 69, x, 69, reinterpret_cast<uint8_t*>(&shown), 4);
    EXPECT_EQ(shown, expected) << x;
  }
  ASSERT_FALSE(percents.empty());
  // Threads may push in any order, so 100 must be the largest value, not the last one.
  EXPECT_EQ(*std::max_element(percents.begin(), percents.end()), 100);
}

TEST_F(BitmapApply, RefusesDifferentSizesEmptyBitmapsAndNoLighting) {
  Pixel.SetSize(64, 64, F::RGBA8);
  TZTKBitmapHelper(Pixel).Clear(TColorRGBA8{1, 2, 3, 255});
  Relief.SetSize(65, 64, F::Impasto8);
  EXPECT_FALSE(TBitmapApply::ApplyImpasto(Pixel, Relief, &Light));
  Relief.SetSize(64, 64, F::Impasto8);
  EXPECT_FALSE(TBitmapApply::ApplyImpasto(Pixel, Relief, nullptr));
  TZTKBitmap empty;
  EXPECT_FALSE(TBitmapApply::ApplyImpasto(empty, Relief, &Light));
  TColorRGBA8 shown{};
  Pixel.TileManager()->ReadTileData(5, 5, 5, 5, reinterpret_cast<uint8_t*>(&shown), 4);
  EXPECT_EQ(shown, (TColorRGBA8{1, 2, 3, 255}));
}

}  // namespace
