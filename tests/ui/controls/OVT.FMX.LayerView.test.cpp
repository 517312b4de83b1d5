// The owner-fed layer tree: grouping, thumbnails, padlocks, colour marks and expansion.

#include "ui/controls/OVT.FMX.LayerView.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTest>

#include <stdexcept>

namespace {

QImage Thumbnail(QColor color) {
  QImage image(16, 12, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

// Layers of document 1 whose identifiers start at 40000, beyond what 16 bits hold.
class LayerViewFixture : public testing::Test {
protected:
  // The callbacks read the fixture's members at the moment the view calls them, so a test changes
  // FCount or FChildren and builds again to describe another document.
  void SetUp() override {
    FView.resize(240, 400);
    FView.OnGetItemsCount = [this] { return FCount; };
    FView.OnCreateItem = [this](int index, TOVTLayerViewItemOptions& options, TOVTLayerViewItemID& id) {
      // Index 0 becomes layer 40000. Cut to 16 bits that would read 40000 - 65536 = -25536, the
      // value the tests look up to show that no narrowing takes place.
      id = {1, 40000 + index};
      if (FChildren.contains(index)) {
        options.Include(TOVTLayerViewItemOption::Children);
      }
    };
    FView.OnUpdateItem = [this](TOVTLayerViewItem& item) {
      ++FUpdates;
      item.setText(QStringLiteral("Layer %1").arg(item.ID().Layer - 40000));
      // Each update leaves the row checked, so a later click on its box has to turn the check off.
      item.SetChecked(true);
    };
    FView.OnGetItemPreview = [this](TOVTLayerViewItem&) {
      ++FPreviews;
      return Thumbnail(Qt::blue);
    };
    FView.OnChangeProtected = [this](TOVTLayerViewItem& item) { FProtectedEvents.push_back(item.ID().Layer); };
    FView.OnChangeExpanded = [this](TOVTLayerViewItem& item) { FExpandedEvents.push_back(item.ID().Layer); };
  }

  // Reads the top-level rows from top to bottom and subtracts 40000, which gives back the index
  // the owner was asked for. The cast relies on each row being a TOVTLayerViewItem.
  std::vector<int> TopLevelLayers() const {
    std::vector<int> layers;
    QStandardItem* root = FView.ItemModel()->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
      layers.push_back(static_cast<TOVTLayerViewItem*>(root->child(row))->ID().Layer - 40000);
    }
    return layers;
  }
  std::vector<int> ChildLayers(int layer) const {
    std::vector<int> layers;
    // An unknown layer gives an empty list, because the loop condition tests the pointer before it
    // asks for the row count.
    const TOVTLayerViewItem* item = FView.GetItem({1, 40000 + layer});
    for (int row = 0; item != nullptr && row < item->rowCount(); ++row) {
      layers.push_back(static_cast<TOVTLayerViewItem*>(item->child(row))->ID().Layer - 40000);
    }
    return layers;
  }

  TOVTLayerView FView;
  int FCount = 5;
  QSet<int> FChildren{1, 2};
  int FUpdates = 0, FPreviews = 0;
  std::vector<int> FProtectedEvents, FExpandedEvents;
};

} // namespace

TEST(LayerViewItemID, KeepsBothThirtyTwoBitFields) {
  EXPECT_EQ(TOVTLayerViewItemID(), (TOVTLayerViewItemID{-1, -1}));
  // Negative 16-bit halves must keep their sign when widened: -2 stays -2 and does not become
  // 65534.
  EXPECT_EQ(TOVTLayerViewItemID::FromInt16(-1, -2), (TOVTLayerViewItemID{-1, -2}));
  EXPECT_EQ(TOVTLayerViewItemID::FromInt16(32767, -32768), (TOVTLayerViewItemID{32767, -32768}));
  // 40000 and -25536 share their low 16 bits, so a comparison that looked at only those bits would
  // call these two equal.
  EXPECT_FALSE((TOVTLayerViewItemID{1, 40000}) == (TOVTLayerViewItemID{1, 40000 - 65536}));
}

// Rows stand in descending index order: 4, 3, then 2 and 1, then 0. Layers 2 and 1 carry the
// Children option and go under 3, the nearest row above without it. Layer 0 lacks the option and
// returns to the top level, which leaves {4, 3, 0} there and {2, 1} under 3.
TEST_F(LayerViewFixture, ChildrenGoUnderTheNearestGroupAbove) {
  FView.BuildItems();
  EXPECT_EQ(TopLevelLayers(), (std::vector<int>{4, 3, 0}));
  EXPECT_EQ(ChildLayers(3), (std::vector<int>{2, 1}));
  EXPECT_EQ(FView.Count(), 5);
  for (int layer = 0; layer < 5; ++layer) {
    ASSERT_NE(FView.GetItem({1, 40000 + layer}), nullptr) << layer;
    EXPECT_EQ(FView.GetItem({1, 40000 + layer})->text(), QStringLiteral("Layer %1").arg(layer));
  }
  EXPECT_EQ(FView.GetItem({1, 40000 - 65536}), nullptr);
  EXPECT_EQ(FUpdates, 5);
  EXPECT_EQ(FPreviews, 5);
  // Children before any group stand at the top level.
  FChildren = {4, 3};
  // Now 4 and 3 carry the option but have no group above them, and the layers after them don't
  // carry it, so all five rows are top-level.
  FView.BuildItems();
  EXPECT_EQ(TopLevelLayers(), (std::vector<int>{4, 3, 2, 1, 0}));
}

// A change of thumbnail size asks for five previews and no item updates. Big and Small make ten
// requests together, and setting Small a second time adds none, so the total stays at 10.
TEST_F(LayerViewFixture, ABiggerThumbnailAsksOnlyForThumbnails) {
  FView.show();
  FView.BuildItems();
  EXPECT_EQ(FView.RowHeight(), 30);
  FUpdates = FPreviews = 0;
  FView.SetThumbnailSize(TOVTLayerViewThumbnailSize::Big);
  EXPECT_EQ(FPreviews, 5);
  EXPECT_EQ(FUpdates, 0);
  EXPECT_EQ(FView.visualRect(FView.GetItem({1, 40004})->index()).height(), 40);
  FView.SetThumbnailSize(TOVTLayerViewThumbnailSize::Small);
  EXPECT_EQ(FView.visualRect(FView.GetItem({1, 40004})->index()).height(), 20);
  FView.SetThumbnailSize(TOVTLayerViewThumbnailSize::Small);
  EXPECT_EQ(FPreviews, 10);
}

TEST_F(LayerViewFixture, CheckBoxesStandInOneColumnWhileNestedContentsIndent) {
  EXPECT_EQ(LayerViewItemMargins(0, 20), qMakePair(0, 25));
  // One level down with a step of 20, the left edge moves to -20, which cancels the tree's own
  // indentation and keeps the check box in its column. The contents start at 25 + 20 = 45, so they
  // still look nested.
  EXPECT_EQ(LayerViewItemMargins(1, 20), qMakePair(-20, 45));
  SetStyleType(TOVTFMXStyleType::Light);
  FView.show();
  FView.BuildItems();
  // A row inside a collapsed group has an empty visual rectangle, so the groups must be open
  // before rows are measured and pixels read.
  FView.expandAll();
  TOVTLayerViewItem* nested = FView.GetItem({1, 40002});
  TOVTLayerViewItem* top = FView.GetItem({1, 40004});
  EXPECT_EQ(FView.ItemLeft(*nested), -20);
  EXPECT_EQ(FView.ContentsLeft(*nested), 45);
  EXPECT_EQ(FView.ItemLeft(*top), 0);
  EXPECT_EQ(FView.ContentsLeft(*top), 25);
  nested->SetColor(qRgb(255, 0, 0));
  const QImage image = FView.viewport()->grab().toImage();
  const QRect nestedRow = FView.visualRect(nested->index());
  const QRect topRow = FView.visualRect(top->index());
  // The mark is sampled one pixel from the viewport's left edge. A nested row therefore paints it
  // in the same column as a top-level row would, and the uncoloured top row shows that the mark
  // belongs to its own row alone.
  EXPECT_EQ(image.pixelColor(1, nestedRow.top() + 1), QColor(Qt::red));
  EXPECT_NE(image.pixelColor(1, topRow.top() + 1), QColor(Qt::red));
  EXPECT_EQ(nested->Color(), qRgb(255, 0, 0));
}

// A setter that is given the current value stays silent. Of the three SetExpanded calls the second
// changes nothing, so the log holds two entries: one for opening and one for closing.
TEST_F(LayerViewFixture, ProtectAndExpandReportOnlyRealChanges) {
  FView.show();
  FView.BuildItems();
  TOVTLayerViewItem* group = FView.GetItem({1, 40003});
  group->SetIsProtected(false);
  EXPECT_TRUE(FProtectedEvents.empty());
  group->SetIsProtected(true);
  EXPECT_TRUE(group->ShowsPadlock());
  EXPECT_EQ(FProtectedEvents, std::vector<int>{40003});
  group->SetExpanded(true);
  group->SetExpanded(true);
  EXPECT_TRUE(group->IsExpanded());
  group->SetExpanded(false);
  EXPECT_EQ(FExpandedEvents, (std::vector<int>{40003, 40003}));
}

TEST_F(LayerViewFixture, ClicksOnTheBoxAndThePadlockReachTheRow) {
  FView.show();
  FView.BuildItems();
  TOVTLayerViewItem* item = FView.GetItem({1, 40000});
  item->SetIsProtected(true);
  // Protecting the item above has already logged one event. Clearing the log leaves only what the
  // clicks report.
  FProtectedEvents.clear();
  const QRect row = FView.visualRect(item->index());
  QTest::mouseClick(FView.viewport(), Qt::LeftButton, {}, QPoint(10, row.center().y()));
  EXPECT_FALSE(item->IsChecked());
  // Nine pixels in from the right edge lies on the padlock. The click reports the row through
  // OnChangeProtected but leaves the flag as it was, so the item is still protected afterwards and
  // the decision stays with the owner.
  QTest::mouseClick(FView.viewport(), Qt::LeftButton, {}, QPoint(FView.viewport()->width() - 9, row.center().y()));
  EXPECT_EQ(FProtectedEvents, std::vector<int>{40000});
  EXPECT_TRUE(item->IsProtected());
}

// Selection follows the identifier and not the row. With seven layers two new rows come in above,
// yet 40001 stays selected. With one layer only 40000 exists, so no item is selected and the ID
// falls back to the default {-1, -1}.
TEST_F(LayerViewFixture, RebuildKeepsTheSelectionWhileItsLayerExists) {
  FView.BuildItems();
  FView.SelectItem(TOVTLayerViewItemID{1, 40001});
  EXPECT_EQ(FView.GetSelectedID(), (TOVTLayerViewItemID{1, 40001}));
  FCount = 7;
  FView.RebuildItems();
  EXPECT_EQ(FView.GetSelectedID(), (TOVTLayerViewItemID{1, 40001}));
  FCount = 1;
  FView.RebuildItems();
  EXPECT_EQ(FView.GetSelectedItem(), nullptr);
  EXPECT_EQ(FView.GetSelectedID(), TOVTLayerViewItemID());
}

// A preview changes only when the Preview option is passed and the owner answers with a real
// image. The null answer keeps blue, the green answer without the option is not taken up, and only
// the last call turns the picture green.
TEST_F(LayerViewFixture, ThumbnailsAreCopiesThatANullAnswerKeeps) {
  FView.BuildItems();
  TOVTLayerViewItem* item = FView.GetItem({1, 40000});
  EXPECT_EQ(item->Preview().size(), QSize(16, 12));
  FView.OnGetItemPreview = [](TOVTLayerViewItem&) { return QImage(); };
  FView.UpdateItem(TOVTLayerViewItemID{1, 40000}, {TOVTLayerViewUpdateOption::Preview});
  EXPECT_EQ(item->Preview().pixelColor(0, 0), QColor(Qt::blue));
  FView.OnGetItemPreview = [](TOVTLayerViewItem&) { return Thumbnail(Qt::green); };
  FView.UpdateItem(item, {});
  EXPECT_EQ(item->Preview().pixelColor(0, 0), QColor(Qt::blue));
  FView.UpdateItem(item, {TOVTLayerViewUpdateOption::Preview});
  EXPECT_EQ(item->Preview().pixelColor(0, 0), QColor(Qt::green));
}

TEST(LayerView, UnsetOrRaisingEventsLeaveAUsableView) {
  TOVTLayerView view;
  view.BuildItems();
  EXPECT_EQ(view.Count(), 0);
  view.OnGetItemsCount = [] { return 3; };
  view.BuildItems();
  ASSERT_EQ(view.Count(), 3);
  // Without OnCreateItem the three rows all keep the default identifier. A lookup among such
  // duplicates returns the first item in collection order.
  EXPECT_EQ(view.GetItem(TOVTLayerViewItemID()), view.CollectItems().front());
  view.OnCreateItem = [](int index, TOVTLayerViewItemOptions&, TOVTLayerViewItemID& id) {
    if (index == 0) {
      throw std::runtime_error("layer gone");
    }
    id = {0, index};
  };
  // The exception reaches the caller, but the two layers that received an identifier stay in the
  // view.
  EXPECT_THROW(view.BuildItems(), std::runtime_error);
  EXPECT_EQ(view.Count(), 2);
  view.OnCreateItem = nullptr;
  view.OnUpdateItem = [](TOVTLayerViewItem&) { throw std::runtime_error("no name"); };
  EXPECT_THROW(view.BuildItems(), std::runtime_error);
  // The model's signals must be unblocked even when a handler throws during the build, or the view
  // would no longer hear of later changes.
  EXPECT_FALSE(view.ItemModel()->signalsBlocked());
  EXPECT_EQ(view.Count(), 3);
}

TEST(LayerView, TenThousandLayersBuildAndPaint) {
  TOVTLayerView view;
  view.resize(240, 600);
  view.OnGetItemsCount = [] { return 10000; };
  view.OnCreateItem = [](int index, TOVTLayerViewItemOptions& options, TOVTLayerViewItemID& id) {
    // Identifiers pass the 16-bit limit from index 1 on, and the last one is 32767 + 9999 = 42766.
    // Each index divisible by ten is a group for the nine below it, while 9999 to 9991 come before
    // any group.
    id = {2, 32767 + index};
    if (index % 10 != 0) {
      options.Include(TOVTLayerViewItemOption::Children);
    }
  };
  // One huge thumbnail shared by half the rows, none for the others.
  const QImage huge(4000, 4000, QImage::Format_ARGB32);
  view.OnGetItemPreview = [&](TOVTLayerViewItem& item) {
    return item.ID().Layer % 2 == 0 ? huge : QImage(0, 0, QImage::Format_ARGB32);
  };
  view.BuildItems();
  view.show();
  EXPECT_EQ(view.Count(), 10000);
  ASSERT_NE(view.GetItem({2, 32767 + 9999}), nullptr);
  view.expandAll();
  EXPECT_FALSE(view.viewport()->grab().isNull());
}
