/*
 * Runs the selection channel block through the test plug-in's scenario and through direct calls on
 * a channel handle. Both tests fill the document with saved selections first, then compare the
 * block's answers with the selections the document really holds. Answers are codes: 0 for done, -2
 * for a refused call.
 */
#include "plugins/blocks/Velmira.PluginHost.SelectionChannelBlock.h"

#include "tests/plugins/blocks/DocumentBlocksTestKit.h"

namespace {

class PluginSelectionChannelBlock : public TDocumentBlocksTest {
protected:
  // Four saved selections were added to A, the last two deleted again.
  void SaveSelections() {
    TSelections& saved = A().Selections();
    for (const char* name : {"First", "Second", "Third", "Fourth"})
      saved.Add(QString::fromLatin1(name), TRect{0, 0, 10, 10});
    // Highest index first: deleting 2 first would move "Fourth" down to 2 and leave nothing at 3.
    saved.Delete(3);
    saved.Delete(2);
  }
};

}  // namespace

TEST_F(PluginSelectionChannelBlock, ScenarioOfTheTestPlugin) {
  OpenScenarioDocuments();
  SaveSelections();
  // Deleting does not lower this count: two selections are left, yet it stays 4.
  ASSERT_EQ(A().Statistics().SelectionCount(), 4);
  const std::vector<int32_t> results = RunScenario(TP_DOC_CHANNELS);
  ExpectResults(results, {
      {"BlockVersion", 1}, {"Get(-3) is the first", 1}, {"Get(99) is the second", 1},
      {"GetCount of no document", -2}, {"GetPosition of no channel", 2147483647}, {"GetCount", 2},
      {"GetCount after CreateNew", 3}, {"two GetActive handles of the new channel", 1},
      {"SetPosition", 0}, {"left", 5}, {"top", 7}, {"CreateNew width 0", 1}, {"GetCount", 3},
      {"SetActive", 0}, {"active", 1}, {"SetName of no text", -2}, {"SetName", 0},
  });
  EXPECT_EQ(QString::fromUtf16(FDocScenario.Text), "fr:Selection 5");
  const TSelectionItem* created = A().Selections().Get(2);
  EXPECT_EQ(created->Location(), (TRect{5, 7, 35, 27}));
  EXPECT_EQ(created->Mask().Width(), 30);
  EXPECT_EQ(A().Selections().Get(0)->Name(), "Renamed");
  EXPECT_TRUE(FDetails.Contains(TPluginHostApplyDetail::SelectionsChanged));
}

TEST_F(PluginSelectionChannelBlock, PositionsThatLeaveTheCoordinateRangeAreRefused) {
  Open(11);
  SaveSelections();
  Call(&A());
  pPluginSelectionChannelObject channel = Channels().Get(Documents().GetActive(), 0);
  // The selection is 10 wide, so its right edge would be INT32_MAX + 5. At INT32_MIN both edges
  // still fit.
  EXPECT_EQ(channel->SetPosition(channel, TPluginPoint{INT32_MAX - 5, 0}), -2);
  EXPECT_EQ(channel->SetPosition(channel, TPluginPoint{INT32_MIN, INT32_MIN}), 0);
  EXPECT_EQ(A().Selections().Get(0)->Location(), (TRect{INT32_MIN, INT32_MIN, INT32_MIN + 10, INT32_MIN + 10}));
  // A saved selection deleted by other means is no longer reached through its handle.
  A().Selections().Delete(0);
  EXPECT_EQ(channel->GetName(channel), nullptr);
  // "Second" now has index 0, so a handle bound to the index alone would have moved that one.
  EXPECT_EQ(channel->SetPosition(channel, TPluginPoint{0, 0}), -2);
  EndCall();
}
