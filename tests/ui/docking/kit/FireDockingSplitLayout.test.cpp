// The split layout: sharing the room by preferred sizes within limits, the central holder,
// splitters between non-empty neighbours, insertion order, flattening, limits and docking rules.

#include "tests/support/FireDocking.TestManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingSplitter.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// Control panels for the docking rules. The layout matches them by class name, so they carry the
// real panels' names, in a namespace of their own.
namespace StandIn {

class TFireDockControlPanel : public TTestLeafPanel, public IFireDockControlPanelRules {
public:
  TFireDockControlPanel(TFireDockPanelManagerBase* manager, int dockId, TFireDockPanelAreas areas)
      : TTestLeafPanel(manager, 100, 100), FDockId(dockId), FAreas(areas) {}
  bool IsAreaAllowed(TFireDockPanelArea area) const override { return FAreas.Contains(area); }
  bool IsInsideAreaAllowed(TFireDockInsideDockArea area) const override {
    return area == TFireDockInsideDockArea::VerticalDockPanelArea;
  }
  int DockId() const override { return FDockId; }

private:
  int FDockId;
  TFireDockPanelAreas FAreas;
};

class TFireDockDocumentPanel : public TFireDockControlPanel {
public:
  using TFireDockControlPanel::TFireDockControlPanel;
};

} // namespace StandIn

class DockSplitLayout : public testing::Test {
protected:
  TTestLeafPanel* Add(TFireDockPanelBase* parent, float width, float height = 100) {
    auto* panel = new TTestLeafPanel(&Manager, width, height);
    panel->SetParentPanel(parent);
    return panel;
  }

  TTestDockHost Dock;
  QWidget& Host = Dock.Host;
  TTestLayoutEngine& Engine = Dock.Engine;
  TTestDockManager& Manager = Dock.Manager;
  TFireDockSplitLayoutPanel* Root = Dock.Root;
};

struct TShareCase {
  const char* Name;
  double Width;
  std::vector<float> Preferred;
  // Index of a child with a minimum, and the minimum; -1 for none.
  int Bounded;
  float Minimum;
  float Maximum;
  std::vector<std::pair<double, double>> Expected;
};

class DockSplitLayoutShares : public DockSplitLayout, public testing::WithParamInterface<TShareCase> {};

TEST_P(DockSplitLayoutShares, ChildrenGetTheirShareWithinTheirLimits) {
  const TShareCase& c = GetParam();
  std::vector<TTestLeafPanel*> children;
  for (float preferred : c.Preferred) {
    children.push_back(Add(Root, preferred));
  }
  if (c.Bounded >= 0) {
    children[c.Bounded]->MinSize.Width = c.Minimum;
    children[c.Bounded]->MaxSize.Width = c.Maximum;
  }
  Root->SetGeometry(QRectF(0, 0, c.Width, 100));
  for (size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(children[i]->GetGeometry(),
              QRectF(QPointF(c.Expected[i].first, 0), QPointF(c.Expected[i].second, 100))) << i;
  }
  ASSERT_EQ(Root->Splitters().size(), children.size() - 1);
  for (size_t i = 0; i + 1 < children.size(); ++i) {
    EXPECT_EQ(Root->Splitters()[i]->GetGeometry(), QRectF(c.Expected[i].second, 0, 2, 100)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DockSplitLayoutShares,
    testing::Values(TShareCase{"AsPreferred", 402, {100, 300}, -1, 0, 0, {{0, 100}, {102, 402}}},
                    TShareCase{"Proportional", 202, {100, 300}, -1, 0, 0, {{0, 50}, {52, 202}}},
                    TShareCase{"FirstMinimumFixed", 202, {100, 300}, 0, 80, FireDockMaxSize, {{0, 80}, {82, 202}}},
                    TShareCase{"FirstMaximumFixed", 402, {100, 300}, 0, 0, 60, {{0, 60}, {62, 402}}},
                    TShareCase{"MinimumAboveMaximumWins", 402, {100, 300}, 0, 120, 90, {{0, 120}, {122, 402}}},
                    TShareCase{"ThreeChildren", 404, {100, 100, 200}, -1, 0, 0, {{0, 100}, {102, 202}, {204, 404}}}),
    [](const testing::TestParamInfo<TShareCase>& info) { return info.param.Name; });

TEST_F(DockSplitLayout, AnEmptyChildGetsAnEmptyRectangleAndNoSplitter) {
  TTestLeafPanel* first = Add(Root, 100);
  TTestLeafPanel* empty = Add(Root, 50);
  empty->Empty = true;
  TTestLeafPanel* last = Add(Root, 300);
  Root->UpdateSplitters();
  Root->SetGeometry(QRectF(0, 0, 402, 100));
  EXPECT_EQ(empty->GetGeometry(), QRectF(0, 0, 0, 0));
  EXPECT_EQ(first->GetGeometry(), QRectF(0, 0, 100, 100));
  EXPECT_EQ(last->GetGeometry(), QRectF(102, 0, 300, 100));
  EXPECT_EQ(Root->Splitters().size(), 1u);

  // One visible child takes the whole rectangle.
  last->Empty = true;
  Root->UpdateSplitters();
  Root->SetGeometry(QRectF(0, 0, 402, 100));
  EXPECT_TRUE(Root->Splitters().empty());
  EXPECT_EQ(first->GetGeometry(), QRectF(0, 0, 402, 100));
}

TEST_F(DockSplitLayout, TheCentralHolderTakesTheRest) {
  Add(Root, 100);
  TTestLeafPanel* central = Add(Root, 40);
  TTestLeafPanel* last = Add(Root, 150);
  Engine.Central = central;
  Root->SetGeometry(QRectF(0, 0, 452, 100));
  EXPECT_EQ(central->GetGeometry(), QRectF(102, 0, 198, 100));
  EXPECT_EQ(central->DockSize().Width, 198);
  EXPECT_EQ(last->GetGeometry(), QRectF(302, 0, 150, 100));
}

TEST_F(DockSplitLayout, TheCentralHolderGetsItsMinimumWhenSiblingsFillTheRoom) {
  TTestLeafPanel* first = Add(Root, 300);
  TTestLeafPanel* central = Add(Root, 40);
  central->MinSize.Width = 50;
  TTestLeafPanel* last = Add(Root, 300);
  Engine.Central = central;
  Root->SetGeometry(QRectF(0, 0, 402, 100));
  EXPECT_EQ(first->GetGeometry(), QRectF(0, 0, 174, 100));
  EXPECT_EQ(central->GetGeometry(), QRectF(176, 0, 50, 100));
  EXPECT_EQ(last->GetGeometry(), QRectF(228, 0, 174, 100));
}

TEST_F(DockSplitLayout, ChildrenGoWhereTheAnchorSays) {
  TTestLeafPanel* a = Add(Root, 10);
  TTestLeafPanel* b = Add(Root, 10);
  EXPECT_EQ(Root->ChildPanelList(), (TFireDockPanelArray{a, b}));
  Root->SetExtraInsertParam(b, false);
  TTestLeafPanel* c = Add(Root, 10);
  EXPECT_EQ(Root->ChildPanelList(), (TFireDockPanelArray{a, c, b}));
  Root->SetExtraInsertParam(a, true);
  TTestLeafPanel* d = Add(Root, 10);
  EXPECT_EQ(Root->ChildPanelList(), (TFireDockPanelArray{a, d, c, b}));
  TTestLeafPanel* e = Add(Root, 10);
  EXPECT_EQ(Root->ChildPanelList().back(), e);
  EXPECT_TRUE(Root->IsPanelBeforePosition(d, 2));
  EXPECT_FALSE(Root->IsPanelBeforePosition(c, 2));

  auto* replacement = new TTestLeafPanel(&Manager, 10, 10);
  Root->ReplacePanel(c, replacement);
  EXPECT_EQ(Root->ChildPanelList(), (TFireDockPanelArray{a, d, replacement, b, e}));
  EXPECT_EQ(c->GetParentPanel(), nullptr);
}

TEST_F(DockSplitLayout, FlattenIntoParentRemovesOneLevelOnlyWhenBothHoldOneChild) {
  auto* inner = new TFireDockSplitLayoutPanel(&Manager);
  inner->SetParentPanel(Root);
  TTestLeafPanel* leaf = Add(inner, 10);
  TTestLeafPanel* other = Add(inner, 10);
  inner->FlattenIntoParent();
  EXPECT_EQ(inner->GetParentPanel(), Root);

  other->SetParentPanel(nullptr);
  inner->FlattenIntoParent();
  EXPECT_EQ(Root->ChildPanelList(), (TFireDockPanelArray{leaf}));
  EXPECT_EQ(leaf->GetParentPanel(), Root);
  EXPECT_EQ(inner->GetParentPanel(), nullptr);
  EXPECT_TRUE(Root->IsHorizontal());
}

TEST_F(DockSplitLayout, LimitsAddAlongTheAxisAndMeetAcrossIt) {
  TTestLeafPanel* a = Add(Root, 10);
  a->MinSize = {30, 20};
  a->MaxSize = {300, 500};
  TTestLeafPanel* b = Add(Root, 10);
  b->MinSize = {40, 60};
  b->MaxSize = {400, 200};
  Add(Root, 10)->Empty = true;
  TFireDockMinMaxSize limits;
  Root->GetMinMaxData(limits);
  EXPECT_EQ(limits.MinSize, (TFireSizeF{72, 60}));
  EXPECT_EQ(limits.MaxSize, (TFireSizeF{702, 200}));

  auto* empty = new TFireDockSplitLayoutPanel(&Manager);
  empty->GetMinMaxData(limits);
  EXPECT_EQ(limits.MinSize, (TFireSizeF{0, 0}));
  EXPECT_EQ(limits.MaxSize, (TFireSizeF{FireDockMaxSize, FireDockMaxSize}));
}

TEST_F(DockSplitLayout, AdjustSizeWritesTheCurrentSizesBack) {
  TTestLeafPanel* a = Add(Root, 100);
  TTestLeafPanel* b = Add(Root, 300);
  Root->SetGeometry(QRectF(0, 0, 202, 100));
  Root->AdjustSize();
  EXPECT_EQ(a->DockSize().Width, 50);
  EXPECT_EQ(b->DockSize().Width, 150);
  EXPECT_EQ(Root->DockSize().Width, 202);
}

TEST_F(DockSplitLayout, DockingFollowsAreasGroupsAndDocuments) {
  const TFireDockPanelAreas all{TFireDockPanelArea::LeftDockPanelArea, TFireDockPanelArea::RightDockPanelArea,
                                TFireDockPanelArea::InsideDockPanelArea};
  auto* inner = new TFireDockSplitLayoutPanel(&Manager);
  inner->SetParentPanel(Root);
  (new StandIn::TFireDockControlPanel(&Manager, 1, all))->SetParentPanel(inner);
  auto* sameGroup = new StandIn::TFireDockControlPanel(&Manager, 1, all);
  auto* otherGroup = new StandIn::TFireDockControlPanel(&Manager, 2, all);
  auto* document = new StandIn::TFireDockDocumentPanel(&Manager, 1, all);
  auto* documentTree = new TFireDockSplitLayoutPanel(&Manager);
  document->SetParentPanel(documentTree);

  EXPECT_TRUE(Root->CanDock(TFireDockPanelArea::LeftDockPanelArea, otherGroup, false));
  EXPECT_FALSE(Root->CanDock(TFireDockPanelArea::TopDockPanelArea, otherGroup, false));
  // Away from the root only inside docking, and only within the dock group.
  EXPECT_FALSE(inner->CanDock(TFireDockPanelArea::LeftDockPanelArea, sameGroup, false));
  EXPECT_TRUE(inner->CanDock(TFireDockPanelArea::InsideDockPanelArea, sameGroup, false));
  EXPECT_FALSE(inner->CanDock(TFireDockPanelArea::InsideDockPanelArea, otherGroup, false));
  // A document panel is no control panel by class name, so its tree allows no area at all;
  // its presence alone refuses side docking.
  EXPECT_TRUE(TFireDockLayoutPanel::GetAllowedAreas(documentTree, FireDockControlPanelClass()).IsEmpty());
  EXPECT_EQ(documentTree->FindPanels(FireDockControlPanelClass()).size(), 0u);
  (new StandIn::TFireDockControlPanel(&Manager, 1, all))->SetParentPanel(documentTree);
  EXPECT_FALSE(Root->CanDock(TFireDockPanelArea::LeftDockPanelArea, documentTree, false));
  EXPECT_TRUE(Root->CanDock(TFireDockPanelArea::InsideDockPanelArea, documentTree, false));
  EXPECT_EQ(TFireDockLayoutPanel::GetDockId(otherGroup, FireDockControlPanelClass()), 2);
  EXPECT_EQ(TFireDockLayoutPanel::GetDockId(documentTree, QStringLiteral("None")), -1);
}

TEST_F(DockSplitLayout, FindPanelsListsLayoutsBeforeTheirChildrenAndSkipsEmptyOnes) {
  auto* inner = new TFireDockSplitLayoutPanel(&Manager);
  inner->SetParentPanel(Root);
  auto* emptyInner = new TFireDockSplitLayoutPanel(&Manager);
  emptyInner->SetParentPanel(Root);
  TTestLeafPanel* leaf = Add(inner, 10);
  EXPECT_EQ(Root->FindPanels(QStringLiteral("TFireDockSplitLayoutPanel")), (TFireDockPanelArray{Root, inner}));
  EXPECT_TRUE(TFireDockLayoutPanel::IsLayoutType(inner, TFireDockLayoutPanel::Kind::Split));
  EXPECT_FALSE(TFireDockLayoutPanel::IsLayoutType(inner, TFireDockLayoutPanel::Kind::Tabbed));
  EXPECT_FALSE(TFireDockLayoutPanel::IsLayoutType(leaf, TFireDockLayoutPanel::Kind::Split));
  EXPECT_EQ(Root->ContainsPanel(leaf), 1);
  EXPECT_EQ(emptyInner->ContainsPanel(leaf), -1);
}

TEST_F(DockSplitLayout, CloneCopiesTheTreeAndRecordsEveryPair) {
  auto* inner = new TFireDockSplitLayoutPanel(&Manager);
  inner->SetParentPanel(Root);
  inner->SetDockSize({120, 80});
  auto* innerChild = new TFireDockSplitLayoutPanel(&Manager);
  innerChild->SetParentPanel(inner);
  Root->SetGeometry(QRectF(0, 0, 300, 100));
  TFireDockPanelMap map;
  auto* copy = dynamic_cast<TFireDockSplitLayoutPanel*>(Root->Clone(&map));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsHorizontal());
  EXPECT_EQ(copy->GetGeometry(), QRectF(0, 0, 300, 100));
  ASSERT_EQ(copy->GetChildCount(), 1);
  EXPECT_EQ(map.value(inner), copy->ChildPanelList().front());
  EXPECT_EQ(map.value(inner)->DockSize(), (TFireSizeF{120, 80}));
  EXPECT_EQ(map.size(), 3);
}

TEST_F(DockSplitLayout, PreviewsGiveScreenRectanglesWithoutChangingPreferences) {
  Host.setGeometry(50, 60, 500, 200);
  TTestLeafPanel* a = Add(Root, 100);
  TTestLeafPanel* b = Add(Root, 300);
  Root->SetGeometry(QRectF(0, 0, 402, 100));
  auto* dragged = new TTestLeafPanel(&Manager, 98, 50);
  const QRect beside = Root->CalculatePanelsRect(dragged, TFireDockPanelArea::RightDockPanelArea, a);
  // 100 + 98 + 300 share 402 − 4 proportionally; the dragged panel comes second.
  const QPoint origin = Root->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(beside, QRect(origin + QPoint(82, 0), QSize(78, 100)));
  EXPECT_EQ(a->DockSize().Width, 100);
  const QRect inside = Root->CalculatePanelsRectChild(b, dragged, TFireDockPanelArea::LeftDockPanelArea);
  EXPECT_EQ(inside.topLeft(), b->mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(inside.height(), 100);
}

TEST_F(DockSplitLayout, DestroyingALayoutLeavesItsChildrenToTheManager) {
  auto* inner = new TFireDockSplitLayoutPanel(&Manager);
  inner->SetParentPanel(Root);
  QPointer<TTestLeafPanel> leaf = Add(inner, 10);
  delete inner;
  ASSERT_FALSE(leaf.isNull());
  EXPECT_EQ(leaf->GetParentPanel(), nullptr);
  EXPECT_EQ(leaf->parentWidget(), nullptr);
  EXPECT_EQ(Root->GetChildCount(), 0);
}

} // namespace
