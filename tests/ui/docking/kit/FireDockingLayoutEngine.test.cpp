// The layout engine: its start, panels by class name, the lists of registered panels, the side
// of the central panel, and the clean-up that keeps remembered groups and flattens splits.

#include "ui/docking/kit/FireDockingCentralControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingMainFormLayout.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

using Area = TFireDockPanelArea;

// Works on the engine of a real manager. The helpers make layouts through the engine by class
// name, so the tests build trees from the same kinds of panel that the engine lists and cleans up.
class DockLayoutEngine : public testing::Test {
protected:
  TFireDockSplitLayoutPanel* NewSplit(TFireDockPanelBase* parent, bool horizontal) {
    // The unchecked cast relies on the engine returning exactly the class named; for a name it
    // does not know it returns null.
    auto* split = static_cast<TFireDockSplitLayoutPanel*>(Engine()->CreatePanelByClassName("TFireDockSplitLayoutPanel"));
    split->SetHorizontal(horizontal);
    split->SetParentPanel(parent);
    return split;
  }
  TFireDockTabbedLayoutPanel* NewGroup(TFireDockPanelBase* parent, const QString& title) {
    auto* group = static_cast<TFireDockTabbedLayoutPanel*>(Engine()->CreatePanelByClassName("TFireDockTabbedLayoutPanel"));
    group->SetParentPanel(parent);
    // An empty title leaves the group without a panel, which is what the clean-up tests need as
    // something to delete.
    if (!title.isEmpty()) {
      group->Init(new TFireDockControlPanel(&Manager, title));
    }
    return group;
  }
  TFireDockLayoutEngine* Engine() const { return Manager.LayoutEngine(); }
  TFireDockSplitLayoutPanel* Root() const { return Engine()->GetRootPanel(); }

  QWidget Site;
  // Declared after Site, so the manager goes before the widget it was given.
  TFireDockPanelManager Manager{&Site};
};

TEST_F(DockLayoutEngine, StartsWithAHorizontalRootHoldingTheCentralControl) {
  ASSERT_NE(Root(), nullptr);
  EXPECT_TRUE(Root()->IsHorizontal());
  ASSERT_EQ(Root()->GetChildCount(), 1);
  EXPECT_EQ(Root()->ChildPanelList().front(), Engine()->GetCentralPanel());
  EXPECT_NE(dynamic_cast<TFireDockCentralControl*>(Engine()->GetCentralPanel()), nullptr);
  // The central control is in neither list; the root is a layout panel.
  EXPECT_EQ(Engine()->LayoutPanelList(), TFireDockPanelArray{Root()});
  EXPECT_TRUE(Engine()->ControlPanelList().empty());
  EXPECT_EQ(Root()->parentWidget(), Manager.DockLayout());
}

TEST_F(DockLayoutEngine, MakesOnlyTheLayoutsItKnowsByExactClassName) {
  struct TCase {
    const char* Name;
    bool Made;
  };
  // Matching is exact: a different case, a related layout class, a control panel and an empty name
  // all give null.
  const TCase cases[] = {{"TFireDockSplitLayoutPanel", true}, {"TFireDockTabbedLayoutPanel", true},
                         {"TFireDockLayoutPanel", false},     {"tfiredocksplitlayoutpanel", false},
                         {"TFireDockControlPanel", false},    {"", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // These panels get no parent, so the pointer frees each one at the end of its round.
    std::unique_ptr<TFireDockPanelBase> panel(Engine()->CreatePanelByClassName(QString::fromLatin1(c.Name)));
    ASSERT_EQ(panel != nullptr, c.Made);
    if (c.Made) {
      EXPECT_EQ(panel->ClassName(), QString::fromLatin1(c.Name));
      EXPECT_EQ(panel->DockManager(), &Manager);
    }
  }
}

TEST_F(DockLayoutEngine, ListsPanelsByKindInOrderAndForgetsFreedOnes) {
  TFireDockTabbedLayoutPanel* first = NewGroup(Root(), QStringLiteral("A"));
  TFireDockTabbedLayoutPanel* second = NewGroup(Root(), QStringLiteral("B"));
  // This is a copy of the list, so controls[1] stays usable after controls[0] is deleted and the
  // engine's own list has shrunk.
  const auto controls = Engine()->ControlPanelList();
  ASSERT_EQ(controls.size(), 2u);
  EXPECT_EQ(controls[0]->GetTitle(), QStringLiteral("A"));
  // Panels appear in the order they were made, with the root first, since it existed before the
  // test began.
  EXPECT_EQ((Engine()->LayoutPanelList()), (TFireDockPanelArray{Root(), first, second}));
  delete controls[0];
  EXPECT_EQ(Engine()->ControlPanelList().size(), 1u);
  controls[1]->SetID(QStringLiteral("b"));
  Engine()->GetCentralPanel()->SetID(QStringLiteral("centre"));
  EXPECT_EQ(Engine()->GetControlPanelByID(QStringLiteral("b")), controls[1]);
  // The central panel is found by its ID although it is missing from the list of control panels.
  EXPECT_EQ(Engine()->GetControlPanelByID(QStringLiteral("centre")), Engine()->GetCentralPanel());
  // "B" is the panel's title while its ID is "b", so titles are not searched and case counts.
  EXPECT_EQ(Engine()->GetControlPanelByID(QStringLiteral("B")), nullptr);
}

TEST_F(DockLayoutEngine, FindsTheSideOfTheCentralPanel) {
  TFireDockTabbedLayoutPanel* left = NewGroup(nullptr, QStringLiteral("L"));
  // Sets the place for the next child to join the root: with these values it goes in front of the
  // central control instead of behind it, and so ends up on the left.
  Root()->SetExtraInsertParam(nullptr, false);
  left->SetParentPanel(Root());
  TFireDockSplitLayoutPanel* right = NewSplit(Root(), false);
  TFireDockTabbedLayoutPanel* upper = NewGroup(right, QStringLiteral("U"));
  auto* closed = new TFireDockControlPanel(&Manager, QStringLiteral("C"));
  EXPECT_EQ(Engine()->FindDockPanelArea(left), Area::LeftDockPanelArea);
  EXPECT_EQ(Engine()->FindDockPanelArea(left->ActivePanel()), Area::LeftDockPanelArea);
  // This group sits in a vertical split inside the horizontal root. Its side is that of the whole
  // branch, so it is right, not top.
  EXPECT_EQ(Engine()->FindDockPanelArea(upper->ActivePanel()), Area::RightDockPanelArea);
  EXPECT_EQ(Engine()->FindDockPanelArea(closed), std::nullopt);
  EXPECT_EQ(Engine()->FindDockPanelArea(Engine()->GetCentralPanel()), std::nullopt);
  EXPECT_EQ(Engine()->FindDockPanelArea(nullptr), std::nullopt);
  // Where the engine finds no side, the manager answers with the left one, so this result alone
  // does not prove that a panel is docked.
  EXPECT_EQ(Manager.GetDockPanelArea(closed), Area::LeftDockPanelArea);
}

TEST_F(DockLayoutEngine, CleanUpKeepsEmptiedGroupsThatArePanelOwnersAndDeletesOthers) {
  TFireDockTabbedLayoutPanel* owned = NewGroup(Root(), QStringLiteral("A"));
  QPointer<TFireDockTabbedLayoutPanel> stray = NewGroup(Root(), QString());
  TFireDockControlPanel* panel = owned->ActivePanel();
  // Being remembered as an owner is what saves the group. After the next line both groups are
  // empty, and this is the only difference between them.
  panel->GetInfo().DockingOwner = owned;
  panel->SetParentPanel(nullptr);
  ASSERT_TRUE(Engine()->IsDirty());
  Engine()->DeleteEmptyDockControls();
  EXPECT_FALSE(Engine()->IsDirty());
  EXPECT_EQ(stray, nullptr);
  EXPECT_EQ(owned->GetParentPanel(), Root());
}

TEST_F(DockLayoutEngine, CleanUpRunsOnlyWhenDirty) {
  QPointer<TFireDockTabbedLayoutPanel> stray = NewGroup(Root(), QString());
  // Deletes the empty group and leaves the engine no longer dirty, which the second half depends
  // on.
  Engine()->DeleteEmptyDockControls();
  ASSERT_EQ(stray, nullptr);
  // This group joins no parent, so nothing marks the layout dirty again and the next clean-up
  // leaves it alone, empty as it is.
  stray = NewGroup(nullptr, QString());
  Engine()->DeleteEmptyDockControls();
  EXPECT_NE(stray, nullptr);
}

TEST_F(DockLayoutEngine, CleanUpDeletesEmptySplitsAndFlattensASplitHoldingOnlyASplit) {
  // Root | S1 [ S2 [ S3 [ A, B ] ] ], and an empty split beside them.
  TFireDockSplitLayoutPanel* s1 = NewSplit(Root(), false);
  // Panels expected to be freed are held by QPointer, those expected to survive by plain pointers.
  QPointer<TFireDockSplitLayoutPanel> s2 = NewSplit(s1, true);
  TFireDockSplitLayoutPanel* s3 = NewSplit(s2, false);
  NewGroup(s3, QStringLiteral("A"));
  NewGroup(s3, QStringLiteral("B"));
  QPointer<TFireDockSplitLayoutPanel> empty = NewSplit(Root(), true);
  Engine()->DeleteEmptyDockControls();
  EXPECT_EQ(empty, nullptr);
  // S2 held nothing but S3, so it is dissolved and S3 moves up into S1 with both its groups. S1
  // stays, although its only child is now a split as well.
  EXPECT_EQ(s2, nullptr);
  ASSERT_EQ(s1->GetChildCount(), 1);
  EXPECT_EQ(s1->ChildPanelList().front(), s3);
  EXPECT_EQ(s3->GetParentPanel(), s1);
  EXPECT_EQ(s3->GetChildCount(), 2);
  // What remains is the central control and S1.
  EXPECT_EQ(Root()->GetChildCount(), 2);
}

TEST_F(DockLayoutEngine, ClearLayoutFreesLayoutsAndKeepsControlPanelsUnlessAsked) {
  TFireDockTabbedLayoutPanel* group = NewGroup(Root(), QStringLiteral("A"));
  QPointer<TFireDockControlPanel> panel = group->ActivePanel();
  QPointer<TFireDockPanelBase> central = Engine()->GetCentralPanel();
  // With false only the layouts go: the control panel is left closed, without a parent, and the
  // central control survives too.
  Engine()->ClearLayout(false);
  EXPECT_EQ(Engine()->GetRootPanel(), nullptr);
  EXPECT_TRUE(Engine()->LayoutPanelList().empty());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetParentPanel(), nullptr);
  EXPECT_NE(central, nullptr);
  // The second call runs with the root already gone and still has to reach the panels that the
  // first one left behind.
  Engine()->ClearLayout(true);
  EXPECT_EQ(panel, nullptr);
  EXPECT_EQ(central, nullptr);
}

} // namespace
