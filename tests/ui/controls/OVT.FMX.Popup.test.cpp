// Drag grip, pop-up, splitter and pop-up menu button.

#include "ui/controls/OVT.FMX.DragGrip.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/controls/OVT.FMX.PopupMenuButton.h"
#include "ui/controls/OVT.FMX.Splitter.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace {

// Takes the position in screen coordinates and derives the local one at each send, because the
// widget may move between the events of a drag. As Qt does, a move names no changed button but
// still lists the held one, and a release lists none as held.
void SendMouseGlobal(QWidget* widget, QEvent::Type type, QPointF global, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, widget->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : button,
                    held, modifiers);
  QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(DragGrip, PlacesLinesEveryTwoThicknesses) {
  // The step is the product of the last two arguments: 1 * 2 = 2 here and 2 * 3 = 6 in the next
  // case. Lines stop before the first argument, so 6.5 and 12 are left out.
  EXPECT_EQ(DragGripLinePositions(6, 1, 2), (std::vector<double>{0.5, 2.5, 4.5}));
  EXPECT_EQ(DragGripLinePositions(10, 2, 3), (std::vector<double>{0, 6}));
  // A zero thickness or factor would give a step of zero that never reaches the end, so such input
  // yields no lines.
  EXPECT_TRUE(DragGripLinePositions(6, 0, 2).empty());
  EXPECT_TRUE(DragGripLinePositions(6, 1, 0).empty());
  EXPECT_TRUE(DragGripLinePositions(6, -1, 2).empty());
}

TEST(DragGrip, PaintsItsLinesInThemeColour22) {
  SetStyleType(TOVTFMXStyleType::Light);
  QWidget window;
  auto* grip = new TOVTDragGrip(&window);
  grip->resize(6, 10);
  // The white window behind the grip shows through the gaps, which proves that the grip paints its
  // lines and no background.
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  const QImage image = window.grab(QRect(0, 0, 6, 10)).toImage();
  for (int x : {0, 2, 4}) {
    EXPECT_EQ(image.pixel(x, 5), ThemeColor(22)) << x;
  }
  for (int x : {1, 3, 5}) {
    EXPECT_EQ(image.pixel(x, 5), 0xFFFFFFFFu) << x;
  }
}

class PopupFixture : public testing::Test {
protected:
  // Each test starts from 200 by 100 with a minimum of 120 by 80, and the expected sizes below are
  // counted from there.
  void SetUp() override {
    FPopup.resize(200, 100);
    FPopup.SetMinSize(QSize(120, 80));
    FPopup.SetSizeGrip(true);
    FPopup.Popup(QPoint(50, 50));
  }

  // Drags the grip from its centre by the distance.
  void Drag(QPointF distance, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* grip = FPopup.Grip();
    // The start is fixed in screen coordinates. The grip moves with the corner as the pop-up
    // grows, so a local position would shift during the drag.
    const QPointF start = grip->mapToGlobal(QPointF(grip->rect().center()));
    SendMouseGlobal(grip, QEvent::MouseButtonPress, start, button, modifiers);
    SendMouseGlobal(grip, QEvent::MouseMove, start + distance, button, modifiers);
    SendMouseGlobal(grip, QEvent::MouseButtonRelease, start + distance, button, modifiers);
  }

  TOVTPopup FPopup;
};

TEST_F(PopupFixture, ShowsItsGripInTheLowerRightCorner) {
  EXPECT_TRUE(FPopup.SizeGrip());
  EXPECT_TRUE(FPopup.windowFlags().testFlag(Qt::Popup));
  EXPECT_TRUE(FPopup.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_EQ(FPopup.Grip()->geometry().bottomRight(), FPopup.rect().bottomRight());
  TOVTPopup fresh;
  EXPECT_FALSE(fresh.SizeGrip());
}

// The first drag gives 200 + 30 by 100 + 20. The second would go below zero and stops at the
// minimum in both directions.
TEST_F(PopupFixture, TheGripResizesButNeverBelowTheMinimum) {
  Drag(QPointF(30, 20));
  EXPECT_EQ(FPopup.size(), QSize(230, 120));
  Drag(QPointF(-500, -500));
  EXPECT_EQ(FPopup.size(), QSize(120, 80));
  // Fractions are rounded to whole pixels: 100 - 10.5 = 89.5 becomes 90 and 100 + 3.5 = 103.5
  // becomes 104.
  EXPECT_EQ(PopupDragSize(QSizeF(100, 100), QPointF(0, 0), QPointF(-10.5, 3.5), QSize(0, 0)), QSize(90, 104));
}

// Either drag would have produced 230 by 120 if it had been accepted, so an unchanged size shows
// that both presses were ignored.
TEST_F(PopupFixture, OnlyAPlainLeftPressStartsADrag) {
  Drag(QPointF(30, 20), Qt::RightButton);
  Drag(QPointF(30, 20), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(FPopup.size(), QSize(200, 100));
}

TEST(Splitter, TransparentKeepsTheGripButFillsNothing) {
  SetStyleType(TOVTFMXStyleType::Light);
  QWidget window;
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  auto* splitter = new TOVTSplitter(Qt::Horizontal, &window);
  splitter->addWidget(new TOVTListBox);
  splitter->addWidget(new TOVTListBox);
  splitter->setHandleWidth(9);
  splitter->resize(200, 40);
  window.resize(200, 40);
  window.show();
  // Returns one pixel from the handle's edge, where only the fill can show, and one from its
  // centre, where the grip paints. The splitter sits at the window's origin, so the handle's
  // geometry can be used to grab from the window.
  auto handlePixels = [&] {
    // Qt keeps handle 0 hidden, and the handle between the first two widgets is number 1.
    const QRect handle = splitter->handle(1)->geometry();
    const QImage image = window.grab(handle).toImage();
    return std::pair(image.pixel(0, 2), image.pixel(handle.width() / 2, handle.height() / 2));
  };
  auto [edge, centre] = handlePixels();
  EXPECT_EQ(edge, ThemeColor(23));
  EXPECT_EQ(centre, ThemeColor(25));
  splitter->SetTransparent(true);
  std::tie(edge, centre) = handlePixels();
  EXPECT_EQ(edge, 0xFFFFFFFFu);
  EXPECT_EQ(centre, ThemeColor(25));
}

TEST(PopupMenuButton, OpensItsMenuBelowItselfBeforeClickedReachesOthers) {
  QWidget window;
  auto* button = new TOVTPopupMenuButton(&window);
  button->setGeometry(20, 30, 24, 24);
  QMenu menu;
  menu.addAction("One");
  button->SetPopupMenu(&menu);
  window.show();
  bool menuOpenAtClick = false;
  // This handler is connected after the button was constructed, and it must already find the menu
  // open.
  QObject::connect(button, &QAbstractButton::clicked, [&] { menuOpenAtClick = menu.isVisible(); });
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(menuOpenAtClick);
  EXPECT_EQ(button->MenuPosition(), button->mapToGlobal(QPoint(0, 24)));
  menu.close();
}

TEST(PopupMenuButton, ARightClickOpensNothing) {
  QWidget window;
  auto* button = new TOVTPopupMenuButton(&window);
  QMenu menu;
  menu.addAction("One");
  button->SetPopupMenu(&menu);
  window.show();
  QTest::mouseClick(button, Qt::RightButton);
  // The simulated click sends no context menu event of its own, so one is delivered by hand to
  // cover that way of opening a menu too.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(button, &event);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
