/*
 * Checks the command that grows a selection. A small selection on a plain canvas must spread over
 * all of it in one history entry that can be undone and redone, and without a selection the
 * command must be refused. States captured around the run supply both the expected mask and the
 * undo check.
 */
#include "commands/Velmira.Command.GrowSelection.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class GrowSelection : public TDocumentCommandTest {};

TEST_F(GrowSelection, ASmallSelectionBecomesTheWholeCanvasAndUndoRestoresIt) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  Select(data, {5, 6, 9, 8}, 12);
  const TDocumentState before = CaptureState(data);
  auto command = std::make_shared<TGrowSelectionCommand>(Localization, Check, Progress);
  ASSERT_TRUE(Run(*command, document, std::make_shared<TGrowSelectionCommandParameter>()));
  const TDocumentState after = CaptureState(data);
  EXPECT_EQ(after.SelectionLocation, (TFloatRect{0, 0, 40, 30}));
  // The mask has one byte a pixel in this 8-bit document, so a full selection is 1200 bytes of
  // 255.
  EXPECT_EQ(after.Mask.Bytes, QByteArray(40 * 30, char(255)));
  EXPECT_EQ(LastCaption(data), QStringLiteral("Grow"));
  // The selection changed in an entry; the view and the palettes follow the published set.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Selection, TDocumentChange::History}));
  // The command must make no recorded call on the document itself; the published changes are the
  // one route to the view.
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectUndoRedo(data, before, after);
}

TEST_F(GrowSelection, WithoutASelectionIsNotSupported) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  auto command = std::make_shared<TGrowSelectionCommand>(Localization, Check, Progress);
  EXPECT_EQ(command->CanExecute(document, std::make_shared<TGrowSelectionCommandParameter>()),
            TCanExecuteResult::NotSupported);
}

} // namespace
