/*
 * Crops a document with several layers to its selection and compares whole captured states before,
 * after, and through undo and redo. The other tests cover the cases where nothing may change and
 * the memory estimate made by CanExecute. A selection that misses the canvas passes CanExecute and
 * fails in execution, whereas a missing selection, a foreign parameter or too little memory is
 * refused beforehand.
 */
#include "commands/Velmira.Command.CropDocument.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

class CropDocument : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TCropDocumentCommand> NewCommand() {
    return std::make_shared<TCropDocumentCommand>(Localization, Check, Progress);
  }
  static TCommandParameterPtr Parameter() { return std::make_shared<TCropDocumentCommandParameter>(); }
};

TEST_F(CropDocument, CutsToTheRoundedSelectionAndUndoRedoAreExact) {
  auto document = OpenRich(1, 60, 40);
  TDocumentData& data = *document->Data();
  Select(data, {10, 6, 30, 26}, 4);
  // Replaces the whole-number location with fractional edges. 30.5 goes to 30 and 25.5 to 26, so
  // both sides measure 20; rounding halves up would give a right edge of 31 and a width of 21.
  data.Selection().SetLocation({10.4f, 5.6f, 30.5f, 25.5f});
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
  // Each edge rounded, halves to even: (10, 6, 30, 26).
  EXPECT_EQ(data.Width(), 20);
  EXPECT_EQ(data.Height(), 20);
  EXPECT_TRUE(data.Selection().IsPresent());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Crop"));
  EXPECT_TRUE(data.Modified());
  const QStringList kinds = RecordedKinds(data);
  // The selection outlives the crop, so its change is recorded as data to swap back and forth and
  // not as a deletion.
  EXPECT_TRUE(kinds.contains(QStringLiteral("SelectionData")));
  EXPECT_FALSE(kinds.contains(QStringLiteral("SelectionDeletion")));
  EXPECT_EQ(NewestItem(data)->SelectionData().PopDirections(),
            (TRestoreDirections{TRestoreDirection::Back, TRestoreDirection::Forward}));
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectWholeDocumentChanged(data, {TDocumentChange::Size});
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(CropDocument, NeedsASelectionAndChangesNothingOutsideTheCanvas) {
  auto document = OpenRich(1, 60, 40);
  TDocumentData& data = *document->Data();
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  Select(data, {100, 100, 120, 110}, 2);
  const TWholeDocumentState before = CaptureWholeState(data);
  TCanExecuteResult answer;
  // The canvas ends at (60, 40), so a selection starting at (100, 100) leaves nothing to keep. The
  // answer is still Ok, and it is the run itself that returns false.
  EXPECT_FALSE(Run(*NewCommand(), document, Parameter(), &answer));
  EXPECT_EQ(answer, TCanExecuteResult::Ok);
  EXPECT_SAME_WHOLE_STATE(CaptureWholeState(data), before);
  EXPECT_FALSE(data.Modified());
}

TEST_F(CropDocument, EstimatesEveryPixelLayerAndMask) {
  auto document = OpenRich(1, 60, 40);
  Select(*document->Data(), {0, 0, 10, 5}, 2);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::Ok);
  // Adds up to 7200 + 1560 + 1170 + 160 + 50 = 10140 bytes. The first term is the 60 by 40 canvas
  // at 3 bytes a pixel, the last the 10 by 5 selection mask at one byte.
  EXPECT_EQ(Check->LastRequired, 60 * 40 * 3 + 30 * 13 * 4 + 30 * 13 * 3 + 2 * 10 * 8 + 10 * 5);
  // A limit equal to the estimate is refused; the need must stay below it.
  Check->MemoryLimit = Check->LastRequired;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::OutOfMemory);
  // The tight limit still holds here, so the answer shows that the parameter's type is judged
  // before memory.
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter()), TCanExecuteResult::InvalidParameter);
}

}  // namespace
