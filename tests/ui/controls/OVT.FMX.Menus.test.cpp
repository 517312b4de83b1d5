/*
 * Checks how menu entries, their submenus and the code that owns them take turns. The fixture
 * shows a window with one bar entry and logs the entry's click and the submenu's opening in a
 * single list, so their order can be compared. Simulated presses on the bar drive those tests, and
 * handlers connected by a test run inside the press, where they may rebuild or delete the menu.
 * The other tests use a pop-up or an item alone, for the opening veto, keys, captions, the
 * shortcut mode and triggering.
 */
#include "ui/controls/OVT.FMX.ApplicationMenu.h"
#include "ui/controls/OVT.FMX.Framework.h"
#include "ui/controls/OVT.FMX.MenuItem.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

namespace {

class MenuFixture : public testing::Test {
protected:
  void SetUp() override {
    FBar = new TOVTApplicationMenu(&FWindow);
    FFile = new TOVTMenuItem("File", FBar);
    FSubmenu = new TOVTPopupMenu(FBar);
    FSubmenu->addAction("Open");
    FFile->setMenu(FSubmenu);
    FBar->addAction(FFile);
    FWindow.resize(300, 200);
    FWindow.show();
    QObject::connect(FFile, &TOVTMenuItem::clicked, [this] { FEvents.push_back("clicked"); });
    QObject::connect(FSubmenu, &QMenu::aboutToShow, [this] { FEvents.push_back("shown"); });
  }
  // Pop-ups can be stacked, so the loop closes the active one until none is left. An open one
  // would otherwise take the mouse input of the next test.
  void TearDown() override {
    while (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
  }

  // Sends a press without a release, since the entry must react to the press itself.
  void Press(Qt::MouseButton button) {
    QTest::mousePress(FBar, button, Qt::NoModifier, FBar->actionGeometry(FFile).center());
  }

  QWidget FWindow;
  TOVTApplicationMenu* FBar = nullptr;
  TOVTMenuItem* FFile = nullptr;
  TOVTPopupMenu* FSubmenu = nullptr;
  std::vector<std::string> FEvents;
};

} // namespace

// The click has to come first, because it is the owner's chance to fill the submenu before it is
// shown.
TEST_F(MenuFixture, ALeftPressClicksBeforeTheSubmenuOpens) {
  EXPECT_FALSE(FBar->isNativeMenuBar());
  Press(Qt::LeftButton);
  EXPECT_EQ(FEvents, (std::vector<std::string>{"clicked", "shown"}));
}

TEST_F(MenuFixture, RightPressesDisabledItemsAndHiddenSubItemsDoNotClick) {
  Press(Qt::RightButton);
  EXPECT_TRUE(FEvents.empty());
  FFile->setEnabled(false);
  Press(Qt::LeftButton);
  EXPECT_TRUE(FEvents.empty());
  FFile->setEnabled(true);
  FSubmenu->actions().front()->setVisible(false);
  EXPECT_FALSE(FFile->OpensSubmenu());
  Press(Qt::LeftButton);
  // Only clicks are counted here, so the test makes no claim about whether the submenu's opening
  // was logged. With its one action hidden, the submenu has nothing to offer.
  EXPECT_EQ(std::count(FEvents.begin(), FEvents.end(), "clicked"), 0);
}

TEST_F(MenuFixture, TheOwnerMayRebuildTheSubmenuInClicked) {
  QObject::connect(FFile, &TOVTMenuItem::clicked, [this] {
    FSubmenu->clear();
    for (int i = 0; i < 5; ++i) {
      FSubmenu->addAction(QStringLiteral("Recent %1").arg(i));
    }
  });
  Press(Qt::LeftButton);
  EXPECT_EQ(FSubmenu->actions().size(), 5);
  // Rebuilt again while open.
  FSubmenu->clear();
  FSubmenu->addAction("Only");
  // Moving over the new action makes the open menu look up what lies under the mouse, which must
  // be the rebuilt list and not the five removed actions.
  QTest::mouseMove(FSubmenu, FSubmenu->actionGeometry(FSubmenu->actions().front()).center());
  EXPECT_EQ(FSubmenu->actions().size(), 1);
}

TEST_F(MenuFixture, TheOwnerMayDeleteTheWholeMenuInClicked) {
  QPointer<TOVTMenuItem> item = FFile;
  // The item is deleted while its own signal is being delivered, so the code that handles the
  // press must not touch it afterwards. The QPointer turns null on deletion and proves that the
  // handler ran.
  QObject::connect(FFile, &TOVTMenuItem::clicked, FBar, [this] {
    FBar->clear();
    delete FFile;
  });
  Press(Qt::LeftButton);
  EXPECT_TRUE(item.isNull());
}

TEST(PopupMenu, AsksWhetherItMayOpen) {
  TOVTPopupMenu menu;
  menu.addAction("One");
  bool allow = false;
  // The handler captures the flag by reference, so the same handler refuses the first call and
  // lets the second through.
  menu.SetOnCanPopup([&](TOVTPopupMenu* sender, bool& canPopup) {
    EXPECT_EQ(sender, &menu);
    canPopup = allow;
  });
  menu.Popup(QPoint(10, 10));
  EXPECT_FALSE(menu.isVisible());
  allow = true;
  menu.Popup(QPoint(10, 10));
  EXPECT_TRUE(menu.isVisible());
  menu.close();
  TOVTPopupMenu plain;
  EXPECT_TRUE(plain.DoCanPopup());
}

TEST(PopupMenu, DialogKeysReachTheActiveItemFirst) {
  TOVTPopupMenu menu;
  auto* item = new TOVTMenuItem("One", &menu);
  menu.addAction(item);
  int keys = 0;
  item->SetOnDialogKey([&](TOVTMenuItem* sender) {
    EXPECT_EQ(sender, item);
    ++keys;
  });
  menu.popup(QPoint(10, 10));
  // The key is offered to the active item, so one has to be made active before the key is sent.
  menu.setActiveAction(item);
  QTest::keyClick(&menu, Qt::Key_Down);
  EXPECT_EQ(keys, 1);
  menu.close();
}

TEST(MenuItem, CaptionsPassThroughTheTranslateHook) {
  TOVTMenuItem item;
  item.SetCaption("&Open...");
  EXPECT_EQ(item.text(), "&Open...");
  SetTranslateHook([](const QString& text) { return text.toUpper(); });
  item.SetCaption("&Open...");
  EXPECT_EQ(item.text(), "&OPEN...");
  // The hook is global. Left in place, it would put the captions of later tests in capitals.
  SetTranslateHook({});
}

TEST(MenuItem, ShortCutModeIsAPlainProperty) {
  TOVTMenuItem item;
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Static);
  EXPECT_TRUE(item.setProperty("shortCutMode", 1));
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Dynamic);
  // The property exists, so setProperty succeeds, but 7 matches no mode and the item keeps
  // Dynamic.
  EXPECT_TRUE(item.setProperty("shortCutMode", 7));
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Dynamic);
  EXPECT_TRUE(item.setProperty("shortCutMode", 0));
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Static);
  EXPECT_EQ(item.property("shortCutMode").toInt(), 0);
}

TEST(MenuItem, LeavesReportClickedWhenChosen) {
  TOVTMenuItem item("Save", nullptr);
  int clicks = 0;
  QObject::connect(&item, &TOVTMenuItem::clicked, [&] { ++clicks; });
  item.trigger();
  EXPECT_EQ(clicks, 1);
  // An item without a submenu ignores PressedToOpen. Otherwise one choice could report two clicks,
  // one for the press and one for the trigger.
  item.PressedToOpen();
  EXPECT_EQ(clicks, 1);
}
