/*
 * Runs the select-inverse command on 40 by 30 documents and checks the mask, the history and the
 * change set it leaves. The kit's fixture supplies the documents and the shared Check and
 * Validator objects; each new command is built from these, so what it reported can be read from
 * them afterwards. Refusals are tested by asking CanExecute alone, without a run.
 */
#include "commands/Velmira.Command.SelectInverse.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class SelectInverse : public TDocumentCommandTest {
protected:
  std::shared_ptr<TSelectInverseCommand> NewCommand() {
    return std::make_shared<TSelectInverseCommand>(Localization, Check, Progress, Validator);
  }
  TCommandParameterPtr Parameter() { return std::make_shared<TSelectInverseCommandParameter>(); }
};

TEST_F(SelectInverse, InvertsOverTheCanvasAndUndoRedoAreExact) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  Select(data, {5, 6, 15, 16}, 4);
  const TDocumentState before = CaptureState(data);
  TCanExecuteResult answer;
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(), &answer));
  // The memory asked for is that of the old rectangle, not of the canvas: 15 - 5 by 16 - 6 pixels
  // at one byte each gives 100.
  EXPECT_EQ(Check->LastRequired, 10 * 10);
  const TDocumentState after = CaptureState(data);
  ASSERT_TRUE(after.SelectionPresent);
  // Everything outside the old rectangle is fully selected now, so the mask covers the canvas.
  EXPECT_EQ(after.SelectionLocation, (TFloatRect{0, 0, 40, 30}));
  uint8_t pixel = 0;
  TZTKBitmapHelper(data.Selection().Mask()).GetPixel(0, 0, &pixel);
  EXPECT_EQ(pixel, 255);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Select inverse"));
  EXPECT_TRUE(data.Modified());
  ASSERT_EQ(Validator->Calls().size(), 1u);
  EXPECT_TRUE(Validator->Calls()[0].Force);
  EXPECT_FALSE(Validator->Calls()[0].Released);
  // The selection changed in an entry; the view and the palettes follow the published set.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Selection, TDocumentChange::History}));
  ExpectUndoRedo(data, before, after);
}

TEST_F(SelectInverse, AFullSelectionInvertsToNothingWhichTheValidatorDrops) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  // A mask at full value everywhere turns to zero everywhere, so the selection must be gone
  // afterwards rather than present but empty.
  data.Selection().CreateMask(ZTKChannel16Full);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
  EXPECT_FALSE(data.Selection().IsPresent());
  // The selection changed in an entry; the view and the palettes follow the published set.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Selection, TDocumentChange::History}));
  ASSERT_EQ(Validator->Calls().size(), 1u);
  EXPECT_TRUE(Validator->Calls()[0].Force);
  EXPECT_TRUE(document->Calls().isEmpty());
}

TEST_F(SelectInverse, NeedsASelectionAndMemoryForItsMask) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  Select(*document->Data(), {0, 0, 10, 10}, 1);
  // At 16 bits a mask pixel takes two bytes, so 10 * 10 * 2 = 200 is needed; a need equal to the
  // limit is already refused.
  Check->MemoryLimit = 200;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(Check->LastRequired, 200);
  // The limit still stands here, so the answer shows that the parameter is judged before the
  // memory.
  EXPECT_EQ(NewCommand()->CanExecute(document, nullptr), TCanExecuteResult::InvalidParameter);
}

} // namespace
