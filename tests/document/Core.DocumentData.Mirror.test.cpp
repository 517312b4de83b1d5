/*
 * Checks that mirroring a document flips its pixels and reflects layers, saved selections and
 * guides across the flipped axis. The horizontal test runs inside a history entry, so undo and
 * redo are compared too; the vertical one reads the places directly.
 */
#include "document/Core.DocumentData.Mirror.h"

#include "tests/document/Core.DocumentData.OperationTest.h"

namespace {

class MirrorTest : public TDocumentOperationTest {
protected:
  static constexpr std::initializer_list<K> MirrorKinds{
      K::LayerProperties, K::ActiveLayer,          K::PixelLayerData, K::TextLayerData,    K::LayerArrangement,
      K::ActiveSelection, K::SelectionsProperties, K::SelectionsData, K::SelectionDeletion, K::SelectionData,
      K::GuideData};
};

TEST_F(MirrorTest, HorizontalFlipsPixelsAndMirrorsPlacesAndVerticalGuides) {
  Build(400, 300);
  const TBitmapState before = StateOf(Layers().GetLayer(0)->Pixel());
  const TDocumentState after = ExpectUndoRedo(
      MirrorKinds, [&] { return TDocumentDataMirror(*Doc).Mirror(TBitmapMirrorKind::Horizontal); });
  EXPECT_EQ(after.Layers[0].Location, (TFloatRect{0, 0, 400, 300}));
  // Offsets into row 7 of an image 400 pixels wide with 3 bytes per pixel: column 3 must land in
  // column 400 - 1 - 3 = 396.
  const size_t from = (size_t(7) * 400 + 3) * 3, to = (size_t(7) * 400 + 396) * 3;
  EXPECT_TRUE(std::equal(before.Bytes.begin() + from, before.Bytes.begin() + from + 3,
                         after.Layers[0].Pixel.Bytes.begin() + to));
  // Reflection swaps the edges: left is 400 - 60 = 340, right is 400 - 10 = 390.
  EXPECT_EQ(after.Layers[1].Location, (TFloatRect{340, 20, 390, 50}));
  EXPECT_EQ(after.Saved[0].Location, (TRect{355, 7, 395, 37}));
  EXPECT_EQ(after.Guides[0].Position, 300);
  EXPECT_EQ(after.Guides[1].Position, 50);
  EXPECT_EQ(after.Guides[2], (TZTKGuideItem{TZTKGuideOrientation::Vertical, 370}));
}

TEST_F(MirrorTest, VerticalMovesOnlyHorizontalGuides) {
  Build(400, 300);
  ASSERT_TRUE(TDocumentDataMirror(*Doc).Mirror(TBitmapMirrorKind::Vertical));
  EXPECT_EQ(Doc->Grid().GetGuide(0).Position, 100);
  EXPECT_EQ(Doc->Grid().GetGuide(1).Position, 250);
  EXPECT_EQ(Layers().GetLayer(1)->Location(), (TFloatRect{10, 250, 60, 280}));
}

}  // namespace
