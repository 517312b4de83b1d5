/*
 * Runs TSetLayerVisibilityCommand against a layered document and checks the model, the published
 * change sets and the history afterwards. Hiding a layer marks the document modified but leaves
 * the history at its start, so a visibility change cannot be undone. The document and its
 * Published recorder live across both runs of the first test, so the sets add up there.
 */
#include "commands/Velmira.Command.SetLayerVisibility.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class SetLayerVisibility : public TLayerCommandTest {};

TEST_F(SetLayerVisibility, HidesEvenTheBackgroundSetsModifiedWithoutAnEntry) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Each index gets a new command, but the document stays the same, so the Background is already
  // hidden when Layer1 is hidden.
  for (int32_t index : {Background, Layer1}) {
    TSetLayerVisibilityCommand command(Localization);
    ASSERT_TRUE(Run(command, document, std::make_shared<TSetLayerVisibilityCommandParameter>(index, false)));
    EXPECT_FALSE(data.Layer().GetLayer(index)->Visible());
  }
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(data.History().EntryIndex(), 0);
  // Each hidden layer's area shows anew; neither made an entry.
  const std::vector<TDocumentChanges> sets = Published.Sets();
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].Area(), (TRect{0, 0, 40, 30}));
  EXPECT_EQ(sets[1].Area(), (TRect{2, 3, 22, 18}));
  for (const TDocumentChanges& changes : sets)
    EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{TDocumentChange::LayerProperties, TDocumentChange::Pixels}));
}

TEST_F(SetLayerVisibility, ShowingAGroupedLayerShowsItsGroup) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // The group is hidden straight on the model, so a visible group at the end can come only from
  // the command.
  data.Layer().GetLayer(Group)->SetVisible(false);
  TSetLayerVisibilityCommand command(Localization);
  ASSERT_TRUE(Run(command, document,
                  std::make_shared<TSetLayerVisibilityCommandParameter>(*data.Layer().GetLayer(Member2), true)));
  EXPECT_TRUE(data.Layer().GetLayer(Group)->Visible());
}

TEST_F(SetLayerVisibility, AnIndexThatNamesNoLayerIsRefused) {
  auto document = OpenLayered(1);
  // LayerCount is the first index past the end. The largest value also catches a bounds check that
  // adds to the index and overflows.
  for (int32_t index : {-1, LayerCount, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(TSetLayerVisibilityCommand(Localization)
                  .CanExecute(document, std::make_shared<TSetLayerVisibilityCommandParameter>(index, true)),
              TCanExecuteResult::InvalidParameter)
        << index;
}

}  // namespace
