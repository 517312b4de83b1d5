/*
 * Resizing the canvas moves the layers, saved selections and guides by one offset while only the
 * background's own bitmap is recut, and these cases pin that arithmetic. The first test checks the
 * anchor-to-offset step alone. The fixture tests build a document, note its state, run the resizer
 * and compare exact pixels and positions, with one of them going through ExpectUndoRedo.
 */
#include "document/Core.DocumentData.Resizer.h"

#include "tests/document/Core.DocumentData.OperationTest.h"

namespace {

class ResizerTest : public TDocumentOperationTest {
protected:
  // Static, so the array behind the list outlives each test; an initializer_list does not own its
  // elements.
  static constexpr std::initializer_list<K> ResizeKinds{
      K::DocumentSnapshot, K::LayerProperties, K::ActiveLayer,       K::PixelLayerData,    K::LayerArrangement,
      K::ActiveSelection,  K::SelectionsProperties, K::SelectionDeletion, K::SelectionData, K::GuideData};
};

TEST(ResizeAnchorTest, OffsetsFollowTheAnchorWithHalvesTruncated) {
  struct TCase {
    const char* name;
    TResizeAnchor anchor;
    TSize from, to;
    TPoint offset;
  };
  using A = TResizeAnchor;
  // The offset is the anchor's share of the size change. Growing 100 to 111 gives 11 / 2 = 5, and
  // 100 to 121 gives 21 / 2 = 10. The two center rows fix the rounding direction: 99 / 2 is 49 and
  // -99 / 2 is -49, where rounding down would give -50.
  const TCase cases[] = {
      {"top left", A::TopLeft, {100, 100}, {111, 121}, {0, 0}},
      {"top", A::Top, {100, 100}, {111, 121}, {5, 0}},
      {"top right", A::TopRight, {100, 100}, {111, 121}, {11, 0}},
      {"left", A::Left, {100, 100}, {111, 121}, {0, 10}},
      {"center grows", A::Center, {101, 101}, {200, 200}, {49, 49}},
      {"center shrinks", A::Center, {200, 200}, {101, 101}, {-49, -49}},
      {"right", A::Right, {100, 100}, {111, 121}, {11, 10}},
      {"bottom left", A::BottomLeft, {100, 100}, {111, 121}, {0, 21}},
      {"bottom", A::Bottom, {100, 100}, {111, 121}, {5, 21}},
      {"bottom right", A::BottomRight, {100, 100}, {90, 80}, {-10, -20}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TDocumentDataResizer::AnchorOffset(c.from, c.to, c.anchor), c.offset);
  }
}

TEST_F(ResizerTest, CenterGrowsTheBackgroundWithTheFillColourAndMovesTheRest) {
  Build(101, 101);
  // Taken before the resize, since the background's bitmap is replaced by a larger one.
  const TBitmapState background = StateOf(Layers().GetLayer(0)->Pixel());
  const TDocumentState after = ExpectUndoRedo(ResizeKinds, [&] {
    return TDocumentDataResizer(*Doc).Resize(200, 200, TResizeAnchor::Center, TColorRGB8{1, 2, 3});
  });
  const TBitmapState& grown = after.Layers[0].Pixel;
  ASSERT_EQ(grown.Width, 200);
  EXPECT_EQ(after.Layers[0].Location, (TFloatRect{0, 0, 200, 200}));
  // Three tightly packed bytes per pixel, so this works only for RGB8 states.
  auto pixel = [&](const TBitmapState& b, int32_t x, int32_t y) {
    const size_t at = (size_t(y) * b.Width + x) * 3;
    return std::vector<uint8_t>(b.Bytes.begin() + at, b.Bytes.begin() + at + 3);
  };
  // The old 101 pixels now cover 49 to 149 on both axes, which makes 48 and 150 the nearest filled
  // columns.
  for (TPoint p : {TPoint{0, 0}, TPoint{48, 100}, TPoint{150, 100}, TPoint{199, 199}, TPoint{100, 48}})
    EXPECT_EQ(pixel(grown, p.X, p.Y), (std::vector<uint8_t>{1, 2, 3})) << p.X << ", " << p.Y;
  for (TPoint p : {TPoint{0, 0}, TPoint{100, 100}, TPoint{57, 3}})
    EXPECT_EQ(pixel(grown, p.X + 49, p.Y + 49), pixel(background, p.X, p.Y)) << p.X << ", " << p.Y;
  // The layer stood at {10, 20, 60, 50}; each edge moves by 49 and its pixels stay as they were.
  EXPECT_EQ(after.Layers[1].Location, (TFloatRect{59, 69, 109, 99}));
  EXPECT_EQ(after.Layers[1].Pixel, StateOf(Layers().GetLayer(1)->Pixel()));
  EXPECT_EQ(after.Saved[0].Location, (TRect{54, 56, 94, 86}));
  EXPECT_EQ(after.Guides[0].Position, 149);
  EXPECT_EQ(after.Guides[1].Position, 99);
}

TEST_F(ResizerTest, ShrinkingCutsTheBackgroundAtANegativeOffset) {
  Build(200, 200);
  const TBitmapState background = StateOf(Layers().GetLayer(0)->Pixel());
  ASSERT_TRUE(TDocumentDataResizer(*Doc).Resize(101, 101, TResizeAnchor::Center, TColorRGB8{0, 0, 0}));
  const TBitmapState cut = StateOf(Layers().GetLayer(0)->Pixel());
  ASSERT_EQ(cut.Width, 101);
  // With an offset of -49, the pixel now at (20, 10) came from (69, 59) in the 200 pixel wide
  // source.
  const size_t from = (size_t(49 + 10) * 200 + 49 + 20) * 3, to = (size_t(10) * 101 + 20) * 3;
  EXPECT_TRUE(std::equal(cut.Bytes.begin() + to, cut.Bytes.begin() + to + 3, background.Bytes.begin() + from));
}

TEST_F(ResizerTest, WithoutBackgroundNoPixelChanges) {
  NewDocument(100, 100);
  TPixelLayer* layer = AddPixel(30, 30);
  PaintPattern(layer->Pixel(), 5);
  const TBitmapState pixels = StateOf(layer->Pixel());
  // This overload takes the offset directly, so the layer moves by exactly (7, 9) whatever the new
  // size.
  ASSERT_TRUE(TDocumentDataResizer(*Doc).Resize(150, 120, TPoint{7, 9}, TColorRGB8{}));
  EXPECT_EQ(StateOf(layer->Pixel()), pixels);
  EXPECT_EQ(layer->Location(), (TFloatRect{7, 9, 37, 39}));
}

TEST_F(ResizerTest, SizesThatChangeNothingOrCannotBeAreRefused) {
  Build(100, 80);
  const TDocumentState before = Capture();
  // The unchanged size, a zero in either side and a negative width each return false and leave the
  // captured state equal.
  for (TSize size : {TSize{100, 80}, TSize{0, 80}, TSize{100, 0}, TSize{-5, 10}}) {
    EXPECT_FALSE(TDocumentDataResizer(*Doc).Resize(size.cx, size.cy, TResizeAnchor::Center, TColorRGB8{}));
    EXPECT_TRUE(Capture() == before);
  }
}

}  // namespace
