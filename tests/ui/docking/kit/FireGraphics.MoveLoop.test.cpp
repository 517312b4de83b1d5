// Moving and resizing a frameless kit window with the pointer through the kit's own loop,
// driven through the window as the platform drives it. Runs offscreen in the suite and on
// X11 under xvfb-run, where no window manager offers a move of its own.

#include "ui/docking/kit/FireGraphics.Form.h"
#include "ui/docking/kit/FireGraphics.MoveLoop.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

namespace {

// A form with a title zone of 20 rows and a minimum of 60 by 40, the size at which the resize
// cases stop.
class TTitledCustomForm : public TFireCustomForm {
public:
  TTitledCustomForm() : TFireCustomForm(nullptr, true) {
    FTitleBarHeight = 20;
    setMinimumSize(60, 40);
  }
};

class FormLoop : public testing::Test {
protected:
  void SetUp() override {
    Form.setGeometry(200, 150, 160, 120);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    // The window handle exists only once the form has been shown. Events are sent to it rather
    // than to the widget, so they take the platform's route.
    Window = Form.windowHandle();
  }

  // The window's local point of a screen position, at the moment of the event.
  QPoint Local(QPoint global) const { return Window->mapFromGlobal(global); }
  // The position is mapped afresh for each event, because the window moves under the pointer and
  // an earlier local point would no longer fit.
  void Press(QPoint global) { QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, Local(global)); }
  void MoveTo(QPoint global) { QTest::mouseMove(Window, Local(global)); }
  void Release(QPoint global) { QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, Local(global)); }

  // Geometry changes reach the window system asynchronously on X11.
  bool Await(const QRect& expected) {
    QElapsedTimer timer;
    timer.start();
    // qWait keeps the event loop running, so the change can arrive while this waits. After 5
    // seconds the last comparison decides.
    while (Form.geometry() != expected && timer.elapsed() < 5000) {
      QTest::qWait(10);
    }
    return Form.geometry() == expected;
  }

  TTitledCustomForm Form;
  QWindow* Window = nullptr;
};

TEST_F(FormLoop, TheTitleZoneMovesTheWindowToThePointer) {
  // (250, 160) is (50, 10) in the window, inside the title zone. The release at (340, 265) is 90
  // and 105 further on, so the window ends at (200 + 90, 150 + 105) = (290, 255): the release
  // point counts as well, not just the last move.
  Press(QPoint(250, 160));
  ASSERT_NE(TFireFormLoop::Running(&Form), nullptr);
  EXPECT_EQ(QWidget::mouseGrabber(), &Form);
  MoveTo(QPoint(280, 200));
  MoveTo(QPoint(330, 260));
  Release(QPoint(340, 265));
  EXPECT_TRUE(Await(QRect(290, 255, 160, 120))) << Form.geometry().x() << "," << Form.geometry().y();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  // The loop object goes by deferred deletion, so those events are delivered before asking whether
  // it still runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TFireFormLoop::Running(&Form), nullptr);
}

struct TResizeCase {
  const char* Name;
  QPoint Press;   // relative to the window
  QPoint Move;    // pointer displacement
  QRect Expected; // relative to the old top-left
};

class FormResizeLoop : public FormLoop, public testing::WithParamInterface<TResizeCase> {};

TEST_P(FormResizeLoop, EdgesFollowThePointerWithinTheMinimum) {
  const TResizeCase& c = GetParam();
  const QPoint origin(200, 150);
  Press(origin + c.Press);
  // The halfway step shows that the displacement is measured from the press and not added up: for
  // Right it is 20 and then 40, and the width ends at 160 + 40 = 200.
  MoveTo(origin + c.Press + c.Move / 2);
  MoveTo(origin + c.Press + c.Move);
  Release(origin + c.Press + c.Move);
  EXPECT_TRUE(Await(c.Expected.translated(origin))) << Form.geometry().x() << "," << Form.geometry().y() << " "
                                                     << Form.width() << "x" << Form.height();
}

// An edge stops at the minimum while the opposite one stays put. Moving the left edge by 150 would
// leave a width of 10, so it stops at 100, where 60 remain and the right edge is still at 160.
INSTANTIATE_TEST_SUITE_P(
    Zones, FormResizeLoop,
    testing::Values(TResizeCase{"Right", {158, 60}, {40, 7}, {0, 0, 200, 120}},
                    TResizeCase{"BottomRight", {159, 119}, {20, 30}, {0, 0, 180, 150}},
                    TResizeCase{"Left", {1, 60}, {-30, 0}, {-30, 0, 190, 120}},
                    TResizeCase{"TopLeft", {1, 1}, {10, 20}, {10, 20, 150, 100}},
                    TResizeCase{"LeftPastTheMinimum", {1, 60}, {150, 0}, {100, 0, 60, 120}},
                    TResizeCase{"Bottom", {80, 118}, {0, -200}, {0, 0, 160, 40}}),
    [](const testing::TestParamInfo<TResizeCase>& info) { return info.param.Name; });

TEST_F(FormLoop, EscapeEndsTheLoopAndPutsTheWindowBack) {
  Press(QPoint(250, 160));
  MoveTo(QPoint(300, 200));
  ASSERT_TRUE(Await(QRect(250, 190, 160, 120)));
  QTest::keyClick(&Form, Qt::Key_Escape);
  EXPECT_TRUE(Await(QRect(200, 150, 160, 120)));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  // The button is still down, but the loop has ended, so this move must leave the restored window
  // alone.
  MoveTo(QPoint(400, 400));
  EXPECT_EQ(Form.geometry(), QRect(200, 150, 160, 120));
  Release(QPoint(400, 400));
}

TEST_F(FormLoop, ALostGrabEndsTheLoop) {
  Press(QPoint(250, 160));
  MoveTo(QPoint(260, 170));
  ASSERT_TRUE(Await(QRect(210, 160, 160, 120)));
  QWidget other;
  other.setGeometry(0, 0, 50, 50);
  other.show();
  // Taking the grab away ends the loop without restoring anything: the window stays at (210, 160),
  // where the last move put it, unlike after Escape.
  other.grabMouse();
  MoveTo(QPoint(400, 400));
  EXPECT_EQ(Form.geometry(), QRect(210, 160, 160, 120));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TFireFormLoop::Running(&Form), nullptr);
  other.releaseMouse();
}

TEST_F(FormLoop, StartDragMovesFromTheGivenPoint) {
  // The point lies at (60, 50) in the window, where a press would start nothing, so StartDrag does
  // without the zones. The release is 50 right and 10 up of it, giving (250, 140).
  TFireCustomForm::StartDrag(&Form, QPointF(260, 200));
  MoveTo(QPoint(300, 180));
  Release(QPoint(310, 190));
  EXPECT_TRUE(Await(QRect(250, 140, 160, 120)));
  // A null form must be accepted and do nothing.
  TFireCustomForm::StartDrag(nullptr, QPointF(0, 0));
}

TEST_F(FormLoop, APressInsideTheClientAreaOrOnAFramedFormStartsNothing) {
  Press(QPoint(280, 210));
  EXPECT_EQ(TFireFormLoop::Running(&Form), nullptr);
  Release(QPoint(280, 210));
  Form.SetNativeFrameless(false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  // Changing the frame flags can replace the native window, so the handle is fetched again before
  // more events are sent.
  Window = Form.windowHandle();
  // On a frameless form this point would be the top left resize corner. With a native frame the
  // kit leaves it to the platform.
  Press(Form.geometry().topLeft() + QPoint(1, 1));
  EXPECT_EQ(TFireFormLoop::Running(&Form), nullptr);
  Release(Form.geometry().topLeft() + QPoint(1, 1));
}

} // namespace
