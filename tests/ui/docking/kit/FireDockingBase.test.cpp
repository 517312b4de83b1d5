// Dock panel basics: the scaled default size, moving in the tree, exact class names, the
// engine a panel leaves, the manager's ownership and the kit's enumeration values.

#include "tests/support/FireDocking.TestManager.h"
#include "ui/docking/kit/FireDockingBase.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

// Checks the panel base class against a test manager and test engines that record hooks, dirty
// marks and joined panels, with this window stub counting the updates that reach it. A panel joins
// the manager's current engine when it is constructed and leaves that engine when it is destroyed.
// The manager also keeps a list of its panels and frees those left at its end, so most tests
// create panels with new and do not delete them. Where an engine is a local variable, it is
// declared before the manager and therefore outlives the panels the manager frees.
class TTestDockWindow : public TFireDockWindowBase {
public:
  void Show() override {}
  void Hide() override {}
  void DoRaise() override {}
  bool IsVisible() const override { return false; }
  void UpdatePanel(bool) override { ++Updates; }
  int Updates = 0;
};

// Has no Q_OBJECT, so Qt's meta-object would report a base class's name. ClassName has to give
// this class's own name all the same.
class TDerivedLeafPanel : public TTestLeafPanel {
public:
  using TTestLeafPanel::TTestLeafPanel;
};

TEST(DockPanelBase, NewPanelsPreferTheirDefaultSizeAtTheControlScale) {
  TTestDockManager manager;
  manager.Scale = 1.5;
  TFireDockPanelBase scaled(&manager);
  // The scale applies to the default of 150 when the panel is constructed: 150 × 1.5 = 225. A
  // panel with no manager keeps 150.
  EXPECT_EQ(scaled.DockSize(), (TFireSizeF{225, 225}));
  manager.Scale = 1.25;
  // 187.5 rounds to even.
  EXPECT_EQ(TFireDockPanelBase(&manager).DockSize(), (TFireSizeF{188, 188}));
  TFireDockPanelBase alone(nullptr);
  EXPECT_EQ(alone.DockSize(), (TFireSizeF{150, 150}));
  EXPECT_EQ(alone.sizeHint(), QSize(150, 150));
}

TEST(DockPanelBase, SettingTheSameParentTwiceCallsNoHook) {
  TTestLayoutEngine engine;
  TTestDockManager manager;
  manager.Engine = &engine;
  auto* parent = new TTestLeafPanel(&manager, 10, 10);
  auto* child = new TTestLeafPanel(&manager, 10, 10);
  child->SetParentPanel(parent);
  EXPECT_EQ(parent->Hooks, 2); // added, then the child layout changed
  EXPECT_EQ(child->ParentChanges, 1);
  // The attachment marks the layout dirty once, although it calls two hooks on the parent.
  EXPECT_EQ(engine.DirtyCount, 1);
  EXPECT_EQ(child->parentWidget(), parent);

  // The parent is already set, so the call has to end before any hook runs or the layout is marked
  // dirty again.
  child->SetParentPanel(parent);
  EXPECT_EQ(parent->Hooks, 2);
  EXPECT_EQ(engine.DirtyCount, 1);

  child->SetParentPanel(nullptr);
  EXPECT_EQ(parent->Hooks, 3); // removed only
  EXPECT_EQ(child->ParentChanges, 2);
  // Detaching clears the Qt parent along with the panel parent. The child then belongs to no
  // widget, and the manager frees it.
  EXPECT_EQ(child->parentWidget(), nullptr);
  EXPECT_EQ(child->GetParentPanel(), nullptr);
  EXPECT_EQ(engine.DirtyCount, 2);
}

TEST(DockPanelBase, AttachedPanelsShowUnlessHiddenOnPurpose) {
  TTestDockManager manager;
  // Declared after the manager, so the host is destroyed first and deletes the attached panels
  // while the manager can still take them off its list.
  QWidget host;
  auto* parent = new TTestLeafPanel(&manager, 10, 10);
  parent->setParent(&host);
  host.show();
  auto* shown = new TTestLeafPanel(&manager, 10, 10);
  // Qt does not show a widget that is added to a parent already visible, so SetParentPanel has to
  // do it.
  shown->SetParentPanel(parent);
  EXPECT_TRUE(shown->isVisible());
  auto* hidden = new TTestLeafPanel(&manager, 10, 10);
  // An explicit hide before attaching is a choice the panel keeps, unlike a new panel that has
  // simply not been shown yet.
  hidden->hide();
  hidden->SetParentPanel(parent);
  EXPECT_FALSE(hidden->isVisible());
  shown->SetParentPanel(nullptr);
  // A detached panel has no parent widget, so if it stayed visible it would stand as a window of
  // its own.
  EXPECT_FALSE(shown->isVisible());
}

TEST(DockPanelBase, FindPanelsMatchesTheExactClassName) {
  TTestDockManager manager;
  // On the stack and declared after the manager, so it leaves the manager's list before the
  // manager frees what remains there.
  TDerivedLeafPanel derived(&manager, 10, 10);
  EXPECT_EQ(derived.ClassName(), QStringLiteral("TDerivedLeafPanel"));
  // A search for the base class's name does not find a derived panel. A search for the exact name
  // does, and it includes the panel it starts from.
  EXPECT_TRUE(derived.FindPanels(QStringLiteral("TTestLeafPanel")).empty());
  EXPECT_EQ(derived.FindPanels(QStringLiteral("TDerivedLeafPanel")), (TFireDockPanelArray{&derived}));
  // The result is a number and not a truth value: the panel itself gives 1, one outside its tree
  // gives -1. A plain test for non-zero would accept both.
  EXPECT_EQ(derived.ContainsPanel(&derived), 1);
  TTestLeafPanel other(&manager, 10, 10);
  EXPECT_EQ(derived.ContainsPanel(&other), -1);
}

TEST(DockPanelBase, WindowsAndUpdatesClimbToTheRoot) {
  TTestDockManager manager;
  TTestDockWindow window;
  auto* root = new TTestLeafPanel(&manager, 10, 10);
  auto* child = new TTestLeafPanel(&manager, 10, 10);
  child->SetParentPanel(root);
  EXPECT_EQ(child->TopDockWindow(), nullptr);
  // The window is set on the root alone; the child finds it by climbing through its parents.
  root->SetDockWindow(&window);
  EXPECT_EQ(child->TopDockWindow(), &window);
  root->UpdatePanel(true);
  EXPECT_EQ(window.Updates, 1);
}

TEST(DockPanelBase, GeometryIsKeptExactAndAppliedRounded) {
  TTestDockManager manager;
  TTestLeafPanel panel(&manager, 10, 10);
  // The right edge is 0.5 + 100.25 = 100.75 and the bottom 1.5 + 20.5 = 22. Rounding edges and not
  // sizes gives a width of 101 - 0 = 101, where 100.25 by itself would round to 100.
  panel.SetGeometry(QRectF(0.5, 1.5, 100.25, 20.5));
  EXPECT_EQ(panel.GetGeometry(), QRectF(0.5, 1.5, 100.25, 20.5));
  // Edges to even: 0.5 → 0, 1.5 → 2, 100.75 → 101, 22 → 22.
  EXPECT_EQ(panel.geometry(), QRect(0, 2, 101, 20));
  EXPECT_EQ(FireScreenRect(nullptr), QRect(0, 0, 0, 0));
}

TEST(DockPanelBase, APanelLeavesTheEngineItJoined) {
  TTestLayoutEngine engineA, engineB;
  TTestDockManager manager;
  manager.Engine = &engineA;
  auto* panel = new TTestLeafPanel(&manager, 10, 10);
  ASSERT_EQ(engineA.Panels, (std::vector<TFireDockPanelBase*>{panel}));
  // From here on the manager names another engine, but the first panel has already joined engineA.
  // Its deletion has to take it off that list, so a panel cannot just ask the manager for the
  // current engine.
  manager.Engine = &engineB;
  auto* later = new TTestLeafPanel(&manager, 10, 10);
  delete panel;
  EXPECT_TRUE(engineA.Panels.empty());
  EXPECT_EQ(engineB.Panels, (std::vector<TFireDockPanelBase*>{later}));
}

TEST(DockPanelBase, AnEngineFreedFirstIsNotAskedAgain) {
  TTestDockManager manager;
  auto engine = std::make_unique<TTestLayoutEngine>();
  manager.Engine = engine.get();
  auto* panel = new TTestLeafPanel(&manager, 10, 10);
  manager.Engine = nullptr;
  // The panel outlives the engine it joined, so its destructor must not call that engine. It still
  // has to leave the manager's list.
  engine.reset();
  delete panel;
  EXPECT_TRUE(manager.OwnedPanels().empty());
}

TEST(DockPanelBase, TheManagerFreesThePanelsItStillOwns) {
  QPointer<TTestLeafPanel> parent, child;
  {
    TTestDockManager manager;
    parent = new TTestLeafPanel(&manager, 10, 10);
    child = new TTestLeafPanel(&manager, 10, 10);
    // The child is now owned twice, by its Qt parent and by the manager's list. Deleting the
    // parent deletes the child too, which must then be off the list, or the manager would free it
    // a second time.
    child->SetParentPanel(parent);
    EXPECT_EQ(manager.OwnedPanels().size(), 2u);
  }
  EXPECT_TRUE(parent.isNull());
  EXPECT_TRUE(child.isNull());
}

TEST(DockPanelBase, EnumerationsKeepTheirOrdinalsAndBits) {
  EXPECT_EQ(int(TFireDockTabPosition::BottomTabPosition), 4);
  EXPECT_EQ(int(TFireDockPanelArea::InsideDockPanelArea), 4);
  EXPECT_EQ(int(TFireDockInsideDockArea::HorizontalCentralPanelArea), 3);
  // Each feature is one bit: 0x400 is bit 10 and 0x800 is bit 11.
  EXPECT_EQ(TFireDockPanelFeatures{TFireDockPanelFeature::DockPanelTabsOnTop}.Bits(), 0x400u);
  EXPECT_EQ(TFireDockPanelFeatures{TFireDockPanelFeature::DockPanelTabsMenuButton}.Bits(), 0x800u);
  EXPECT_EQ(TFireDockPanelFeatures{TFireDockPanelFeature::DockPanelAlwaysShowTabs}.Bits(), 0x200u);
  EXPECT_EQ(TFireDockPanelFeatures{TFireDockPanelFeature::DockPanelForceFloatCaption}.Bits(), 0x1000u);
  // A set combines its members' bits: bits 0 and 3 give 1 + 8 = 9.
  EXPECT_EQ((TFireDockPanelAreas{TFireDockPanelArea::LeftDockPanelArea, TFireDockPanelArea::BottomDockPanelArea}.Bits()),
            0x09u);
  TFireDockMinMaxSize limits = TFireDockMinMaxSize::Empty();
  // The flag picks the dimension: true sets the first, false the second, and the other one stays
  // 0.
  limits.SetMinSize(true, 3);
  limits.SetMaxSize(false, 7);
  EXPECT_EQ(limits.MinSize, (TFireSizeF{3, 0}));
  EXPECT_EQ(limits.GetMaxSize(false), 7);
  // Swaps width and height but leaves the corner at 1, 2.
  EXPECT_EQ(TransposeRect(QRectF(1, 2, 3, 4)), QRectF(1, 2, 4, 3));
  EXPECT_EQ(IndexOfPanel({}, nullptr), -1);
}

} // namespace
