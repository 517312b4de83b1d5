// Document panels: they dock only inside, their groups always show tabs on top and give the
// shown panel the whole group, the drop rules of a document group by its place among its
// neighbours, the emptiness of a document layout, and the layouts made by class name.

#include "ui/docking/kit/FireDockingDocumentPanel.h"

#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingWindow.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace DocumentPanelTests {

using Area = TFireDockPanelArea;

class DocumentPanels : public testing::Test {
protected:
  DocumentPanels() {
    Site.setGeometry(100, 80, 800, 600);
    Site.show();
  }

  // A horizontal document layout holding three document groups of one document each.
  TFireDockDocumentLayoutPanel* ThreeGroups() {
    auto* layout = new TFireDockDocumentLayoutPanel(&Manager);
    layout->SetHorizontal(true);
    for (int i = 0; i < 3; ++i) {
      auto* group = new TFireDockDocumentTabbedLayoutPanel(&Manager);
      group->Init(new TFireDockDocumentPanel(&Manager, QStringLiteral("Doc %1").arg(i)));
      group->SetParentPanel(layout);
      Groups.push_back(group);
    }
    return layout;
  }

  QWidget Site;
  TFireDockPanelManager Manager{&Site};
  std::vector<TFireDockDocumentTabbedLayoutPanel*> Groups;
};

TEST_F(DocumentPanels, ADocumentPanelDocksOnlyInsideWhateverWasSet) {
  TFireDockDocumentPanel panel(&Manager, QStringLiteral("Doc"));
  panel.SetAllowedAreas(TFireDockPanelAreas::FromBits(0x1F));
  EXPECT_EQ(panel.GetAllowedAreas(), TFireDockPanelAreas{Area::InsideDockPanelArea});
  EXPECT_FALSE(panel.IsAreaAllowed(Area::LeftDockPanelArea));
  EXPECT_EQ(panel.ClassName(), FireDockDocumentPanelClass());
  panel.SetGeometry(QRectF());
  EXPECT_TRUE(panel.isHidden());
}

TEST_F(DocumentPanels, AGroupAlwaysShowsItsTabsOnTopAndGivesTheShownPanelTheWholeGroup) {
  auto* group = new TFireDockDocumentTabbedLayoutPanel(&Manager);
  auto* a = new TFireDockDocumentPanel(&Manager, QStringLiteral("A"));
  auto* b = new TFireDockDocumentPanel(&Manager, QStringLiteral("B"));
  group->Init(a);
  b->SetParentPanel(group);
  group->SetActivePanel(a, false, true);
  group->SetGeometry(QRectF(0, 0, 300, 200));
  EXPECT_TRUE(group->IsTabsVisible());
  EXPECT_FALSE(group->IsTitleVisible());
  EXPECT_EQ(group->PanelTabBar()->TabPosition(), TFireDockTabPosition::TopTabPosition);
  EXPECT_NE(qobject_cast<TFireDockDocumentTabBar*>(group->PanelTabBar()), nullptr);
  EXPECT_EQ(group->PanelTabBar()->geometry(), QRect(0, 0, 300, 22));
  EXPECT_EQ(a->GetGeometry(), QRectF(0, 0, 300, 200));
  EXPECT_TRUE(b->GetGeometry().isEmpty());
  EXPECT_TRUE(b->isHidden());
  EXPECT_FALSE(a->GetTitleBar()->isVisibleTo(a));
  delete group;
  delete a;
  delete b;
}

TEST_F(DocumentPanels, WithoutCentreTheFirstOfThreeGroupsTakesDropsOnItsLeftOnly) {
  TFireDockDocumentLayoutPanel* layout = ThreeGroups();
  // A panel of the groups' dock group (documents carry none of their own).
  TFireDockControlPanel palette(&Manager, QStringLiteral("Palette"));
  palette.SetDockId(-1);
  EXPECT_TRUE(Groups[0]->CanDock(Area::LeftDockPanelArea, &palette, false));
  EXPECT_FALSE(Groups[0]->CanDock(Area::RightDockPanelArea, &palette, false));
  EXPECT_TRUE(Groups[2]->CanDock(Area::RightDockPanelArea, &palette, false));
  EXPECT_FALSE(Groups[2]->CanDock(Area::LeftDockPanelArea, &palette, false));
  EXPECT_TRUE(Groups[1]->CanDock(Area::TopDockPanelArea, &palette, false));
  // A dragged document goes inside a group, or beside one only with the centre.
  TFireDockDocumentPanel dragged(&Manager, QStringLiteral("Dragged"));
  EXPECT_TRUE(Groups[1]->CanDock(Area::InsideDockPanelArea, &dragged, false));
  EXPECT_FALSE(Groups[1]->CanDock(Area::LeftDockPanelArea, &dragged, false));
  // The document layout takes only drags that hold documents, and those only inside.
  EXPECT_FALSE(layout->CanDock(Area::LeftDockPanelArea, &palette, false));
  EXPECT_FALSE(layout->CanDock(Area::LeftDockPanelArea, &dragged, false));
  delete layout;
}

TEST_F(DocumentPanels, ADocumentLayoutInTheHostIsEmptyWhileTheCentralPanelIsHidden) {
  TFireDockDocumentLayoutPanel* layout = ThreeGroups();
  EXPECT_FALSE(layout->IsEmpty());
  EXPECT_FALSE(layout->IsSplitEmpty());
  EXPECT_EQ(layout->GetActivTabbedLayout(), Groups[0]);
  Manager.SetCentralPanelVisible(false);
  EXPECT_TRUE(layout->IsEmpty());
  Manager.SetCentralPanelVisible(true);
  delete layout;
}

TEST_F(DocumentPanels, AFloatedDocumentGoesIntoADocumentLayoutAndLayoutsAreMadeByClassName) {
  auto* document = new TFireDockDocumentPanel(&Manager, QStringLiteral("Doc"));
  TFireDockWindow* window = Manager.AddDockWindow(document, QRect(200, 200, 300, 200));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->GetLayoutPanel()->GetChildCount(), 1);
  auto* layout = qobject_cast<TFireDockDocumentLayoutPanel*>(window->GetLayoutPanel()->ChildPanelList().front());
  ASSERT_NE(layout, nullptr);
  EXPECT_NE(qobject_cast<TFireDockDocumentTabbedLayoutPanel*>(document->GetParentPanel()), nullptr);
  EXPECT_FALSE(layout->IsEmpty());

  TFireDockLayoutEngine& engine = *Manager.LayoutEngine();
  for (const char* name : {"TFireDockAutoHideLayoutPanel", "TFireDockSplitLayoutPanel", "TFireDockTabbedLayoutPanel",
                           "TFireDockDocumentLayoutPanel", "TFireDockDocumentTabbedLayoutPanel"}) {
    TFireDockPanelBase* made = engine.CreatePanelByClassName(QLatin1String(name));
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->ClassName(), QLatin1String(name));
  }
  EXPECT_EQ(engine.CreatePanelByClassName(QStringLiteral("TFireDockControlPanel")), nullptr);
}

} // namespace DocumentPanelTests
