/*
 * Exercises opacity changes as a slider makes them: a first run opens a history entry, and later
 * runs that ask to merge join it as long as they concern the same layer. Each change goes through
 * a new command, so joining cannot rest on a command object kept between runs. The opacity ends at
 * 100, and larger values are held there.
 */
#include "commands/Velmira.Command.SetLayerOpacity.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class SetLayerOpacity : public TLayerCommandTest {
protected:
  bool Set(const std::shared_ptr<TRecordingDocument>& document, int32_t index, uint8_t value, bool merge) {
    TSetLayerOpacityCommand command(Localization);
    return Run(command, document, std::make_shared<TSetLayerOpacityCommandParameter>(index, value, merge));
  }
};

TEST_F(SetLayerOpacity, FourRunsOfASliderLeaveOneEntryAndUndoReturnsToTheStart) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  // The first run does not merge, so it starts the entry; 60, 40 and 20 then join it and only move
  // its final value. Undo therefore goes back past 80 to the opacity at opening.
  ASSERT_TRUE(Set(document, Layer1, 80, false));
  for (uint8_t value : {60, 40, 20}) ASSERT_TRUE(Set(document, Layer1, value, true));
  EXPECT_EQ(data.Layer().GetLayer(Layer1)->Opacity(), 20);
  EXPECT_EQ(data.History().EntryIndex(), 1);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Layer opacity change"));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(SetLayerOpacity, ASeriesThatSwitchesLayersKeepsTheSecondLayersUndo) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  ASSERT_TRUE(Set(document, Layer1, 80, false));
  const TDocumentState between = CaptureState(data);
  // Merging is asked for, but the last entry belongs to Layer1. A second entry is made, and one
  // undo returns to the state with Layer1 at 80 and Layer2 untouched.
  ASSERT_TRUE(Set(document, Layer2, 30, true));
  EXPECT_EQ(data.History().EntryIndex(), 2);
  ExpectUndoRedo(data, between, CaptureState(data));
}

TEST_F(SetLayerOpacity, TheSameOpacityRecordsAnEntrySetsModifiedButDoesNotRefresh) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Layer1 opens at 100, so this run sets the value it already has.
  ASSERT_TRUE(Set(document, Layer1, 100, false));
  EXPECT_EQ(data.History().EntryIndex(), 1);
  EXPECT_TRUE(data.Modified());
  EXPECT_FALSE(Published.Last().Contains(TDocumentChange::Pixels)) << "the same opacity changes nothing";
  EXPECT_TRUE(document->Calls().isEmpty());
  // 250 fits the byte but not the range, and is cut to 100.
  ASSERT_TRUE(Set(document, Layer1, 250, false));
  EXPECT_EQ(data.Layer().GetLayer(Layer1)->Opacity(), 100);
}

TEST_F(SetLayerOpacity, Refusals) {
  auto document = OpenLayered(1);
  TCanExecuteResult result;
  for (const auto& [index, expected] :
       std::vector<std::pair<int32_t, TCanExecuteResult>>{{Group, TCanExecuteResult::NotSupported},
                                                          {Background, TCanExecuteResult::NotSupported},
                                                          {-1, TCanExecuteResult::InvalidParameter},
                                                          {LayerCount, TCanExecuteResult::InvalidParameter},
                                                          {std::numeric_limits<int32_t>::max(),
                                                           TCanExecuteResult::InvalidParameter}}) {
    TSetLayerOpacityCommand command(Localization);
    EXPECT_FALSE(Run(command, document, std::make_shared<TSetLayerOpacityCommandParameter>(index, 50, false), &result));
    EXPECT_EQ(result, expected) << index;
  }
  // None of the five refused runs may leave an entry.
  EXPECT_EQ(document->Data()->History().EntryIndex(), 0);
}

}  // namespace
