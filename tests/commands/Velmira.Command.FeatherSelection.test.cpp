/*
 * Feathers selections with different radii and checks how far the edge spreads, what memory is
 * asked for, and that undo and redo restore the mask exactly. Small and large masks are run at
 * both depths, since they may take different paths through the blur. CanExecute is asked directly
 * for the radius limits, and the margin calculation is tested apart from the command. The radius
 * must also survive the recording of events.
 */
#include "commands/Velmira.Command.FeatherSelection.h"

#include "document/Core.Selection.Feather.h"
#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class FeatherSelection : public TDocumentCommandTest {
protected:
  std::shared_ptr<TFeatherSelectionCommand> NewCommand() {
    return std::make_shared<TFeatherSelectionCommand>(Localization, Check, Progress, Validator);
  }
  static TCommandParameterPtr Parameter(int32_t radius) {
    return std::make_shared<TFeatherSelectionCommandParameter>(radius);
  }
};

TEST_F(FeatherSelection, SoftensTheEdgeWithinTheMarginAndUndoRedoAreExact) {
  auto document = Open(1, 80, 60, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  data.Selection().CreateMask({30, 20, 50, 40}, ZTKChannel16Full);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(10)));
  // The estimate uses the mask before its margin is added: 20 x 20 pixels at 2 bytes, doubled, is
  // 1600.
  EXPECT_EQ(Check->LastRequired, 20 * 20 * 2 * 2);
  const TDocumentState after = CaptureState(data);
  ASSERT_TRUE(after.SelectionPresent);
  // The blur spreads past the old edge, never past the 17 pixels added before it.
  EXPECT_LT(after.SelectionLocation.Left, 30);
  EXPECT_GE(after.SelectionLocation.Left, 30 - 17);
  EXPECT_GT(after.SelectionLocation.Bottom, 40);
  EXPECT_LE(after.SelectionLocation.Bottom, 40 + 17);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Feather"));
  EXPECT_TRUE(data.Modified());
  // The selection changed in an entry; the view and the palettes follow the published set.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Selection, TDocumentChange::History}));
  ASSERT_EQ(Validator->Calls().size(), 1u);
  ExpectUndoRedo(data, before, after);
}

// Masks large enough to be feathered straight into the tiles that become the new mask, which
// the undo record must not share.
TEST_F(FeatherSelection, UndoAndRedoAreExactForLargeMasksOfBothDepths) {
  // Each depth gets a document with an ID of its own.
  int32_t id = 1;
  for (TZTKColorMode mode : {TZTKColorMode::RGB8, TZTKColorMode::RGB16}) {
    SCOPED_TRACE(int(mode));
    auto document = Open(id++, 640, 480, mode);
    TDocumentData& data = *document->Data();
    data.Selection().CreateMask({20, 30, 600, 440}, ZTKChannel16Full);
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(2)));
    const TDocumentState after = CaptureState(data);
    EXPECT_LT(after.SelectionLocation.Left, 20);
    EXPECT_GT(after.SelectionLocation.Bottom, 440);
    // Shows that the mask really changed; otherwise exact undo and redo would prove nothing.
    EXPECT_NE(after.Mask, before.Mask);
    ExpectUndoRedo(data, before, after);
  }
}

TEST_F(FeatherSelection, TheMarginIsHalfOfThreeAndAHalfRadiiRoundedUp) {
  // The rounding comes before the halving: 3.5 x 10 = 35, halved to 17, while 3.5 x 1 rounds up to
  // 4 and halves to 2.
  EXPECT_EQ(TSelectionFeather::Margin(10), 17);
  EXPECT_EQ(TSelectionFeather::Margin(1), 2);
}

// A radius of 1000 blurs a mask grown by 1750 pixels on every side: accepted, but only
// checked here, since a run takes a minute under the sanitizers.
TEST_F(FeatherSelection, AcceptsOneToAThousand) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  Select(*document->Data(), {5, 5, 25, 25}, 2);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1000)), TCanExecuteResult::Ok);
  // The lower end of the range is cheap enough to be run in full.
  EXPECT_TRUE(Run(*NewCommand(), document, Parameter(1)));
}

TEST_F(FeatherSelection, RefusesOtherRadiiAndLooksForTheSelectionFirst) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  // Radius 0 is invalid too, but without a selection the answer is that the command is not
  // supported, which fixes the order of the two checks.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(0)), TCanExecuteResult::NotSupported);
  Select(*document->Data(), {5, 5, 25, 25}, 2);
  // Just outside either end of 1 to 1000, then the extremes of int32, which would overflow in a
  // margin calculated before the range check.
  for (int32_t radius : {0, -1, 1001, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(radius)), TCanExecuteResult::InvalidParameter) << radius;
  EXPECT_EQ(NewCommand()->CanExecute(document, nullptr), TCanExecuteResult::InvalidParameter);
  // At 8 bits the same 20 x 20 mask needs 400 x 2 = 800, and a limit of exactly that refuses it.
  Check->MemoryLimit = 20 * 20 * 2;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(3)), TCanExecuteResult::OutOfMemory);
}

TEST_F(FeatherSelection, ASelectionWhollyOutsideTheCanvasStillFeathersInPlace) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  // The mask starts at (100, 100), past the 40 x 30 canvas, so the command must not depend on the
  // two overlapping.
  data.Selection().CreateMask({100, 100, 110, 110}, ZTKChannel16Full);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(2)));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(FeatherSelection, TheRadiusIsRecorded) {
  EXPECT_EQ(Replayed(TFeatherSelectionCommandParameter(250))->Radius, 250);
  // A newly made item holds 0, outside the accepted range, until a recorded radius fills it.
  EXPECT_EQ(NewEventsItem<TFeatherSelectionCommandParameter>()->Radius, 0);
}

} // namespace
