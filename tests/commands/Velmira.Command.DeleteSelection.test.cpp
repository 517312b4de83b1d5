/*
 * Deletes saved selections, the named ones kept in the document's list and not the current
 * selection, and checks that undo restores the mask, name, position and active index. The
 * parameter takes an explicit index or reads the active one from the document. Unlike layer
 * deletion, an index outside the list passes CanExecute and is turned down by Execute.
 */
#include "commands/Velmira.Command.DeleteSelection.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class DeleteSelection : public TDocumentCommandTest {
protected:
  std::shared_ptr<TDeleteSelectionCommand> NewCommand() {
    return std::make_shared<TDeleteSelectionCommand>(Localization);
  }
  // A saved selection with a patterned mask at (3, 4).
  static void AddSaved(TDocumentData& data, const QString& name, uint32_t seed) {
    TSelectionItem* item = data.Selections().Add(name, TRect{3, 4, 13, 12});
    PaintPattern(item->Mask(), seed);
  }
};

TEST_F(DeleteSelection, TheOnlyItemGoesAndUndoRestoresItsMaskNamePlaceAndActiveIndex) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  AddSaved(data, QStringLiteral("Only"), 5);
  const TDocumentState before = CaptureState(data);
  // The parameter reads the active saved selection from the document, which is the one just added.
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TDeleteSelectionCommandParameter>(document)));
  const TDocumentState after = CaptureState(data);
  EXPECT_TRUE(after.Saved.empty());
  // An empty list has no active item, shown as -1.
  EXPECT_EQ(after.ActiveSaved, -1);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Delete selection"));
  EXPECT_TRUE(data.Modified());
  ExpectUndoRedo(data, before, after);
}

TEST_F(DeleteSelection, AMiddleItemOfThree) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  // Each item gets its own name and mask seed, so an undo that restored the wrong item or place
  // would show up in the comparison.
  for (uint32_t i = 0; i < 3; ++i) AddSaved(data, QStringLiteral("S%1").arg(i), i);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TDeleteSelectionCommandParameter>(1)));
  ASSERT_EQ(data.Selections().Count(), 2);
  // With S1 gone from S0, S1, S2, the last item moves down from index 2 to 1.
  EXPECT_EQ(data.Selections().Get(1)->Name(), QStringLiteral("S2"));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(DeleteSelection, AnIndexOutsideTheListChangesNothing) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  AddSaved(data, QStringLiteral("Only"), 5);
  const TDocumentState before = CaptureState(data);
  for (int32_t index : {-1, 1, 2147483647}) {
    auto parameter = std::make_shared<TDeleteSelectionCommandParameter>(index);
    auto command = NewCommand();
    // Ok here is no promise of success. Callers have to look at the result of Execute, which
    // checks the index against the list: -1, one past the single item, and the largest value all
    // give false.
    ASSERT_EQ(command->CanExecute(document, parameter), TCanExecuteResult::Ok);
    EXPECT_FALSE(command->Execute(document, parameter)) << index;
  }
  EXPECT_SAME_STATE(CaptureState(data), before);
  EXPECT_EQ(data.History().EntryIndex(), 0);
  EXPECT_FALSE(data.Modified());
  // The index made from a null document is -1, so it ends in the same failure as above.
  EXPECT_EQ(TDeleteSelectionCommandParameter(std::shared_ptr<IDocument>()).SelectionIndex, -1);
}

} // namespace
