// The main window's docking layout end to end: plain frames docked beside the document area and
// as a tab, the document area still switching documents in the centre, a window resize laid out
// once, and a splitter dragged by the mouse within its neighbours' limits.

#include "ui/mainwindow/MainformUnit.h"

#include "core/Velmira.Application.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/ui/mainwindow/MainFormServicesKit.h"
#include "ui/docking/OVT.FMX.DocumentArea.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingMainFormLayout.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingSplitter.h"
#include "ui/mainwindow/MainformUnit.Session.h"

#include <QFrame>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace std::chrono_literals;
using Area = TFireDockPanelArea;

class MainFormDocking : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    TMainFormSession::ResetPlacement();
    TMainFormSession::Placement().Maximized = false;
    FForm = new TMainForm(S.Container, nullptr, 0ms);
    FForm->resize(1000, 700);
    FForm->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->IsReady(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.data()));
  }
  void TearDown() override {
    delete FForm.data();
    TMainFormSession::ResetPlacement();
    TApplicationHelper::SetState(TApplicationState::Initializing);
    TEngineTest::TearDown();
  }

  TFireDockControlPanel* Dock(const char* title, TFireSizeF size, Area area, TFireDockPanelBase* target) {
    TFireDockControlPanel* panel = Dock().AddDockPanel(QString::fromLatin1(title), size, area, target);
    panel->SetContent(new QFrame());
    return panel;
  }
  TFireDockPanelManager& Dock() { return FForm->DockArea(); }
  TFireDockSplitLayoutPanel* Root() { return Dock().LayoutEngine()->GetRootPanel(); }
  QRect InWindow(const QWidget* widget) const { return {widget->mapTo(FForm.data(), QPoint(0, 0)), widget->size()}; }
  // Three frames: one left of the document area, one right of it and one as a tab beside that.
  void DockThree() {
    Dock().BeginUpdate();
    Left = Dock("Left", {200, 300}, Area::LeftDockPanelArea, nullptr);
    Right = Dock("Right", {220, 300}, Area::RightDockPanelArea, nullptr);
    Tab = Dock("Tab", {0, 0}, Area::InsideDockPanelArea, Right);
    Dock().EndUpdate();
  }

  TMainFormServices S;
  QPointer<TMainForm> FForm;
  TFireDockControlPanel* Left = nullptr;
  TFireDockControlPanel* Right = nullptr;
  TFireDockControlPanel* Tab = nullptr;
};

TEST_F(MainFormDocking, FramesDockAroundTheDocumentAreaWhichKeepsWorking) {
  QSignalSpy layouts(&Dock(), &TFireDockPanelManager::DockLayoutUpdated);
  DockThree();
  EXPECT_EQ(layouts.count(), 1);
  TFireDockPanelBase* central = Dock().LayoutEngine()->GetCentralPanel();
  // The tab went in above the right group first, in a split that stays around the group.
  const TFireDockPanelArray& columns = Root()->ChildPanelList();
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0], Left->GetParentPanel());
  EXPECT_EQ(columns[1], central);
  EXPECT_NE(columns[2]->ContainsPanel(Right), -1);
  EXPECT_EQ(Tab->GetParentPanel(), Right->GetParentPanel());
  EXPECT_TRUE(Tab->isVisible());
  EXPECT_FALSE(Right->isVisible());

  TOVTDocumentArea& area = FForm->DocumentArea();
  EXPECT_EQ(Dock().CentralControl(), &area);
  EXPECT_TRUE(area.isVisible());
  const QRect areaRect = InWindow(&area);
  EXPECT_LT(InWindow(Left).right(), areaRect.left());
  EXPECT_LT(areaRect.right(), InWindow(Tab).left());
  EXPECT_GE(area.width(), 250);
  EXPECT_EQ(areaRect.height(), InWindow(Dock().DockLayout()).height());

  S.Documents->New(SmallDocumentData());
  S.Documents->New(SmallDocumentData());
  ASSERT_NE(S.Documents->GetActive(), nullptr);
  EXPECT_EQ(S.Documents->GetActive()->ID(), 2);
  area.SelectPreviousFrame();
  EXPECT_EQ(S.Documents->GetActive()->ID(), 1);
}

TEST_F(MainFormDocking, AWindowResizeLaysOutOnce) {
  DockThree();
  QSignalSpy layouts(&Dock(), &TFireDockPanelManager::DockLayoutUpdated);
  const int before = FForm->DocumentArea().width();
  FForm->resize(1200, 760);
  ASSERT_TRUE(QTest::qWaitFor([&] { return layouts.count() > 0; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(layouts.count(), 1);
  // The document area takes the new room; the frames keep their widths.
  EXPECT_EQ(FForm->DocumentArea().width(), before + 200);
  EXPECT_EQ(Dock().DockLayout()->width(), 1200);
}

TEST_F(MainFormDocking, ADraggedSplitterResizesItsNeighboursWithinTheirLimits) {
  DockThree();
  TFireDockPanelBase* leftGroup = Left->GetParentPanel();
  TFireDockPanelBase* central = Dock().LayoutEngine()->GetCentralPanel();
  ASSERT_FALSE(Root()->Splitters().empty());
  TFireDockPanelSplitter* splitter = Root()->Splitters().front().get();
  ASSERT_EQ(splitter->First(), leftGroup);
  const int total = leftGroup->width() + central->width();
  const int leftWidth = leftGroup->width();
  QWindow* window = FForm->windowHandle();
  const auto drag = [&](int dx) {
    const QPoint from = InWindow(splitter).center();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window, from + QPoint(dx / 2, 0));
    QTest::mouseMove(window, from + QPoint(dx, 0));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, 0));
  };
  drag(40);
  EXPECT_EQ(leftGroup->width(), leftWidth + 40);
  EXPECT_EQ(leftGroup->width() + central->width(), total);
  // Far to the right the document area stops at its minimum width.
  drag(2000);
  EXPECT_EQ(central->width(), 250);
  EXPECT_EQ(leftGroup->width() + central->width(), total);
  // With the layout locked the splitter does not move.
  FForm->BlockPalette();
  drag(-60);
  EXPECT_EQ(central->width(), 250);
  FForm->UnblockPalette();
}

} // namespace
