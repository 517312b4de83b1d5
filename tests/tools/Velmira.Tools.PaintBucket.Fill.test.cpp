/*
 * Checks the paint bucket's fill without the tool around it: a request goes in, and the tests look
 * at the result code, the pixels, the history, the recorded event and the modified flag. Most
 * tests share a small layer split by a red wall, so a connected fill and a fill of all matching
 * pixels give different pictures. Further tests cover soft selections, locked transparency, 16-bit
 * layers, gradients, memory needs and undo. The last one calls the iterator directly, past the
 * validation that Fill performs.
 */
#include "tools/Velmira.Tools.PaintBucket.Fill.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/tools/Velmira.Tools.Fill.TestKit.h"
#include "tools/Velmira.Tools.PaintBucket.EventsItem.h"
#include "tools/Velmira.Tools.PaintBucket.Iterator.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using FillResult = TToolResult;
using FillSource = TPaintBucketToolSource;

constexpr TColorRGBA8 FillWhite{255, 255, 255, 255}, FillRed{0, 0, 255, 255};
constexpr TColorRGB8 FillGreen{0, 200, 0};

// A 16 x 16 document whose top layer is white with a red wall in column 8.
class PaintBucketFill : public TFillTest {
protected:
  // The wall is painted after the white ground, which would otherwise cover it. Columns 0 to 7 and
  // 9 to 15 stay white and are joined nowhere.
  void SetUp() override {
    TFillTest::SetUp();
    RegisterPaintBucketToolEventsItem();
    Document = Services.Documents->Open(1, 16, 16);
    Layer = &AddFillLayer(Data());
    Paint({0, 0, 16, 16}, FillWhite);
    Paint({8, 0, 9, 16}, FillRed);
  }
  TDocumentData& Data() const { return *Document->Data(); }
  // Writes straight into the layer's bitmap and not through Filler, so preparing pixels adds no
  // history entry and no event to those a test counts.
  void Paint(const TRect& r, TColorRGBA8 color) const {
    TZTKBitmapHelper(Layer->Pixel()).FillRect(r.Left, r.Top, r.Right, r.Bottom, color);
  }
  // Builds a request for the fixture's layer. The index is looked up from the layer's ID at each
  // call, so it remains right after another layer has been added. Opacity and source keep the
  // request's own defaults, which amount to a full fill with StartColor.
  TPaintBucketFillRequest At(TPoint pos, uint8_t tolerance = 0, bool contiguous = true) const {
    TPaintBucketFillRequest request;
    request.LayerIndex = Data().Layer().IndexOf(Layer->ID());
    request.Pos = pos;
    request.Tolerance = tolerance;
    request.Contiguous = contiguous;
    request.StartColor = FillGreen;
    return request;
  }
  int32_t Entries() const { return Data().History().EntryCount(); }

  std::shared_ptr<TViewDocument> Document;
  TPixelLayer* Layer = nullptr;
  // Check and Progress are shared with the fixture, so a test can set the memory limit and count
  // how often the progress was hidden.
  TPaintBucketToolFill Filler{Services.Documents, Check, Progress, Services.Localization, Services.Messenger,
                              Gradients};
};

TEST(PaintBucketFillOpacity, PercentRoundsHalvesToEvenAndStopsAtFull) {
  // 10 percent is 25.5 and gives 26, while 30 percent is 76.5 and gives 76: a half goes to the
  // even neighbour. Values above 100 give 255 and do not wrap round in eight bits.
  const std::pair<int, int> cases[] = {{0, 0}, {10, 26}, {30, 76}, {50, 127}, {70, 178}, {100, 255}, {101, 255},
                                       {255, 255}};
  for (const auto& [percent, expected] : cases)
    EXPECT_EQ(TPaintBucketToolFill::Opacity8(uint8_t(percent)), expected) << percent;
}

TEST_F(PaintBucketFill, ToleranceZeroFillsExactlyTheConnectedArea) {
  const int32_t entries = Entries();
  ASSERT_EQ(Filler.Fill(1, At({2, 2})), FillResult::Ok);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) {
      // The fill starts at (2, 2) and stops at the wall. Columns 0 to 7 turn green, column 8 keeps
      // its red, and the white beyond it is untouched although its colour matches.
      const TColorRGBA8 expected = x < 8 ? TColorRGBA8{0, 200, 0, 255} : x == 8 ? FillRed : FillWhite;
      ASSERT_EQ(Pixel8(*Layer, x, y), expected) << x << "," << y;
    }
  // One fill makes exactly one history entry, so a single undo step takes it back.
  EXPECT_EQ(Entries(), entries + 1);
  THistoryEntry* entry = Data().History().Entries(Data().History().EntryIndex());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Caption(), QStringLiteral("Paint Bucket tool"));
  EXPECT_EQ(entry->Kind(), THistoryEntryKind::PaintBucketTool);
  // The event is recorded along with the history entry; 2008 is the key under which the paint
  // bucket's item is created again for a replay.
  ASSERT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(GetEventsItemKey(*Data().Events().GetItem(0)), 2008);
  EXPECT_TRUE(Data().Modified());
  // The progress must be hidden once a fill has run, and not more than once.
  EXPECT_EQ(Progress->Hides, 1);
}

TEST_F(PaintBucketFill, NotContiguousFillsEveryMatchingPixelWithinTheBounds) {
  ASSERT_EQ(Filler.Fill(1, At({2, 2}, 0, false)), FillResult::Ok);
  // (12, 12) lies beyond the wall, so it can be reached only by comparing colours over the whole
  // area. The red wall itself does not match and stays.
  EXPECT_EQ(Pixel8(*Layer, 12, 12), (TColorRGBA8{0, 200, 0, 255}));
  EXPECT_EQ(Pixel8(*Layer, 8, 3), FillRed);
}

TEST_F(PaintBucketFill, ATransparentStartFillsByAlphaWhateverTheColour) {
  Paint({0, 0, 16, 16}, {0, 0, 0, 0});
  Paint({0, 0, 4, 16}, {10, 200, 30, 10});   // alpha within the tolerance
  Paint({4, 0, 8, 16}, {0, 0, 255, 20});     // beyond it: a wall
  // The start at (10, 3) has alpha 0, so the tolerance of 10 applies to alpha alone. Columns 8 to
  // 15 match. Columns 0 to 3 have alpha 10 and would match too, but columns 4 to 7 with alpha 20
  // keep the connected fill away from them.
  ASSERT_EQ(Filler.Fill(1, At({10, 3}, 10)), FillResult::Ok);
  EXPECT_EQ(Pixel8(*Layer, 12, 5), (TColorRGBA8{0, 200, 0, 255}));
  EXPECT_EQ(Pixel8(*Layer, 5, 5), (TColorRGBA8{0, 0, 255, 20}));
  EXPECT_EQ(Pixel8(*Layer, 1, 5), (TColorRGBA8{10, 200, 30, 10}));
  // Not contiguous: every pixel of alpha at most 10.
  Paint({8, 0, 16, 16}, {0, 0, 0, 0});
  // The right half was cleared again because the first fill made it opaque, and an opaque start
  // would be compared by colour. Now columns 0 to 3 are filled as well, since being connected no
  // longer counts; alpha 20 is still too much.
  ASSERT_EQ(Filler.Fill(1, At({15, 15}, 10, false)), FillResult::Ok);
  EXPECT_EQ(Pixel8(*Layer, 1, 5).A, 255);
  EXPECT_EQ(Pixel8(*Layer, 5, 5), (TColorRGBA8{0, 0, 255, 20}));
}

TEST_F(PaintBucketFill, AnOpaqueStartNeverSpreadsIntoTransparentPixels) {
  Paint({12, 0, 16, 16}, {0, 0, 0, 0});
  for (const bool contiguous : {true, false}) {
    // A tolerance of 255 accepts every opaque colour, so the fill passes the red wall and reaches
    // (2, 2). The columns from 12 on have alpha 0 and stay out, connected or not.
    ASSERT_EQ(Filler.Fill(1, At({10, 3}, 255, contiguous)), FillResult::Ok);
    EXPECT_EQ(Pixel8(*Layer, 2, 2), (TColorRGBA8{0, 200, 0, 255}));
    EXPECT_EQ(Pixel8(*Layer, 13, 2), (TColorRGBA8{0, 0, 0, 0}));
  }
}

TEST_F(PaintBucketFill, ASoftSelectionScalesTheAlphaAndLimitsTheFill) {
  Paint({0, 0, 16, 16}, {0, 0, 0, 0});
  // The selection has half coverage, so a fill over transparent pixels ends with about half alpha.
  // The colour is not weakened: green stays at 200.
  Data().Selection().CreateMask({2, 2, 6, 6}, ZTKChannel16Full / 2);
  ASSERT_EQ(Filler.Fill(1, At({3, 3})), FillResult::Ok);
  const TColorRGBA8 inside = Pixel8(*Layer, 4, 4);
  EXPECT_EQ(inside.G, 200);
  // Half of 255 is 127.5, so either neighbour is accepted.
  EXPECT_GE(inside.A, 127);
  EXPECT_LE(inside.A, 128);
  EXPECT_EQ(Pixel8(*Layer, 1, 1), (TColorRGBA8{0, 0, 0, 0}));
  // (6, 6) is the first point past the selection's lower right corner and must stay empty.
  EXPECT_EQ(Pixel8(*Layer, 6, 6), (TColorRGBA8{0, 0, 0, 0}));
}

TEST_F(PaintBucketFill, ATransparencyLockedLayerKeepsEveryAlpha) {
  Paint({0, 0, 4, 16}, {0, 0, 0, 0});
  Paint({4, 0, 8, 16}, {255, 255, 255, 90});
  Layer->SetLocking(TLayerLocking{TLayerLock::Transparency});
  // With the widest tolerance and no need for connection, what limits the result is the lock. A
  // pixel of alpha 90 takes the new green but keeps its 90, and a fully transparent one is not
  // changed at all.
  ASSERT_EQ(Filler.Fill(1, At({10, 3}, 255, false)), FillResult::Ok);
  EXPECT_EQ(Pixel8(*Layer, 1, 1), (TColorRGBA8{0, 0, 0, 0}));
  EXPECT_EQ(Pixel8(*Layer, 5, 1).A, 90);
  EXPECT_EQ(Pixel8(*Layer, 5, 1).G, 200);
  EXPECT_EQ(Pixel8(*Layer, 12, 1), (TColorRGBA8{0, 200, 0, 255}));
}

TEST_F(PaintBucketFill, FullOpacityOnA16BitLayerWritesTheFullScale) {
  TDocumentData& deep = *Services.Documents->Open(2, 8, 8, TZTKColorMode::RGB16)->Data();
  TPixelLayer& layer = AddFillLayer(deep);
  TPaintBucketFillRequest request = At({1, 1});
  // At works with the fixture's first document, so the index has to be replaced by that of the
  // layer in the 16-bit document.
  request.LayerIndex = deep.Layer().IndexOf(layer.ID());
  request.StartColor = {0, 255, 0};
  ASSERT_EQ(Filler.Fill(2, request), FillResult::Ok);
  // The 16-bit scale ends at 32768, so an 8-bit 255 must become exactly that value, in the colour
  // as well as in the alpha.
  EXPECT_EQ(Pixel16(layer, 7, 7), (TColorRGBA16{0, 32768, 0, 32768}));
  request.Opacity = 50;
  request.StartColor = {0, 0, 255};
  // The layer is made transparent again so that the resulting alpha is the opacity itself. Over
  // the opaque result of the first fill it would not show.
  TZTKBitmapHelper(layer.Pixel()).FillRect(0, 0, 8, 8, TColorRGBA16{0, 0, 0, 0});
  ASSERT_EQ(Filler.Fill(2, request), FillResult::Ok);
  // Opacity16 = 127 widened, (Opacity16 x 32768) >> 15.
  EXPECT_EQ(Pixel16(layer, 3, 3).A, Channel8To16[127]);
}

TEST_F(PaintBucketFill, RefusedRequestsRecordNothing) {
  // The smallest 32-bit value checks that the range test on the point copes with numbers on which
  // further subtraction would overflow.
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  struct TCase {
    const char* Name;
    int32_t ID;
    int32_t LayerIndex;
    TPoint Pos;
    FillSource Source;
    QUuid Gradient;
  };
  const int32_t layer = At({0, 0}).LayerIndex;
  // Each case spoils one part of a request that would otherwise be accepted. The layer is 16 wide,
  // so x = 16 is the first column outside. Source 7 is no named value, and a gradient source needs
  // an ID that can be found.
  const TCase cases[] = {
      {"no document", NoDocumentID, layer, {1, 1}, FillSource::StartColor, {}},
      {"layer -1", 1, -1, {1, 1}, FillSource::StartColor, {}},
      {"layer 999", 1, 999, {1, 1}, FillSource::StartColor, {}},
      {"far outside", 1, layer, {Min, Min}, FillSource::StartColor, {}},
      {"on the right edge", 1, layer, {16, 1}, FillSource::StartColor, {}},
      {"source 7", 1, layer, {1, 1}, FillSource(7), {}},
      {"an unknown gradient", 1, layer, {1, 1}, FillSource::Gradient, QUuid::createUuid()},
      {"no gradient", 1, layer, {1, 1}, FillSource::Gradient, {}},
  };
  const int32_t entries = Entries();
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPaintBucketFillRequest request = At(c.Pos);
    request.LayerIndex = c.LayerIndex;
    request.Source = c.Source;
    request.Gradient = c.Gradient;
    // A refusal has to come before anything is changed: the history, the event list and the
    // layer's bytes are compared after each case, so a trace left by one is reported under its
    // name.
    EXPECT_EQ(Filler.Fill(c.ID, request), FillResult::Invalid);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(Data().Events().Count(), 0);
    EXPECT_EQ(LayerBytes(*Layer), before);
  }
  // A text layer is never filled.
  ASSERT_TRUE(Data().Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend,
                                     false, -1));
  // The new text layer is the active one, so its index is taken from there. The point and the rest
  // of the request are valid, leaving the kind of layer as the reason for the refusal.
  TPaintBucketFillRequest text = At({1, 1});
  text.LayerIndex = Data().Layer().IndexOf(Data().Layer().Active()->ID());
  EXPECT_EQ(Filler.Fill(1, text), FillResult::Invalid);
  // No refused request got far enough to hide a progress display.
  EXPECT_EQ(Progress->Hides, 0);
}

TEST_F(PaintBucketFill, APointOutsideTheSelectionsRectangleIsInvalid) {
  Data().Selection().CreateMask({4, 4, 8, 8}, ZTKChannel16Full);
  // The selection covers columns 4 to 7, so x = 8 is outside and x = 7 inside. This check concerns
  // the rectangle; a point inside it where the mask is zero is accepted, as the test with the hole
  // shows.
  EXPECT_FALSE(Filler.IsValid(1, At({0, 0}).LayerIndex, {8, 5}));
  EXPECT_TRUE(Filler.IsValid(1, At({0, 0}).LayerIndex, {7, 5}));
  EXPECT_EQ(Filler.Fill(1, At({2, 2})), FillResult::Invalid);
  EXPECT_EQ(Data().Events().Count(), 0);
}

TEST_F(PaintBucketFill, AColourFillNeverLooksTheGradientUp) {
  TPaintBucketFillRequest request = At({2, 2});
  // A random ID that no gradient has. With a gradient source it would make the request invalid,
  // but with a colour source it must be ignored.
  request.Gradient = QUuid::createUuid();
  EXPECT_EQ(Filler.Fill(1, request), FillResult::Ok);
  EXPECT_EQ(Pixel8(*Layer, 2, 2).G, 200);
}

TEST_F(PaintBucketFill, AnEmptyMaskKeepsTheEntryAndTheEventButLeavesTheDocumentUnmodified) {
  // A selection with a hole over the clicked area: the mask is cut to nothing.
  Paint({2, 2, 4, 4}, {255, 0, 0, 255});
  Data().Selection().CreateMask({0, 0, 8, 8}, ZTKChannel16Full);
  // The patch has its own colour, so the connected fill is confined to it, and this hole removes
  // precisely those pixels. Mask and document coordinates agree here because the selection starts
  // at (0, 0).
  TZTKBitmapHelper(Data().Selection().Mask()).FillRect(2, 2, 4, 4, TColorGray8(0));
  // Preparing the document may have marked it as modified; the flag is cleared so that its later
  // value comes from the fill.
  Data().SetModified(false);
  const int32_t entries = Entries();
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  // The request itself is valid, so the answer is Ok even though no pixel changes.
  ASSERT_EQ(Filler.Fill(1, At({3, 3}, 0, true)), FillResult::Ok);
  EXPECT_EQ(Entries(), entries + 1);
  EXPECT_EQ(Data().Events().Count(), 1);
  EXPECT_FALSE(Data().Modified());
  EXPECT_EQ(LayerBytes(*Layer), before);
}

TEST_F(PaintBucketFill, NotEnoughMemoryIsCountedIn64Bits) {
  // A 16 x 16 layer at five bytes per pixel takes 1280 bytes by the formula below, so this limit
  // is not enough and the fill stops before recording an event.
  Check->MemoryLimit = 16 * 16 * 5;
  EXPECT_EQ(Filler.Fill(1, At({2, 2})), FillResult::NotEnoughMemory);
  EXPECT_EQ(Data().Events().Count(), 0);
  // 50000 x 50000 is 2,500,000,000, already beyond a signed 32-bit number, so the first factor is
  // widened before multiplying. Per pixel, 16-bit mode counts 8 + 2 bytes and 8-bit mode 5; the
  // last argument is added as it is.
  EXPECT_EQ(TPaintBucketToolFill::RequiredBytes(50000, 50000, TZTKColorMode::RGB16, 0), int64_t(50000) * 50000 * (8 + 2));
  EXPECT_EQ(TPaintBucketToolFill::RequiredBytes(50000, 50000, TZTKColorMode::RGB8, 7), int64_t(50000) * 50000 * 5 + 7);
}

TEST_F(PaintBucketFill, UndoAndRedoAreBitExact) {
  // Copies of the whole layer are compared, so pixels outside the filled area and their alpha
  // count too. The step back must give the first copy and the step forward the second.
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  ASSERT_EQ(Filler.Fill(1, At({2, 2})), FillResult::Ok);
  const std::vector<uint8_t> after = LayerBytes(*Layer);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_EQ(LayerBytes(*Data().Layer().GetLayer(At({0, 0}).LayerIndex)), before);
  ASSERT_TRUE(Data().History().StepForward(options));
  EXPECT_EQ(LayerBytes(*Data().Layer().GetLayer(At({0, 0}).LayerIndex)), after);
}

TEST_F(PaintBucketFill, AGradientSourcePaintsTheGradientBetweenTheColoursOverTheBounds) {
  TPaintBucketFillRequest request = At({2, 2}, 0, false);
  // With the wall painted white, every pixel matches the start and the gradient covers the full
  // width.
  Paint({8, 0, 9, 16}, FillWhite);
  request.Source = FillSource::Gradient;
  request.Gradient = FillPlainGradient;
  request.StartColor = {0, 0, 0};
  request.StopColor = {255, 255, 255};
  ASSERT_EQ(Filler.Fill(1, request), FillResult::Ok);
  // A linear gradient at angle 0 across the 16 pixels: dark on the left, light on the right.
  EXPECT_LT(Pixel8(*Layer, 0, 5).R, 64);
  // The limits 64 and 191 are about a quarter from either end, which leaves room for the exact
  // course of the gradient. The comparisons with the middle make sure that it rises and is not
  // just two flat parts.
  EXPECT_LT(Pixel8(*Layer, 0, 5).R, Pixel8(*Layer, 8, 5).R);
  EXPECT_LT(Pixel8(*Layer, 8, 5).R, Pixel8(*Layer, 15, 5).R);
  EXPECT_GT(Pixel8(*Layer, 15, 5).R, 191);
  EXPECT_EQ(Pixel8(*Layer, 15, 5).A, 255);
  // A custom gradient uses its own stops: red to blue.
  request.Gradient = FillCustomGradient;
  // The layer must be one colour again: after the first gradient, tolerance zero would match
  // little more than the pixels equal to the start.
  Paint({0, 0, 16, 16}, FillWhite);
  ASSERT_EQ(Filler.Fill(1, request), FillResult::Ok);
  EXPECT_GT(Pixel8(*Layer, 0, 5).R, 191);
  EXPECT_GT(Pixel8(*Layer, 15, 5).B, 191);
}

TEST_F(PaintBucketFill, AnUnknownSourceRaisesForTheIterator) {
  auto mask = std::make_unique<TZTKBitmap>();
  mask->SetSize(16, 16, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(*mask).Clear(TColorGray8(255));
  // Fill turns source 7 away beforehand, but the iterator can be called without it and must not
  // paint with an unknown source. A missing mask or a layer index of -1 is milder: it answers
  // false and does not raise.
  EXPECT_THROW(TPaintBucketToolIterator::Run(&Data(), 0, mask.get(), 255, FillSource(7), {}, {}, {}), EBitmapNotSupported);
  EXPECT_FALSE(TPaintBucketToolIterator::Run(&Data(), 0, nullptr, 255, FillSource::StartColor, {}, {}, {}));
  EXPECT_FALSE(TPaintBucketToolIterator::Run(&Data(), -1, mask.get(), 255, FillSource::StartColor, {}, {}, {}));
}

}  // namespace
