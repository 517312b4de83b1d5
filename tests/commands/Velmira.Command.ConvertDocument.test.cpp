#include "commands/Velmira.Command.ConvertDocument.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

class ConvertDocument : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TConvertDocumentCommand> NewCommand() {
    return std::make_shared<TConvertDocumentCommand>(Localization, Check, Progress);
  }
  static TCommandParameterPtr Parameter(TZTKColorMode mode) {
    return std::make_shared<TConvertDocumentCommandParameter>(mode);
  }
};

TEST_F(ConvertDocument, ConvertsEveryLayerAndSavedMaskAndUndoRedoAreExact) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  Select(data, {5, 5, 20, 15}, 7);
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(TZTKColorMode::RGB16)));
  EXPECT_EQ(data.Mode(), TZTKColorMode::RGB16);
  EXPECT_EQ(data.Layer().GetLayer(0)->Pixel().ColorFormat(), TZTKColorFormat::RGB16);
  EXPECT_EQ(data.Layer().GetLayer(1)->Pixel().ColorFormat(), TZTKColorFormat::RGBA16);
  EXPECT_EQ(data.Layer().GetLayer(1)->Impasto().ColorFormat(), TZTKColorFormat::Impasto16);
  EXPECT_EQ(data.Selections().Get(0)->Mask().ColorFormat(), TZTKColorFormat::Gray16);
  EXPECT_FALSE(data.Selection().IsPresent());
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Document mode"));
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectWholeDocumentChanged(data, {TDocumentChange::Mode});
  EXPECT_EQ(NewestItem(data)->DocumentSnapshot().PopDirections(), TRestoreDirections{TRestoreDirection::Back});
  EXPECT_EQ(NewestItem(data)->SelectionData().PopDirections(), TRestoreDirections{TRestoreDirection::Back});
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(ConvertDocument, EstimatesTheConvertedBitmapsInSixtyFourBits) {
  auto document = OpenRich(1, 40, 30);
  // Background 40 x 30, layer 20 x 10 with impasto, two masks of 10 x 8; the live mask is not counted.
  Select(*document->Data(), {0, 0, 40, 30}, 1);
  EXPECT_EQ(TConvertDocumentCommand::Estimate(*document->Data(), TZTKColorMode::RGB16),
            40 * 30 * 6 + 20 * 10 * 8 + 20 * 10 * 6 + 2 * 10 * 8 * 2);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TZTKColorMode::RGB16)), TCanExecuteResult::Ok);
  EXPECT_EQ(Check->LastRequired, 40 * 30 * 6 + 20 * 10 * 8 + 20 * 10 * 6 + 2 * 10 * 8 * 2);
  Check->MemoryLimit = Check->LastRequired;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TZTKColorMode::RGB16)), TCanExecuteResult::OutOfMemory);
}

TEST_F(ConvertDocument, RefusesWhatItCannotConvert) {
  auto document = OpenRich(1, 40, 30);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TZTKColorMode::RGB8)), TCanExecuteResult::NotSupported);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TZTKColorMode::None)), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TZTKColorMode(7))), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, nullptr), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter(TZTKColorMode::RGB16)), TCanExecuteResult::InvalidParameter);
  EXPECT_FALSE(Run(*NewCommand(), document, Parameter(TZTKColorMode::RGB8)));
  EXPECT_EQ(EntryCount(*document->Data()), 0);
  EXPECT_FALSE(document->Data()->Modified());
}

TEST_F(ConvertDocument, TheModeIsRecorded) {
  EXPECT_EQ(Replayed(TConvertDocumentCommandParameter(TZTKColorMode::RGB16))->Mode, TZTKColorMode::RGB16);
  EXPECT_EQ(NewEventsItem<TConvertDocumentCommandParameter>()->Mode, TZTKColorMode::None);
}

}  // namespace
