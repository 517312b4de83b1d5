/*
 * Grows or shrinks the selection by a disc and checks the new bounds, the captions, undo and redo,
 * and the limits of the value. The value in the parameter is not the distance itself:
 * SelectionModifyRadius turns it into the radius by which each side moves. A kind outside the
 * enumeration passes both the stream and CanExecute and fails in Execute, while an unsuitable
 * value is stopped earlier.
 */
#include "commands/Velmira.Command.ModifySelection.h"

#include "document/Core.Selection.Contract.h"
#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ModifySelection : public TDocumentCommandTest {
protected:
  std::shared_ptr<TModifySelectionCommand> NewCommand() {
    return std::make_shared<TModifySelectionCommand>(Localization, Check, Progress, Validator);
  }
  static TCommandParameterPtr Parameter(TModifySelectionKind kind, int32_t value) {
    return std::make_shared<TModifySelectionCommandParameter>(kind, value);
  }
};

struct TModifyCase {
  TModifySelectionKind Kind;
  int32_t Value;
  float Delta;  // the change of every side of the square 20 .. 40
  const char* Caption;
};

// Adds the case values to the plain fixture, so that the TEST_F tests below share its helpers
// without needing a parameter.
class ModifySelectionCase : public ModifySelection, public testing::WithParamInterface<TModifyCase> {};

TEST_P(ModifySelectionCase, MovesEverySideOfASquareByTheDiscRadiusAndUndoRedoAreExact) {
  const TModifyCase& c = GetParam();
  auto document = Open(1, 80, 60, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  // A full mask on a canvas with room around it: even the largest growth, by 4, ends at 44 and is
  // not cut off by the 80 x 60 canvas.
  data.Selection().CreateMask({20, 20, 40, 40}, ZTKChannel16Full);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(c.Kind, c.Value)));
  const TDocumentState after = CaptureState(data);
  // Left and top move against Delta, right and bottom with it. Delta -2 gives 22 .. 38, Delta 4
  // gives 16 .. 44.
  EXPECT_EQ(after.SelectionLocation, (TFloatRect{20 - c.Delta, 20 - c.Delta, 40 + c.Delta, 40 + c.Delta}));
  EXPECT_EQ(LastCaption(data), QString::fromLatin1(c.Caption));
  ExpectUndoRedo(data, before, after);
}

// Contract 1 erodes by 1 (half of 1 rounds to 0, raised to 1), 3 by 2, 5 by 2 (2.5 goes to
// the even 2); expand 7 grows by 4.
INSTANTIATE_TEST_SUITE_P(Values, ModifySelectionCase,
                         testing::Values(TModifyCase{TModifySelectionKind::Contract, 1, -1, "Contract"},
                                         TModifyCase{TModifySelectionKind::Contract, 3, -2, "Contract"},
                                         TModifyCase{TModifySelectionKind::Contract, 5, -2, "Contract"},
                                         TModifyCase{TModifySelectionKind::Expand, 7, 4, "Expand"}));

// 3 and 5 together pin down the rounding: 1.5 goes up to 2 and 2.5 goes down to 2, while rounding
// halves upwards would give 3 for the latter.
TEST_F(ModifySelection, TheDiscRadiusIsHalfTheValueToEvenAndAtLeastOne) {
  EXPECT_EQ(SelectionModifyRadius(1), 1);
  EXPECT_EQ(SelectionModifyRadius(3), 2);
  EXPECT_EQ(SelectionModifyRadius(5), 2);
  EXPECT_EQ(SelectionModifyRadius(7), 4);
}

TEST_F(ModifySelection, ContractingASmallSelectionAwayLeavesNoneAndTheValidatorSaysSo) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  data.Selection().CreateMask({5, 5, 9, 9}, ZTKChannel16Full);
  // A value of 20 means a radius of 10, far more than half the 4 pixel side, so no pixel survives.
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(TModifySelectionKind::Contract, 20)));
  EXPECT_FALSE(data.Selection().IsPresent());
  // The selection changed in an entry; the view and the palettes follow the published set.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Selection, TDocumentChange::History}));
  // One run makes exactly one validator call, and it is a forced one.
  ASSERT_EQ(Validator->Calls().size(), 1u);
  EXPECT_TRUE(Validator->Calls()[0].Force);
}

TEST_F(ModifySelection, AKindOutsideTheEnumerationFailsAfterAnEntryCaptionedDashes) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  Select(data, {5, 5, 15, 15}, 3);
  const TDocumentState before = CaptureState(data);
  auto command = NewCommand();
  auto parameter = Parameter(TModifySelectionKind(2), 3);
  // The two steps are called separately because their answers differ: the kind is let through here
  // and fails during execution.
  ASSERT_EQ(command->CanExecute(document, parameter), TCanExecuteResult::Ok);
  EXPECT_FALSE(command->Execute(document, parameter));
  // The entry is already there when the kind fails, captioned with the dashes, yet the document
  // stays unmodified and its state as before.
  EXPECT_EQ(LastCaption(data), QStringLiteral("---"));
  EXPECT_FALSE(data.Modified());
  EXPECT_SAME_STATE(CaptureState(data), before);
}

TEST_F(ModifySelection, RefusesValuesOutsideOneToAThousand) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  // Without a selection the answer is NotSupported even for the bad value 0, so the selection is
  // checked before the range.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TModifySelectionKind::Expand, 0)),
            TCanExecuteResult::NotSupported);
  // With a selection in place the same 0 now reaches the range check and gives InvalidParameter.
  Select(*document->Data(), {5, 5, 15, 15}, 3);
  for (int32_t value : {0, -1, 1001, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TModifySelectionKind::Expand, value)),
              TCanExecuteResult::InvalidParameter)
        << value;
  // The upper bound is inclusive: 1000 passes and 1001 does not.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TModifySelectionKind::Expand, 1000)), TCanExecuteResult::Ok);
}

TEST_F(ModifySelection, ARecordedKindOutsideTheEnumerationReachesTheCommand) {
  // The stream keeps 7 as it is and does not clamp it to a known kind, so a replay meets the same
  // failure as the recorded run.
  auto replayed = Replayed(TModifySelectionCommandParameter(TModifySelectionKind(7), 12));
  EXPECT_EQ(uint8_t(replayed->Kind), 7);
  EXPECT_EQ(replayed->Value, 12);
  auto defaults = NewEventsItem<TModifySelectionCommandParameter>();
  EXPECT_EQ(defaults->Kind, TModifySelectionKind::Contract);
  // The default 0 lies outside the accepted range, so an unfilled parameter is refused.
  EXPECT_EQ(defaults->Value, 0);
}

} // namespace
