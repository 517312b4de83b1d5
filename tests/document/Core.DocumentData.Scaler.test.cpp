/*
 * Scaling multiplies positions and bitmap sizes by the ratio of new to old canvas size, separately
 * for each axis. The tests halve only the width, so a mix-up of the axes would show, and then
 * cover guide rounding and refused sizes.
 */
#include "document/Core.DocumentData.Scaler.h"

#include "tests/document/Core.DocumentData.OperationTest.h"

namespace {

class ScalerTest : public TDocumentOperationTest {};

TEST_F(ScalerTest, HalfTheWidthScalesEverythingAndKeepsEveryBitmapAtLeastOnePixel) {
  Build(300, 200, TZTKColorMode::RGB8, false);
  TPixelLayer* thin = AddPixel(1, 1);
  thin->SetLocation({3, 3, 4, 4});
  PaintPattern(thin->Pixel(), 9);
  const TDocumentState after = ExpectUndoRedo(TurnKinds, [&] {
    return TDocumentDataScaler(*Doc).Scale(150, 200, TBitmapScaleQuality::Linear);
  });
  EXPECT_EQ(after.Width, 150);
  EXPECT_EQ(after.Layers[0].Pixel.Width, 150);
  EXPECT_EQ(after.Layers[0].Pixel.Height, 200);
  // Only x is halved: {10, 20, 60, 50} becomes {5, 20, 30, 50}.
  EXPECT_EQ(after.Layers[1].Location, (TFloatRect{5, 20, 30, 50}));
  EXPECT_EQ(after.Layers[1].Pixel.Width, 25);
  EXPECT_EQ(after.Layers[1].Impasto.Width, 25);
  const TLayerSnapshot& one = after.Layers.back();
  // Half of one pixel would leave no bitmap, so the width is held at 1.
  EXPECT_EQ(one.Pixel.Width, 1);
  EXPECT_EQ(one.Pixel.Height, 1);
  EXPECT_EQ(one.Pixel, StateOf(thin->Pixel()));
  EXPECT_EQ(after.Saved[1].Location, (TRect{12, 7, 32, 37}));
  EXPECT_EQ(after.Saved[1].Mask.Width, 20);
  EXPECT_EQ(after.Guides[0].Position, 50);
  // A horizontal guide is a y position, and the height did not change.
  EXPECT_EQ(after.Guides[1].Position, 50);
  EXPECT_EQ(after.Guides[2].Position, 15);
}

TEST_F(ScalerTest, ExactHalvesOfGuidesRoundToEven) {
  NewDocument(100, 100);
  Doc->Grid().AddGuide(5, TZTKGuideOrientation::Vertical);
  Doc->Grid().AddGuide(7, TZTKGuideOrientation::Vertical);
  ASSERT_TRUE(TDocumentDataScaler(*Doc).Scale(50, 100, TBitmapScaleQuality::Nearest));
  // 5 / 2 = 2.5 goes to 2 and 7 / 2 = 3.5 goes to 4. Rounding halves up would give 3 for the
  // first, and truncating would give 3 for the second.
  EXPECT_EQ(Doc->Grid().GetGuide(0).Position, 2);
  EXPECT_EQ(Doc->Grid().GetGuide(1).Position, 4);
}

TEST_F(ScalerTest, SizesThatChangeNothingOrCannotBeAreRefused) {
  Build(100, 80, TZTKColorMode::RGB8, false);
  const TDocumentState before = Capture();
  for (TSize size : {TSize{100, 80}, TSize{0, 80}, TSize{100, -1}}) {
    EXPECT_FALSE(TDocumentDataScaler(*Doc).Scale(size.cx, size.cy, TBitmapScaleQuality::Linear));
    EXPECT_TRUE(Capture() == before);
  }
}

}  // namespace
