/*
 * Checks that changing the canvas size moves layers and guides by the anchor's offset, fills the
 * new border and can be undone exactly. Width, height, anchor and fill colour travel in one
 * parameter, which CanExecute validates and sizes up before Run changes the document. Further
 * tests cover the memory estimate at extreme sizes and the recording of the parameter.
 */
#include "commands/Velmira.Command.ResizeDocument.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ResizeDocument : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TResizeDocumentCommand> NewCommand() {
    return std::make_shared<TResizeDocumentCommand>(Localization, Check, Progress);
  }
  static std::shared_ptr<TResizeDocumentCommandParameter> Parameter(int32_t width, int32_t height,
                                                                    TResizeAnchor anchor = TResizeAnchor::Center,
                                                                    TColorRGB8 fill = {10, 20, 30}) {
    return std::make_shared<TResizeDocumentCommandParameter>(width, height, anchor, fill);
  }
};

// One new canvas size with the shift that the old canvas, 100 x 100 in the test, must get from the
// anchor.
struct TAnchorCase {
  int32_t Width, Height;
  TResizeAnchor Anchor;
  TPoint Offset;
};

TEST_F(ResizeDocument, TheAnchorPlacesTheOldCanvas) {
  // Center takes half the growth and drops the fraction: 201 - 100 = 101 gives 50, and 101 - 100 =
  // 1 gives 0. BottomRight takes all of it, {101, 1}. Bottom mixes the two: half of 21 is 10
  // across, the full 30 down. A smaller canvas gives a negative shift, (50 - 100) / 2 = -25.
  for (const TAnchorCase& c : {TAnchorCase{201, 101, TResizeAnchor::Center, {50, 0}},
                               TAnchorCase{201, 101, TResizeAnchor::BottomRight, {101, 1}},
                               TAnchorCase{50, 50, TResizeAnchor::Center, {-25, -25}},
                               TAnchorCase{120, 130, TResizeAnchor::TopLeft, {0, 0}},
                               TAnchorCase{121, 130, TResizeAnchor::Bottom, {10, 30}}}) {
    auto document = OpenRich(1, 100, 100);
    TDocumentData& data = *document->Data();
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(c.Width, c.Height, c.Anchor))) << int(c.Anchor);
    EXPECT_EQ(data.Width(), c.Width);
    EXPECT_EQ(data.Height(), c.Height);
    // The layer starts at (3, 4), so in the first case it ends at (53, 4).
    EXPECT_EQ(data.Layer().GetLayer(1)->Location().Left, 3.0f + float(c.Offset.X)) << int(c.Anchor);
    EXPECT_EQ(data.Layer().GetLayer(1)->Location().Top, 4.0f + float(c.Offset.Y)) << int(c.Anchor);
    // A guide moves along one axis only: the first, at 33, with X and the second, at 50, with Y.
    EXPECT_EQ(data.Grid().GetGuide(0).Position, 33 + c.Offset.X);
    EXPECT_EQ(data.Grid().GetGuide(1).Position, 50 + c.Offset.Y);
  }
}

TEST_F(ResizeDocument, TheBorderTakesTheFillColourAndUndoRedoAreExact) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  Select(data, {2, 2, 12, 12}, 3);
  const TWholeDocumentState before = CaptureWholeState(data);
  // Growing 40 x 30 to 60 x 50 with this anchor puts the old canvas at (20, 20), so pixel (0, 0)
  // read below lies in the new border.
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(60, 50, TResizeAnchor::BottomRight, {10, 20, 30})));
  EXPECT_EQ(BackgroundPixel(data, 0, 0), (TColorRGB8{10, 20, 30}));
  EXPECT_FALSE(data.Selection().IsPresent());
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Canvas size"));
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectWholeDocumentChanged(data, {TDocumentChange::Size});
  // Saved masks only move: their pixels are not recorded.
  EXPECT_FALSE(RecordedKinds(data).contains(QStringLiteral("SelectionsData")));
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(ResizeDocument, AnEnlargementIsCheckedAtTheNewSize) {
  auto document = OpenRich(1, 40, 30);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(4000, 3000)), TCanExecuteResult::Ok);
  // The need is that of the new size, 4000 x 3000 x 3 = 36,000,000 bytes, not that of the 40 x 30
  // document. The cast makes the product 64 bits wide.
  EXPECT_EQ(Check->LastRequired, int64_t(4000) * 3000 * 3);
  Check->MemoryLimit = int64_t(4000) * 3000 * 3;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(4000, 3000)), TCanExecuteResult::OutOfMemory);
  Check->MemoryLimit = std::numeric_limits<int64_t>::max();
  // The largest sizes a recording may hold give an estimate, not an overflow.
  const int32_t most = std::numeric_limits<int32_t>::max();
  // At 3 bytes a pixel this would be about 1.38e19, beyond the int64_t maximum of about 9.22e18. A
  // product that wrapped could come out small or negative and be accepted, yet the answer must be
  // OutOfMemory even with the limit at its maximum.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(most, most)), TCanExecuteResult::OutOfMemory);
}

TEST_F(ResizeDocument, RefusesBadSizesAndParameters) {
  auto document = OpenRich(1, 40, 30);
  Check->MaxSide = 25000;
  // Asking for the size the document already has is refused as a bad parameter, not as a bad size.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(40, 30)), TCanExecuteResult::InvalidParameter);
  // Sides are judged one by one: -40 x -30 has the positive product 1,200, so a test of the area
  // alone would let it through.
  for (const auto& [w, h] : {std::pair{0, 30}, {40, 0}, {-1, 30}, {-40, -30}, {25001, 30}, {40, 25001}})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(w, h)), TCanExecuteResult::SizeNotSupported) << w << "x" << h;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(25000, 30)), TCanExecuteResult::Ok);
  auto damaged = Parameter(50, 50);
  // A colour cut short cannot be read back whole, so it is refused before the document changes.
  damaged->FillColor.chop(1);
  EXPECT_EQ(NewCommand()->CanExecute(document, damaged), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(50, 50, TResizeAnchor(9))), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter(50, 50)), TCanExecuteResult::InvalidParameter);
}

TEST_F(ResizeDocument, EveryValueIsRecorded) {
  auto copy = Replayed(*Parameter(640, 480, TResizeAnchor::TopRight, {1, 2, 3}));
  EXPECT_EQ(copy->Width, 640);
  EXPECT_EQ(copy->Height, 480);
  EXPECT_EQ(copy->Anchor, TResizeAnchor::TopRight);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(copy->FillColor), (TColorRGB8{1, 2, 3}));
  // A parameter created empty has defaults of its own, centred and black, unlike the fill colour
  // that the Parameter helper uses.
  auto defaults = NewEventsItem<TResizeDocumentCommandParameter>();
  EXPECT_EQ(defaults->Anchor, TResizeAnchor::Center);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(defaults->FillColor), (TColorRGB8{0, 0, 0}));
}

}  // namespace
