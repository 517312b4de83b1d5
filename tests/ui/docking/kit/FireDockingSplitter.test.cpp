// Splitters dragged with the pointer through the window, as the user does it: the preferred
// sizes on either side, the allowed range, buttons and locking, and the auto-hide splitter on a
// stand-in auto-hide layout.

#include "tests/support/FireDocking.TestManager.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingSplitter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

namespace {

// Answers the auto-hide interface from fixed values. The side and the shown panel come from the
// constructor and stay as given, so one stub serves all four sides.
class TStubAutoHideLayout : public TFireDockLayoutPanel, public IFireDockAutoHideLayout {
public:
  TStubAutoHideLayout(TFireDockPanelManagerBase* manager, TFireDockPanelArea side, TFireDockPanelBase* shown)
      : TFireDockLayoutPanel(manager), FSide(side), FShown(shown) {}
  Kind GetLayoutType() const override { return Kind::AutoHide; }
  TFireDockPanelArea GetDockArea() const override { return FSide; }
  TFireDockPanelBase* ShownPanel() const override { return FShown; }
  void CalcMinMaxInfo(TFireDockMinMaxSize& minMax, bool) const override { minMax = Limits; }

  // From nothing to the maximum, so that these limits leave a drag free and a stop has to come
  // from the host's edge, as in the top case.
  TFireDockMinMaxSize Limits{{0, 0}, {FireDockMaxSize, FireDockMaxSize}};

private:
  TFireDockPanelArea FSide;
  TFireDockPanelBase* FShown;
};

// Two leaf panels side by side in the root of a shown window, with one splitter between them.
// Preferred widths of 100 and 300 plus the 2 of the splitter fill the 402 of the host exactly, so
// the splitter covers x = 100 and 101 and sizes can be read without scaling.
class DockSplitter : public testing::Test {
protected:
  void SetUp() override {
    First = new TTestLeafPanel(&Manager, 100, 100);
    First->SetParentPanel(Root);
    Second = new TTestLeafPanel(&Manager, 300, 100);
    Second->SetParentPanel(Root);
    Host.setGeometry(100, 100, 402, 100);
    Root->SetGeometry(QRectF(0, 0, 402, 100));
    Host.show();
    // Drag needs the native window, which exists once the host is shown. A failed wait is fatal
    // here, and the test body is then skipped.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
  }

  // Press at from, move to each point, release at the last, in host coordinates.
  void Drag(QPoint from, std::initializer_list<QPoint> to, Qt::MouseButton button = Qt::LeftButton) {
    // Events go to the window rather than to the splitter, so Qt itself finds the widget under the
    // pointer and honours a mouse grab.
    QWindow* window = Host.windowHandle();
    QTest::mousePress(window, button, Qt::NoModifier, from);
    QPoint last = from;
    for (QPoint point : to) {
      QTest::mouseMove(window, point);
      last = point;
    }
    QTest::mouseRelease(window, button, Qt::NoModifier, last);
  }

  float FirstWidth() const { return First->DockSize().Width; }
  float SecondWidth() const { return Second->DockSize().Width; }

  // Declared first: the references below bind to its members, and members are initialised in the
  // order of declaration.
  TTestDockHost Dock;
  QWidget& Host = Dock.Host;
  TTestLayoutEngine& Engine = Dock.Engine;
  TTestDockManager& Manager = Dock.Manager;
  TFireDockSplitLayoutPanel* Root = Dock.Root;
  TTestLeafPanel* First = nullptr;
  TTestLeafPanel* Second = nullptr;
};

TEST_F(DockSplitter, DraggingMovesThePreferredSizesAndLaysOutAgain) {
  ASSERT_EQ(Root->Splitters().size(), 1u);
  TFireDockPanelSplitter* splitter = Root->Splitters().front().get();
  EXPECT_EQ(splitter->cursor().shape(), Qt::SplitHCursor);
  // From x = 101 to 151 is 50 to the right: 100 + 50 = 150 and 300 - 50 = 250. The 5 downwards
  // have no effect, and the second panel starts at 150 + 2 = 152.
  Drag(QPoint(101, 50), {QPoint(120, 52), QPoint(151, 55)});
  EXPECT_EQ(FirstWidth(), 150);
  EXPECT_EQ(SecondWidth(), 250);
  EXPECT_EQ(First->GetGeometry(), QRectF(0, 0, 150, 100));
  EXPECT_EQ(Second->GetGeometry(), QRectF(152, 0, 250, 100));
  EXPECT_FALSE(Root->Splitters().front()->IsPressed());
  EXPECT_EQ(Manager.UpdateCount, 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(DockSplitter, TheSecondMinimumStopsTheDrag) {
  Second->MinSize.Width = 200;
  // The pointer asks for 250 to the right, which would leave the second panel 50. Its minimum of
  // 200 allows 100, so both panels end 200 wide.
  Drag(QPoint(101, 50), {QPoint(351, 55)});
  EXPECT_EQ(FirstWidth(), 200);
  EXPECT_EQ(SecondWidth(), 200);
  EXPECT_EQ(Root->Splitters().front()->GetGeometry(), QRectF(200, 0, 2, 100));
}

struct TStillCase {
  const char* Name;
  float FirstMinimum;
  bool Locked;
  Qt::MouseButton Button;
  QPoint To;
};

class DockSplitterStill : public DockSplitter, public testing::WithParamInterface<TStillCase> {};

TEST_P(DockSplitterStill, NothingMoves) {
  const TStillCase& c = GetParam();
  First->MinSize.Width = c.FirstMinimum;
  // With this minimum alone there is still 100 of room to the right, so the first, second and last
  // cases stand still for their own reason. In NoRoomBetweenMinimums, 250 + 200 + 2 = 452 does not
  // fit into 402, and no position suits both panels.
  Second->MinSize.Width = 200;
  Manager.Locked = c.Locked;
  Drag(QPoint(101, 50), {c.To}, c.Button);
  EXPECT_EQ(FirstWidth(), 100);
  EXPECT_EQ(SecondWidth(), 300);
  EXPECT_EQ(First->GetGeometry(), QRectF(0, 0, 100, 100));
  EXPECT_EQ(Manager.Layouts, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DockSplitterStill,
                         testing::Values(TStillCase{"RightButton", 0, false, Qt::RightButton, QPoint(151, 55)},
                                         TStillCase{"LockedLayout", 0, true, Qt::LeftButton, QPoint(151, 55)},
                                         TStillCase{"NoRoomBetweenMinimums", 250, false, Qt::LeftButton, QPoint(151, 55)},
                                         TStillCase{"DragAcrossTheAxisOnly", 0, false, Qt::LeftButton, QPoint(101, 90)}),
                         [](const testing::TestParamInfo<TStillCase>& info) { return info.param.Name; });

TEST_F(DockSplitter, AStackedSplitMovesVertically) {
  Root->SetHorizontal(false);
  First->SetDockSize({100, 100});
  Second->SetDockSize({100, 300});
  Host.resize(100, 402);
  Root->SetGeometry(QRectF(0, 0, 100, 402));
  TFireDockPanelSplitter* splitter = Root->Splitters().front().get();
  // The flag describes the bar, not the split: a stacked split has a horizontal bar that moves up
  // and down.
  EXPECT_TRUE(splitter->IsHorizontal());
  EXPECT_EQ(splitter->cursor().shape(), Qt::SplitVCursor);
  Drag(QPoint(50, 101), {QPoint(52, 151)});
  EXPECT_EQ(First->DockSize().Height, 150);
  EXPECT_EQ(Second->DockSize().Height, 250);
}

TEST_F(DockSplitter, ASharedAreaWithoutWidthAppliesNothing) {
  TFireDockPanelSplitter* splitter = Root->Splitters().front().get();
  // The second rectangle is the area both neighbours share. With a width of 0 or -5 there is
  // nothing to divide between them, so their sizes must stay.
  splitter->ApplyRect(QRectF(10, 0, 2, 100), QRectF(10, 0, 0, 100));
  splitter->ApplyRect(QRectF(10, 0, 2, 100), QRectF(10, 0, -5, 100));
  EXPECT_EQ(FirstWidth(), 100);
  EXPECT_EQ(SecondWidth(), 300);
}

TEST_F(DockSplitter, ANeighbourFreedMeanwhileStopsTheSplitter) {
  TFireDockPanelSplitter* splitter = Root->Splitters().front().get();
  delete Second;
  QRectF allowed, united;
  EXPECT_FALSE(splitter->CalcAllowedRect(allowed, united));
  // This area has a proper width, so it is the missing neighbour that stops the splitter.
  splitter->ApplyRect(QRectF(10, 0, 2, 100), QRectF(0, 0, 402, 100));
  EXPECT_EQ(FirstWidth(), 100);
}

TEST_F(DockSplitter, ItPaintsInTheSplitterThemeColour) {
  const QImage image = Host.grab().toImage();
  EXPECT_EQ(image.pixel(100, 50), ThemeColor(23) | 0xFF000000u);
  EXPECT_EQ(image.pixel(101, 0), ThemeColor(23) | 0xFF000000u);
  EXPECT_NE(image.pixel(99, 50), ThemeColor(23) | 0xFF000000u);
  EXPECT_NE(image.pixel(102, 50), ThemeColor(23) | 0xFF000000u);
}

struct TAutoHideCase {
  const char* Name;
  TFireDockPanelArea Side;
  QRect Layout;   // in the root
  QRectF Strip;   // the splitter, in the layout
  QPoint Press;   // in the host
  QPoint To;
  TFireSizeF Expected;
};

class DockAutoHideSplitter : public DockSplitter, public testing::WithParamInterface<TAutoHideCase> {};

TEST_P(DockAutoHideSplitter, TheShownPanelReachesTheSplitter) {
  const TAutoHideCase& c = GetParam();
  Host.resize(400, 300);
  Root->SetGeometry(QRectF(0, 0, 400, 300));
  auto* shown = new TTestLeafPanel(&Manager, 100, 100);
  auto* layout = new TStubAutoHideLayout(&Manager, c.Side, shown);
  layout->setParent(Root);
  layout->setGeometry(c.Layout);
  // setParent hides a widget, so it has to be shown again before the pointer can reach it.
  layout->show();
  auto* splitter = new TFireDockAutoHidePanelSplitter(layout);
  splitter->SetGeometry(c.Strip);
  splitter->show();
  EXPECT_EQ(splitter->GetReferencePanel(), Root);
  Drag(c.Press, {c.To});
  EXPECT_EQ(shown->DockSize(), c.Expected);
}

// Layout and strip offsets add up to the place of the press. Right: 298 + 0 puts the strip at x =
// 298 and 299, and the press is at 299. Bottom: the strip is at y = 198 and 199, and 199 to 149 is
// 50 up, so 100 becomes 150. The top case is capped at 300 - 2 = 298.
INSTANTIATE_TEST_SUITE_P(
    Sides, DockAutoHideSplitter,
    testing::Values(
        // 50 to the left widens a panel on the right by 50.
        TAutoHideCase{"Right", TFireDockPanelArea::RightDockPanelArea, QRect(298, 0, 102, 300), QRectF(0, 0, 2, 300),
                      QPoint(299, 150), QPoint(249, 155), {150, 100}},
        TAutoHideCase{"Left", TFireDockPanelArea::LeftDockPanelArea, QRect(0, 0, 102, 300), QRectF(100, 0, 2, 300),
                      QPoint(101, 150), QPoint(151, 155), {150, 100}},
        TAutoHideCase{"Bottom", TFireDockPanelArea::BottomDockPanelArea, QRect(0, 198, 400, 102),
                      QRectF(0, 0, 400, 2), QPoint(200, 199), QPoint(205, 149), {100, 150}},
        // Far past the bottom: the splitter stops 2 inside the host, as on the other sides.
        TAutoHideCase{"TopStopsInsideTheHost", TFireDockPanelArea::TopDockPanelArea, QRect(0, 0, 400, 102),
                      QRectF(0, 100, 400, 2), QPoint(200, 101), QPoint(205, 1000), {100, 298}}),
    [](const testing::TestParamInfo<TAutoHideCase>& info) { return info.param.Name; });

} // namespace
