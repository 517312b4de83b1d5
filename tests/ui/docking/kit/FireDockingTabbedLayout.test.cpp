// The tab group: where the tab bar and the active panel go, tab visibility, size limits, the
// active panel after removals, dragging a tab, the title-bar buttons, copying, and the refusal
// of children that are not control panels.

#include "tests/support/FireDocking.RecordingManager.h"
#include "tests/support/OVT.FMX.TestInput.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingTitleBar.h"

#include <gtest/gtest.h>

#include <QTabBar>

#include <vector>

namespace {

using TFeature = TFireDockPanelFeature;

// Tests build their groups through Group. Panels keeps the members in the order they were made and
// is not cleared, so after several groups in one test the newest panels are at its back. The panel
// added last is the active one, which the tests on closing, hiding and dragging rely on.
class DockTabbedLayout : public testing::Test {
protected:
  // A group of count panels with the given own features, docked in the root.
  TFireDockTabbedLayoutPanel* Group(int count, uint32_t features = 0xB7) {
    auto* group = new TFireDockTabbedLayoutPanel(&Manager);
    for (int i = 0; i < count; ++i) {
      auto* panel = new TFireDockControlPanel(&Manager, QStringLiteral("Panel %1").arg(i));
      // Set before the panel joins, so that the group meets it with its final features.
      panel->SetFeatures(TFireDockPanelFeatures::FromBits(features));
      Panels.push_back(panel);
      if (i == 0) {
        group->Init(panel);
      } else {
        panel->SetParentPanel(group);
      }
    }
    group->SetParentPanel(Dock.Root);
    return group;
  }

  TRecordingDockHost Dock;
  TRecordingDockManager& Manager = Dock.Manager;
  std::vector<TFireDockControlPanel*> Panels;
};

// All cases use a group of 200 by 300. The frame takes 1 on the left and on the right: 200 - 2 =
// 198. Tabs at the bottom start at 300 - 22 = 278 and leave 300 - 22 - 1 = 277 for the panel; tabs
// on top move the panel down to 22 and leave the same height. Without tabs the panel gets 299, all
// but the 1 at the top.
TEST_F(DockTabbedLayout, PlacesTabBarAndActivePanel) {
  struct TCase {
    const char* Name;
    uint32_t Defaults, Features;
    int Count;
    QRect TabBar, Active;
  };
  const TCase cases[] = {
      {"two panels, tabs at the bottom", 0xB7, 0xB7, 2, QRect(0, 278, 200, 22), QRect(1, 1, 198, 277)},
      {"two panels, tabs on top without captions", 0x1EBF, 0x2B7 | 0x8, 2, QRect(0, 0, 200, 22), QRect(1, 22, 198, 277)},
      {"one panel always showing its tab", 0x1EBF, 0x2B7 | 0x8, 1, QRect(0, 0, 200, 22), QRect(1, 22, 198, 277)},
      {"one panel, no tabs", 0xB7, 0xB7, 1, QRect(0, 0, 0, 0), QRect(1, 1, 198, 299)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Manager.Defaults = TFireDockPanelFeatures::FromBits(c.Defaults);
    TFireDockTabbedLayoutPanel* group = Group(c.Count, c.Features);
    group->SetGeometry(QRectF(0, 0, 200, 300));
    EXPECT_EQ(group->PanelTabBar()->geometry(), c.TabBar);
    EXPECT_EQ(group->ActivePanel()->geometry(), c.Active);
    EXPECT_EQ(group->PanelTabBar()->isHidden(), c.TabBar.isEmpty());
    for (TFireDockPanelBase* child : group->ChildPanelList()) {
      // isHidden reads the widget's own flag, so it gives an answer without the host being shown.
      EXPECT_EQ(child->isHidden(), child != group->ActivePanel());
    }
  }
}

TEST_F(DockTabbedLayout, TabsAtTheTopLeaveRoomForTheActiveTitle) {
  Manager.Defaults = TFireDockPanelFeatures::FromBits(0x1EBF & ~0x8u);
  TFireDockTabbedLayoutPanel* group = Group(2, 0xB7);
  group->SetGeometry(QRectF(0, 0, 200, 300));
  // The bar is 32 high here instead of 22, so the panel starts at 32 and keeps 300 - 32 - 1 = 267.
  EXPECT_EQ(group->PanelTabBar()->geometry(), QRect(0, 0, 200, 32));
  EXPECT_EQ(group->ActivePanel()->geometry(), QRect(1, 32, 198, 267));
}

// The group's limits are the panel's plus what surrounds it. First case: 230 + 2 = 232 wide and
// 170 + 22 + 1 = 193 high; a panel maximum of 0 means no limit and counts as 10000 before the same
// 2 and 23 are added. Second case: 36 + 2 = 38 and 558 + 11 = 569, and equal limits stay equal, so
// the group is fixed as well.
TEST_F(DockTabbedLayout, LimitsAddTheFrameAndTheTabs) {
  Manager.Defaults = TFireDockPanelFeatures::FromBits(0x1EBF);
  struct TCase {
    const char* Name;
    uint32_t Features;
    TFireSizeF PanelMin, PanelMax;
    TFireDockMinMaxSize Expected;
  };
  const TCase cases[] = {
      {"tabs shown, no caption", 0xAAD, {230, 170}, {0, 0}, {{232, 193}, {10002, 10023}}},
      {"fixed frame with caption", 0x1024, {36, 558}, {36, 558}, {{38, 569}, {38, 569}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFireDockTabbedLayoutPanel* group = Group(1, c.Features);
    Panels.back()->SetMinSize(c.PanelMin);
    Panels.back()->SetMaxSize(c.PanelMax);
    TFireDockMinMaxSize limits;
    group->GetMinMaxData(limits);
    EXPECT_EQ(limits.MinSize, c.Expected.MinSize);
    EXPECT_EQ(limits.MaxSize, c.Expected.MaxSize);
  }
}

TEST_F(DockTabbedLayout, AnEmptyGroupKeepsTheBaseLimits) {
  TFireDockTabbedLayoutPanel group(&Manager);
  TFireDockMinMaxSize limits;
  group.GetMinMaxData(limits);
  EXPECT_EQ(limits.MinSize, (TFireSizeF{0, 0}));
  EXPECT_EQ(limits.MaxSize, (TFireSizeF{FireDockMaxSize, FireDockMaxSize}));
}

TEST_F(DockTabbedLayout, RemovingTheActivePanelActivatesTheLastOne) {
  TFireDockTabbedLayoutPanel* group = Group(3);
  group->SetActivePanel(Panels[1], false, true);
  // The group still holds Panels[0] and Panels[2]. Panels[2] moves from index 2 to 1, so the tab
  // bar's current index has to follow the active panel.
  Panels[1]->SetParentPanel(nullptr);
  EXPECT_EQ(group->ActivePanel(), Panels[2]);
  EXPECT_EQ(group->PanelTabBar()->GetPanelCount(), 2);
  EXPECT_EQ(group->PanelTabBar()->CurrentIndex(), 1);
}

TEST_F(DockTabbedLayout, TheLastPanelLeavingPreservesTheGroup) {
  TFireDockTabbedLayoutPanel* group = Group(1);
  group->SetGeometry(QRectF(0, 0, 200, 300));
  // The emptied group is kept, not deleted, which is why it can still be asked here and take the
  // panel back below. Its geometry shrinks to nothing, and a new child ends the preserved state
  // and becomes active.
  Panels[0]->SetParentPanel(nullptr);
  EXPECT_TRUE(group->IsPreserved());
  EXPECT_EQ(group->GetGeometry(), QRectF(0, 0, 0, 0));
  EXPECT_EQ(group->ActivePanel(), nullptr);
  EXPECT_TRUE(group->IsEmpty());
  Panels[0]->SetParentPanel(group);
  EXPECT_FALSE(group->IsPreserved());
  EXPECT_EQ(group->ActivePanel(), Panels[0]);
}

TEST_F(DockTabbedLayout, ChoosingATabActivatesItsPanel) {
  TFireDockTabbedLayoutPanel* group = Group(3);
  group->PanelTabBar()->TabControl()->setCurrentIndex(0);
  EXPECT_EQ(group->ActivePanel(), Panels[0]);
  EXPECT_TRUE(Panels[0]->IsActive());
  EXPECT_EQ(group->GetTitle(), QStringLiteral("Panel 0"));
}

TEST_F(DockTabbedLayout, RefusesChildrenThatAreNotControlPanels) {
  TFireDockTabbedLayoutPanel* group = Group(1);
  auto* stranger = new TTestLeafPanel(&Manager, 50, 50);
  stranger->SetParentPanel(group);
  EXPECT_EQ(stranger->GetParentPanel(), nullptr);
  EXPECT_EQ(group->GetChildCount(), 1);
  EXPECT_EQ(group->PanelTabBar()->GetPanelCount(), 1);
  EXPECT_EQ(group->ActivePanel(), Panels[0]);
}

TEST_F(DockTabbedLayout, AnAutoHiddenGroupNeverShowsTabs) {
  Manager.Defaults = TFireDockPanelFeatures::FromBits(0x1EBF);
  TFireDockTabbedLayoutPanel* group = Group(2, 0x2B7);
  // The same group shows its tabs while docked, so hiding them is due to the auto-hide parent
  // alone.
  EXPECT_TRUE(group->IsTabsVisible());
  auto* side = new TTestAutoHideLayout(&Manager);
  group->SetParentPanel(side);
  EXPECT_TRUE(group->IsAutoHide());
  EXPECT_FALSE(group->IsTabsVisible());
}

TEST_F(DockTabbedLayout, ContainsPanelAnswersTheChildsPosition) {
  TFireDockTabbedLayoutPanel* group = Group(2);
  // The group counts itself as contained and answers 1; children answer their index and a foreign
  // panel -1. Test for 0 or more to learn whether a panel is contained, because 0 is the first
  // child.
  EXPECT_EQ(group->ContainsPanel(group), 1);
  EXPECT_EQ(group->ContainsPanel(Panels[0]), 0);
  EXPECT_EQ(group->ContainsPanel(Panels[1]), 1);
  EXPECT_EQ(group->ContainsPanel(Dock.Root), -1);
}

TEST_F(DockTabbedLayout, CloseButtonClosesTheActivePanelOrTheGroup) {
  TFireDockTabbedLayoutPanel* group = Group(3);
  Panels[2]->GetTitleBar()->SetCloseButtonVisible(true);
  Panels[2]->GetTitleBar()->CloseButton()->click();
  EXPECT_EQ(Manager.Closed, std::vector<TFireDockPanelBase*>{Panels[2]});
  // From here one click closes all that is left, in child order: Panels[2] is gone, so Panels[0]
  // and Panels[1] follow it in the record.
  Manager.CloseGroup = true;
  group->ActivePanel()->GetTitleBar()->CloseButton()->click();
  EXPECT_EQ(Manager.Closed, (std::vector<TFireDockPanelBase*>{Panels[2], Panels[0], Panels[1]}));
  EXPECT_TRUE(Panels[2]->GetTitleBar()->OnCloseClick == nullptr) << "a panel that left is unhooked";
}

TEST_F(DockTabbedLayout, AutoHideButtonKeepsTheExtentAndHidesTheActivePanel) {
  TFireDockTabbedLayoutPanel* group = Group(2);
  group->SetGeometry(QRectF(0, 0, 180, 300));
  // The click stores the current width of 180 in the group and in Panels[0] as well, though
  // Panels[1] is the active panel. The manager is asked to hide the active one.
  Panels[1]->GetTitleBar()->AutoHideButton()->click();
  EXPECT_EQ(group->DockSize().Width, 180);
  EXPECT_EQ(Panels[0]->DockSize().Width, 180);
  ASSERT_EQ(Manager.AutoHidden.size(), 1u);
  EXPECT_EQ(Manager.AutoHidden[0], std::make_pair(static_cast<TFireDockPanelBase*>(Panels[1]), true));
}

TEST_F(DockTabbedLayout, CloneTakesThePanelsAndTheActiveOne) {
  TFireDockTabbedLayoutPanel* group = Group(3);
  group->SetActivePanel(Panels[1], false, true);
  TFireDockPanelMap map;
  // The copy takes over the same panel objects rather than duplicating them, so the map leads
  // Panels[2] to itself and the source group is left preserved, as after losing its last panel.
  auto* copy = qobject_cast<TFireDockTabbedLayoutPanel*>(group->Clone(&map));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ChildPanelList(), (TFireDockPanelArray{Panels[0], Panels[1], Panels[2]}));
  EXPECT_EQ(copy->ActivePanel(), Panels[1]);
  EXPECT_EQ(map.value(Panels[2]), Panels[2]);
  EXPECT_TRUE(group->IsPreserved());
}

TEST_F(DockTabbedLayout, TabBarArrangesEachPosition) {
  TFireDockTabBar bar(&Manager);
  struct TCase {
    const char* Name;
    TFireDockTabPosition Position;
    QSize Bar;
    QTabWidget::TabPosition Tabs;
    QRect Control;
    bool Rotated;
  };
  // The side strips are the bottom and top strips turned about the control's top-left corner.
  const TCase cases[] = {
      {"top", TFireDockTabPosition::TopTabPosition, QSize(100, 22), QTabWidget::North, QRect(0, 0, 79, 22), false},
      {"bottom", TFireDockTabPosition::BottomTabPosition, QSize(100, 22), QTabWidget::South, QRect(0, 0, 100, 22), false},
      {"left", TFireDockTabPosition::LeftTabPosition, QSize(22, 100), QTabWidget::South, QRect(22, 0, 100, 22), true},
      {"right", TFireDockTabPosition::RightTabPosition, QSize(22, 100), QTabWidget::North, QRect(22, 0, 100, 22), true},
  };
  // One bar passes through all positions, so a case would also show anything left behind by the
  // one before.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    bar.resize(c.Bar);
    bar.SetTabPosition(c.Position);
    EXPECT_EQ(bar.TabControl()->tabPosition(), c.Tabs);
    // On top the control gives up 100 - 79 = 21 on the right, where the menu button sits at x =
    // 82. On the sides it keeps its lying size of 100 by 22 and starts at x = 22, outside the bar,
    // because a clockwise turn about that corner brings it back over x = 0 to 22.
    EXPECT_EQ(bar.TabControl()->geometry(), c.Control);
    EXPECT_EQ(bar.IsTabControlRotated(), c.Rotated);
    EXPECT_EQ(bar.TabControl()->isHidden(), c.Rotated) << "a turned strip is painted by the bar";
    EXPECT_EQ(bar.PointerSurface(), c.Rotated ? static_cast<QWidget*>(&bar) : bar.TabControl()->tabBar());
    const QTransform turn = bar.TabControlTransform();
    EXPECT_EQ(turn.map(QPointF(0, 0)), QPointF(c.Control.topLeft()));
    // For example (10, 5) in the left strip lands on (22 - 5, 10) = (17, 10): along the strip
    // becomes down, and down becomes left.
    EXPECT_EQ(turn.map(QPointF(10, 5)), c.Rotated ? QPointF(c.Control.left() - 5, 10) : QPointF(c.Control.topLeft()) + QPointF(10, 5));
  }
  bar.resize(100, 22);
  bar.SetTabPosition(TFireDockTabPosition::TopTabPosition);
  EXPECT_EQ(bar.MenuBtn()->pos(), QPoint(82, 4));
  bar.SetTabPosition(TFireDockTabPosition::NoneTabPosition);
  EXPECT_TRUE(bar.TabControl()->isHidden());
  EXPECT_EQ(bar.MenuBtn()->Opacity(), 0);
}

// A side strip shows, pixel for pixel, the unturned strip turned by 90 degrees clockwise, so its
// titles read downwards on both sides; a press on a turned tab reaches that tab.
TEST_F(DockTabbedLayout, SideStripsPaintTheStripTurnedAndTakeThePointer) {
  for (const TFireDockTabPosition position : {TFireDockTabPosition::LeftTabPosition, TFireDockTabPosition::RightTabPosition}) {
    SCOPED_TRACE(position == TFireDockTabPosition::LeftTabPosition ? "left" : "right");
    TFireDockTabBar bar(&Manager);
    TFireDockControlPanel first(&Manager, QStringLiteral("Layers"));
    TFireDockControlPanel second(&Manager, QStringLiteral("History"));
    bar.AddPanel(&first);
    bar.AddPanel(&second);
    bar.resize(22, 160);
    bar.SetTabPosition(position);
    // The bar first: the first paint settles the tab titles' fonts.
    const QImage turned = bar.grab().toImage();
    // Also makes sure that the image has one pixel per unit; the pixel arithmetic below would miss
    // on a scaled screen.
    ASSERT_EQ(turned.size(), QSize(22, 160));
    const QImage strip = bar.TabControl()->grab().toImage();
    ASSERT_EQ(strip.size(), QSize(160, 22));
    // Compared along each tab's outline, which places the tabs; the titles are left out.
    QTabBar* tabs = bar.TabControl()->tabBar();
    int mismatches = 0;
    QPoint firstMismatch;
    for (int tab = 0; tab < tabs->count(); ++tab) {
      // tabRect is relative to the tab bar but the image shows the whole control, hence the shift.
      // The clipping keeps pixel() inside the image. right() and bottom() of a QRect are the last
      // pixels inside it, so the loops include them.
      const QRect r = tabs->tabRect(tab).translated(tabs->pos()) & QRect(QPoint(0, 0), strip.size());
      for (int sy = r.top(); sy <= r.bottom(); ++sy) {
        for (int sx = r.left(); sx <= r.right(); ++sx) {
          if (sy != r.top() && sy != r.bottom() && sx != r.left() && sx != r.right()) {
            continue;
          }
          // The clockwise turn takes strip pixel (sx, sy) to (21 - sy, sx) in the bar, so (5, 0)
          // is found at (21, 5).
          const QRgb a = turned.pixel(turned.width() - 1 - sy, sx), b = strip.pixel(sx, sy);
          if (a != b && mismatches++ == 0) {
            firstMismatch = QPoint(sx, sy);
          }
        }
      }
    }
    EXPECT_EQ(mismatches, 0) << "first at strip pixel " << firstMismatch.x() << ", " << firstMismatch.y() << std::hex << " bar " << turned.pixel(turned.width() - 1 - firstMismatch.y(), firstMismatch.x()) << " strip " << strip.pixel(firstMismatch) << " left " << strip.pixel(firstMismatch.x(), firstMismatch.y() - 1) << " right " << strip.pixel(firstMismatch.x(), firstMismatch.y() + 1);
    // Two blank images would match as well, so this and the next check make sure that there was
    // something to compare.
    EXPECT_GT(strip.pixel(5, 11), 0u) << "the strip painted something";
    EXPECT_TRUE(turned.copy(0, 0, 22, 60) != turned.copy(0, 100, 22, 60)) << "tabs, not a plain fill";

    ASSERT_EQ(bar.CurrentIndex(), 0);
    const QPointF onSecond = bar.TabControlTransform().map(QRectF(tabs->tabRect(1)).center() + QPointF(tabs->pos()));
    SendMouse(&bar, QEvent::MouseButtonPress, onSecond);
    SendMouse(&bar, QEvent::MouseButtonRelease, onSecond);
    EXPECT_EQ(bar.CurrentIndex(), 1);
  }
}

TEST_F(DockTabbedLayout, GroupFramePaintsInThemeColour26) {
  TFireDockTabbedLayoutPanel* group = Group(1);
  group->SetGeometry(QRectF(0, 0, 60, 40));
  const QImage image = group->grab().toImage();
  EXPECT_EQ(image.pixel(0, 20), ThemeColor(26) | 0xFF000000u);
  EXPECT_EQ(image.pixel(59, 20), ThemeColor(26) | 0xFF000000u);
}

class DockTabDrag : public DockTabbedLayout {
protected:
  // The base part is complete when this body runs, so Group can be used. The root is laid out and
  // the host shown before a test touches the strip, since Qt lets only visible widgets grab the
  // mouse.
  DockTabDrag() {
    Tabs = Group(2);
    Dock.Root->SetGeometry(QRectF(0, 0, 400, 400));
    Dock.Host.show();
    Strip = Tabs->PanelTabBar()->TabControl()->tabBar();
  }

  QPointF TabCentre(int index) const { return QRectF(Strip->tabRect(index)).center(); }

  TFireDockTabbedLayoutPanel* Tabs = nullptr;
  QTabBar* Strip = nullptr;
  TTestDragSource& Drag = Dock.Drag;
};

TEST_F(DockTabDrag, OnlyTheSelectedTabDragsAndOnlyPastTheThreshold) {
  ASSERT_EQ(Strip->currentIndex(), 1);
  const QPointF other = TabCentre(0);
  // The move of 10 is well past the threshold, yet a press on a tab that is not selected does no
  // more than select it.
  SendDrag(Strip, other, other + QPointF(10, 0));
  EXPECT_EQ(Drag.Starts, 0) << "a press on another tab selects it";
  EXPECT_EQ(Tabs->ActivePanel(), Panels[0]);

  // Panels[0] is selected now. A move of 3 stays below the threshold: the press starts a drag, but
  // none runs. 3 across and 2 down is enough.
  const QPointF selected = TabCentre(0);
  SendDrag(Strip, selected, selected + QPointF(3, 0));
  EXPECT_EQ(Drag.Starts, 1);
  EXPECT_EQ(Drag.Runs, 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

  SendDrag(Strip, selected, selected + QPointF(3, 2));
  EXPECT_EQ(Drag.Runs, 1);
  EXPECT_EQ(Drag.Dragged, Panels[0]);
  EXPECT_EQ(Drag.Accepts, 1);
  EXPECT_FALSE(Drag.Armed);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(DockTabDrag, APressCapturesUnlessTheLayoutIsLocked) {
  const QPointF selected = TabCentre(1);
  SendMouse(Strip, QEvent::MouseButtonPress, selected);
  EXPECT_EQ(QWidget::mouseGrabber(), Strip);
  EXPECT_TRUE(Drag.Armed);
  SendMouse(Strip, QEvent::MouseButtonRelease, selected);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(Drag.Armed);

  Manager.Locked = true;
  SendMouse(Strip, QEvent::MouseButtonPress, selected);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  // Still the 1 from the first press: in a locked layout the drag source is not told of the press.
  EXPECT_EQ(Drag.Starts, 1);
  SendMouse(Strip, QEvent::MouseButtonRelease, selected);
}

TEST_F(DockTabDrag, ATurnedStripCapturesAndDragsTheSelectedTab) {
  TFireDockTabBar* bar = Tabs->PanelTabBar();
  bar->SetBounds(QRect(0, 0, 22, 200));
  // Must come before the mapping, since the transform depends on the position.
  bar->SetTabPosition(TFireDockTabPosition::LeftTabPosition);
  const QPointF selected =
      bar->TabControlTransform().map(QRectF(Strip->tabRect(1)).center() + QPointF(Strip->pos()));
  SendMouse(bar, QEvent::MouseButtonPress, selected);
  EXPECT_EQ(QWidget::mouseGrabber(), bar);
  EXPECT_TRUE(Drag.Armed);
  // 5 down is along the turned strip. The drag runs inside this call and gives up the grab, so the
  // release that follows finds nothing held.
  SendMouse(bar, QEvent::MouseMove, selected + QPointF(0, 5));
  EXPECT_EQ(Drag.Runs, 1);
  EXPECT_EQ(Drag.Dragged, Panels[1]);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  SendMouse(bar, QEvent::MouseButtonRelease, selected + QPointF(0, 5));
}

} // namespace
