// A panel dragged out of the top dock and back with the pointer, through the platform's own
// event routing (press, implicit and explicit mouse grabs, moves between windows), as the user
// does it. Runs offscreen in the suite; with QT_QPA_PLATFORM=xcb under xvfb-run it drives real
// X11 windows.

#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/controls/OVT.FMX.PropertyBarDrag.h"
#include "ui/controls/OVT.FMX.PropertyBarReleaseTimer.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWindow>

TEST(PropertyBarPointerDrag, OutIntoAFloatingWindowAndBackOntoTheTopBand) {
  QWidget main;
  main.setGeometry(100, 100, 600, 300);
  auto* area = new TOVTPropertyBarArea(&main);
  area->resize(600, area->height());
  TOVTDockFrame first(TOVTDockFrameStyle::PropertyBar, QStringLiteral("A"));
  first.SetMinSize(QPointF(200, 0));
  first.resize(200, 30);
  TOVTDockFrame second(TOVTDockFrameStyle::PropertyBar, QStringLiteral("B"));
  second.SetMinSize(QPointF(100, 0));
  second.resize(100, 30);
  TOVTPropertyBarPanel* stays = area->AddPanel(&first, false, TOVTPropertyBarZone::Top);
  TOVTPropertyBarPanel* moved = area->AddPanel(&second, false, TOVTPropertyBarZone::Top);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

  // The new window opens where the pointer is; the platform's pointer does not follow
  // synthesised events, so the test says where it is.
  QPoint pointer;
  area->DragDropObject()->SetCursorPosSource([&] { return pointer; });

  // Events enter through the main window, as the platform delivers them; Qt picks the
  // receiver (the pressed grip, later the grabbing title bar).
  QWindow* handle = main.windowHandle();
  const QPoint pressed = moved->Grip()->mapTo(&main, QPoint(1, 10));
  QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, pressed);
  QTest::mouseMove(handle, pressed + QPoint(0, 4));
  EXPECT_EQ(area->DockCount(), 1);
  pointer = main.mapToGlobal(pressed + QPoint(0, 60));
  QTest::mouseMove(handle, pressed + QPoint(0, 60));
  ASSERT_EQ(area->DockCount(), 2);
  TOVTPropertyBarDock* floating = area->GetDock(1);
  QPointer<TOVTPropertyBarDockWindow> window = qobject_cast<TOVTPropertyBarDockWindow*>(floating->parentWidget());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(moved->Dock(), floating);
  EXPECT_EQ(window->size(), QSize(16 + 114 + 4, 36));
  EXPECT_EQ(QWidget::mouseGrabber(), window->TitleBar());

  // Moves reach the grabbing title bar wherever they happen; the window follows the pointer.
  const QPoint below = main.mapToGlobal(QPoint(300, 200));
  QTest::mouseMove(handle, QPoint(300, 200));
  EXPECT_EQ(floating->Location(), below);
  EXPECT_EQ(area->DragDropObject()->HoverDock(), nullptr);

  // Over the top band: highlighted, then dropped.
  QTest::mouseMove(handle, QPoint(400, 10));
  EXPECT_EQ(area->DragDropObject()->HoverDock(), area->GetDock(0));
  QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(area->DragDropObject()->Dragging());
  EXPECT_EQ(area->GetDock(0)->Panels(), (std::vector<TOVTPropertyBarPanel*>{stays, moved}));
  EXPECT_EQ(moved->pos(), QPoint(4 + 210 + 4, 3));
  EXPECT_EQ(area->DockCount(), 1);
  area->ReleaseTimer()->ReleaseObjects();
  EXPECT_TRUE(window.isNull());
}
