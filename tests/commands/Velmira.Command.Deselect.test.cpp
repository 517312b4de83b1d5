/*
 * Drops the current selection as one undoable step and checks the state, the caption and the
 * published changes. Undo has to bring the mask back exactly, and CanExecute refuses when there is
 * nothing to drop.
 */
#include "commands/Velmira.Command.Deselect.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class Deselect : public TDocumentCommandTest {
protected:
  std::shared_ptr<TDeselectAllCommand> NewCommand() {
    return std::make_shared<TDeselectAllCommand>(Localization, Check, Progress);
  }
  TCommandParameterPtr Parameter() { return std::make_shared<TDeselectCommandParameter>(); }
};

TEST_F(Deselect, DropsTheMaskAndUndoBringsItBackExactly) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  Select(data, {3, 4, 20, 17}, 9);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
  const TDocumentState after = CaptureState(data);
  EXPECT_FALSE(after.SelectionPresent);
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Deselect"));
  // The selection changed in an entry; the view and the palettes follow the published set.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Selection, TDocumentChange::History}));
  // The command makes no recorded call on the document itself; listeners learn of the change from
  // the published set alone.
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectUndoRedo(data, before, after);
}

TEST_F(Deselect, WithoutASelectionIsNotSupported) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  // There is still no selection, yet the answer is InvalidParameter and not NotSupported: the
  // parameter is judged before the document's state.
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedEventsParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter()), TCanExecuteResult::InvalidParameter);
}

} // namespace
