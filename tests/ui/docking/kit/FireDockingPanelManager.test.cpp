// The panel manager: update batches that lay out once, insertion beside, inside and around
// targets, closing and showing again, activation, the central panel and a replaced engine.

#include "engine/base/ZTK.Logger.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/docking/kit/FireDockingCentralControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingMainFormLayout.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingThemeManager.h"
#include "ui/docking/kit/FireDockingTitleBar.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace {

using Area = TFireDockPanelArea;

class TLines : public TZTKLogger {
public:
  void Log(TZTKLoggerSeverity, const QString& msg) override { Lines.append(msg); }
  QStringList Lines;
};

// A site with its size before the manager puts its root layout on it.
struct TSite : QWidget {
  TSite() { resize(800, 600); }
};

class DockPanelManager : public testing::Test {
protected:

  TFireDockControlPanel* Add(const QString& title, Area area, TFireDockPanelBase* target = nullptr) {
    return Manager.AddDockPanel(title, area, target);
  }
  TFireDockSplitLayoutPanel* Root() const { return Manager.LayoutEngine()->GetRootPanel(); }
  TFireDockPanelBase* Central() const { return Manager.LayoutEngine()->GetCentralPanel(); }
  static TFireDockPanelBase* Group(const TFireDockPanelBase* panel) { return panel->GetParentPanel(); }
  int Layouts() const { return int(Spy.count()); }

  TSite Site;
  TFireDockPanelManager Manager{&Site};
  QSignalSpy Spy{&Manager, &TFireDockPanelManager::DockLayoutUpdated};
};

TEST_F(DockPanelManager, StartsWithTheDefaultsOnItsSite) {
  EXPECT_EQ(Manager.GetDefaultFeatures().Bits(), 183u);
  EXPECT_EQ(Manager.MinClientSize(), (TFireSizeF{250, 250}));
  EXPECT_TRUE(Manager.CentralPanelVisible());
  EXPECT_FALSE(Manager.IsLayoutLocked());
  EXPECT_TRUE(Manager.IsDockPanelTransparentWhileDragging());
  EXPECT_FALSE(Manager.IsDockPanelFullContentsWhileDraggingShown());
  EXPECT_FALSE(Manager.CloseGroupOnButtonClick());
  EXPECT_TRUE(Manager.HideGroupOnButtonClick());
  EXPECT_FALSE(Manager.IsLayoutCreated());
  ASSERT_NE(Manager.DockLayout(), nullptr);
  EXPECT_EQ(Manager.DockLayout()->objectName(), QStringLiteral("RootLayout"));
  EXPECT_EQ(Manager.SiteControl(), &Site);
  EXPECT_EQ(Manager.DockLayout()->geometry(), Site.rect());
  EXPECT_EQ(Manager.GetLayoutPanel(), Root());
}

TEST_F(DockPanelManager, InsertingBesideAControlPanelLandsBesideItsGroup) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::RightDockPanelArea, a);
  ASSERT_NE(Group(b), Group(a));
  EXPECT_EQ(Root()->ChildPanelList(), (TFireDockPanelArray{Central(), Group(a), Group(b)}));
  EXPECT_TRUE(TFireDockLayoutPanel::IsLayoutType(Group(b), TFireDockLayoutPanel::Kind::Tabbed));
}

TEST_F(DockPanelManager, InsertingInsideATargetAddsATabToItsGroup) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  ASSERT_EQ(Group(b), Group(a));
  auto* group = static_cast<TFireDockTabbedLayoutPanel*>(Group(a));
  EXPECT_EQ(group->GetChildCount(), 2);
  EXPECT_EQ(group->ActivePanel(), b);
}

TEST_F(DockPanelManager, InsertingInsideInABatchLeavesNoEmptyGroupBehind) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea);
  const size_t layouts = Manager.LayoutEngine()->LayoutPanelList().size();
  Manager.BeginUpdate();
  Add(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  Manager.EndUpdate();
  // Only the split that took the group's place is new.
  EXPECT_EQ(Manager.LayoutEngine()->LayoutPanelList().size(), layouts + 1);
  auto* split = dynamic_cast<TFireDockSplitLayoutPanel*>(Group(Group(a)));
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->ChildPanelList(), TFireDockPanelArray{Group(a)});
}

TEST_F(DockPanelManager, InsideWithoutATargetMakesANewVerticalRootWithThePanelFirst) {
  TFireDockSplitLayoutPanel* oldRoot = Root();
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::InsideDockPanelArea);
  ASSERT_NE(Root(), oldRoot);
  EXPECT_FALSE(Root()->IsHorizontal());
  EXPECT_EQ(Root()->ChildPanelList(), (TFireDockPanelArray{Group(a), oldRoot}));
  EXPECT_EQ(Root()->parentWidget(), Manager.DockLayout());
  EXPECT_EQ(Manager.GetLayoutPanel(), Root());
}

TEST_F(DockPanelManager, LeftOfATargetInAHorizontalSplitInsertsBeforeItAndTopWrapsIt) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::LeftDockPanelArea, a);
  EXPECT_EQ(Root()->ChildPanelList(), (TFireDockPanelArray{Central(), Group(b), Group(a)}));
  TFireDockControlPanel* c = Add(QStringLiteral("C"), Area::TopDockPanelArea, a);
  auto* wrap = dynamic_cast<TFireDockSplitLayoutPanel*>(Group(Group(a)));
  ASSERT_NE(wrap, nullptr);
  EXPECT_FALSE(wrap->IsHorizontal());
  EXPECT_EQ(wrap->ChildPanelList(), (TFireDockPanelArray{Group(c), Group(a)}));
  EXPECT_EQ(Root()->ChildPanelList(), (TFireDockPanelArray{Central(), Group(b), wrap}));
}

TEST_F(DockPanelManager, AClosedOrMissingTargetMeansTheRoot) {
  TFireDockControlPanel* closed = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  Manager.CloseDockPanel(closed);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::LeftDockPanelArea, closed);
  EXPECT_EQ(Root()->ChildPanelList().front(), Group(b));
}

TEST_F(DockPanelManager, AZeroDefaultSizeTakesThePanelsOwnOrTheRootsForInside) {
  auto* own = new TFireDockControlPanel(&Manager, QStringLiteral("A"));
  own->SetDockSize({120, 80});
  Manager.InsertDockPanel(own, Area::LeftDockPanelArea, nullptr);
  EXPECT_EQ(own->DockSize(), (TFireSizeF{120, 80}));
  Root()->SetDockSize({300, 200});
  auto* inside = new TFireDockControlPanel(&Manager, QStringLiteral("B"));
  Manager.InsertDockPanel(inside, Area::InsideDockPanelArea, own);
  EXPECT_EQ(inside->DockSize(), (TFireSizeF{300, 200}));
  auto* given = new TFireDockControlPanel(&Manager, QStringLiteral("C"));
  Manager.InsertDockPanel(given, {64, 48}, Area::RightDockPanelArea, nullptr);
  EXPECT_EQ(given->DockSize(), (TFireSizeF{64, 48}));
}

TEST_F(DockPanelManager, NestedBatchesLayOutOnceAtTheOutermostEnd) {
  Manager.BeginUpdate();
  Manager.BeginUpdate();
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea);
  Add(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  Add(QStringLiteral("C"), Area::BottomDockPanelArea, a);
  Manager.EndUpdate();
  EXPECT_EQ(Layouts(), 0);
  Manager.EndUpdate();
  EXPECT_EQ(Layouts(), 1);
  EXPECT_TRUE(Manager.IsLayoutCreated());
  EXPECT_FALSE(Manager.LayoutEngine()->IsDirty());
}

TEST_F(DockPanelManager, AnExtraEndUpdateIsLoggedAndTheNextBatchStillLaysOut) {
  auto lines = std::make_shared<TLines>();
  const std::shared_ptr<TZTKLogger> previous = TZTKLogger::Current();
  TZTKLogger::SetDefault(lines);
  Manager.EndUpdate();
  TZTKLogger::SetDefault(previous);
  ASSERT_EQ(lines->Lines.size(), 1);
  EXPECT_TRUE(lines->Lines.front().contains(QStringLiteral("EndUpdate")));
  EXPECT_EQ(Layouts(), 0);
  Manager.BeginUpdate();
  Add(QStringLiteral("A"), Area::LeftDockPanelArea);
  EXPECT_EQ(Layouts(), 0);
  Manager.EndUpdate();
  EXPECT_EQ(Layouts(), 1);
}

TEST_F(DockPanelManager, CloseThenShowReturnsToTheSameGroupAsItsFrontTab) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::InsideDockPanelArea, a);
  auto* group = static_cast<TFireDockTabbedLayoutPanel*>(Group(a));
  group->SetActivePanel(a, false, true);
  Manager.CloseDockPanel(b);
  EXPECT_TRUE(Manager.IsDockPanelClosed(b));
  EXPECT_EQ(group->GetChildCount(), 1);
  Manager.ShowDockPanel(b, false);
  EXPECT_EQ(Group(b), group);
  EXPECT_EQ(group->ActivePanel(), b);
}

TEST_F(DockPanelManager, AGroupEmptiedByClosingStaysForItsPanel) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  QPointer<TFireDockPanelBase> group = Group(a);
  Manager.CloseDockPanel(a);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetParentPanel(), Root());
  Manager.ShowDockPanel(a, false);
  EXPECT_EQ(Group(a), group);
}

TEST_F(DockPanelManager, AClosePanelHandlerKeepsThePanelOpen) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  QStringList seen;
  Manager.OnClosePanel = [&](QObject* sender, TFireDockPanelBase* panel, bool& handled) {
    EXPECT_EQ(sender, &Manager);
    EXPECT_FALSE(handled);
    seen.append(static_cast<TFireDockControlPanel*>(panel)->GetTitle());
    handled = true;
  };
  Manager.CloseDockPanel(a);
  EXPECT_EQ(seen, QStringList{QStringLiteral("A")});
  EXPECT_FALSE(Manager.IsDockPanelClosed(a));
  Manager.RemoveDockPanel(a);
  EXPECT_TRUE(Manager.IsDockPanelClosed(a));
  EXPECT_EQ(seen.size(), 1);
}

TEST_F(DockPanelManager, AShowPanelHandlerCancelsTheShow) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  Manager.CloseDockPanel(a);
  Manager.OnShowPanel = [](QObject*, TFireDockPanelBase*, bool& handled) { handled = true; };
  Manager.ShowDockPanel(a, false);
  EXPECT_TRUE(Manager.IsDockPanelClosed(a));
}

TEST_F(DockPanelManager, ShowingAPanelWhoseGroupTheCleanUpFreedFloatsIt) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::LeftDockPanelArea);
  QPointer<TFireDockPanelBase> old = Group(a);
  Manager.CloseDockPanel(a);
  // The panel was docked elsewhere since: only its last place still names the old group.
  a->GetInfo().DockingOwner = Group(b);
  Manager.BeginUpdate();
  Manager.LayoutEngine()->SetLayoutDirty();
  Manager.EndUpdate();
  ASSERT_EQ(old, nullptr);
  EXPECT_EQ(a->GetInfo().LastOwner, nullptr);
  Manager.ShowDockPanel(a, true);
  EXPECT_FALSE(Manager.IsDockPanelClosed(a));
  EXPECT_TRUE(Manager.IsDockPanelFloat(a));
}

TEST_F(DockPanelManager, ActivationFiresDeactivationThenActivation) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::RightDockPanelArea);
  QStringList events;
  auto record = [&](const char* kind) {
    return [&events, kind](QObject*, TFireDockPanelBase* panel, bool&) {
      events.append(QString::fromLatin1(kind) + static_cast<TFireDockControlPanel*>(panel)->GetTitle());
    };
  };
  Manager.OnActivation = record("+");
  Manager.OnDeactivation = record("-");
  Manager.SetActiveDockPanel(a, true);
  Manager.SetActiveDockPanel(a, true);
  Manager.SetActiveDockPanel(b, true);
  Manager.SetActiveDockPanel(a, false);
  Manager.SetActiveDockPanel(b, false);
  EXPECT_EQ(events, (QStringList{"+A", "-A", "+B", "-B"}));
  EXPECT_EQ(Manager.GetActiveDockPanel(), nullptr);
  Manager.SetActiveDockPanel(a, true);
  delete a;
  EXPECT_EQ(Manager.GetActiveDockPanel(), nullptr);
}

TEST_F(DockPanelManager, AHiddenCentralPanelDropsItsMinimum) {
  TFireDockMinMaxSize limits;
  Root()->GetMinMaxData(limits);
  EXPECT_EQ(limits.MinSize, (TFireSizeF{250, 250}));
  Manager.SetCentralPanelVisible(false);
  EXPECT_EQ(Layouts(), 1);
  EXPECT_TRUE(Central()->IsEmpty());
  Root()->GetMinMaxData(limits);
  EXPECT_EQ(limits.MinSize, (TFireSizeF{0, 0}));
  Manager.SetCentralPanelVisible(false);
  EXPECT_EQ(Layouts(), 1);
}

TEST_F(DockPanelManager, TheCentralControlHoldsTheSitesContent) {
  auto* content = new QWidget(&Site);
  Manager.SetCentralControl(content);
  EXPECT_EQ(Manager.CentralControl(), content);
  EXPECT_EQ(content->parentWidget(), Central());
  Manager.UpdateDockLayout();
  EXPECT_EQ(content->size(), Site.size());
}

TEST_F(DockPanelManager, ANewEngineTakesOverAndOwnersOfTheOldOneReadAsNone) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::RightDockPanelArea);
  TFireDockControlPanel* b = Add(QStringLiteral("B"), Area::RightDockPanelArea);
  Manager.CloseDockPanel(b);
  ASSERT_NE(b->GetInfo().LastOwner, nullptr);
  TFireDockLayoutEngine* old = Manager.LayoutEngine();
  auto next = std::make_unique<TFireDockLayoutEngine>(&Manager);
  old->SetCopyLayout(next.get());
  auto* root = static_cast<TFireDockSplitLayoutPanel*>(next->CreatePanelByClassName("TFireDockSplitLayoutPanel"));
  root->SetHorizontal(true);
  next->SetRootPanel(root);
  next->SetCentralPanel(old->GetCentralPanel());
  Central()->SetParentPanel(root);
  next->AppendControlPanel(a);
  next->AppendControlPanel(b);
  auto* group = static_cast<TFireDockTabbedLayoutPanel*>(next->CreatePanelByClassName("TFireDockTabbedLayoutPanel"));
  group->Init(a);
  group->SetParentPanel(root);
  old->SetCopyLayout(nullptr);
  Manager.SetLayoutEngine(std::move(next));
  EXPECT_EQ(Root(), root);
  EXPECT_EQ(b->GetInfo().LastOwner, nullptr);
  EXPECT_EQ(b->GetInfo().DockingOwner, nullptr);
  // With nowhere to return to, the panel opens in a window of its own.
  Manager.ShowDockPanel(b, false);
  EXPECT_TRUE(Manager.IsDockPanelFloat(b));
  EXPECT_EQ(Group(a), group);
  Manager.UpdateDockLayout();
  EXPECT_EQ(Root()->ChildPanelList(), (TFireDockPanelArray{Central(), group}));
}

TEST_F(DockPanelManager, BestFitKeepsTheCurrentSizesAsPreferred) {
  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea);
  Manager.UpdateDockLayout();
  TFireDockPanelBase* group = Group(a);
  const double width = group->GetGeometry().width();
  group->SetDockSize({1, 1});
  Manager.BestFit();
  EXPECT_EQ(group->DockSize().Width, float(width));
}

// A style switch reloads the theme from the site's style book, empties the icon cache, so path
// icons come back in the new colours, and lays out once; the panels paint in the new colours.
TEST_F(DockPanelManager, AStyleSwitchReloadsTheThemeAndLaysOutOnce) {
  SetStyleType(TOVTFMXStyleType::Light);
  TFireStyleObject header;
  header.Name = QStringLiteral("text");
  header.Kind = TFireStyleObject::TKind::Text;
  header.Color = 0xFF6496C8u;
  auto book = std::make_shared<TFireStyleObject>();
  book->Children.push_back({});
  book->Children.back().Name = QStringLiteral("headeritemstyle");
  book->Children.back().Children.push_back(header);
  Manager.SetStyleBook(book);
  EXPECT_EQ(Manager.Theme()->ShadeColor(), 0xFF5078A0u) << "100, 150, 200 darkened to 80 %";

  TFireDockControlPanel* a = Add(QStringLiteral("A"), Area::LeftDockPanelArea);
  Manager.UpdateDockLayout();
  const auto icon = [this] {
    return Manager.Theme()->GetIcon(TFireThemeManager::IconKind::TitleBarMenuIconPath, QSize(16, 16)).pixel(0, 0);
  };
  EXPECT_EQ(icon(), ThemeColor(TOVTFMXStyleType::Light, 0));
  int before = Layouts();

  // The style book changes under the site; the switch reads it again.
  book->Children.back().Children.back().Color = 0xFF0A141Eu;
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(Layouts(), before + 1);
  EXPECT_EQ(Manager.Theme()->ShadeColor(), 0xFF081018u);
  EXPECT_EQ(Manager.Theme()->CachedIconCount(), 0);
  EXPECT_EQ(icon(), ThemeColor(TOVTFMXStyleType::Dark, 0));
  const QImage bar = a->GetTitleBar()->grab().toImage();
  EXPECT_EQ(bar.pixel(2, bar.height() - 1), ThemeColor(TOVTFMXStyleType::Dark, 4));
  const QImage group = Group(a)->grab().toImage();
  EXPECT_EQ(group.pixel(0, group.height() / 2), ThemeColor(TOVTFMXStyleType::Dark, 26));

  // Grabbing sends the pending resizes of the unshown site, which lay out on their own.
  before = Layouts();
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(Layouts(), before) << "the same style again changes nothing";
  SetStyleType(TOVTFMXStyleType::Light);
  EXPECT_EQ(Layouts(), before + 1);
  EXPECT_EQ(icon(), ThemeColor(TOVTFMXStyleType::Light, 0));
}

} // namespace
