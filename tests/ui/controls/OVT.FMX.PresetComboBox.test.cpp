// The preset combo box with its drop-down, and the strip of recent presets.

#include "ui/controls/OVT.FMX.Framework.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.PresetHistory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

namespace {

QImage Filled(QColor color, QSize size = QSize(8, 8)) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

// Hues lie 20 degrees apart, so up to 18 icons differ in colour.
std::shared_ptr<const TOVTImageList> Glyphs(int count) {
  auto list = std::make_shared<TOVTImageList>();
  for (int i = 0; i < count; ++i) {
    list->Add(QIcon(QPixmap::fromImage(Filled(QColor::fromHsv(i * 20 % 360, 255, 255), QSize(16, 16)))));
  }
  return list;
}

// Catches what controls hand to the exception hook while it lives.
struct THookedExceptions {
  QStringList Messages;
  THookedExceptions() {
    SetExceptionHook([this](const QString&, const std::exception& error) { Messages << error.what(); });
  }
  ~THookedExceptions() { SetExceptionHook(nullptr); }
};

class PresetComboFixture : public testing::Test {
protected:
  void SetUp() override {
    FWindow.setGeometry(100, 100, 300, 200);
    FCombo = new TOVTPresetComboBox(&FWindow);
    FCombo->setGeometry(20, 30, 60, 22);
    FWindow.show();
    FCombo->OnGetItemsCount = [this] { return FCount; };
    // Identifiers start at 1: the five indexes 0 to 4 become presets 1 to 5.
    FCombo->OnCreateItem = [](int index, TGUID& id) { id = PresetIDFromIndex(index + 1); };
    FCombo->OnChanged = [this](QWidget*) { ++FChanges; };
    FCombo->OnShowDropDown = [this](QWidget*) { ++FShown; };
    FCombo->OnCloseDropDown = [this](QWidget*) { ++FClosed; };
  }
  // The drop-down is closed while the combo and the counters its handlers write to still exist.
  void TearDown() override {
    if (FCombo->DropDownOpen()) {
      FCombo->Popup()->close();
    }
  }

  QWidget FWindow;
  TOVTPresetComboBox* FCombo = nullptr;
  int FCount = 5;
  int FChanges = 0, FShown = 0, FClosed = 0;
};

} // namespace

TEST_F(PresetComboFixture, OpensBelowTheControlAtItsDefaultSize) {
  EXPECT_EQ(FCombo->DropDownMinSize(), QSize(180, 120));
  EXPECT_TRUE(FCombo->Popup()->SizeGrip());
  QTest::mouseClick(FCombo, Qt::LeftButton, {}, QPoint(50, 10));
  ASSERT_TRUE(FCombo->DropDownOpen());
  EXPECT_EQ(FCombo->Popup()->size(), QSize(220, 200));
  EXPECT_EQ(FCombo->Popup()->pos(), FCombo->mapToGlobal(QPoint(0, 22)));
  EXPECT_EQ(FCombo->PresetView()->Count(), 5);
  EXPECT_EQ(FShown, 1);
  // Both sides are below the minimum of 180 by 120, so both are raised to it.
  FCombo->SetDropDownSize(QSizeF(100.4, 60));
  EXPECT_EQ(FCombo->DropDownSize(), QSizeF(180, 120));
  // A second call while the list is open closes it. Closing also empties the view, so the items
  // exist only while the list is shown.
  FCombo->DropDown(TOVTPlacement::Bottom);
  EXPECT_FALSE(FCombo->DropDownOpen());
  EXPECT_EQ(FClosed, 1);
  EXPECT_EQ(FCombo->PresetView()->Count(), 0);
}

TEST_F(PresetComboFixture, ShowsOnlyTheButtonsAskedFor) {
  TOVTPresetComboBoxButtonInfo info;
  info.Visible = {TOVTPresetComboBoxButton::Menu};
  info.Images = Glyphs(17);
  // Index 16 is the last of the 17 icons, so the highest valid index is covered.
  info.SetIndex(TOVTPresetComboBoxButton::Menu, 16);
  FCombo->SetButtons(info);
  std::vector<TOVTPresetComboBoxButton> clicks;
  FCombo->OnButtonClick = [&](QWidget* sender, TOVTPresetComboBoxButton button) {
    EXPECT_EQ(sender, FCombo);
    clicks.push_back(button);
  };
  FCombo->DropDown(TOVTPlacement::Bottom);
  TOVTPresetButtonColumn* column = FCombo->ButtonColumn();
  // isVisibleTo asks whether the column would show if the pop-up did, so the answer does not
  // depend on the pop-up being on screen.
  EXPECT_TRUE(column->isVisibleTo(FCombo->Popup()));
  QToolButton* menu = column->Button(TOVTPresetComboBoxButton::Menu);
  EXPECT_TRUE(menu->isVisibleTo(column));
  EXPECT_FALSE(column->Button(TOVTPresetComboBoxButton::Up)->isVisibleTo(column));
  EXPECT_FALSE(column->Button(TOVTPresetComboBoxButton::Down)->isVisibleTo(column));
  // Equal cache keys mean that it is the very icon from the list and not one that merely looks the
  // same.
  EXPECT_EQ(menu->icon().cacheKey(), info.Images->Icon(16).cacheKey());
  menu->click();
  EXPECT_EQ(clicks, std::vector<TOVTPresetComboBoxButton>{TOVTPresetComboBoxButton::Menu});
  FCombo->DropDown(TOVTPlacement::Bottom);
  // A default info asks for no buttons, and then the whole column is hidden.
  FCombo->SetButtons(TOVTPresetComboBoxButtonInfo());
  FCombo->DropDown(TOVTPlacement::Bottom);
  EXPECT_FALSE(column->isVisibleTo(FCombo->Popup()));
}

TEST_F(PresetComboFixture, ReportsRealChangesOnceOpenOrClosed) {
  // Nothing is selected at first, so selecting the empty preset is no change.
  FCombo->SetSelected(EmptyPresetID());
  EXPECT_EQ(FChanges, 0);
  FCombo->SetSelected(PresetIDFromIndex(3));
  EXPECT_EQ(FChanges, 1);
  FCombo->SetSelected(PresetIDFromIndex(3));
  EXPECT_EQ(FChanges, 1);
  FCombo->DropDown(TOVTPlacement::Bottom);
  // Opening copies the combo's selection into the view without reporting it as a change.
  EXPECT_EQ(FCombo->PresetView()->GetSelectedID(), PresetIDFromIndex(3));
  EXPECT_EQ(FChanges, 1);
  // A selection made in the view reaches the combo as one change and leaves the list open. The
  // opposite direction below also counts once, so the two do not echo each other.
  FCombo->PresetView()->SelectItem(PresetIDFromIndex(5));
  EXPECT_EQ(FChanges, 2);
  EXPECT_EQ(FCombo->Selected(), PresetIDFromIndex(5));
  EXPECT_TRUE(FCombo->DropDownOpen());
  FCombo->SetSelected(PresetIDFromIndex(1));
  EXPECT_EQ(FCombo->PresetView()->GetSelectedID(), PresetIDFromIndex(1));
  EXPECT_EQ(FChanges, 3);
}

TEST_F(PresetComboFixture, ANullPreviewKeepsThePicture) {
  QImage answer = Filled(Qt::red);
  QSizeF asked;
  FCombo->OnGetPreview = [&](QWidget*, QSizeF size) {
    asked = size;
    return answer;
  };
  FCombo->UpdatePreview();
  // The owner is asked for exactly the size of the preview area.
  EXPECT_EQ(asked, QSizeF(FCombo->PreviewRect().size()));
  EXPECT_EQ(FCombo->PreviewImage().pixelColor(0, 0), QColor(Qt::red));
  answer = QImage();
  // The null answer for the newly selected preset leaves the red picture in place.
  FCombo->SetSelected(PresetIDFromIndex(2));
  EXPECT_EQ(FCombo->PreviewImage().pixelColor(0, 0), QColor(Qt::red));
  FCombo->OnGetPreview = [](QWidget*, QSizeF) -> QImage { throw std::runtime_error("no preview"); };
  // The hook must be set before the update, because UpdatePreview passes the owner's exception to
  // it and returns normally.
  THookedExceptions hooked;
  FCombo->UpdatePreview();
  EXPECT_EQ(hooked.Messages, QStringList{"no preview"});
}

TEST_F(PresetComboFixture, APreviewHandlerTakesClicksOnThePreviewOnly) {
  int clicks = 0;
  FCombo->OnPreviewClick = [&](QWidget*) { ++clicks; };
  // With a handler set, a click on the preview goes to the handler alone. The click at x = 55
  // misses the preview and opens the list as usual.
  QTest::mouseClick(FCombo, Qt::LeftButton, {}, FCombo->PreviewRect().center());
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(FCombo->DropDownOpen());
  QTest::mouseClick(FCombo, Qt::LeftButton, {}, QPoint(55, 10));
  EXPECT_TRUE(FCombo->DropDownOpen());
}

TEST_F(PresetComboFixture, AnOwnerThatRaisesOnOpeningLeavesAnEmptyList) {
  FCombo->OnGetItemsCount = []() -> int { throw std::runtime_error("count failed"); };
  THookedExceptions hooked;
  // A click comes from the event loop, where no caller could catch the exception, so it goes to
  // the hook. The direct BuildItems call further down lets the same exception through to its
  // caller.
  QTest::mouseClick(FCombo, Qt::LeftButton, {}, QPoint(55, 10));
  EXPECT_EQ(hooked.Messages, QStringList{"count failed"});
  EXPECT_EQ(FCombo->PresetView()->Count(), 0);
  EXPECT_THROW(FCombo->PresetView()->BuildItems(), std::runtime_error);
}

TEST_F(PresetComboFixture, RestylingWhileOpenKeepsTheItems) {
  FCombo->SetSelected(PresetIDFromIndex(4));
  FCombo->DropDown(TOVTPlacement::Bottom);
  TOVTPresetViewItem* item = FCombo->PresetView()->GetSelectedItem();
  IOVTStyledControl::ReapplyAllStyles();
  EXPECT_TRUE(FCombo->DropDownOpen());
  // Comparing pointers shows that the item survived the restyle and was not rebuilt with the same
  // identifier. The single change counted is the selection made before opening.
  EXPECT_EQ(FCombo->PresetView()->GetSelectedItem(), item);
  EXPECT_EQ(FChanges, 1);
}

class PresetHistoryFixture : public testing::Test {
protected:
  void SetUp() override {
    FHistory.resize(300, 30);
    FHistory.OnGetItemsCount = [] { return 3; };
    FHistory.OnCreateItem = [](int index, TGUID& id) { id = PresetIDFromIndex(index + 1); };
    // Logs which presets were asked for and in what order. SetUp builds once, so the log already
    // holds 1, 2, 3 when a test starts.
    FHistory.OnGetItemPreview = [this](TOVTPresetHistoryItem& item, QSize&) {
      FAsked.push_back(PresetIDToIndex(item.ID()));
      return Filled(Qt::green);
    };
    FHistory.BuildItems();
  }
  TOVTPresetHistory FHistory;
  std::vector<int> FAsked;
};

TEST_F(PresetHistoryFixture, ShowsTheOwnersItemsInOneRow) {
  ASSERT_EQ(FHistory.Count(), 3);
  EXPECT_EQ(FAsked, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(FHistory.PromptLabel()->isVisibleTo(&FHistory));
  EXPECT_EQ(FHistory.Item(0)->geometry(), QRect(0, 0, 30, 30));
  // Items are 30 wide with a gap of 4, so the second starts at 34.
  EXPECT_EQ(FHistory.Item(1)->x(), 34);
  FHistory.SetPrompt(QStringLiteral("Recent:"));
  const int promptWidth = FHistory.PromptLabel()->fontMetrics().horizontalAdvance(QStringLiteral("Recent:"));
  EXPECT_TRUE(FHistory.PromptLabel()->isVisibleTo(&FHistory));
  EXPECT_EQ(FHistory.Item(0)->x(), promptWidth + 4);
  // The prompt takes its text width plus the same gap of 4, and two items of 34 each follow before
  // the third.
  EXPECT_EQ(FHistory.Item(2)->x(), promptWidth + 4 + 2 * 34);
}

TEST_F(PresetHistoryFixture, ANewItemSizeAsksForEveryPreviewAgain) {
  FAsked.clear();
  FHistory.SetItemSize(24);
  EXPECT_EQ(FAsked, (std::vector<int>{1, 2, 3}));
  for (int i = 0; i < FHistory.Count(); ++i) {
    EXPECT_EQ(FHistory.Item(i)->size(), QSize(24, 24));
  }
  FAsked.clear();
  // The size is already 24, so no preview is requested again.
  FHistory.SetItemSize(24);
  EXPECT_TRUE(FAsked.empty());
}

TEST_F(PresetHistoryFixture, ItemsAndPreviewsOutliveARestyle) {
  TOVTPresetHistoryItem* first = FHistory.Item(0);
  IOVTStyledControl::ReapplyAllStyles();
  EXPECT_EQ(FHistory.Item(0), first);
  EXPECT_EQ(first->Preview(TOVTPresetViewItemPreviewSource::SmallPreview).pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(PresetHistoryFixture, AClickReportsTheItemEvenWhenTheOwnerRebuilds) {
  FHistory.show();
  std::vector<int> clicked;
  // The identifier is read before the rebuild, which replaces the items while the click on one of
  // them is still being handled.
  FHistory.OnItemClick = [&](TOVTPresetHistoryItem& item) {
    clicked.push_back(PresetIDToIndex(item.ID()));
    FHistory.BuildItems();
  };
  QTest::mouseClick(FHistory.Item(1), Qt::LeftButton);
  // Runs pending deferred deletions now, so that an old item released by the rebuild is destroyed
  // within the test and not after it.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(clicked, std::vector<int>{2});
  EXPECT_EQ(FHistory.Count(), 3);
  FHistory.ClearItems();
  EXPECT_EQ(FHistory.Count(), 0);
}
