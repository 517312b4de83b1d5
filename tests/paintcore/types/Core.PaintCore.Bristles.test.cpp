#include "paintcore/types/Core.PaintCore.Bristles.h"

#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Bristles.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TPaintCoreBristleParameters Tip(uint16_t size, int32_t count = 100, int32_t bristle = 4, int32_t clumpiness = 0) {
  TPaintCoreBristleParameters p;
  p.MainSize = size;
  p.MainProfile = TPaintCoreBrushProfile::Medium;
  p.MainRatio = 100;
  p.MainAngle = 0;
  p.BristleCount = count;
  p.BristleSize = bristle;
  p.BristleClumpiness = clumpiness;
  p.BristleProfile = TPaintCoreBrushProfile::Dull;
  return p;
}

TEST(PaintCoreBristlesTest, TheSpiralFillsTheTipInsideItsRadius) {
  TPaintCoreRandom random;
  const std::vector<TPaintCoreBristleItem> bristles = TPaintCoreBristles::Generate(Tip(40), random);
  ASSERT_GT(bristles.size(), 50u);
  for (const TPaintCoreBristleItem& b : bristles) {
    EXPECT_LT((b.X) * (b.X) + (b.Y) * (b.Y), 20 * 20 + 1);
    EXPECT_NE(b.Alpha, 0);
    EXPECT_EQ(b.Data.Format(), TZTKColorFormat::Gray16);
  }
  // Spreading the spiral further leaves fewer bristles.
  EXPECT_LT(TPaintCoreBristles::Generate(Tip(40, 300), random).size(), bristles.size());
}

TEST(PaintCoreBristlesTest, ATipOfOnePixelHasNoBristles) {
  TPaintCoreRandom random;
  EXPECT_TRUE(TPaintCoreBristles::Generate(Tip(1), random).empty());
}

TEST(PaintCoreBristlesTest, BristlesAreSortedByXForAnEllipticTurnedTip) {
  TPaintCoreRandom random;
  TPaintCoreBristleParameters p = Tip(60);
  p.MainRatio = 40;
  p.MainAngle = 30;
  EXPECT_EQ(TPaintCoreBristles::BuildTipMask(p).Width(), 60);
  EXPECT_EQ(TPaintCoreBristles::BuildTipMask(p).Height(), 60);
  const std::vector<TPaintCoreBristleItem> bristles = TPaintCoreBristles::Generate(p, random);
  ASSERT_GT(bristles.size(), 10u);
  for (std::size_t i = 1; i < bristles.size(); ++i) EXPECT_LE(bristles[i - 1].X, bristles[i].X);
  // An ellipse turned away from the axes holds fewer bristles than the full circle.
  EXPECT_LT(bristles.size(), TPaintCoreBristles::Generate(Tip(60), random).size());
}

TEST(PaintCoreBristlesTest, ClumpinessVariesTheBristleSizes) {
  TPaintCoreRandom random;
  std::set<int32_t> even, clumped;
  for (const TPaintCoreBristleItem& b : TPaintCoreBristles::Generate(Tip(40, 100, 4, 0), random))
    even.insert(b.Data.Width());
  for (const TPaintCoreBristleItem& b : TPaintCoreBristles::Generate(Tip(40, 100, 4, 50), random))
    clumped.insert(b.Data.Width());
  EXPECT_EQ(even.size(), 1u);
  EXPECT_GT(clumped.size(), 3u);
  // Sizes 2 to 11: no mask wider than that of size 11.
  TPaintCoreRandom other;
  const int32_t widest = TPaintCoreBristles::Generate(Tip(40, 100, 11, 0), other).front().Data.Width();
  EXPECT_LE(*clumped.rbegin(), widest);
}

TEST(PaintCoreBristlesTest, EqualTipParametersKeepTheLayout) {
  TPaintCoreRegistry registry;
  TPaintCoreRandom random;
  TPaintCoreHairyBrushCachedBristles bristles(registry);
  bristles.Build(Tip(40), random);
  const int32_t count = bristles.GetCount();
  const TPaintCoreBuffer* first = &bristles.GetBristles(0).SetData.Data;
  bristles.Build(Tip(40), random);
  EXPECT_EQ(bristles.BuildCount(), 1);
  EXPECT_EQ(&bristles.GetBristles(0).SetData.Data, first);
  bristles.Build(Tip(40, 100, 4, 10), random);
  EXPECT_EQ(bristles.BuildCount(), 2);
  EXPECT_EQ(bristles.GetCount(), count);
  bristles.Clear();
  EXPECT_EQ(bristles.GetCount(), 0);
}

}  // namespace
