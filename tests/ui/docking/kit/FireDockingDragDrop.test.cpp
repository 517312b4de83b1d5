// Dragging panels: the threshold, the target found from the pointer's distance to edges and tab
// strips, the highlight and its tab, the drop, Ctrl, a drag without moves, errors that stop the
// drag, and forms freed under a running drag.

#include "ui/docking/kit/FireDockingDragDrop.h"

#include "tests/app/services/LogLines.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingTitleBar.h"
#include "ui/docking/kit/FireDockingWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace DragDropTests {

using Area = TFireDockPanelArea;

// Runs a real manager on a shown site with one panel docked at the right and one floating. The
// tests drive the drag object directly: StartDrag, InitDrag, any number of MoveDrag calls that
// look for a target, AcceptDrag to drop on the last target found, and StopDrag to end. The title
// bar test alone goes through mouse events.
class DockDragDrop : public testing::Test {
protected:
  DockDragDrop() {
    Site.setGeometry(200, 150, 900, 600);
    Site.show();
    Right = Manager.AddDockPanel(QStringLiteral("Right"), Area::RightDockPanelArea, nullptr);
    Dragged = Manager.AddDockPanel(QStringLiteral("Dragged"), Area::LeftDockPanelArea, nullptr);
    // Floating gives the panel a window of its own, whose layout panel is what DragTo drags.
    Manager.SetDockPanelFloat(Dragged, true);
    // Lets pending show and layout events run, so that the screen rectangles read by the tests are
    // settled.
    QCoreApplication::processEvents();
  }

  TFireDockDragDropObject& Drag() const { return *Manager.DragDrop(); }
  TFireDockWindow* WindowOf(const TFireDockPanelBase* panel) const {
    return dynamic_cast<TFireDockWindow*>(panel->TopDockWindow());
  }
  TFireDockPanelBase* Root() const { return Manager.LayoutEngine()->GetRootPanel(); }
  TFireDockPanelBase* Central() const { return Manager.LayoutEngine()->GetCentralPanel(); }
  // Arms a drag of the floating window and moves the pointer once, to point.
  void DragTo(QPoint point, Qt::KeyboardModifiers shift = {}) {
    // Dragged has to be floating, since its window supplies the panel, the starting pointer and
    // the frame of the drag.
    TFireDockWindow* window = WindowOf(Dragged);
    Drag().StartDrag();
    // The drag starts at the middle of the window. Tests may call DragTo again without StopDrag,
    // which arms the drag anew.
    Drag().InitDrag(window->GetLayoutPanel(), window->ScreenGeometry().center(), window->ScreenGeometry());
    Drag().MoveDrag(point, shift);
  }

  QWidget Site;
  // Declared after Site, so the manager is destroyed first and its host widget outlives it.
  TFireDockPanelManager Manager{&Site};
  TFireDockControlPanel* Right = nullptr;
  TFireDockControlPanel* Dragged = nullptr;
};

TEST_F(DockDragDrop, TheSiteEdgeTakesThePanelWithinTwentyPixelsOutside) {
  const QRect site = Root()->ScreenRect();
  const int middle = site.center().y();
  // 10 pixels outside the left edge is within the reach of 20, and the whole layout is the target
  // there. The 25 pixels further down are too far.
  DragTo(QPoint(site.left() - 10, middle));
  EXPECT_EQ(Drag().TargetPanel(), Root());
  EXPECT_EQ(Drag().TargetArea(), Area::LeftDockPanelArea);
  EXPECT_FALSE(Drag().ContainerRect().isEmpty());
  ASSERT_NE(Drag().Highlight(), nullptr);
  EXPECT_EQ(Drag().Highlight()->parentWidget(), &Site);
  EXPECT_TRUE(Drag().Highlight()->isVisible());
  DragTo(QPoint(site.left() - 25, middle));
  EXPECT_EQ(Drag().TargetPanel(), nullptr);
  // Without a target the highlight is hidden but kept; only StopDrag lets go of it.
  EXPECT_TRUE(Drag().Highlight()->isHidden());
  Drag().StopDrag();
  EXPECT_EQ(Drag().Highlight(), nullptr);
}

TEST_F(DockDragDrop, InsideAPanelTheNearerOfTopAndLeftWins) {
  const QRect central = Central()->ScreenRect();
  const struct {
    QPoint Offset;
    Area Expected;
  } cases[] = {{{8, 5}, Area::TopDockPanelArea}, {{5, 8}, Area::LeftDockPanelArea}};
  // The offsets are distances from the left and top edges. At (8, 5) the top is nearer, 5 against
  // 8, and at (5, 8) the left is.
  for (const auto& c : cases) {
    DragTo(central.topLeft() + c.Offset);
    EXPECT_EQ(Drag().TargetPanel(), Central());
    EXPECT_EQ(Drag().TargetArea(), c.Expected) << c.Offset.x() << "," << c.Offset.y();
  }
  // Ctrl turns the search off.
  DragTo(central.topLeft() + QPoint(5, 8), Qt::ControlModifier);
  // The same point had the central panel as its target in the last case above; only the modifier
  // differs.
  EXPECT_EQ(Drag().TargetPanel(), nullptr);
  Drag().StopDrag();
}

TEST_F(DockDragDrop, DroppingOnTheDocumentsLeftEdgeDocksThereAndGivesTheTargetTheFront) {
  const QRect central = Central()->ScreenRect();
  // 6 pixels from the left edge and halfway down, so no other edge of the central panel competes.
  DragTo(QPoint(central.left() + 6, central.center().y()));
  ASSERT_EQ(Drag().TargetArea(), Area::LeftDockPanelArea);
  // The drop uses the target found by the last move, so it has to come before StopDrag.
  Drag().AcceptDrag();
  Drag().StopDrag();
  EXPECT_FALSE(Manager.IsDockPanelFloat(Dragged));
  EXPECT_EQ(Manager.GetDockPanelArea(Dragged), Area::LeftDockPanelArea);
}

TEST_F(DockDragDrop, OverATabStripThePanelJoinsTheGroupUnderAHighlightWithATab) {
  // The feature's enum value is a bit position, so it is shifted into a mask and added to the
  // defaults already set.
  Manager.SetDefaultFeatures(TFireDockPanelFeatures::FromBits(Manager.GetDefaultFeatures().Bits() |
                                                              (1u << int(TFireDockPanelFeature::DockPanelTabsOnTop))));
  auto* group = qobject_cast<TFireDockTabbedLayoutPanel*>(Right->GetParentPanel());
  ASSERT_NE(group, nullptr);
  const QRect bar = FireScreenRect(Right->GetTitleBar());
  ASSERT_FALSE(bar.isEmpty());
  DragTo(bar.center());
  ASSERT_TRUE(Drag().IsAttach());
  EXPECT_EQ(Drag().TargetPanel(), group);
  const QRect v = group->ScreenRect();
  ASSERT_NE(Drag().Highlight(), nullptr);
  // The tab is 80 by 22 at most and shrinks with a small group: one 60 wide and 30 high would get
  // min(80, 50) by min(22, 15), which is 50 by 15.
  EXPECT_EQ(Drag().Highlight()->TabRect().size(),
            QSize(std::min(80, v.width() - 10), std::min(22, qRound(v.height() / 2.0))));
  Drag().AcceptDrag();
  Drag().StopDrag();
  EXPECT_EQ(Dragged->GetParentPanel(), group);
}

// The tree holds still while a panel is dragged: the answers of one drag are kept for its length
// and asked again by the next.
TEST_F(DockDragDrop, ADragKeepsItsAnswersAndTheNextAsksAgain) {
  const QRect bar = FireScreenRect(Right->GetTitleBar());
  DragTo(bar.center());
  ASSERT_TRUE(Drag().IsAttach());
  // Joining a group needs the inside area, which this takes away. The running drag has already
  // asked and must keep its answer.
  Dragged->SetAllowedAreas({Area::LeftDockPanelArea});
  // One pixel further is still over the title bar, so a change of result could come only from
  // asking again.
  Drag().MoveDrag(bar.center() + QPoint(1, 0), {});
  EXPECT_TRUE(Drag().IsAttach());
  Drag().StopDrag();
  DragTo(bar.center());
  // StopDrag dropped the kept answers, so the new drag sees that only the left area is allowed and
  // does not join the group.
  EXPECT_FALSE(Drag().IsAttach());
  EXPECT_NE(Drag().TargetPanel(), Right->GetParentPanel());
  Drag().StopDrag();
}

TEST_F(DockDragDrop, NoMoveBeforeTheReleaseDropsNothingAndCtrlFloats) {
  TFireDockWindow* window = WindowOf(Dragged);
  Drag().StartDrag();
  Drag().InitDrag(window->GetLayoutPanel(), QPoint(10, 10), window->ScreenGeometry());
  const QRect central = Central()->ScreenRect();
  // No MoveDrag came before this, so there is no target and the panel stays in its window.
  Drag().AcceptDrag();
  Drag().StopDrag();
  EXPECT_TRUE(Manager.IsDockPanelFloat(Dragged));

  DragTo(QPoint(central.left() + 6, central.center().y()), Qt::ControlModifier);
  // Read before the drop, while the drag is still running, to compare with where the window ends
  // up.
  const QRect frame = Drag().DragFrameRect();
  Drag().AcceptDrag();
  Drag().StopDrag();
  EXPECT_TRUE(Manager.IsDockPanelFloat(Dragged));
  // With Ctrl the point that would dock the panel at the left only moves the window, to the corner
  // of the dragged frame.
  EXPECT_EQ(WindowOf(Dragged)->ScreenGeometry().topLeft(), frame.topLeft());
}

TEST_F(DockDragDrop, TheTitleBarStartsADragOnlyBeyondFourPixels) {
  TFireDockControlPanel* docked = Right;
  TFireDockTitleBar* bar = docked->GetTitleBar();
  ASSERT_NE(bar, nullptr);
  const QPoint press(20, 4);
  // Builds the event as Qt would deliver it: a move names no button of its own and shows the held
  // ones in buttons, while a release names the left button with none held. The position is local
  // to the widget and mapped to the screen from it.
  const auto send = [&](QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  };
  send(bar, QEvent::MouseButtonPress, press, Qt::LeftButton);
  // (3, 1) is 4 pixels when the axes are added and about 3.2 in a straight line, so not beyond
  // four. (4, 1) below is 5, or about 4.1, and starts the drag.
  send(bar, QEvent::MouseMove, press + QPoint(3, 1), Qt::LeftButton);
  EXPECT_FALSE(Manager.IsDockPanelFloat(docked));
  send(bar, QEvent::MouseMove, press + QPoint(4, 1), Qt::LeftButton);
  ASSERT_TRUE(Manager.IsDockPanelFloat(docked));
  EXPECT_TRUE(Drag().IsMoving());
  // The window follows the pointer; away from every target the release leaves it floating.
  QWidget* form = WindowOf(docked)->GetForm();
  const QPoint start = form->pos();
  // A point 300 pixels right of and below the site's corner, in the form's coordinates. The move
  // shifts the form, so the release maps the same local point anew from where the form then
  // stands.
  const QPoint far = form->mapFromGlobal(Site.geometry().bottomRight() + QPoint(300, 300));
  send(form, QEvent::MouseMove, far, Qt::LeftButton);
  EXPECT_NE(form->pos(), start);
  send(form, QEvent::MouseButtonRelease, far, Qt::NoButton);
  // The release has to end the drag completely, both the moving state and the armed one.
  EXPECT_FALSE(Drag().IsMoving());
  EXPECT_FALSE(Drag().IsDragStart());
  EXPECT_TRUE(Manager.IsDockPanelFloat(docked));
}

TEST_F(DockDragDrop, AnErrorDuringTheDropStopsTheDragAndKeepsTheBatchesBalanced) {
  TLogLines log;
  bool thrown = false;
  QObject::connect(&Manager, &TFireDockPanelManager::DockLayoutUpdated, &Manager, [&thrown] {
    // Throws only once, because the batch at the end of the test emits this signal again and has
    // to get through.
    if (!thrown) {
      thrown = true;
      // An int is not a std::exception, so the drop must cope with anything thrown.
      throw 42;
    }
  });
  const QRect central = Central()->ScreenRect();
  DragTo(QPoint(central.left() + 6, central.center().y()));
  // The exception must not leave this call. StopDrag is not called afterwards, so the checks below
  // show that the drop ended the drag by itself.
  Drag().AcceptDrag();
  EXPECT_TRUE(thrown);
  EXPECT_FALSE(Drag().IsDragStart());
  EXPECT_EQ(Drag().Highlight(), nullptr);
  EXPECT_TRUE(log.Lines().join('\n').contains("Drag of a panel stopped")) << log.Lines().join('\n').toStdString();
  // The next batch lays the layout out again: the count came back to zero.
  QSignalSpy spy(&Manager, &TFireDockPanelManager::DockLayoutUpdated);
  { TFireDockUpdateScope update(Manager); }
  // Had the failed drop left a batch open, closing this one would not bring the count to zero and
  // the signal would stay away.
  EXPECT_EQ(spy.count(), 1);
}

// Forms released during a drag whose highlight lies in one of them are freed together about
// two seconds after the last, and the drag goes on without touching them.
TEST_F(DockDragDrop, FormsFreedUnderARunningDragAreLetGo) {
  TFireDockControlPanel* a = Manager.AddDockPanel(QStringLiteral("A"), Area::RightDockPanelArea, nullptr);
  TFireDockControlPanel* b = Manager.AddDockPanel(QStringLiteral("B"), Area::RightDockPanelArea, nullptr);
  TFireDockControlPanel* c = Manager.AddDockPanel(QStringLiteral("C"), Area::RightDockPanelArea, nullptr);
  // QPointer turns null when its widget is deleted, which is how the test sees the forms go.
  std::vector<QPointer<QWidget>> forms;
  for (TFireDockControlPanel* panel : {a, b, c}) {
    Manager.SetDockPanelFloat(panel, true);
    forms.emplace_back(WindowOf(panel)->GetForm());
  }
  QCoreApplication::processEvents();
  // The highlight sits in the first window.
  const QRect inA = WindowOf(a)->GetLayoutPanel()->ScreenRect();
  DragTo(QPoint(inA.left() + 3, inA.center().y()));
  ASSERT_NE(Drag().Highlight(), nullptr);
  const QPointer<QWidget> highlight = Drag().Highlight();
  // Which window holds the highlight depends on the target found, so this is noted now and decides
  // whether the highlight must vanish with a form.
  const bool inReleasedForm = std::find(forms.begin(), forms.end(), highlight->window()) != forms.end();
  for (TFireDockControlPanel* panel : {a, b, c}) {
    Manager.CloseDockPanel(panel);
    // Groups that a panel remembers as an owner survive the clean-up, so the records are cleared
    // to let the emptied windows go.
    panel->GetInfo().Clear();
  }
  {
    TFireDockUpdateScope update(Manager);
    // Marking the layout dirty makes the end of this batch do the clean-up that releases the
    // windows.
    Manager.LayoutEngine()->SetLayoutDirty();
  }
  for (const QPointer<QWidget>& form : forms) {
    // Release is not deletion: right after the batch all three forms still exist.
    ASSERT_NE(form, nullptr);
  }
  // Runs the event loop so that the delayed deletion can happen, and returns as soon as all three
  // are gone; 6000 ms is only the upper limit.
  EXPECT_TRUE(QTest::qWaitFor([&] { return forms[0] == nullptr && forms[1] == nullptr && forms[2] == nullptr; }, 6000));
  if (inReleasedForm) {
    EXPECT_EQ(highlight, nullptr);
  }
  // The drag is still running although its highlight may have been freed, so this move has to find
  // or make what it needs without the old pointer.
  Drag().MoveDrag(Central()->ScreenRect().center(), {});
  Drag().StopDrag();
}

} // namespace DragDropTests
