#include "commands/Velmira.Command.SelectInverse.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class SelectInverse : public TDocumentCommandTest {
protected:
  std::shared_ptr<TSelectInverseCommand> NewCommand() {
    return std::make_shared<TSelectInverseCommand>(Frames, Localization, Check, Progress, Validator);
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
  EXPECT_EQ(Frames->Calls().first(), InfoCall({TFrameInfoUpdateOption::Show, TFrameInfoUpdateOption::Selection}, 40, 30));
  ExpectUndoRedo(data, before, after);
}

TEST_F(SelectInverse, AFullSelectionInvertsToNothingWhichTheValidatorDrops) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  data.Selection().CreateMask(ZTKChannel16Full);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
  EXPECT_FALSE(data.Selection().IsPresent());
  EXPECT_EQ(Frames->Calls(), (QStringList{InfoCall({TFrameInfoUpdateOption::Selection}, 0, 0),
                                          QStringLiteral("History:1"), QStringLiteral("Selections:1")}));
  ASSERT_EQ(Validator->Calls().size(), 1u);
  EXPECT_TRUE(Validator->Calls()[0].Force);
  EXPECT_EQ(document->Calls(), (QStringList{QStringLiteral("Select:%1").arg(int(TDocumentSelectOption::Rebuild)),
                                            QStringLiteral("Update:-1,-1,-1,-1:0")}));
}

TEST_F(SelectInverse, NeedsASelectionAndMemoryForItsMask) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  Select(*document->Data(), {0, 0, 10, 10}, 1);
  Check->MemoryLimit = 200;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(Check->LastRequired, 200);
  EXPECT_EQ(NewCommand()->CanExecute(document, nullptr), TCanExecuteResult::InvalidParameter);
}

} // namespace
