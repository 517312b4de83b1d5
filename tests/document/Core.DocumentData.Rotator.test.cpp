/*
 * Turning a document swaps its sides for quarter turns and carries layers, selections and guides
 * along with the canvas. The tests approach this from three sides: geometry for each angle, one
 * background pixel followed by hand, and hashes over complete bitmaps. Each case works on a newly
 * built document, because a turn changes it in place.
 */
#include "document/Core.DocumentData.Rotator.h"

#include "tests/document/Core.DocumentData.OperationTest.h"

namespace {

using O = TZTKGuideOrientation;
using TAngle = TBitmapRotateAngle;

class RotatorTest : public TDocumentOperationTest {};

TEST_F(RotatorTest, TurnsCanvasLayersSelectionsAndGuides) {
  struct TCase {
    const char* name;
    TAngle angle;
    TSize size;
    TFloatRect layer;
    TZTKGuideItem vertical100, horizontal50;
  };
  // In the 300 x 200 document CW90 sends an edge point (x, y) to (200 - y, x), so the layer {10,
  // 20, 60, 50} becomes {150, 10, 180, 60}. Guides also change orientation on quarter turns: the
  // horizontal one at 50 becomes vertical at 200 - 50 = 150.
  const TCase cases[] = {
      {"CW90", TAngle::CW90, {200, 300}, {150, 10, 180, 60}, {O::Horizontal, 100}, {O::Vertical, 150}},
      {"CW180", TAngle::CW180, {300, 200}, {240, 150, 290, 180}, {O::Vertical, 200}, {O::Horizontal, 150}},
      {"CW270", TAngle::CW270, {200, 300}, {20, 240, 50, 290}, {O::Horizontal, 200}, {O::Vertical, 50}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build(300, 200);
    const TDocumentState after = ExpectUndoRedo(TurnKinds, [&] { return TDocumentDataRotator(*Doc).Rotate(c.angle); });
    EXPECT_EQ((TSize{after.Width, after.Height}), c.size);
    EXPECT_EQ(after.Layers[0].Location, (TFloatRect{0, 0, float(c.size.cx), float(c.size.cy)}));
    EXPECT_EQ(after.Layers[0].Pixel.Width, c.size.cx);
    EXPECT_EQ(after.Layers[1].Location, c.layer);
    EXPECT_EQ(after.Layers[2].Style, TLayerStyle::Pixel);
    EXPECT_EQ(after.Guides[0], c.vertical100);
    EXPECT_EQ(after.Guides[1], c.horizontal50);
    // The saved mask is 40 wide and 30 high, so its width changes only on quarter turns.
    EXPECT_EQ(after.Saved[0].Mask.Width, c.angle == TAngle::CW180 ? 40 : 30);
    Doc.reset();
  }
}

TEST_F(RotatorTest, QuarterTurnMovesTheBackgroundsPixels) {
  Build(300, 200);
  const TBitmapState before = StateOf(Layers().GetLayer(0)->Pixel());
  ASSERT_TRUE(TDocumentDataRotator(*Doc).Rotate(TAngle::CW90));
  const TBitmapState after = StateOf(Layers().GetLayer(0)->Pixel());
  // Source (x, y) lands at (H - 1 - y, x).
  const int32_t x = 17, y = 123;
  // Row 123, column 17 of the 300 wide source lands in row 17, column 199 - 123 = 76 of the 200
  // wide result.
  const size_t from = (size_t(y) * 300 + x) * 3, to = (size_t(x) * 200 + (199 - y)) * 3;
  EXPECT_TRUE(std::equal(before.Bytes.begin() + from, before.Bytes.begin() + from + 3, after.Bytes.begin() + to));
}

// The exact pixels of every quarter turn of RGB8 and RGB16 backgrounds and RGBA8 and RGBA16
// layers, whose odd sides end inside edge tiles.
TEST_F(RotatorTest, QuarterTurnsKeepTheirExactPixels) {
  struct TCase {
    TZTKColorMode mode;
    TAngle angle;
    uint64_t background, layer;
  };
  // These values hold only for the pattern BuildPatterned paints and the byte order PixelHash
  // reads; changing either one calls for new values, even if the rotation is unchanged.
  const TCase cases[] = {
      {TZTKColorMode::RGB8, TAngle::CW90, 1841147118554197851ull, 732629089684582777ull},
      {TZTKColorMode::RGB8, TAngle::CW180, 5892441145030839ull, 7133333140647724257ull},
      {TZTKColorMode::RGB8, TAngle::CW270, 11609422139388591035ull, 8051900841563938661ull},
      {TZTKColorMode::RGB16, TAngle::CW90, 5997918189284448257ull, 12977790644719811772ull},
      {TZTKColorMode::RGB16, TAngle::CW180, 107703098245160025ull, 12705207846782186116ull},
      {TZTKColorMode::RGB16, TAngle::CW270, 8936060507271998721ull, 14793428911266923480ull},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << " angle " << int(c.angle));
    BuildPatterned(c.mode);
    ASSERT_TRUE(TDocumentDataRotator(*Doc).Rotate(c.angle));
    EXPECT_EQ(PixelHash(Layers().GetLayer(0)->Pixel()), c.background);
    EXPECT_EQ(PixelHash(Layers().GetLayer(1)->Pixel()), c.layer);
    Doc.reset();
  }
}

}  // namespace
