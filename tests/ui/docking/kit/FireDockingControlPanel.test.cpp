// The control panel: features within the manager's defaults, size limits with the title strip,
// the inner layout, the actions and their states, the menu, and the remembered owners.

#include "tests/support/FireDocking.RecordingManager.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingTitleBar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>

namespace {

using TFeature = TFireDockPanelFeature;

// A title bar whose style makes it taller than the kit's default.
class TTallTitleBar : public TFireDockTitleBar {
public:
  using TFireDockTitleBar::TFireDockTitleBar;
  // Only the height matters to the limits test: 20 here, against the strip of 10 that the other
  // tests see.
  QSizeF GetDefaultSize() const override { return {100, 20}; }
};

class DockControlPanel : public testing::Test {
protected:
  // A panel docked alone in a tab group of the root.
  TFireDockControlPanel* Docked(const QString& title = QStringLiteral("Layers")) {
    // Init puts the panel into the group and the group then joins the root, so GetParentPanel() of
    // the returned panel is the group, not the root.
    auto* panel = new TFireDockControlPanel(&Dock.Manager, title);
    auto* group = new TFireDockTabbedLayoutPanel(&Dock.Manager);
    group->Init(panel);
    group->SetParentPanel(Dock.Root);
    return panel;
  }

  TRecordingDockHost Dock;
  TRecordingDockManager& Manager = Dock.Manager;
};

TEST_F(DockControlPanel, StartsWithItsDefaults) {
  TFireDockControlPanel panel(&Manager, QStringLiteral("Layers"));
  EXPECT_EQ(panel.GetTitle(), QStringLiteral("Layers"));
  EXPECT_EQ(panel.GetOwnFeatures().Bits(), 0xB7u);
  EXPECT_EQ(panel.GetAllowedAreas().Bits(), 31u);
  EXPECT_EQ(panel.GetAllowedInsideAreas().Bits(), 15u);
  EXPECT_EQ(panel.DockId(), 0);
  EXPECT_TRUE(panel.IsClosed());
  // The panel has no content yet; the inner layout test expects IsValid() to be true once content
  // and a geometry are set.
  EXPECT_FALSE(panel.IsValid());
  EXPECT_EQ(panel.GetTitleBar()->GetStyle(), TFireDockTitleBar::Style::Docked);
}

TEST_F(DockControlPanel, FeaturesInEffectStayWithinTheManagersDefaults) {
  // Clears one bit of the default set: 0xB7 without the floatable bit, whose value is 4, is 0xB3.
  Manager.Defaults = TFireDockPanelFeatures::FromBits(0xB7 & ~TFireDockPanelFeatures::Bit(TFeature::DockPanelFloatable));
  TFireDockControlPanel panel(&Manager);
  EXPECT_FALSE(panel.GetFeatures().Contains(TFeature::DockPanelFloatable));
  // The panel's own set is still 0xB7; what is in effect is the part it shares with the manager's
  // defaults, 0xB7 & 0xB3 = 0xB3.
  EXPECT_EQ(panel.GetFeatures().Bits(), 0xB3u);
  // The title bar shows the panel's own features.
  EXPECT_TRUE(panel.GetTitleBar()->IsCloseButtonVisible());
  EXPECT_TRUE(panel.GetTitleBar()->IsAutoHideButtonVisible());
  EXPECT_TRUE(panel.GetTitleBar()->IsMenuButtonVisible());

  TFireDockControlPanel orphan(nullptr);
  EXPECT_TRUE(orphan.GetFeatures().IsEmpty()) << "without a manager no feature is in effect";
}

TEST_F(DockControlPanel, OwnFeaturesDriveTheTitleBarButtons) {
  TFireDockControlPanel panel(&Manager);
  // SetFeatures replaces the whole set, so the auto-hide and menu features of the default set are
  // gone afterwards.
  panel.SetFeatures({TFeature::DockPanelClosable});
  EXPECT_TRUE(panel.GetTitleBar()->IsCloseButtonVisible());
  EXPECT_FALSE(panel.GetTitleBar()->IsAutoHideButtonVisible());
  EXPECT_FALSE(panel.GetTitleBar()->IsMenuButtonVisible());
}

TEST_F(DockControlPanel, LimitsIncludeTheTitleStrip) {
  TFireDockControlPanel panel(&Manager);
  panel.GetLayout()->SetTitleBar(new TTallTitleBar(&Manager, TFireDockTitleBar::Style::Docked));
  TFireDockMinMaxSize limits;
  panel.GetMinMaxData(limits);
  // The strip adds to the height alone: 10000 + 20 = 10020 for the maximum and 0 + 20 for the
  // minimum, while the widths stay as they are.
  EXPECT_EQ(limits.MaxSize, (TFireSizeF{10000, 10020}));
  EXPECT_EQ(limits.MinSize, (TFireSizeF{0, 20}));

  // Equal minimum and maximum fix the size of the content, and both then grow by the strip: 558 +
  // 20 = 578.
  panel.SetMinSize({36, 558});
  panel.SetMaxSize({36, 558});
  panel.GetMinMaxData(limits);
  EXPECT_EQ(limits.MinSize, (TFireSizeF{36, 578}));
  EXPECT_EQ(limits.MaxSize, (TFireSizeF{36, 578}));
}

// A panel that stays closed makes no title bar; the bar made later carries everything set
// before, and the limits and places are the same either way.
TEST_F(DockControlPanel, MakesItsTitleBarWhenFirstNeededWithEverythingSetBefore) {
  TFireDockControlPanel panel(&Manager, QStringLiteral("Layers"));
  auto* content = new QWidget;
  panel.SetContent(content);
  panel.SetTitle(QStringLiteral("Colors"));
  panel.SetFeatures({TFeature::DockPanelClosable, TFeature::DockPanelMenuButton});
  panel.SetGeometry(QRectF(0, 0, 120, 80));
  // The layout's getter only looks, whereas the panel's GetTitleBar() makes the bar. Calling the
  // panel's getter anywhere above would make this check fail.
  EXPECT_EQ(panel.GetLayout()->GetTitleBar(), nullptr);
  EXPECT_TRUE(panel.findChildren<TOVTPopupMenu*>().isEmpty()) << "nor the menu it drops down";
  TFireDockMinMaxSize before;
  panel.GetMinMaxData(before);
  // The minimum height of 10 is the strip of a bar that does not exist yet, so the limits do not
  // jump when it is made.
  EXPECT_EQ(before.MinSize, (TFireSizeF{0, 10}));
  EXPECT_EQ(content->geometry(), QRect(0, 10, 120, 70)) << "the strip is kept for the bar to come";

  // This first call makes the bar. The title, features, geometry and content were all set while
  // there was none, so the checks below show that each of them reached it.
  TFireDockTitleBar* bar = panel.GetTitleBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(panel.GetLayout()->GetTitleBar(), bar);
  EXPECT_EQ(bar->parentWidget(), panel.GetLayout());
  EXPECT_EQ(bar->GetStyle(), TFireDockTitleBar::Style::Docked);
  EXPECT_EQ(bar->DockManager(), &Manager);
  EXPECT_EQ(bar->GetTitle(), QStringLiteral("Colors"));
  EXPECT_TRUE(bar->IsCloseButtonVisible());
  EXPECT_FALSE(bar->IsAutoHideButtonVisible());
  EXPECT_TRUE(bar->IsMenuButtonVisible());
  EXPECT_FALSE(bar->AutoHideButton()->IsChecked());
  // GetMenuButton() returns the popup menu that the bar's menu button drops down, not the button
  // itself.
  ASSERT_NE(panel.GetMenuButton(), nullptr);
  EXPECT_EQ(bar->MenuButton()->PopupMenu(), panel.GetMenuButton());
  // Panel and button share one menu; a second one would mean that the actions were listed twice.
  EXPECT_EQ(panel.findChildren<TOVTPopupMenu*>().size(), 1);
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 120, 10));
  EXPECT_EQ(content->geometry(), QRect(0, 10, 120, 70));
  TFireDockMinMaxSize after;
  panel.GetMinMaxData(after);
  EXPECT_EQ(after.MinSize, before.MinSize);
  EXPECT_EQ(after.MaxSize, before.MaxSize);
  EXPECT_EQ(panel.GetTitleBar(), bar) << "made once";

  // Taken away, it stays away.
  panel.GetLayout()->SetTitleBar(nullptr);
  // A bar that was removed differs from one not made yet: the getter returns null instead of
  // making another, and the strip gives up its height.
  EXPECT_EQ(panel.GetTitleBar(), nullptr);
  EXPECT_EQ(panel.GetLayout()->TitleHeight(), 0);
}

TEST_F(DockControlPanel, AClosedPanelMakesItsTitleBarWhenShownOrDocked) {
  TFireDockControlPanel shown(&Manager, QStringLiteral("Info"));
  shown.show();
  // Asked through the layout, because the panel's own GetTitleBar() would make the bar and hide a
  // failure. The docked panel below is checked the same way.
  EXPECT_NE(shown.GetLayout()->GetTitleBar(), nullptr);
  TFireDockControlPanel* docked = Docked(QStringLiteral("History"));
  TFireDockTitleBar* bar = docked->GetLayout()->GetTitleBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetTitle(), QStringLiteral("History"));
  EXPECT_TRUE(bar->OnCloseClick != nullptr) << "the tab group hooked the new bar";
}

TEST_F(DockControlPanel, InnerLayoutPlacesTitleAndContent) {
  struct TCase {
    const char* Name;
    uint32_t Features;
    QRect Title, Content;
  };
  // Bit 0x8 takes the caption away. With it the title keeps the full width but has no height, and
  // the content gets all 80 pixels instead of 80 - 10 = 70.
  const TCase cases[] = {
      {"with a caption", 0xB7, QRect(0, 0, 120, 10), QRect(0, 10, 120, 70)},
      {"without a caption", 0xB7 | 0x8, QRect(0, 0, 120, 0), QRect(0, 0, 120, 80)},
  };
  // Features in effect are limited to the manager's defaults, so these have to contain 0x8 as
  // well; 0x1EBF includes every bit of 0xBF, the set of the second case.
  Manager.Defaults = TFireDockPanelFeatures::FromBits(0x1EBF);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFireDockControlPanel panel(&Manager);
    auto* content = new QWidget;
    panel.SetContent(content);
    panel.SetFeatures(TFireDockPanelFeatures::FromBits(c.Features));
    panel.SetGeometry(QRectF(0, 0, 120, 80));
    // The panel is neither shown nor docked, so the bar is first made by this call, after the
    // geometry was set, and still has to land in its place.
    EXPECT_EQ(panel.GetTitleBar()->geometry(), c.Title);
    EXPECT_EQ(content->geometry(), c.Content);
    EXPECT_TRUE(panel.IsValid());
  }
}

TEST_F(DockControlPanel, ContentHeightIsClampedToTheLimits) {
  TFireDockControlPanel panel(&Manager);
  auto* content = new QWidget;
  panel.SetContent(content);
  panel.SetMinSize({10, 50});
  panel.SetGeometry(QRectF(0, 0, 100, 40));
  // The panel's 40 less the strip of 10 would leave 30. The minimum with the title is 50 + 10 =
  // 60, and the content takes that height, so it reaches down to y = 70, beyond the panel's own
  // height.
  EXPECT_EQ(content->geometry(), QRect(0, 10, 100, 60)) << "raised to the minimum height with the title";
}

TEST_F(DockControlPanel, ReplacedContentIsReleasedNotFreed) {
  TFireDockControlPanel panel(&Manager);
  // A stack widget again: freeing it on replacement would destroy it twice.
  QWidget first;
  auto* second = new QWidget;
  panel.SetContent(&first);
  panel.SetContent(second);
  EXPECT_EQ(first.parentWidget(), nullptr);
  EXPECT_EQ(panel.GetContent(), second);
}

TEST_F(DockControlPanel, MenuListsFloatDockAutoHideHide) {
  TFireDockControlPanel panel(&Manager);
  ASSERT_NE(panel.GetMenuButton(), nullptr);
  QStringList captions;
  for (const QAction* action : panel.GetMenuButton()->actions()) {
    captions << action->text();
  }
  // The order counts too. The Visible action belongs to the panel but is not in this menu.
  EXPECT_EQ(captions, (QStringList{"Float", "Dock", "Auto Hide", "Hide"}));
  EXPECT_EQ(panel.GetVisibleAction()->text(), QStringLiteral("Visible"));
  EXPECT_EQ(panel.GetTitleBar()->MenuButton()->PopupMenu(), panel.GetMenuButton());
}

TEST_F(DockControlPanel, ActionStatesFollowThePanel) {
  struct TState {
    bool Float, Dock, AutoHide, Hide, Visible;
  };
  // For Visible the check mark is read, not whether it is enabled: it reports whether the panel is
  // shown and can still be triggered when the panel is closed.
  const auto state = [](const TFireDockControlPanel& panel) {
    return TState{panel.FloatAction()->isEnabled(), panel.DockAction()->isEnabled(), panel.AutoHideAction()->isEnabled(),
                  panel.HideAction()->isEnabled(), panel.GetVisibleAction()->isChecked()};
  };
  TFireDockControlPanel* panel = Docked();
  TState docked = state(*panel);
  // Dock is the one action disabled here, since the panel is docked already.
  EXPECT_TRUE(docked.Float && !docked.Dock && docked.AutoHide && docked.Hide && docked.Visible);
  // Leaving its parent is enough to close a panel; no call to the manager is needed for the
  // actions to follow.
  panel->SetParentPanel(nullptr);
  TState closed = state(*panel);
  EXPECT_TRUE(!closed.Float && !closed.Dock && !closed.AutoHide && !closed.Hide && !closed.Visible);
}

TEST_F(DockControlPanel, ActionsAskTheManager) {
  TFireDockControlPanel* panel = Docked();
  // The recording manager notes the request without floating the panel, so Auto Hide is still
  // enabled for the next trigger.
  panel->FloatAction()->trigger();
  panel->AutoHideAction()->trigger();
  // The recording manager leaves the panel docked, where Dock is disabled and asks nothing.
  panel->DockAction()->trigger();
  ASSERT_EQ(Manager.Floated.size(), 1u);
  // The cast makes the pair hold a base pointer, the type the manager records.
  EXPECT_EQ(Manager.Floated[0], std::make_pair(static_cast<TFireDockPanelBase*>(panel), true));
  ASSERT_EQ(Manager.AutoHidden.size(), 1u);
  EXPECT_TRUE(Manager.AutoHidden[0].second);
  // Hide has to come last: it closes the panel, and a closed panel has its other actions disabled,
  // so they would ask the manager nothing.
  panel->HideAction()->trigger();
  EXPECT_EQ(Manager.Closed, std::vector<TFireDockPanelBase*>{panel});
  EXPECT_TRUE(panel->IsClosed());
}

TEST_F(DockControlPanel, VisibleShowsAClosedPanelAndHidesAShownOne) {
  TFireDockControlPanel* panel = Docked();
  // The panel is shown and the action checked, so triggering it asks for a close; the second
  // trigger finds the panel closed and asks for a show.
  panel->GetVisibleAction()->trigger();
  EXPECT_EQ(Manager.Closed, std::vector<TFireDockPanelBase*>{panel});
  EXPECT_FALSE(panel->GetVisibleAction()->isChecked());
  panel->GetVisibleAction()->trigger();
  EXPECT_EQ(Manager.Shown, std::vector<TFireDockPanelBase*>{panel});
}

TEST_F(DockControlPanel, TitleChangeRefreshesItsTab) {
  TFireDockControlPanel* panel = Docked(QStringLiteral("Layers"));
  auto* group = qobject_cast<TFireDockTabbedLayoutPanel*>(panel->GetParentPanel());
  panel->SetTitle(QStringLiteral("History"));
  EXPECT_EQ(panel->GetTitleBar()->GetTitle(), QStringLiteral("History"));
  // The group takes its title from the panel in front, so one SetTitle has to reach the panel's
  // bar, the group and the tab.
  EXPECT_EQ(group->GetTitle(), QStringLiteral("History"));
  EXPECT_EQ(group->PanelTabBar()->TabControl()->tabText(0), QStringLiteral("History"));
}

TEST_F(DockControlPanel, IsActiveOnlyAsTheFrontTab) {
  TFireDockControlPanel* first = Docked();
  auto* second = new TFireDockControlPanel(&Manager, QStringLiteral("History"));
  // A panel added to a group comes to the front, which is why the first one is no longer active
  // although nothing was done to it.
  second->SetParentPanel(first->GetParentPanel());
  EXPECT_TRUE(second->IsActive());
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(first->IsFloat());
  EXPECT_FALSE(first->IsAutoHide());
}

TEST_F(DockControlPanel, CloneIsThePanelItself) {
  TFireDockControlPanel panel(&Manager);
  TFireDockPanelMap map;
  // Null does not mean failure here: the panel enters itself in the map as its own copy, so the
  // answer must be read from the map and not from the return value.
  EXPECT_EQ(panel.Clone(&map), nullptr);
  EXPECT_EQ(map.value(&panel), &panel);
}

TEST_F(DockControlPanel, AFreedOwnerReadsAsNone) {
  TFireDockControlPanel* panel = Docked();
  QPointer<TFireDockPanelBase> group = panel->GetParentPanel();
  panel->GetInfo().LastOwner = group;
  panel->GetInfo().DockingOwner = group;
  // The panel leaves before the group is freed, so only the remembered owners still refer to the
  // group.
  panel->SetParentPanel(nullptr);
  delete group.data();
  EXPECT_TRUE(panel->GetInfo().LastOwner.isNull());
  EXPECT_TRUE(panel->GetInfo().DockingOwner.isNull());
  // This owner was not set by the test; it is null from the start.
  EXPECT_TRUE(panel->GetInfo().FloatingOwner.isNull());
}

TEST_F(DockControlPanel, InfoCopiesAndClears) {
  TFireDockControlPanel* panel = Docked();
  TFireDockControlPanelInfo info = TFireDockControlPanelInfo::Create(panel);
  // A fresh record does not pick up the current group, even though the panel is docked in one.
  EXPECT_TRUE(info.LastOwner.isNull());
  info.LastOwner = panel->GetParentPanel();
  // Assign copies the owner into the panel's own record, and Clear below drops it again without
  // moving the panel.
  panel->GetInfo().Assign(info);
  EXPECT_EQ(panel->GetInfo().LastOwner.data(), panel->GetParentPanel());
  panel->GetInfo().Clear();
  EXPECT_TRUE(panel->GetInfo().LastOwner.isNull());
}

} // namespace
