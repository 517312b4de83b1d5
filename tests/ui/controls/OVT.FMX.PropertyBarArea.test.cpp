// The property bar: panels in docks, the area's height, floating docks and their release,
// the quick-access frame, and dragging panels between docks.

#include "ui/controls/OVT.FMX.PixelPainter.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/controls/OVT.FMX.PropertyBarDrag.h"
#include "ui/controls/OVT.FMX.PropertyBarLayout.h"
#include "ui/controls/OVT.FMX.PropertyBarReleaseTimer.h"

#include "core/Core.TypesRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <memory>

namespace {

// Delivers the event synchronously to the given widget, so routing and grabbing play no part. The
// global position comes from where the widget is now: once a window has moved, the same local
// point means another screen point.
void SendLeftMouse(QWidget* widget, QEvent::Type type, QPoint local) {
  // A move has no button that caused it, so Qt expects NoButton there and the left button only
  // among the held ones. On release it is the other way round: the left button is the cause and is
  // no longer held.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A main window at (100, 100), 600 by 300, with the area along its top.
class PropertyBar : public testing::Test {
protected:
  // The area gets the main window's width but keeps its own height, which is 0 until a panel is
  // open. The cursor source is replaced because sent events do not move the real pointer; a test
  // sets FCursor before the move that tears a panel off.
  void SetUp() override {
    FMain.setGeometry(100, 100, 600, 300);
    FArea = new TOVTPropertyBarArea(&FMain);
    FArea->resize(600, FArea->height());
    FMain.show();
    FArea->DragDropObject()->SetCursorPosSource([this] { return FCursor; });
  }

  // The frame's index in FFrames is its order of creation, which tests use to name it later. The
  // minimum width keeps its fraction while the widget's width is cut to an integer: 90.6 gives a
  // widget 90 wide. The returned pointer stays valid when the vector grows, as only the unique_ptr
  // moves.
  TOVTDockFrame* Frame(const QString& ident, double minWidth, int height = 30) {
    FFrames.push_back(std::make_unique<TOVTDockFrame>(TOVTDockFrameStyle::PropertyBar, ident));
    FFrames.back()->SetMinSize(QPointF(minWidth, 0));
    FFrames.back()->resize(static_cast<int>(minWidth), height);
    return FFrames.back().get();
  }

  // Gives null when the dock's parent is not a floating window, as with the top dock.
  TOVTPropertyBarDockWindow* WindowOf(TOVTPropertyBarDock* dock) {
    return qobject_cast<TOVTPropertyBarDockWindow*>(dock->parentWidget());
  }

  // Frames belong to the test, as they belong to the palette registry in the program; they
  // are freed after the widgets.
  std::vector<std::unique_ptr<TOVTDockFrame>> FFrames;
  // Declared after FFrames on purpose: members are destroyed in reverse order, so the main window
  // and the area under it go first and can still let go of living frames.
  QWidget FMain;
  TOVTPropertyBarArea* FArea = nullptr;
  // Screen position reported to the drag object in place of the real pointer.
  QPoint FCursor;
};

} // namespace

// The pure layout arithmetic, without widgets. A panel is its frame plus 10 on the left, so 200
// becomes 210. The grip takes the first 3 of those and stands 2 in from top and bottom: 30 - 4 =
// 26.
TEST(PropertyBarLayout, PanelsAroundTheirFrames) {
  const TOVTPropertyBarPanelGeometry geometry = PropertyBarPanelGeometry(200, 30);
  EXPECT_EQ(geometry.Panel, QSizeF(210, 30));
  EXPECT_EQ(geometry.Grip, QRectF(0, 2, 3, 26));
  EXPECT_EQ(geometry.Frame, QRectF(10, 0, 200, 30));
  // The flags mark closed panels, which get no position and take no space. The first panel starts
  // at 4; its width counts as 100, so the third stands at 4 + 100 + 4 = 108.
  const auto positions = PropertyBarPanelPositions({100.6, 20, 50}, {false, true, false});
  EXPECT_EQ(positions, (std::vector<std::optional<int>>{4, std::nullopt, 108}));
  // A window is 16 for the title bar, then each panel plus 4, then 4 more: 16 + 214 + 124 + 4 =
  // 358.
  EXPECT_EQ(PropertyBarWindowSize({210, 120}), QSize(358, 36));
  EXPECT_EQ(PropertyBarWindowSize({210}), QSize(234, 36));
  EXPECT_EQ(PropertyBarWindowSize({100.5}), QSize(124, 36)); // 124.5, halves to even
  EXPECT_EQ(PropertyBarWindowSize({101.5}), QSize(126, 36)); // 125.5
  // With hiding on, the room left must be strictly greater than the frame's width: 400 - 300 = 100
  // has room for 99 but not for 100. With hiding off the widths do not matter.
  EXPECT_TRUE(PropertyBarQuickAccessVisible(true, 400, 300, 99));
  EXPECT_FALSE(PropertyBarQuickAccessVisible(true, 400, 300, 100));
  EXPECT_TRUE(PropertyBarQuickAccessVisible(false, 400, 300, 500));
  // Border lines are in device pixels. 100 by 36 at scale 1.5 is 150 by 54, so the right edge is
  // column 149 and the bottom edge row 53.
  const auto border = PropertyBarAreaBorder(QSizeF(100, 36), 1.5);
  EXPECT_EQ(border[1], QLine(149, 0, 149, 53));
  EXPECT_EQ(border[2], QLine(0, 53, 149, 53));
}

// A device pixel is addressed by its centre, so each coordinate becomes (n + 0.5) / scale. At
// scale 2, pixels 0 to 3 run from 0.25 to 1.75.
TEST(PixelPainter, DeviceLinesCoverWholePixels) {
  EXPECT_EQ(DeviceLineToLogical(QLine(0, 0, 3, 0), 2), QLineF(0.25, 0.25, 1.75, 0.25));
  EXPECT_EQ(DeviceLineToLogical(QLine(0, 35, 99, 35), 1), QLineF(0.5, 35.5, 99.5, 35.5));
  QWidget widget;
  EXPECT_EQ(GetControlScale(&widget), widget.devicePixelRatioF());
}

// The top dock exists from the start, hence a count of 1 before anything is added. A panel 30 high
// is centred in the 36 of the area, which puts it at y 3.
TEST_F(PropertyBar, TheAreaIs36HighWhileTheTopDockHasAnOpenPanel) {
  EXPECT_EQ(FArea->height(), 0);
  EXPECT_EQ(FArea->DockCount(), 1);
  TOVTPropertyBarPanel* panel = FArea->AddPanel(Frame(QStringLiteral("Brush"), 200), false, TOVTPropertyBarZone::Top);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(FArea->height(), 36);
  EXPECT_EQ(panel->pos(), QPoint(4, 3));
  EXPECT_EQ(panel->size(), QSize(210, 30));
  EXPECT_EQ(panel->Grip()->geometry(), QRect(0, 2, 3, 26));
  EXPECT_EQ(panel->Frame()->geometry(), QRect(10, 0, 200, 30));
  EXPECT_EQ(panel->GetID(), QStringLiteral("Brush"));
  panel->ClosePanel();
  EXPECT_EQ(FArea->height(), 0);
  EXPECT_TRUE(panel->IsClosed());
  // Closing only hides: the panel stays in its dock's list, and ShowPanel brings the height back.
  EXPECT_EQ(FArea->GetDock(TOVTPropertyBarZone::Top)->Panels(), std::vector<TOVTPropertyBarPanel*>{panel});
  panel->ShowPanel();
  EXPECT_EQ(FArea->height(), 36);
}

// The logical width keeps its fraction, 90.6 + 10 = 100.6, but the next panel is placed from the
// whole part: 4 + 100 + 4 = 108. Rounding up would give 109.
TEST_F(PropertyBar, PanelsStandFourApartFromTheirRoundedDownWidths) {
  TOVTPropertyBarPanel* first = FArea->AddPanel(Frame(QStringLiteral("A"), 90.6), false, TOVTPropertyBarZone::Top);
  TOVTPropertyBarPanel* second = FArea->AddPanel(Frame(QStringLiteral("B"), 40), false, TOVTPropertyBarZone::Top);
  EXPECT_EQ(first->LogicalSize().width(), 100.6);
  EXPECT_EQ(first->x(), 4);
  EXPECT_EQ(second->x(), 108);
}

// A refusal is reported by a null result, not by an exception. A frame must be of the PropertyBar
// style, and the dock handed to InsertPanel must belong to the same area.
TEST_F(PropertyBar, RefusesFramesOfOtherKindsAndForeignDocks) {
  TOVTDockFrame palette(TOVTDockFrameStyle::Palette, QStringLiteral("P"));
  EXPECT_EQ(FArea->AddPanel(&palette, false, TOVTPropertyBarZone::Top), nullptr);
  TOVTPropertyBarArea other;
  EXPECT_EQ(FArea->InsertPanel(Frame(QStringLiteral("X"), 10), false, other.GetDock(0)), nullptr);
  EXPECT_EQ(FArea->AddPanel(static_cast<TOVTDockFrame*>(nullptr), false, TOVTPropertyBarZone::Top), nullptr);
}

// Asking for the top dock again returns the existing one, while every floating request makes a new
// dock with its own window. Index 0 is the top dock and the floating ones follow in order of
// creation, so two of them make a count of 3.
TEST_F(PropertyBar, TopDockOnceFloatingDocksEachWithAHiddenWindow) {
  EXPECT_EQ(FArea->AddDock(TOVTPropertyBarZone::Top), FArea->AddDock(TOVTPropertyBarZone::Top));
  TOVTPropertyBarDock* first = FArea->AddDock(TOVTPropertyBarZone::Floating);
  TOVTPropertyBarDock* second = FArea->AddDock(TOVTPropertyBarZone::Floating);
  EXPECT_NE(first, second);
  EXPECT_EQ(FArea->DockCount(), 3);
  ASSERT_EQ(FArea->WindowList().size(), 2u);
  EXPECT_NE(FArea->WindowList()[0], FArea->WindowList()[1]);
  EXPECT_FALSE(FArea->WindowList()[0]->isVisible());
  // A new floating dock is placed 200 right of and 100 below the main window's corner at (100,
  // 100).
  EXPECT_EQ(first->Location(), QPoint(100 + 200, 100 + 100));
  EXPECT_EQ(FArea->GetDock(1), first);
  EXPECT_THROW(FArea->GetDock(FArea->DockCount()), EArgumentOutOfRange);
  EXPECT_THROW(FArea->GetDock(-1), EArgumentOutOfRange);
}

// An emptied floating dock leaves the area's list at once and its window hides, but the objects
// live on until the release timer frees them. That lets code still running inside the dock or its
// window finish.
TEST_F(PropertyBar, AnEmptiedFloatingDockIsFreedAfterTheLastRelease) {
  TOVTPropertyBarPanel* a = FArea->AddPanel(Frame(QStringLiteral("A"), 100), false, TOVTPropertyBarZone::Floating);
  TOVTPropertyBarPanel* b = FArea->AddPanel(Frame(QStringLiteral("B"), 100), false, TOVTPropertyBarZone::Floating);
  ASSERT_EQ(FArea->DockCount(), 3);
  // QPointer turns null when its object is destroyed, which is how the test tells a hidden window
  // from a freed one.
  QPointer<TOVTPropertyBarDockWindow> window = FArea->WindowList()[0];
  QPointer<TOVTPropertyBarDock> dock = a->Dock();
  EXPECT_TRUE(window->isVisible());
  // DeletePanel gives back the frame without a parent, still owned by the test. RemovePanel below
  // gives back the panel itself, which the caller then owns, hence the unique_ptr.
  TOVTDockFrame* frame = FArea->DeletePanel(a);
  EXPECT_EQ(frame, FFrames[0].get());
  EXPECT_EQ(frame->parentWidget(), nullptr);
  EXPECT_EQ(FArea->DockCount(), 2);
  EXPECT_FALSE(window->isVisible());
  TOVTPropertyBarReleaseTimer* timer = FArea->ReleaseTimer();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 2000);
  EXPECT_EQ(timer->PendingCount(), 1u);
  std::unique_ptr<TOVTPropertyBarPanel> removed(FArea->RemovePanel(b));
  EXPECT_EQ(removed.get(), b);
  EXPECT_EQ(FArea->DockCount(), 1);
  // The second dock joins the first in the queue, and the first window is still alive: a new
  // release does not flush the earlier one.
  EXPECT_EQ(timer->PendingCount(), 2u);
  EXPECT_TRUE(timer->isActive());
  EXPECT_FALSE(window.isNull());
  // Called directly so that the test need not wait out the 2000 milliseconds. Everything pending
  // is freed together and the timer stops.
  timer->ReleaseObjects();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(dock.isNull());
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(timer->PendingCount(), 0u);
}

// The identifier is compared with case. A panel is also found by its frame and by a screen point;
// x 20 lies beyond the frame's left edge at 10, so the point is over the frame and not the grip.
TEST_F(PropertyBar, PanelsAreFoundByTheirExactIdentifier) {
  TOVTPropertyBarPanel* panel = FArea->AddPanel(Frame(QStringLiteral("Brush"), 50), false, TOVTPropertyBarZone::Top);
  EXPECT_EQ(FArea->GetPanel(QStringLiteral("Brush")), panel);
  EXPECT_EQ(FArea->GetPanel(QStringLiteral("brush")), nullptr);
  EXPECT_EQ(FArea->GetPanel(FFrames[0].get()), panel);
  EXPECT_EQ(FArea->GetDock(FFrames[0].get()), FArea->GetDock(0));
  EXPECT_EQ(FArea->GetPanel(panel->mapToGlobal(QPoint(20, 10))), panel);
}

// The returned frames show the order of removal: floating docks from the last to the first, then
// the top dock's panels from left to right. T2 was added closed and is returned as well. The top
// dock itself remains, so the count ends at 1.
TEST_F(PropertyBar, DeletingEveryPanelFreesFloatingDocksNewestFirst) {
  FArea->AddPanel(Frame(QStringLiteral("T1"), 50), false, TOVTPropertyBarZone::Top);
  FArea->AddPanel(Frame(QStringLiteral("T2"), 50), true, TOVTPropertyBarZone::Top);
  FArea->AddPanel(Frame(QStringLiteral("F1"), 50), false, TOVTPropertyBarZone::Floating);
  FArea->AddPanel(Frame(QStringLiteral("F2"), 50), false, TOVTPropertyBarZone::Floating);
  const std::vector<TOVTDockFrame*> frames = FArea->DeletePanel();
  ASSERT_EQ(frames.size(), 4u);
  const std::vector<TOVTDockFrame*> expected = {FFrames[3].get(), FFrames[2].get(), FFrames[0].get(),
                                                FFrames[1].get()};
  EXPECT_EQ(frames, expected);
  for (const TOVTDockFrame* frame : frames) {
    EXPECT_EQ(frame->parentWidget(), nullptr);
  }
  EXPECT_EQ(FArea->height(), 0);
  EXPECT_EQ(FArea->DockCount(), 1);
}

TEST_F(PropertyBar, QuickAccessHidesWhenThePanelsLeaveItNoRoom) {
  // The panel is 290 + 10 = 300 wide and starts at 4, so the panels end at 304.
  FArea->AddPanel(Frame(QStringLiteral("A"), 290), false, TOVTPropertyBarZone::Top);
  TOVTDockFrame* quick = Frame(QStringLiteral("Quick"), 100);
  FArea->SetQuickAccess(quick);
  TOVTPropertyBarDock* top = FArea->GetDock(0);
  EXPECT_EQ(quick->parentWidget(), top);
  // The quick-access frame stands one unit short of the right edge and is stretched from 30 to the
  // area's full 36.
  EXPECT_EQ(quick->geometry(), QRect(600 - 1 - 100, 0, 100, 36));
  EXPECT_FALSE(quick->isHidden());
  FArea->resize(350, FArea->height());
  EXPECT_TRUE(quick->isHidden()); // 350 - 304 is not more than 100
  // 500 - 304 = 196 is more than 100, so widening the area brings the frame back without another
  // call.
  FArea->resize(500, FArea->height());
  EXPECT_FALSE(quick->isHidden());
  FArea->SetAutoHideQuickAccess(false);
  // Here 300 is less than the 304 the panels take, and the frame still shows because hiding is
  // off.
  FArea->resize(300, FArea->height());
  EXPECT_FALSE(quick->isHidden());
}

TEST(PropertyBarArea, FreeingTheAreaLeavesItsFramesToTheirOwner) {
  QWidget main;
  auto* area = new TOVTPropertyBarArea(&main);
  TOVTDockFrame frame(TOVTDockFrameStyle::PropertyBar, QStringLiteral("A"));
  TOVTDockFrame quick(TOVTDockFrameStyle::PropertyBar, QStringLiteral("Q"));
  area->AddPanel(&frame, false, TOVTPropertyBarZone::Top);
  area->AddPanel(&frame, false, TOVTPropertyBarZone::Floating); // a panel per call, same frame
  area->SetQuickAccess(&quick);
  // A QWidget deletes its children, and these frames live on the stack. The area has to detach
  // them before its own widgets go, also when two of its panels were given the same frame.
  delete area;
  EXPECT_EQ(frame.parentWidget(), nullptr);
  EXPECT_EQ(quick.parentWidget(), nullptr);
}

// ---- Dragging

TEST_F(PropertyBar, PullingAGripPastTheThresholdMakesAFloatingWindow) {
  TOVTPropertyBarPanel* panel = FArea->AddPanel(Frame(QStringLiteral("A"), 200), false, TOVTPropertyBarZone::Top);
  TOVTPropertyBarGrip* grip = panel->Grip();
  // The grip is pressed at y 5. A move to y 9 is 4 away and does not start a drag; y 10 is 5 away
  // and does.
  SendLeftMouse(grip, QEvent::MouseButtonPress, QPoint(1, 5));
  SendLeftMouse(grip, QEvent::MouseMove, QPoint(1, 9));
  EXPECT_EQ(panel->Dock(), FArea->GetDock(0));
  EXPECT_FALSE(FArea->DragDropObject()->Dragging());
  // Must be set before the move that starts the drag, because the new window opens at this
  // position.
  FCursor = grip->mapToGlobal(QPoint(1, 10));
  SendLeftMouse(grip, QEvent::MouseMove, QPoint(1, 10));
  ASSERT_EQ(FArea->DockCount(), 2);
  TOVTPropertyBarDock* floating = FArea->GetDock(1);
  EXPECT_EQ(panel->Dock(), floating);
  EXPECT_EQ(FArea->height(), 0);
  EXPECT_TRUE(FArea->DragDropObject()->Dragging());
  TOVTPropertyBarDockWindow* window = WindowOf(floating);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->pos(), FCursor);
  // The torn-off panel is 210 wide and takes 214 with its gap, between the title bar's 16 and the
  // closing 4. Equal minimum and maximum sizes keep the user from resizing the window.
  EXPECT_EQ(window->size(), QSize(16 + 214 + 4, 36));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_TRUE(window->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));

  // The window follows the pointer through its grabbed title bar.
  TOVTPropertyBarDockTitleBar* title = window->TitleBar();
  // The window opened with its corner at the pointer, so the grab offset is zero and a move to
  // (30, 40) shifts it by just that much.
  SendLeftMouse(title, QEvent::MouseMove, QPoint(30, 40));
  EXPECT_EQ(window->pos(), FCursor + QPoint(30, 40));
  // Released far from any dock: it stays.
  SendLeftMouse(title, QEvent::MouseButtonRelease, QPoint(0, 0));
  EXPECT_FALSE(FArea->DragDropObject()->Dragging());
  EXPECT_EQ(panel->Dock(), floating);
  EXPECT_EQ(FArea->DockCount(), 2);
}

// The width counts open panels only: closing B takes off its 120 and its gap of 4, from 358 to
// 234. With no open panel left the window hides.
TEST_F(PropertyBar, AWindowShrinksWhenOneOfItsPanelsCloses) {
  TOVTPropertyBarDock* dock = FArea->AddDock(TOVTPropertyBarZone::Floating);
  FArea->InsertPanel(Frame(QStringLiteral("A"), 200), false, dock);
  TOVTPropertyBarPanel* second = FArea->InsertPanel(Frame(QStringLiteral("B"), 110), false, dock);
  EXPECT_EQ(WindowOf(dock)->size(), QSize(358, 36));
  second->ClosePanel();
  EXPECT_EQ(WindowOf(dock)->size(), QSize(234, 36));
  dock->ClosePanels();
  EXPECT_FALSE(WindowOf(dock)->isVisible());
}

TEST_F(PropertyBar, DroppingOnAnEmptyTopBandAppendsEveryPanelInOrder) {
  // Added closed, so the top dock has a panel and the area is still 0 high.
  TOVTPropertyBarPanel* top = FArea->AddPanel(Frame(QStringLiteral("T"), 50), true, TOVTPropertyBarZone::Top);
  ASSERT_EQ(FArea->height(), 0);
  TOVTPropertyBarDock* dock = FArea->AddDock(TOVTPropertyBarZone::Floating);
  TOVTPropertyBarPanel* a = FArea->InsertPanel(Frame(QStringLiteral("A"), 100), false, dock);
  TOVTPropertyBarPanel* b = FArea->InsertPanel(Frame(QStringLiteral("B"), 100), true, dock);
  TOVTPropertyBarPanel* c = FArea->InsertPanel(Frame(QStringLiteral("C"), 100), false, dock);
  QPointer<TOVTPropertyBarDockWindow> window = WindowOf(dock);
  TOVTPropertyBarDockTitleBar* title = window->TitleBar();

  // Unlike a grip, the title bar starts the drag on the press itself, with no distance to cover.
  SendLeftMouse(title, QEvent::MouseButtonPress, QPoint(5, 5));
  ASSERT_TRUE(FArea->DragDropObject()->Dragging());
  // Just under the main window's top edge: the top band, though the area is 0 high.
  dock->SetLocation(FArea->mapToGlobal(QPoint(50, 10)) - QPoint(5, 5));
  // The window was just placed so that its local (5, 5) falls on the point 10 below the area's
  // top, which is where this move reports the pointer. The dragged window lies under the pointer
  // too, but it does not count as the hovered dock.
  SendLeftMouse(title, QEvent::MouseMove, QPoint(5, 5));
  TOVTPropertyBarDock* topDock = FArea->GetDock(0);
  EXPECT_EQ(FArea->DragDropObject()->HoverDock(), topDock);
  ASSERT_NE(topDock->Highlight(), nullptr);
  // The highlight hangs on the main window because an area 0 high would clip it. It is 36 high and
  // twice the area's width: 2 * 600 = 1200.
  EXPECT_EQ(topDock->Highlight()->parentWidget(), &FMain);
  EXPECT_EQ(topDock->Highlight()->geometry(), QRect(0, 0, 1200, 36));
  SendLeftMouse(title, QEvent::MouseButtonRelease, QPoint(5, 5));

  EXPECT_EQ(topDock->Highlight(), nullptr);
  // Dropped panels go behind those already there, in their own order, and closed ones move along
  // and stay closed.
  EXPECT_EQ(topDock->Panels(), (std::vector<TOVTPropertyBarPanel*>{top, a, b, c}));
  EXPECT_TRUE(b->IsClosed());
  EXPECT_EQ(FArea->height(), 36);
  // The closed panels T and B take no space, so A comes first at 4 and C follows at 4 + 110 + 4 =
  // 118.
  EXPECT_EQ(a->x(), 4);
  EXPECT_EQ(c->x(), 4 + 110 + 4);
  EXPECT_EQ(FArea->DockCount(), 1);
  EXPECT_FALSE(window->isVisible());
  FArea->ReleaseTimer()->ReleaseObjects();
  EXPECT_TRUE(window.isNull());
}

// Drives the drag object directly with screen points, without mouse events. The point (926, 610)
// is 10 past the target's title bar, inside its dock.
TEST_F(PropertyBar, AnotherFloatingWindowShowsTheDropBand) {
  TOVTPropertyBarDock* target = FArea->AddDock(TOVTPropertyBarZone::Floating);
  FArea->InsertPanel(Frame(QStringLiteral("T"), 100), false, target);
  target->SetLocation(QPoint(900, 600));
  TOVTPropertyBarDock* source = FArea->AddDock(TOVTPropertyBarZone::Floating);
  FArea->InsertPanel(Frame(QStringLiteral("S"), 100), false, source);
  source->SetLocation(QPoint(900, 800));

  TOVTPropertyBarDragDropObject* drag = FArea->DragDropObject();
  drag->StartDrag(source);
  drag->MoveDrag(QPoint(900 + 16 + 10, 610));
  ASSERT_EQ(drag->HoverDock(), target);
  const TOVTPropertyBarHighlight* band = target->Highlight();
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->parentWidget(), WindowOf(target));
  // In a floating window the band starts after the 16 of the title bar and is twice the dock's
  // width.
  EXPECT_EQ(band->geometry(), QRect(16, 0, 2 * target->width(), 36));
  EXPECT_EQ(TOVTPropertyBarHighlight::Color, 0xFF3399FFu);
  EXPECT_EQ(TOVTPropertyBarHighlight::Opacity, 0.5);
  // The band lies over the dock, so it has to let mouse events through to what is below.
  EXPECT_TRUE(band->testAttribute(Qt::WA_TransparentForMouseEvents));
  // Leaving the target removes its band at once. The pointer must then return before StopDrag,
  // since the drop goes to the dock hovered at that moment.
  drag->MoveDrag(QPoint(0, 0));
  EXPECT_EQ(target->Highlight(), nullptr);
  EXPECT_EQ(drag->HoverDock(), nullptr);
  drag->MoveDrag(QPoint(900 + 16 + 10, 610));
  drag->StopDrag();
  EXPECT_EQ(target->Panels().size(), 2u);
  // The top dock and the target remain; the emptied source has left the list.
  EXPECT_EQ(FArea->DockCount(), 2);
}

// Moving or stopping without a drag has no effect, and neither a null panel nor a dock without
// panels can start one. The count of 2 is the top dock and the empty floating dock, which is not
// released either.
TEST_F(PropertyBar, DragCallsOutOfTurnDoNothing) {
  TOVTPropertyBarDragDropObject* drag = FArea->DragDropObject();
  drag->MoveDrag(QPoint(10, 10));
  drag->StopDrag();
  // The cast picks the overload for panels, as a bare nullptr would fit the one for docks too.
  drag->StartDrag(static_cast<TOVTPropertyBarPanel*>(nullptr));
  TOVTPropertyBarDock* empty = FArea->AddDock(TOVTPropertyBarZone::Floating);
  drag->StartDrag(empty);
  EXPECT_FALSE(drag->Dragging());
  EXPECT_EQ(FArea->DockCount(), 2);
}
