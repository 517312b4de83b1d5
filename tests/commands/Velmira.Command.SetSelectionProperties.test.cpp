/*
 * Renames a saved selection through TSetSelectionPropertiesCommand and checks the name, the
 * history entry, the published set and the recorded parameter. The parameter names the selection
 * by its place in the list, while the published set names it by its ID.
 */
#include "commands/Velmira.Command.SetSelectionProperties.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class SetSelectionProperties : public TDocumentCommandTest {
protected:
  std::shared_ptr<TSetSelectionPropertiesCommand> NewCommand() {
    return std::make_shared<TSetSelectionPropertiesCommand>(Localization);
  }
};

TEST_F(SetSelectionProperties, RenamesAndUndoRestoresTheName) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  // The ID is kept from the model because index 0 in the parameter says nothing about the ID that
  // the change set must carry.
  const int32_t id = data.Selections().Add(QStringLiteral("Old"), TRect{0, 0, 4, 4})->ID();
  // Taken after the selection is added, so that undoing the rename must bring back "Old" and not
  // remove the selection.
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document,
                  std::make_shared<TSetSelectionPropertiesCommandParameter>(0, QStringLiteral("New"))));
  EXPECT_EQ(data.Selections().Get(0)->Name(), QStringLiteral("New"));
  EXPECT_EQ(LastCaption(data), QStringLiteral("Selection properties"));
  EXPECT_EQ(Published.Last().Kinds(),
            (TDocumentChangeKinds{TDocumentChange::SavedSelectionProperties, TDocumentChange::History}));
  EXPECT_TRUE(Published.Last().Has(TDocumentChange::SavedSelectionProperties, id));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(SetSelectionProperties, AnEmptyNameKeepsTheNameButStillMakesAnEntry) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Selections().Add(QStringLiteral("Kept"), TRect{0, 0, 4, 4});
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TSetSelectionPropertiesCommandParameter>(0, QString())));
  EXPECT_EQ(data.Selections().Get(0)->Name(), QStringLiteral("Kept"));
  // The entry index moves from 0 to 1 even though the name is the same before and after.
  EXPECT_EQ(data.History().EntryIndex(), 1);
  EXPECT_TRUE(data.Modified());
}

TEST_F(SetSelectionProperties, AnIndexOutsideTheListChangesNothing) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Selections().Add(QStringLiteral("Kept"), TRect{0, 0, 4, 4});
  std::shared_ptr<IDocument> target = document;
  // One selection exists, so 0 is the only valid index and 5 must fail before a set is published
  // or an entry is made.
  EXPECT_FALSE(Run(*NewCommand(), target, std::make_shared<TSetSelectionPropertiesCommandParameter>(5, QStringLiteral("X"))));
  EXPECT_EQ(Published.Count(), 0u);
  EXPECT_EQ(data.History().EntryIndex(), 0);
  // Index and name must both survive the round trip. Replaying only checks the parameter, so index
  // 3 need not exist in this document.
  auto replayed = Replayed(TSetSelectionPropertiesCommandParameter(3, QStringLiteral("Name")));
  EXPECT_EQ(replayed->SelectionIndex, 3);
  EXPECT_EQ(replayed->Name, QStringLiteral("Name"));
}

} // namespace
