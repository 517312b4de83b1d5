/*
 * Checks that turning the whole document swaps or keeps its sides as the angle demands and that
 * undo and redo restore it exactly. A test opens a rich document, captures its whole state, runs
 * the command with an angle and compares the published changes and the recorded history. The last
 * tests cover refusals and the recording of the angle.
 */
#include "commands/Velmira.Command.RotateDocument.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

class RotateDocument : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TRotateDocumentCommand> NewCommand() {
    return std::make_shared<TRotateDocumentCommand>(Localization, Check, Progress);
  }
  static TCommandParameterPtr Parameter(TBitmapRotateAngle angle) {
    return std::make_shared<TRotateDocumentCommandParameter>(angle);
  }
};

TEST_F(RotateDocument, AQuarterTurnSwapsTheSidesAndUndoRedoAreExact) {
  auto document = OpenRich(1, 300, 200);
  TDocumentData& data = *document->Data();
  // The active selection is there so that its absence after the turn, and its return on undo, mean
  // something.
  Select(data, {10, 10, 40, 30}, 2);
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(TBitmapRotateAngle::CW90)));
  EXPECT_EQ(data.Width(), 200);
  EXPECT_EQ(data.Height(), 300);
  EXPECT_FALSE(data.Selection().IsPresent());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Rotate canvas"));
  EXPECT_TRUE(data.Modified());
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectWholeDocumentChanged(data, {TDocumentChange::Size});
  // The list is compared in order as well as in content, so recording the same parts in another
  // sequence fails here. SelectionsData is among them because a turn rearranges the pixels of
  // saved masks.
  EXPECT_EQ(RecordedKinds(data),
            (QStringList{"ActiveLayer", "LayerProperties", "PixelLayerData", "LayerArrangement", "DocumentSnapshot",
                         "ActiveSelection", "SelectionsProperties", "SelectionsData", "SelectionDeletion",
                         "SelectionData", "GuideData"}));
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(RotateDocument, AHalfTurnKeepsTheSizeAndDrawsTheWholeImageAgain) {
  auto document = OpenRich(1, 30, 20);
  const TWholeDocumentState before = CaptureWholeState(*document->Data());
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(TBitmapRotateAngle::CW180)));
  EXPECT_EQ(document->Data()->Width(), 30);
  // 30 x 20 stays 30 x 20 after a half turn, so no Size change is expected, unlike after the
  // quarter turn.
  ExpectWholeDocumentChanged(*document->Data(), {});
  ExpectWholeUndoRedo(*document->Data(), before, CaptureWholeState(*document->Data()));
}

TEST_F(RotateDocument, RefusesAnUnknownAngleAndTooLittleMemory) {
  auto document = OpenRich(1, 30, 20);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TBitmapRotateAngle(3))), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter(TBitmapRotateAngle::CW90)), TCanExecuteResult::InvalidParameter);
  // The document needs 30 x 20 x 3 = 1,800 bytes, and a limit equal to the need is refused.
  Check->MemoryLimit = 30 * 20 * 3;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TBitmapRotateAngle::CW90)), TCanExecuteResult::OutOfMemory);
}

TEST_F(RotateDocument, TheAngleIsRecorded) {
  EXPECT_EQ(Replayed(TRotateDocumentCommandParameter(TBitmapRotateAngle::CW270))->Angle, TBitmapRotateAngle::CW270);
  // An angle left unset is a quarter turn clockwise; the recorded angle above is a different one,
  // so a lost value cannot pass unnoticed.
  EXPECT_EQ(NewEventsItem<TRotateDocumentCommandParameter>()->Angle, TBitmapRotateAngle::CW90);
}

}  // namespace
