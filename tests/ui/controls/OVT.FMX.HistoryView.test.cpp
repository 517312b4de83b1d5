// The history view's greyed steps and the saved-selection view.

#include "ui/controls/OVT.FMX.HistoryView.h"
#include "ui/controls/OVT.FMX.SelectionView.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

namespace {

// Drives the view through its callbacks: BuildItems asks for the count, an ID for each index and
// then the text. The callbacks therefore have to be set before the build. Tests change FCount and
// rebuild to lengthen or shorten the history.
class HistoryViewFixture : public testing::Test {
protected:
  void SetUp() override {
    FView.OnGetItemsCount = [this] { return FCount; };
    FView.OnCreateItem = [](int index, TOVTHistoryViewItemID& id) { id = {7, 100 + index}; };
    FView.OnUpdateItem = [](TOVTHistoryViewItem& item) { item.setText(QString::number(item.ID().HistoryItem)); };
    FView.BuildItems();
  }

  // For each row: greyed and italic together, and still enabled.
  std::string Greyed() const {
    // One character stands for each row, so five steps with row 2 selected read "---gg".
    std::string rows;
    for (int i = 0; i < FView.Count(); ++i) {
      const TOVTHistoryViewItem* item = FView.Item(i);
      EXPECT_EQ(item->IsGreyed(), item->font().italic()) << i;
      EXPECT_TRUE(item->flags().testFlag(Qt::ItemIsEnabled)) << i;
      rows += item->IsGreyed() ? 'g' : '-';
    }
    return rows;
  }

  TOVTHistoryView FView;
  int FCount = 5;
};

} // namespace

TEST_F(HistoryViewFixture, StepsAfterTheSelectedOneAreGreyed) {
  EXPECT_EQ(FView.Item(3)->text(), QStringLiteral("103"));
  EXPECT_EQ(Greyed(), "-----");
  // The selection moves both ways: going from 0 to 3 has to take the grey off rows 1 to 3 again,
  // not just add it to later rows.
  const struct {
    int Select;
    const char* Expected;
  } steps[] = {{2, "---gg"}, {4, "-----"}, {0, "-gggg"}, {3, "----g"}};
  for (const auto& step : steps) {
    FView.SelectItem(TOVTHistoryViewItemID{7, 100 + step.Select});
    EXPECT_EQ(Greyed(), step.Expected) << step.Select;
  }
  // 30 less 2 on either side leaves 26.
  EXPECT_EQ(HistoryViewIconSize(30, 2, 2), 26);
}

TEST_F(HistoryViewFixture, RebuildKeepsTheSelectedStepAndItsGreying) {
  FView.SelectItem(TOVTHistoryViewItemID{7, 102});
  // The selection is found again by ID, not by object; the added sixth step comes after it and is
  // greyed.
  FCount = 6;
  FView.RebuildItems();
  EXPECT_EQ(FView.GetSelectedID(), (TOVTHistoryViewItemID{7, 102}));
  EXPECT_EQ(Greyed(), "---ggg");
  // Only IDs 100 and 101 remain, so the selected 102 is gone: the selection becomes empty and
  // nothing is greyed.
  FCount = 2;
  FView.RebuildItems();
  EXPECT_EQ(FView.GetSelectedItem(), nullptr);
  EXPECT_EQ(FView.GetSelectedID(), TOVTHistoryViewItemID());
  EXPECT_EQ(Greyed(), "--");
  EXPECT_EQ(FView.GetItem({7, 104}), nullptr);
  // No row has this ID, so the update has to pass without effect.
  FView.UpdateItem(TOVTHistoryViewItemID{7, 104});
  EXPECT_EQ(TOVTHistoryViewItemID::FromInt16(-3, 32767), (TOVTHistoryViewItemID{-3, 32767}));
}

TEST(SelectionView, ListsSelectionsInIndexOrderWithoutBoxes) {
  TOVTSelectionView view;
  view.show();
  int updates = 0, previews = 0;
  view.OnGetItemsCount = [] { return 4; };
  // IDs run in tens so that an index taken for an ID would show up.
  view.OnCreateItem = [](int index, TOVTSelectionViewItemID& id) { id = {1, index * 10}; };
  view.OnUpdateItem = [&](TOVTSelectionViewItem& item) {
    ++updates;
    item.setText(QStringLiteral("Selection %1").arg(item.ID().Selection));
  };
  view.OnGetItemPreview = [&](TOVTSelectionViewItem&) {
    ++previews;
    return QImage(8, 8, QImage::Format_ARGB32);
  };
  view.BuildItems();
  const std::vector<TOVTItemTreeViewItem*> items = view.CollectItems();
  ASSERT_EQ(items.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const auto* item = static_cast<TOVTSelectionViewItem*>(items[size_t(i)]);
    EXPECT_EQ(item->ID().Selection, i * 10);
    EXPECT_EQ(item->Level(), 0);
    EXPECT_FALSE(item->HasCheckBox());
    EXPECT_EQ(view.ContentsLeft(*item), 5);
    EXPECT_EQ(view.ItemLeft(*item), 0);
  }
  EXPECT_EQ(view.ItemModel()->rowCount(), 4);
  // Counters restart after the build, so they measure the size change alone: each preview is
  // fetched once more at the new size, while the texts are left as they are.
  updates = previews = 0;
  view.SetThumbnailSize(TOVTSelectionViewThumbnailSize::Small);
  EXPECT_EQ(previews, 4);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(view.visualRect(items[0]->index()).height(), 20);
  view.SelectItem(TOVTSelectionViewItemID{1, 20});
  view.RebuildItems();
  EXPECT_EQ(view.GetSelectedID(), (TOVTSelectionViewItemID{1, 20}));
  EXPECT_EQ(view.GetItem({1, 30}), view.CollectItems().back());
}
