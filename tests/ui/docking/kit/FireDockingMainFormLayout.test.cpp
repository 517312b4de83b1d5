// The root layout: it fills the site, lays the docking layout out once per resize, and lets the
// manager go when it is freed, so that the root split outlives it until a new site is set.

#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingMainFormLayout.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

namespace {

class DockMainFormLayout : public testing::Test {
protected:
  DockMainFormLayout() {
    Site.resize(640, 480);
    Site.show();
  }

  TFireDockSplitLayoutPanel* Root() const { return Manager.LayoutEngine()->GetRootPanel(); }

  QWidget Site;
  TFireDockPanelManager Manager{&Site};
};

TEST_F(DockMainFormLayout, AResizeOfTheSiteLaysTheLayoutOutOnce) {
  QSignalSpy spy(&Manager, &TFireDockPanelManager::DockLayoutUpdated);
  Site.resize(900, 700);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(Manager.DockLayout()->size(), QSize(900, 700));
  EXPECT_EQ(Root()->geometry(), QRect(0, 0, 900, 700));
}

TEST_F(DockMainFormLayout, AMarginInsetsTheRootSplit) {
  Manager.SetMargin(4);
  Manager.UpdateDockLayout();
  EXPECT_EQ(Root()->geometry(), QRect(4, 4, 632, 472));
}

TEST_F(DockMainFormLayout, StoresItsControlReferencesWithoutPlacingThem) {
  QWidget bar;
  TFireDockMainFormLayout* layout = Manager.DockLayout();
  layout->SetMenuBar(&bar);
  layout->SetStatusBar(&bar);
  layout->SetCentralControl(&bar);
  EXPECT_EQ(layout->GetMenuBar(), &bar);
  EXPECT_EQ(layout->GetStatusBar(), &bar);
  EXPECT_EQ(layout->GetCentralControl(), &bar);
  EXPECT_EQ(bar.parentWidget(), nullptr);
}

TEST_F(DockMainFormLayout, FreeingItLeavesTheManagerWithoutRootLayoutUntilANewSite) {
  QPointer<TFireDockSplitLayoutPanel> root = Root();
  delete Manager.DockLayout();
  EXPECT_EQ(Manager.DockLayout(), nullptr);
  EXPECT_EQ(Manager.SiteControl(), nullptr);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->parentWidget(), nullptr);
  EXPECT_FALSE(root->isVisible());
  QWidget other;
  Manager.SetSiteControl(&other);
  EXPECT_EQ(root->parentWidget(), Manager.DockLayout());
  EXPECT_EQ(Manager.DockLayout()->parentWidget(), &other);
  Manager.SetSiteControl(nullptr);
}

TEST_F(DockMainFormLayout, ANewSiteReplacesTheRootLayout) {
  QPointer<TFireDockMainFormLayout> old = Manager.DockLayout();
  QWidget other;
  Manager.SetSiteControl(&other);
  EXPECT_EQ(old, nullptr);
  EXPECT_EQ(Root()->parentWidget(), Manager.DockLayout());
  Manager.SetSiteControl(nullptr);
  EXPECT_EQ(Manager.DockLayout(), nullptr);
}

} // namespace
