#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Cache.h"

#include <gtest/gtest.h>

namespace {

TEST(PaintCoreHairyBrushCacheTest, SlotsAnswerOnlyForTheirSize) {
  TPaintCoreHairyBrushCache cache;
  EXPECT_EQ(cache.TryGetData(3, 25, 5, 5), nullptr);
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(5, 5, TZTKColorFormat::Gray16);
  mask.Fill(7);
  cache.SetData(3, 25, mask);
  const TPaintCoreBuffer* cached = cache.TryGetData(3, 25, 5, 5);
  ASSERT_NE(cached, nullptr);
  EXPECT_NE(cached, &mask);
  EXPECT_EQ(cached->Pixel(4, 4)[0], 7);
  EXPECT_EQ(cache.TryGetData(3, 25, 7, 7), nullptr);
  EXPECT_EQ(cache.TryGetData(25, 3, 5, 5), nullptr);
  EXPECT_EQ(cache.Hits(), 1);
  EXPECT_EQ(cache.Misses(), 3);
  cache.Clear();
  EXPECT_EQ(cache.TryGetData(3, 25, 5, 5), nullptr);
}

}  // namespace
