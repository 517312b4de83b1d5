/*
 * Checks cropping of the canvas together with the layers, guides and selections that lie on it.
 * Each test builds a document, crops it to a rectangle given as left, top, right and bottom, and
 * compares positions, sizes or pixels with values worked out by hand. Areas that remove nothing,
 * or would leave nothing, must return false and keep the document as it was.
 */
#include "document/Core.DocumentData.Cropper.h"

#include "tests/document/Core.DocumentData.OperationTest.h"

namespace {

class CropperTest : public TDocumentOperationTest {
protected:
  static constexpr std::initializer_list<K> CropKinds{
      K::DocumentSnapshot, K::LayerProperties, K::ActiveLayer, K::PixelLayerData, K::TextLayerData, K::LayerArrangement,
      K::ActiveSelection,  K::SelectionsProperties, K::SelectionsData, K::SelectionData, K::GuideData};
};

TEST_F(CropperTest, CropsToTheSelectionAndMovesGuidesAndSelection) {
  Build(400, 300);
  Doc->Grid().AddGuide(150, TZTKGuideOrientation::Vertical);
  Doc->Selection().CreateMask({100, 50, 300, 250}, 32768);
  const TBitmapState background = StateOf(Layers().GetLayer(0)->Pixel());
  const TDocumentState after = ExpectUndoRedo(CropKinds, [&] { return TDocumentDataCropper(*Doc).Crop({100, 50, 300, 250}); });
  EXPECT_EQ(after.Width, 200);
  EXPECT_EQ(after.Height, 200);
  // The added guide follows the three from Build, so its index is 3. Its position moves with the
  // left edge: 150 - 100 = 50.
  EXPECT_EQ(after.Guides[3], (TZTKGuideItem{TZTKGuideOrientation::Vertical, 50}));
  EXPECT_EQ(after.Guides[1], (TZTKGuideItem{TZTKGuideOrientation::Horizontal, 0}));
  EXPECT_TRUE(after.SelectionPresent);
  // The selection equals the cut, so it ends up covering the whole new canvas.
  EXPECT_EQ(after.SelectionLocation, (TFloatRect{0, 0, 200, 200}));
  const TLayerSnapshot& cropped = after.Layers[0];
  EXPECT_EQ(cropped.Location, (TFloatRect{0, 0, 200, 200}));
  // Fatal, because the byte offsets below assume rows of 200 pixels.
  ASSERT_EQ(cropped.Pixel.Width, 200);
  // Old pixel (100 + 7, 50 + 9) is new pixel (7, 9).
  const size_t oldAt = (size_t(59) * 400 + 107) * 3, newAt = (size_t(9) * 200 + 7) * 3;
  // At three bytes per pixel the offsets are (59 * 400 + 107) * 3 = 71121 before and (9 * 200 + 7)
  // * 3 = 5421 after.
  EXPECT_TRUE(std::equal(background.Bytes.begin() + oldAt, background.Bytes.begin() + oldAt + 3,
                         cropped.Pixel.Bytes.begin() + newAt));
  // The layer at (10, 20)-(60, 50) lies left of the cut: nothing of it is left.
  EXPECT_EQ(after.Layers[1].Pixel.Width, 0);
}

TEST_F(CropperTest, LayerInsideTheCutKeepsItsPlaceOnTheNewCanvas) {
  Build(300, 200);
  Doc->Selection().CreateMask({20, 30, 120, 130}, 32768);
  ASSERT_TRUE(TDocumentDataCropper(*Doc).Crop({20, 30, 120, 130}));
  const TPixelLayer* layer = Layers().GetLayer(1);
  // The layer lay at (10, 20)-(60, 50). Its overlap with the cut is (20, 30)-(60, 50), which is 40
  // x 20 and starts at the new origin.
  EXPECT_EQ(layer->Location(), (TFloatRect{0, 0, 40, 20}));
  EXPECT_EQ(layer->Pixel().Width(), 40);
  // The impasto bitmap has to be trimmed along with the pixels, or the two would no longer match.
  EXPECT_EQ(layer->Impasto().Width(), 40);
  EXPECT_EQ(Doc->Selections().Get(0)->Location(), (TRect{0, 0, 25, 7}));
}

TEST_F(CropperTest, WithoutSelectionTheBackgroundStillCoversTheCanvas) {
  Build(300, 200);
  ASSERT_TRUE(TDocumentDataCropper(*Doc).Crop({10, 10, 110, 60}));
  const TPixelLayer* background = Layers().GetLayer(0);
  EXPECT_EQ(background->Location(), (TFloatRect{0, 0, 100, 50}));
  EXPECT_EQ(background->Pixel().Width(), 100);
  EXPECT_EQ(background->Pixel().Height(), 50);
}

TEST_F(CropperTest, AreasThatCutNothingChangeNothing) {
  struct TCase {
    const char* name;
    TRect area;
  };
  // The first two areas cover the whole canvas, the third misses it, and the last has no width
  // because left and right are both 50.
  const TCase cases[] = {{"the canvas", {0, 0, 300, 200}},
                         {"more than the canvas", {-10, -10, 310, 210}},
                         {"outside", {400, 0, 500, 100}},
                         {"empty", {50, 50, 50, 80}}};
  // One document serves all the cases, because none of them may alter it.
  Build(300, 200);
  const TDocumentState before = Capture();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(TDocumentDataCropper(*Doc).Crop(c.area));
    EXPECT_TRUE(Capture() == before);
  }
}

}  // namespace
