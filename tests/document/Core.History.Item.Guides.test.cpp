#include "document/Core.History.Item.Guides.h"

#include "document/Core.History.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using O = TZTKGuideOrientation;

class GuideHistoryTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }
  TGridAccess& Grid() { return Doc->Grid(); }

  std::vector<TZTKGuideItem> Guides() {
    std::vector<TZTKGuideItem> guides;
    for (int32_t i = 0; i < Grid().GuidesCount(); ++i) guides.push_back(Grid().GetGuide(i));
    return guides;
  }
};

TEST_F(GuideHistoryTest, NewGuideIsRemovedOnUndoAndComesBackOnRedo) {
  NewDocument();
  Grid().AddGuide(10, O::Vertical);
  Grid().AddGuide(20, O::Horizontal);
  Grid().AddGuide(30, O::Vertical);
  THistoryItem* item = History().BeginAdd(QStringLiteral("New guide"), THistoryEntryKind::Default);
  item->GuideData().Push(Doc.get());
  item->GuideCreation().Push(Doc.get());
  Grid().AddGuide(44, O::Horizontal);
  History().EndAdd();
  const auto after = Guides();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(Guides(), (std::vector<TZTKGuideItem>{{O::Vertical, 10}, {O::Horizontal, 20}, {O::Vertical, 30}}));
  EXPECT_TRUE(options.UpdateViewport);
  EXPECT_TRUE(options.Area.IsEmpty());
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(Guides(), after);
}

TEST_F(GuideHistoryTest, ClearGuidesComesBackWithFivePlacesAndClearsAgainOnRedo) {
  NewDocument();
  for (int i = 0; i < 5; ++i) Grid().AddGuide(10 * (i + 1), i % 2 ? O::Horizontal : O::Vertical);
  const auto before = Guides();
  THistoryItem* item = History().BeginAdd(QStringLiteral("Clear guides"), THistoryEntryKind::Default);
  item->GuideData().Push(Doc.get());
  item->GuideClear().Push(Doc.get());
  Grid().ClearGuides();
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(Guides(), before);
  EXPECT_TRUE(Grid().GuidesVisible());
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(Grid().GuidesCount(), 0);
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(Guides(), before);
}

TEST_F(GuideHistoryTest, MovedGuideIsWrittenBackInPlace) {
  NewDocument();
  Grid().AddGuide(10, O::Vertical);
  Grid().AddGuide(20, O::Horizontal);
  THistoryItem* item = History().BeginAdd(QStringLiteral("Move guide"), THistoryEntryKind::MoveTool);
  item->GuideData().Push(Doc.get());
  Grid().SetGuide(1, {O::Horizontal, 77});
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(Guides(), (std::vector<TZTKGuideItem>{{O::Vertical, 10}, {O::Horizontal, 20}}));
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(Grid().GetGuide(1), (TZTKGuideItem{O::Horizontal, 77}));
}

TEST_F(GuideHistoryTest, EmptyRecordsAndPushesWithoutDocument) {
  NewDocument();
  THistoryItem item;
  item.GuideData().Push(Doc.get());
  EXPECT_FALSE(item.HasData(THistoryItemData::GuideData));
  item.GuideSnapshot().Push(Doc.get());
  EXPECT_TRUE(item.HasData(THistoryItemData::GuideSnapshot));
  item.GuideSnapshot().Push(nullptr);
  EXPECT_FALSE(item.HasData(THistoryItemData::GuideSnapshot));
  item.GuideCreation().Push(nullptr);
  EXPECT_FALSE(item.HasData(THistoryItemData::GuideCreation));
}

TEST_F(GuideHistoryTest, CreationUndoOnAnEmptyListChangesNothing) {
  NewDocument();
  Grid().AddGuide(5, O::Vertical);
  THistoryItem item;
  item.GuideCreation().Push(Doc.get());
  Grid().ClearGuides();
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(Grid().GuidesCount(), 0);
}

TEST_F(GuideHistoryTest, SnapshotOfTheSameLengthOnlyRewritesGuides) {
  NewDocument();
  Grid().AddGuide(5, O::Vertical);
  Grid().AddGuide(6, O::Vertical);
  THistoryItem snapshot;
  snapshot.GuideSnapshot().Push(Doc.get());
  Grid().SetGuide(0, {O::Horizontal, 50});
  snapshot.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(Grid().GetGuide(0), (TZTKGuideItem{O::Horizontal, 50}));
  snapshot.Restore(*Doc, nullptr, TRestoreDirection::Forward);
  EXPECT_EQ(Guides(), (std::vector<TZTKGuideItem>{{O::Vertical, 5}, {O::Vertical, 6}}));
}

}  // namespace
