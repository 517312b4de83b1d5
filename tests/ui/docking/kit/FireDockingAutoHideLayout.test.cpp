// Auto-hide: groups pinned to the host's edges as strips of tabs; the shown panel slides in and
// out over 100 ms by the kit's clock; one panel shown at a time across all sides; the strips'
// thickness and corner squares; the tabs that open and close the panel; the focus that closes
// it; the way back to where the group was docked.

#include "ui/docking/kit/FireDockingAutoHideLayout.h"

#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/kit/FireDockingAutoHideWindow.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitter.h"
#include "ui/docking/kit/FireGraphics.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace AutoHideTests {

using Area = TFireDockPanelArea;

// Pins panels to the edges of an 800 by 600 host through a real panel manager and checks where
// strips, panels and splitters end up. The usual path is Add, then SetDockPanelAutoHide to move
// the group into its side's layout, then ShowDockPanel to start a slide. The kit's clock is
// replaced by Start plus Now, so a test moves time by hand with At and never waits for the timer.
// Now counts from the start of the test and not from the start of a slide, so a slide begun at 100
// ends at 200.
class AutoHide : public testing::Test {
protected:
  AutoHide() {
    Site.setGeometry(100, 80, 800, 600);
    Site.show();
    // The clock reads Now each time it is called, so changing that field moves the time for any
    // slide under way.
    SetFireClock([this] { return Start.addMSecs(Now); });
  }
  // The clock function captures this fixture and is set outside it, so it has to be replaced
  // before the fixture is gone; otherwise a later call would read a dead object.
  ~AutoHide() override { SetFireClock({}); }

  // The extent is the size measured away from the edge: the width at the left and right, the
  // height at the top and bottom. The other dimension is 300, so 120 at the bottom asks for 300 by
  // 120.
  TFireDockControlPanel* Add(const QString& title, Area area, float extent) {
    const bool across = area == Area::LeftDockPanelArea || area == Area::RightDockPanelArea;
    TFireDockControlPanel* panel =
        Manager.AddDockPanel(title, across ? TFireSizeF{extent, 300} : TFireSizeF{300, extent}, area, nullptr);
    return panel;
  }
  TFireDockAutoHideWindow* Window(Area side) const { return Manager.LayoutEngine()->GetAutoHideWindow(side); }
  // Gives null as long as the side has no auto-hide window, so tests can assert on the result
  // before they use it.
  TFireDockAutoHideLayoutPanel* Layout(Area side) const {
    TFireDockAutoHideWindow* window = Window(side);
    return window != nullptr ? window->GetAutoHidePanel() : nullptr;
  }
  // The shown panel's offset from where it rests, along the side's axis.
  static double Offset(const TFireDockAutoHideLayoutPanel& layout) {
    // During a slide the animation holds the resting rectangle, while the geometry is the moving
    // one. With no slide both come from the geometry and the offset is 0, even for a panel that
    // has slid out. Adding the two differences works because a slide moves along one axis; the
    // sign gives the direction, negative towards the left or top.
    const QRectF rest = layout.Animation() != nullptr ? layout.Animation()->Rect : layout.GetGeometry();
    const QRectF now = layout.GetGeometry();
    return now.left() - rest.left() + now.top() - rest.top();
  }
  // Sets the time to an absolute value and runs one step by hand, in place of the timer's tick.
  void At(int64_t ms, TFireDockAutoHideLayoutPanel& layout) {
    Now = ms;
    layout.AnimationStep();
  }

  QDateTime Start = QDateTime::currentDateTime();
  int64_t Now = 0;
  QWidget Site;
  // Declared after Site, so the manager is destroyed first, while its host still exists.
  TFireDockPanelManager Manager{&Site};
};

TEST_F(AutoHide, APanelOnTheLeftSlidesInOverAHundredMillisecondsAndStopsInPlace) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea, 200);
  Manager.SetDockPanelAutoHide(a, true);
  ASSERT_TRUE(a->IsAutoHide());
  TFireDockAutoHideLayoutPanel* layout = Layout(Area::LeftDockPanelArea);
  ASSERT_NE(layout, nullptr);
  // Pinning alone opens nothing: the layout exists but has no active panel, and its splitter stays
  // hidden.
  EXPECT_EQ(layout->ActivePanel(), nullptr);
  EXPECT_FALSE(layout->Splitter()->isVisible());

  Manager.ShowDockPanel(a, true);
  ASSERT_EQ(layout->ActivePanel(), a);
  ASSERT_TRUE(layout->HasAnimatoin());
  // At this interval a slide of 100 ms takes about six steps.
  EXPECT_EQ(layout->AnimationTimer().interval(), 16);
  EXPECT_EQ(layout->AnimationTimer().timerType(), Qt::PreciseTimer);
  // Beside the 50-unit strip: the panel's 200 and the 2-unit splitter.
  EXPECT_EQ(layout->Animation()->Rect, QRectF(50, 0, 202, 600));
  // The slide starts with the panel moved out by its full width, splitter included. Half the time
  // leaves half the way: 202 × 50 / 100 = 101.
  EXPECT_DOUBLE_EQ(Offset(*layout), -202);
  At(50, *layout);
  EXPECT_DOUBLE_EQ(Offset(*layout), -101);
  At(100, *layout);
  EXPECT_DOUBLE_EQ(Offset(*layout), 0);
  EXPECT_FALSE(layout->HasAnimatoin());
  EXPECT_FALSE(layout->AnimationTimer().isActive());
  EXPECT_TRUE(layout->isVisible());
  EXPECT_TRUE(layout->Splitter()->isVisible());
  // The splitter is placed in the layout's own coordinates, which start beside the strip, so it
  // follows the panel's 200 units at x = 200 and not at 250.
  EXPECT_EQ(layout->Splitter()->geometry(), QRect(200, 0, 2, 600));
  EXPECT_EQ(a->GetParentPanel()->GetGeometry(), QRectF(0, 0, 200, 600));
}

TEST_F(AutoHide, ALateTickLandsTheSlideAndARetargetKeepsTheElapsedTime) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea, 200);
  Manager.SetDockPanelAutoHide(a, true);
  TFireDockAutoHideLayoutPanel* layout = Layout(Area::LeftDockPanelArea);
  Manager.ShowDockPanel(a, true);
  Now = 50;
  // Changes the target halfway through the slide, with no step run at 50 ms before it. The new
  // width is combined with the time already elapsed: half of 302 is still to go, hence -151. A
  // restarted slide would stand at -302.
  layout->SetGeometryAnimated(QRectF(50, 0, 302, 600));
  EXPECT_EQ(layout->Animation()->Rect, QRectF(50, 0, 302, 600));
  EXPECT_DOUBLE_EQ(Offset(*layout), -151);
  // This tick comes 150 ms after the slide should have ended. The progress stops at its end, so
  // the panel lands exactly on the target and does not overshoot.
  At(250, *layout);
  EXPECT_EQ(layout->GetGeometry(), QRectF(50, 0, 302, 600));
  EXPECT_FALSE(layout->HasAnimatoin());
}

TEST_F(AutoHide, ClosingAtTheBottomSlidesDownByTheHeightThenHidesAndClearsThePanel) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::BottomDockPanelArea, 120);
  Manager.SetDockPanelAutoHide(a, true);
  TFireDockAutoHideLayoutPanel* layout = Layout(Area::BottomDockPanelArea);
  ASSERT_NE(layout, nullptr);
  Manager.ShowDockPanel(a, true);
  At(100, *layout);
  // Kept as a copy because Offset gives 0 once the slide is over and could not show how far the
  // panel went.
  const QRectF rest = layout->GetGeometry();
  // The height is the panel's 120 plus the 2-unit splitter, and it rests on the 22-unit strip: 600
  // - 22 - 122 = 456. With no side strips it spans the full 800.
  EXPECT_EQ(rest, QRectF(0, 600 - 22 - 122, 800, 122));

  layout->CloseActivePanel(true);
  // The closing slide began at 100, so this is its middle: 122 / 2 = 61 downwards. The panel stays
  // active until the slide ends, because it is still on screen while it moves.
  At(150, *layout);
  EXPECT_DOUBLE_EQ(Offset(*layout), 61);
  EXPECT_EQ(layout->ActivePanel(), a);
  At(200, *layout);
  EXPECT_DOUBLE_EQ(layout->GetGeometry().top() - rest.top(), 122);
  EXPECT_EQ(layout->ActivePanel(), nullptr);
  EXPECT_FALSE(layout->isVisible());
  EXPECT_FALSE(layout->HasAnimatoin());
  // Closing puts the panel out of sight but does not dock it; it remains pinned to its side.
  EXPECT_TRUE(a->IsAutoHide());
}

TEST_F(AutoHide, ShowingOnTheRightClosesTheLeftPanelAtOnce) {
  TFireDockControlPanel* left = Add(QStringLiteral("L"), Area::LeftDockPanelArea, 200);
  TFireDockControlPanel* right = Add(QStringLiteral("R"), Area::RightDockPanelArea, 150);
  Manager.SetDockPanelAutoHide(left, true);
  Manager.SetDockPanelAutoHide(right, true);
  ASSERT_NE(Layout(Area::RightDockPanelArea), nullptr);
  Manager.ShowDockPanel(left, true);
  At(100, *Layout(Area::LeftDockPanelArea));
  // The clock stays at 100 for the checks that follow, so the left panel has to be gone without a
  // slide, while the right one begins its own.
  Manager.ShowDockPanel(right, true);
  EXPECT_EQ(Layout(Area::LeftDockPanelArea)->ActivePanel(), nullptr);
  EXPECT_FALSE(Layout(Area::LeftDockPanelArea)->HasAnimatoin());
  EXPECT_FALSE(Layout(Area::LeftDockPanelArea)->isVisible());
  EXPECT_EQ(Layout(Area::RightDockPanelArea)->ActivePanel(), right);
  // The right side's splitter is its first two units.
  At(200, *Layout(Area::RightDockPanelArea));
  // The right slide started at 100 and is over at 200. Its width is 150 + 2, and it ends where the
  // right strip begins, at 750.
  EXPECT_EQ(Layout(Area::RightDockPanelArea)->GetGeometry(), QRectF(800 - 50 - 152, 0, 152, 600));
  EXPECT_EQ(Layout(Area::RightDockPanelArea)->Splitter()->geometry(), QRect(0, 0, 2, 600));
}

TEST_F(AutoHide, StripsAreFiftyWideAtTheSidesAndTwentyTwoHighWithCornerSquares) {
  TFireDockControlPanel* left = Add(QStringLiteral("L"), Area::LeftDockPanelArea, 200);
  TFireDockControlPanel* top = Add(QStringLiteral("T"), Area::TopDockPanelArea, 100);
  TFireDockControlPanel* right = Add(QStringLiteral("R"), Area::RightDockPanelArea, 200);
  TFireDockControlPanel* bottom = Add(QStringLiteral("B"), Area::BottomDockPanelArea, 100);
  for (TFireDockControlPanel* panel : {left, top, right, bottom}) {
    Manager.SetDockPanelAutoHide(panel, true);
  }
  // All four sides are pinned before the first check, because the strips share the host's edges.
  // The side strips keep the full height of 600, and the top and bottom strips fit between them:
  // 800 - 50 - 50 = 700.
  EXPECT_EQ(Window(Area::LeftDockPanelArea)->BarRect(), QRectF(0, 0, 50, 600));
  EXPECT_EQ(Window(Area::RightDockPanelArea)->BarRect(), QRectF(750, 0, 50, 600));
  EXPECT_EQ(Window(Area::TopDockPanelArea)->BarRect(), QRectF(50, 0, 700, 22));
  EXPECT_EQ(Window(Area::BottomDockPanelArea)->BarRect(), QRectF(50, 578, 700, 22));
  // The docked panels get what the four strips leave: 700 wide and 600 - 22 - 22 = 556 high.
  EXPECT_EQ(Manager.LayoutEngine()->GetRootPanel()->GetGeometry(), QRectF(50, 22, 700, 556));
  EXPECT_TRUE(Window(Area::LeftDockPanelArea)->Strip()->isVisible());
  // The side strips' tabs start below the corner squares, and so does an opened side panel.
  EXPECT_EQ(Window(Area::LeftDockPanelArea)->TabBar()->geometry(), QRect(0, 50, 50, 500));
  Manager.ShowDockPanel(left, true);
  At(100, *Layout(Area::LeftDockPanelArea));
  // The corners take 50 units at each end, so the height is 600 - 50 - 50 = 500. A left panel with
  // no strips above and below it gets the full 600.
  EXPECT_EQ(Layout(Area::LeftDockPanelArea)->GetGeometry(), QRectF(50, 50, 202, 500));
}

TEST_F(AutoHide, TheSelectedTabClosesTheOpenPanelAndAnotherTabSwitches) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea, 200);
  TFireDockControlPanel* b = Manager.AddDockPanel(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  // Pinning a takes along b, which was docked inside the same group, so the strip gets a tab for
  // each of them.
  Manager.SetDockPanelAutoHide(a, true);
  ASSERT_TRUE(b->IsAutoHide());
  TFireDockAutoHideWindow* window = Window(Area::LeftDockPanelArea);
  TOVTTabControl* tabs = window->TabBar()->TabControl();
  ASSERT_EQ(tabs->count(), 2);
  TFireDockAutoHideLayoutPanel* layout = window->GetAutoHidePanel();

  // Pressing the selected tab opens its panel; pressing it again closes it.
  tabs->setCurrentIndex(window->TabBar()->IndexOfPanel(a));
  // The press is handed straight to the tab item. No panel is open yet, so selecting the tab is
  // not enough and the press opens it.
  window->TabBar()->GetTabItem(tabs->currentIndex())->TabMouseDown(Qt::RightButton, QPointF());
  EXPECT_EQ(layout->ActivePanel(), a);
  // The same call now finds its panel open and closes it. The clock has not moved, so this close
  // does not wait for a slide.
  window->TabBar()->GetTabItem(tabs->currentIndex())->TabMouseDown(Qt::RightButton, QPointF());
  EXPECT_EQ(layout->ActivePanel(), nullptr);

  // The panel is opened again first, because changing the tab has to be tried with a panel
  // showing.
  window->TabBar()->GetTabItem(tabs->currentIndex())->TabMouseDown(Qt::RightButton, QPointF());
  tabs->setCurrentIndex(window->TabBar()->IndexOfPanel(b));
  EXPECT_EQ(layout->ActivePanel(), b);
  EXPECT_EQ(tabs->count(), 2);
}

TEST_F(AutoHide, TheFocusLeavingTheShownPanelSlidesItOut) {
  auto* canvas = new QLineEdit(&Site);
  canvas->setGeometry(400, 300, 50, 20);
  canvas->show();
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea, 200);
  auto* inside = new QLineEdit;
  a->SetContent(inside);
  Manager.SetDockPanelAutoHide(a, true);
  TFireDockAutoHideLayoutPanel* layout = Layout(Area::LeftDockPanelArea);
  Manager.ShowDockPanel(a, true);
  At(100, *layout);

  // FocusChanging is called directly with the widget that is to get the focus, so the test does
  // not depend on the window being active. The opening slide is already over, so an animation here
  // could only be a closing one; focus inside the panel's content must not start it.
  Manager.FocusChanging(inside);
  EXPECT_FALSE(layout->HasAnimatoin());
  EXPECT_EQ(layout->ActivePanel(), a);
  // The line edit belongs to the host and lies outside the panel, so this focus starts the closing
  // slide at 100, and it ends at 200.
  Manager.FocusChanging(canvas);
  ASSERT_TRUE(layout->HasAnimatoin());
  EXPECT_FALSE(layout->Animation()->OpenPanel);
  At(200, *layout);
  EXPECT_EQ(layout->ActivePanel(), nullptr);
}

TEST_F(AutoHide, RestoringSendsTheGroupBackWhereItWasDockedAndTheStripGoes) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea, 200);
  TFireDockControlPanel* b = Manager.AddDockPanel(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  // Remembers the docked group to prove that the panels later return to this same object and not
  // to a new group. The pointer would turn null if the group were deleted meanwhile.
  const QPointer<TFireDockPanelBase> docked = a->GetParentPanel();
  Manager.SetDockPanelAutoHide(a, true);
  ASSERT_TRUE(a->IsAutoHide() && b->IsAutoHide());
  // A pinned panel still reports the side it belongs to. Its actions switch over: pinning is no
  // longer offered, docking is.
  EXPECT_EQ(Manager.GetDockPanelArea(a), Area::RightDockPanelArea);
  EXPECT_FALSE(a->AutoHideAction()->isEnabled());
  EXPECT_TRUE(a->DockAction()->isEnabled());
  ASSERT_TRUE(Window(Area::RightDockPanelArea)->IsVisible());

  // Asked through b although a was the one pinned: either member brings the whole group back.
  Manager.SetDockPanelAutoHide(b, false);
  EXPECT_FALSE(a->IsAutoHide());
  EXPECT_FALSE(b->IsAutoHide());
  EXPECT_EQ(a->GetParentPanel(), docked.data());
  EXPECT_EQ(b->GetParentPanel(), docked.data());
  EXPECT_FALSE(Window(Area::RightDockPanelArea)->IsVisible());
  // With the strip gone, its 50 units return to the docked panels, which fill the host again.
  EXPECT_EQ(Manager.LayoutEngine()->GetRootPanel()->GetGeometry(), QRectF(0, 0, 800, 600));
}

TEST_F(AutoHide, HidingAgainFromTheSameDockedPlaceJoinsTheHiddenGroup) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea, 200);
  TFireDockControlPanel* b = Manager.AddDockPanel(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  // Turned off so that the toggle below takes b out alone and leaves a pinned.
  Manager.SetHideGroupOnButtonClick(false);
  Manager.SetDockPanelAutoHide(a, true);
  // Only b goes back; hiding it again puts it beside a.
  Manager.ToggleDockPanelFloat(b);
  ASSERT_FALSE(b->IsAutoHide());
  Manager.SetDockPanelAutoHide(b, true);
  EXPECT_TRUE(b->IsAutoHide());
  EXPECT_EQ(a->GetParentPanel(), b->GetParentPanel());
  // One child means that b joined the group a is in; a second group on the same side would give
  // two.
  EXPECT_EQ(Layout(Area::LeftDockPanelArea)->GetChildCount(), 1);
}

TEST_F(AutoHide, AnAutoHideLayoutIsMadeByItsClassNameAndCopiesItsGroups) {
  TFireDockPanelBase* made = Manager.LayoutEngine()->CreatePanelByClassName(QStringLiteral("TFireDockAutoHideLayoutPanel"));
  ASSERT_NE(qobject_cast<TFireDockAutoHideLayoutPanel*>(made), nullptr);
  EXPECT_EQ(qobject_cast<TFireDockAutoHideLayoutPanel*>(made)->GetDockArea(), TFireDockPanelArea(255));
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::TopDockPanelArea, 100);
  Manager.SetDockPanelAutoHide(a, true);
  TFireDockPanelMap map;
  TFireDockPanelBase* copy = Layout(Area::TopDockPanelArea)->Clone(&map);
  ASSERT_NE(qobject_cast<TFireDockAutoHideLayoutPanel*>(copy), nullptr);
  EXPECT_EQ(qobject_cast<TFireDockAutoHideLayoutPanel*>(copy)->GetChildCount(), 1);
  // The copy has a group of its own, but the map leads from a to a itself: the control panel is
  // shared and not duplicated.
  EXPECT_EQ(map.value(a), a);
}

} // namespace AutoHideTests
