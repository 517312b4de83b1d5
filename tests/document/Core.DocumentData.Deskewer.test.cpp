/*
 * Checks the straightening of scanned pages, from the vote table up to the whole operation. Page
 * draws lines of a known slope, EstimateAngle has to find that slope, and Deskew has to turn the
 * document the opposite way. The plain tests at the end feed the angle table, the averaging of
 * lines and the threshold choice directly, without a document.
 */
#include "document/Core.DocumentData.Deskewer.h"

#include "document/Core.DocumentData.Deskewer.Hough.h"
#include "document/Core.DocumentData.FreeRotator.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/document/Core.DocumentData.OperationTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

class DeskewerTest : public TDocumentOperationTest {
protected:
  // A white page with black lines three pixels thick, sloping down to the right by degrees.
  void Page(int32_t width, int32_t height, double degrees, int32_t lines) {
    NewDocument(width, height);
    Layers().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    TZTKBitmap& pixel = Layers().GetLayer(0)->Pixel();
    const double slope = std::tan(degrees * std::numbers::pi / 180);
    // One column of a line: three rows of one RGB8 pixel, three bytes each.
    std::vector<uint8_t> black(3 * 3, 0);
    for (int32_t k = 0; k < lines; ++k)
      for (int32_t x = width / 10; x < width * 9 / 10; ++x) {
        const int32_t y = int32_t(std::lround(height * (k + 1) / (lines + 2) + x * slope));
        // The end coordinates are inclusive, so y to y + 2 is three rows. A column that would
        // cross the top or bottom edge is left out whole.
        if (y >= 0 && y + 2 < height) pixel.TileManager()->WriteTileData(x, y, x, y + 2, black.data(), 3);
      }
  }
  TDocumentDataDeskewer Deskewer() { return TDocumentDataDeskewer(*Doc); }
};

TEST_F(DeskewerTest, LinesSlopingThreeDegreesTurnBackThreeDegrees) {
  Page(400, 300, 3, 8);
  EXPECT_EQ(Deskewer().EstimateAngle(false, 20, 128), 3);
  EXPECT_EQ(Deskewer().EstimateAngle(true, 20, 0), 3);
  // An empty document of the same size, turned by -3, supplies the expected canvas size, so no
  // rounded numbers are repeated here.
  TDocumentData expected(QString(), 400, 300, 72, TZTKColorMode::RGB8, false, QString());
  TDocumentDataFreeRotator(expected).FreeRotate(-3, TBitmapTransformQuality::Nearest, {});
  ASSERT_TRUE(Deskewer().Deskew(TBitmapTransformQuality::Linear, true, 20, 50, TColorRGB8{255, 255, 255}));
  EXPECT_EQ(Doc->Width(), expected.Width());
  EXPECT_EQ(Doc->Height(), expected.Height());
  // Straightened, the lines vote for no slope.
  EXPECT_EQ(Deskewer().EstimateAngle(true, 20, 0), 0);
}

TEST_F(DeskewerTest, DeskewUndoesAndRedoes) {
  Page(300, 200, 6, 6);
  // The extra layer and the saved selection give undo and redo more to restore than the
  // background.
  TPixelLayer* layer = AddPixel(40, 30);
  layer->SetLocation({200, 20, 240, 50});
  PaintPattern(layer->Pixel(), 4);
  Doc->Selections().Add(QStringLiteral("Saved"), {10, 10, 50, 40});
  const TDocumentState after = ExpectUndoRedo(TurnKinds, [&] {
    return Deskewer().Deskew(TBitmapTransformQuality::Linear, false, 10, 128, TColorRGB8{255, 255, 255});
  });
  // Turning 300 x 200 by 6 degrees needs a width of about 300 * cos 6 + 200 * sin 6 = 319.
  EXPECT_GT(after.Width, 300);
}

TEST_F(DeskewerTest, LinesSlopingUpwardsTurnClockwise) {
  Page(400, 300, -5, 6);
  EXPECT_EQ(Deskewer().EstimateAngle(false, 10, 128), -5);
}

TEST_F(DeskewerTest, BlankPageTurnsNothing) {
  Page(200, 100, 0, 0);
  // No value at all is different from 0, which is the answer for lines that are already level.
  EXPECT_EQ(Deskewer().EstimateAngle(true, 20, 0), std::nullopt);
  EXPECT_FALSE(Deskewer().Deskew(TBitmapTransformQuality::Linear, false, 20, 50, {}));
  EXPECT_EQ(Doc->Width(), 200);
  EXPECT_EQ(Doc->Height(), 100);
}

TEST_F(DeskewerTest, OnlyTheSelectionVotesAndTheAreaIsClippedToTheCanvas) {
  Page(400, 300, 4, 8);
  Doc->Selection().CreateMask({300, 250, 500, 400}, 32768);
  EXPECT_EQ(Deskewer().VoteArea(), (TRect{300, 250, 400, 300}));
  // Below the lines' right ends nothing dark is left.
  Doc->Selection().CreateMask({370, 0, 390, 300}, 32768);
  // Lines on a page 400 wide stop before x = 360, so the columns from 370 on are white.
  EXPECT_EQ(Deskewer().EstimateAngle(false, 20, 128), std::nullopt);
}

TEST(DeskewHoughTest, AnglesRunInTenthsFromMinusTheMaximum) {
  struct TCase {
    int32_t maxAngle, count;
    float first, last;
  };
  // A maximum of 1 gives 2 * 10 = 20 steps from -1.0 to 0.9, so the positive maximum itself is
  // left out. A maximum of 0 acts like 1, and 200 acts like 90.
  const TCase cases[] = {{1, 20, -1.0f, 0.9f}, {90, 1800, -90.0f, 89.9f}, {0, 20, -1.0f, 0.9f}, {200, 1800, -90.0f, 89.9f}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.maxAngle);
    TDeskewHough hough(c.maxAngle, 10, 10);
    EXPECT_EQ(hough.AngleCount(), c.count);
    EXPECT_FLOAT_EQ(hough.Angle(0), c.first);
    EXPECT_FLOAT_EQ(hough.Angle(c.count - 1), c.last);
  }
}

TEST(DeskewHoughTest, TooLargeAVoteTableIsRefused) {
  EXPECT_THROW(TDeskewHough(90, 32768, 32768), EVelmiraError);
}

TEST(DeskewHoughTest, AverageOfVotedLinesIsRoundedToEven) {
  auto lines = [](std::initializer_list<float> alphas) {
    TLineArray result;
    for (float alpha : alphas) result.push_back({1, 0, alpha, 0});
    // A line with a zero first field must not count. If it did, 2 and 3 would average to (2 + 3 -
    // 20) / 3 = -5. It also makes the empty list below a list of unvoted lines only.
    result.push_back({0, 0, -20, 0});
    return result;
  };
  // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -1.5 becomes -2.
  EXPECT_EQ(DeskewAngleOf(lines({2.0f, 3.0f})), 2);
  EXPECT_EQ(DeskewAngleOf(lines({3.0f, 4.0f})), 4);
  EXPECT_EQ(DeskewAngleOf(lines({-1.5f, -2.0f, -1.0f})), -2);
  EXPECT_EQ(DeskewAngleOf(lines({})), std::nullopt);
}

TEST(DeskewHoughTest, OtsuOnBlackAndWhiteChoosesTheFirstLevelAboveBlack) {
  std::array<int64_t, 256> histogram{};
  histogram[0] = 1200;
  histogram[255] = 38800;
  // With only levels 0 and 255 present, each split between them parts the pixels alike, and the
  // lowest one wins.
  EXPECT_EQ(DeskewOtsuThreshold(histogram), 1);
  histogram = {};
  histogram[128] = 100;
  // A single level cannot be split into two groups, so the result is 0, the same as for an empty
  // histogram.
  EXPECT_EQ(DeskewOtsuThreshold(histogram), 0);
  histogram = {};
  EXPECT_EQ(DeskewOtsuThreshold(histogram), 0);
}

}  // namespace
