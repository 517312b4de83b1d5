// Floating windows: floating a group, a closed panel and a floating one; titles and title bars
// by the number of groups; size limits from stacked groups; docking back and the window freed;
// and the timer that frees released forms two seconds after the last release.

#include "ui/docking/kit/FireDockingWindow.h"

#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingTitleBar.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace FloatingWindowTests {

using Area = TFireDockPanelArea;
using Feature = TFireDockPanelFeature;

// Runs the real panel manager on a visible site widget. The tests change the layout through the
// manager and then look at the windows that result.
class DockWindow : public testing::Test {
protected:
  DockWindow() {
    Site.setGeometry(100, 80, 800, 600);
    Site.show();
  }

  // With InsideDockPanelArea and a target, the new panel joins the target's group and shares its
  // parent.
  TFireDockControlPanel* Add(const QString& title, Area area, TFireDockPanelBase* target = nullptr) {
    return Manager.AddDockPanel(title, area, target);
  }
  // The engine's list may hold null entries. They are left out here, so the count covers living
  // windows only.
  std::vector<TFireDockWindow*> Windows() const {
    std::vector<TFireDockWindow*> windows;
    for (TFireDockWindow* window : Manager.LayoutEngine()->GetWindowList()) {
      if (window != nullptr) {
        windows.push_back(window);
      }
    }
    return windows;
  }
  // Gives null when the panel's top dock window is missing or is not a floating one. Tests
  // therefore assert the result before they use it.
  static TFireDockWindow* WindowOf(const TFireDockPanelBase* panel) {
    return dynamic_cast<TFireDockWindow*>(panel->TopDockWindow());
  }

  // Site must be declared before Manager: the manager takes its address on construction, and
  // members are destroyed in reverse order, so the widget also outlives the manager.
  QWidget Site;
  TFireDockPanelManager Manager{&Site};
};

TEST_F(DockWindow, FloatingADockedPanelFloatsItsWholeGroupWhereItStood) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  Add(QStringLiteral("C"), Area::LeftDockPanelArea);
  // Read before floating, because afterwards the panel has another parent and the old place can no
  // longer be asked from it.
  const QRect stood = a->GetParentPanel()->ScreenRect();
  Manager.SetDockPanelFloat(a, true);

  ASSERT_EQ(Windows().size(), 1u);
  TFireDockWindow* window = Windows().front();
  EXPECT_EQ(WindowOf(a), window);
  EXPECT_EQ(WindowOf(b), window);
  EXPECT_EQ(a->GetParentPanel(), b->GetParentPanel());
  EXPECT_TRUE(Manager.IsDockPanelFloat(a));
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(window->ScreenGeometry().topLeft(), stood.topLeft());
  // A tool window of the main window: above it, not above other programs.
  EXPECT_EQ(window->GetForm()->parentWidget(), &Site);
  EXPECT_TRUE(window->GetForm()->windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(window->GetForm()->windowFlags().testFlag(Qt::FramelessWindowHint));
  // The two actions exclude each other: a floating panel can be docked but not floated again
  // through its action.
  EXPECT_TRUE(a->FloatAction()->isEnabled() == false && a->DockAction()->isEnabled());
}

TEST_F(DockWindow, OneGroupHidesItsTitleAndTheWindowBarShowsOnlyForACaptionlessPanel) {
  TFireDockControlPanel* a = Add(QStringLiteral("Layers"), Area::RightDockPanelArea);
  Manager.SetDockPanelFloat(a, true);
  TFireDockWindow* window = WindowOf(a);
  ASSERT_NE(window, nullptr);
  auto* group = qobject_cast<TFireDockTabbedLayoutPanel*>(a->GetParentPanel());
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->IsTitleVisible());
  // With a single group the window takes over that group's title, though neither the group nor the
  // window shows a title bar.
  EXPECT_EQ(window->Title(), group->GetTitle());
  EXPECT_EQ(window->VisibleTitleBar(), nullptr);

  // Feature values are bit positions, so they are shifted into a mask. Or-ing with the present
  // bits keeps the panel's other features.
  a->SetFeatures(TFireDockPanelFeatures::FromBits(a->GetFeatures().Bits() | (1u << int(Feature::DockPaneNoCaption))));
  Manager.SetDefaultFeatures(TFireDockPanelFeatures::FromBits(Manager.GetDefaultFeatures().Bits() |
                                                              (1u << int(Feature::DockPaneNoCaption))));
  // The update comes after both the panel and the manager's defaults have the no-caption bit, so
  // the window decides about its bar with both in place.
  window->UpdatePanel(false);
  EXPECT_EQ(window->VisibleTitleBar(), window->TitleBar());
  EXPECT_EQ(window->TitleBar()->GetStyle(), TFireDockTitleBar::Style::Floating);
}

TEST_F(DockWindow, TwoStackedGroupsShowTheirTitlesAndAddTheirMinimumHeights) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::RightDockPanelArea);
  a->SetMinSize({120, 100});
  b->SetMinSize({90, 80});
  Manager.SetDockPanelFloat(a, true);
  TFireDockWindow* window = WindowOf(a);
  ASSERT_NE(window, nullptr);
  {
    // The braces end the update scope before the checks, which need the layout as it stands once
    // the move is complete.
    TFireDockUpdateScope update(Manager);
    Manager.MoveDockPanel(b->GetParentPanel(), Area::BottomDockPanelArea, a->GetParentPanel());
  }
  ASSERT_EQ(WindowOf(b), window);
  auto* groupA = qobject_cast<TFireDockTabbedLayoutPanel*>(a->GetParentPanel());
  auto* groupB = qobject_cast<TFireDockTabbedLayoutPanel*>(b->GetParentPanel());
  ASSERT_TRUE(groupA != nullptr && groupB != nullptr);
  EXPECT_TRUE(groupA->IsTitleVisible());
  EXPECT_TRUE(groupB->IsTitleVisible());
  EXPECT_EQ(window->VisibleTitleBar(), window->TitleBar());
  // Two groups have no common title, so the window's own is empty. With one group it would be that
  // group's.
  EXPECT_EQ(window->Title(), QString());

  TFireDockMinMaxSize limitsA, limitsB;
  groupA->GetMinMaxData(limitsA);
  groupB->GetMinMaxData(limitsB);
  const QMargins pad = window->GetForm()->contentsMargins();
  // Stacked groups add their heights but share their width. If the groups needed just 120 by 100
  // and 90 by 80, the form would need 100 + 80 + 2 high plus padding and title, and max(120, 90) =
  // 120 wide plus padding.
  const int expected = qRound(limitsA.MinSize.Height + limitsB.MinSize.Height + 2 + pad.top() + pad.bottom() +
                              TFireDockWindow::TitleHeight);
  EXPECT_EQ(window->GetForm()->minimumHeight(), expected);
  EXPECT_EQ(window->GetForm()->minimumWidth(),
            qRound(std::max(limitsA.MinSize.Width, limitsB.MinSize.Width) + pad.left() + pad.right()));
  EXPECT_GE(window->GetForm()->height(), expected);
}

TEST_F(DockWindow, AClosedPanelFloatsAtItsMinimumSizeCentredOnTheMainWindow) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  a->SetMinSize({200, 150});
  Manager.CloseDockPanel(a);
  // Clearing the info drops the places the panel remembers, so floating can't restore an old
  // window and has to choose a size and position afresh.
  a->GetInfo().Clear();
  Manager.SetDockPanelFloat(a, true);
  TFireDockWindow* window = WindowOf(a);
  ASSERT_NE(window, nullptr);
  // Placed at that size centred, then grown to what its group needs.
  const QRect rect = window->ScreenGeometry();
  // expandedTo takes the larger value on each axis: with a form minimum of 210 by 100 the result
  // would be 210 by 150.
  EXPECT_EQ(rect.size(), QSize(200, 150).expandedTo(window->GetForm()->minimumSize()));
  // Half of 200 by 150 is taken from the centre to get the top left corner. The check allows 2
  // pixels in total for rounding.
  const QPoint corner = Site.frameGeometry().center() - QPoint(100, 75);
  EXPECT_LE((rect.topLeft() - corner).manhattanLength(), 2);

  // A main window half off the desktop still gets its panel on the desktop.
  const QRect desktop = Site.screen()->availableVirtualGeometry();
  // Only 100 by 100 pixels of the 800 by 600 site stay on the desktop. Its centre lies some 300
  // pixels left of the desktop, so plain centring would put the panel outside.
  Site.move(desktop.left() - 700, desktop.top() - 500);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::RightDockPanelArea);
  b->SetMinSize({200, 150});
  Manager.CloseDockPanel(b);
  b->GetInfo().Clear();
  Manager.SetDockPanelFloat(b, true);
  ASSERT_NE(WindowOf(b), nullptr);
  EXPECT_TRUE(desktop.contains(WindowOf(b)->ScreenGeometry())) << WindowOf(b)->ScreenGeometry().x();
}

TEST_F(DockWindow, AFloatingPanelFloatsAloneInA250By350Window) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  Manager.SetDockPanelFloat(a, true);
  // The first call floats the whole group, so B is already floating here. A second float request
  // takes it out of that group into a window of its own.
  Manager.SetDockPanelFloat(b, true);
  ASSERT_EQ(Windows().size(), 2u);
  EXPECT_NE(WindowOf(a), WindowOf(b));
  const QRect rect = WindowOf(b)->ScreenGeometry();
  EXPECT_EQ(rect.size(), QSize(250, 350).expandedTo(WindowOf(b)->GetForm()->minimumSize()));
}

TEST_F(DockWindow, DockingBackReturnsEveryPanelAndFreesTheWindow) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  // A guarded pointer turns null if the docked group is freed while its panels float. The
  // comparisons below would then fail, which shows that the group was kept and used again.
  QPointer<TFireDockPanelBase> docked = a->GetParentPanel();
  Manager.SetDockPanelFloat(a, true);
  ASSERT_TRUE(Manager.IsDockPanelFloat(b));
  QPointer<QWidget> form = WindowOf(a)->GetForm();
  // Asking for B alone brings A back as well, since the docking request applies to the group they
  // share.
  Manager.SetDockPanelFloat(b, false);
  EXPECT_FALSE(Manager.IsDockPanelFloat(a));
  EXPECT_FALSE(Manager.IsDockPanelFloat(b));
  EXPECT_EQ(a->GetParentPanel(), docked.data());
  EXPECT_EQ(b->GetParentPanel(), docked.data());
  // The window stays, hidden, while its group is remembered as the panels' floating place.
  ASSERT_EQ(Windows().size(), 1u);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->isVisible());

  // Floated again, the group goes back into that window, shown again.
  Manager.ToggleDockPanelFloat(a->GetParentPanel());
  EXPECT_TRUE(Manager.IsDockPanelFloat(a));
  EXPECT_TRUE(Manager.IsDockPanelFloat(b));
  EXPECT_EQ(a->GetParentPanel(), b->GetParentPanel());
  ASSERT_EQ(Windows().size(), 1u);
  // The same form pointer shows that the hidden window was used again and not replaced by a new
  // one.
  EXPECT_EQ(Windows().front()->GetForm(), form.data());
  EXPECT_TRUE(form->isVisible());

  // Once nothing remembers the window's group, the clean-up frees the window.
  Manager.SetDockPanelFloat(a, false);
  // Both panels remember the floating group, so both must forget it. A single remaining reference
  // would keep the window alive.
  a->GetInfo().Clear();
  b->GetInfo().Clear();
  {
    TFireDockUpdateScope update(Manager);
    // Nothing else changes in this scope, so the layout is marked dirty by hand to make the
    // clean-up run when the scope ends.
    Manager.LayoutEngine()->SetLayoutDirty();
  }
  EXPECT_TRUE(Windows().empty());
  // Windows() skips null entries, so the raw list is checked too: no empty slot may remain either.
  EXPECT_TRUE(Manager.LayoutEngine()->GetWindowList().empty());
}

TEST_F(DockWindow, APanelThatMayNotDockStaysFloating) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  Manager.SetDockPanelFloat(a, true);
  // Clears just the dockable bit and leaves B's other features alone. The group is then split on
  // docking: A returns and B stays in the window.
  b->SetFeatures(TFireDockPanelFeatures::FromBits(b->GetFeatures().Bits() & ~(1u << int(Feature::DockPanelDockable))));
  Manager.SetDockPanelFloat(a, false);
  EXPECT_FALSE(Manager.IsDockPanelFloat(a));
  EXPECT_TRUE(Manager.IsDockPanelFloat(b));
}

TEST_F(DockWindow, TheWindowsOwnBarDragsTheWindowAndADoubleClickDocksItBack) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  Add(QStringLiteral("B"), Area::RightDockPanelArea);
  Manager.SetDockPanelFloat(a, true);
  TFireDockWindow* window = WindowOf(a);
  ASSERT_NE(window, nullptr);
  {
    TFireDockUpdateScope update(Manager);
    // The window's own bar shows only once a second group is in it, so C is docked below the first
    // one to have a bar to double-click.
    TFireDockControlPanel* c = Add(QStringLiteral("C"), Area::BottomDockPanelArea, window->GetLayoutPanel());
    ASSERT_EQ(WindowOf(c), window);
  }
  ASSERT_EQ(window->VisibleTitleBar(), window->TitleBar());
  QTest::mouseDClick(window->TitleBar(), Qt::LeftButton, {}, QPoint(30, 5));
  EXPECT_FALSE(Manager.IsDockPanelFloat(a));
}

TEST_F(DockWindow, ClosingTheWindowClosesOnlyItsClosablePanels) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  // B loses only the closable bit. It floats together with A, so the close request reaches both
  // and must pass over B.
  b->SetFeatures(TFireDockPanelFeatures::FromBits(b->GetFeatures().Bits() & ~(1u << int(Feature::DockPanelClosable))));
  Manager.SetDockPanelFloat(a, true);
  WindowOf(a)->CloseDockPanel();
  EXPECT_TRUE(a->IsClosed());
  EXPECT_FALSE(b->IsClosed());
}

// Three forms released within two seconds go together two seconds after the last.
TEST(DockFreeFormTimer, FreesEveryFormTwoSecondsAfterTheLastRelease) {
  TFireDockFreeFormTimer timer;
  int64_t now = 0;
  // The clock reads now by reference, in milliseconds, so the test moves time by assigning to it
  // and need not wait.
  timer.SetClock([&now] { return now; });
  std::vector<QPointer<QWidget>> forms;
  for (const int64_t at : {0, 1000, 1900}) {
    now = at;
    QWidget* form = new QWidget;
    // The guard is taken before the release, because ReleaseForm sets the caller's pointer to
    // null.
    forms.emplace_back(form);
    timer.ReleaseForm(form);
    EXPECT_EQ(form, nullptr);
  }
  // The last release was at 1900, so the forms are due at 1900 + 2000 = 3900. At 3899 even the
  // form released at 0 must still be there, since each release starts the wait again for all of
  // them.
  now = 3899;
  timer.FreeForms();
  EXPECT_EQ(timer.PendingCount(), 3u);
  for (const QPointer<QWidget>& form : forms) {
    EXPECT_NE(form, nullptr);
  }
  now = 3900;
  timer.FreeForms();
  EXPECT_EQ(timer.PendingCount(), 0u);
  for (const QPointer<QWidget>& form : forms) {
    EXPECT_EQ(form, nullptr);
  }
}

TEST(DockFreeFormTimer, TheRealTimerFreesAFormAndAFormFreedElsewhereIsSkipped) {
  TFireDockFreeFormTimer timer;
  QWidget* first = new QWidget;
  QPointer<QWidget> kept = first;
  QWidget* second = new QWidget;
  // A second copy of the pointer is needed to delete the form later, as ReleaseForm clears the one
  // it is given.
  QWidget* gone = second;
  timer.ReleaseForm(first);
  timer.ReleaseForm(second);
  // The form dies while it is still pending. The timer must notice this and not delete it a second
  // time.
  delete gone;
  // 500 ms is well inside the two seconds, so the form must survive this wait. The longer limit
  // below leaves room for a slow machine.
  QTest::qWait(500);
  EXPECT_NE(kept, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return kept == nullptr; }, 5000));
  EXPECT_EQ(timer.PendingCount(), 0u);
}

} // namespace FloatingWindowTests
