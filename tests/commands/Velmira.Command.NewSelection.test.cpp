#include "commands/Velmira.Command.NewSelection.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class NewSelection : public TDocumentCommandTest {
protected:
  std::shared_ptr<TNewSelectionCommand> NewCommand() {
    return std::make_shared<TNewSelectionCommand>(Localization, Check, Progress);
  }
  static TCommandParameterPtr Parameter(const QString& name) {
    return std::make_shared<TNewSelectionCommandParameter>(name);
  }
};

TEST_F(NewSelection, OnAnEmptyListAddsItemZeroAndUndoRedoAreExact) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(QStringLiteral("Mask"))));
  EXPECT_EQ(Check->LastRequired, 40 * 30 * 2);
  const TDocumentState after = CaptureState(data);
  ASSERT_EQ(after.Saved.size(), 1u);
  EXPECT_EQ(after.Saved[0].Name, QStringLiteral("Mask"));
  EXPECT_EQ(after.Saved[0].Location, (TRect{0, 0, 40, 30}));
  EXPECT_EQ(after.ActiveSaved, 0);
  EXPECT_EQ(LastCaption(data), QStringLiteral("New selection"));
  EXPECT_TRUE(data.Modified());
  const TDocumentChanges changes = Published.Last();
  EXPECT_EQ(changes.Items(TDocumentChange::SavedSelectionAdded),
            (std::vector<int32_t>{data.Selections().Get(0)->ID()}));
  EXPECT_TRUE(changes.Contains(TDocumentChange::ActiveSavedSelection));
  EXPECT_TRUE(changes.Contains(TDocumentChange::History));
  EXPECT_FALSE(changes.Contains(TDocumentChange::Selection));
  ExpectUndoRedo(data, before, after);
}

TEST_F(NewSelection, UndoMakesThePreviouslyActiveItemActiveAgain) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Selections().Add(QStringLiteral("A"), TRect{0, 0, 4, 4});
  data.Selections().Add(QStringLiteral("B"), TRect{0, 0, 4, 4});
  data.Selections().SetActiveIndex(0);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(QStringLiteral("C"))));
  EXPECT_EQ(data.Selections().ActiveIndex(), 2);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(NewSelection, RefusesUnsupportedSizesAndTooLittleMemory) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  Check->MaxSide = 39;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter({})), TCanExecuteResult::SizeNotSupported);
  Check->MaxSide = 40;
  Check->MemoryLimit = 1200;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter({})), TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter({})), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(Replayed(TNewSelectionCommandParameter(QStringLiteral("Ärmel"))) ->Name, QStringLiteral("Ärmel"));
}

} // namespace
