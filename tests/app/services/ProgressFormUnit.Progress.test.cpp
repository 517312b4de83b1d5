/*
 * Tests the progress service and its window: the delay before it appears, the step counter, the
 * layout, and calls from several threads. Most tests use a clock moved by hand and call ApplyState
 * or UpdateProgress themselves, so they don't wait for real timers. Show creates the form at once
 * but leaves it hidden until the delay has passed; Hide detaches it from the service, and the
 * object is destroyed later. The stress tests use the real clock and real threads.
 */
#include "app/services/ProgressFormUnit.Progress.h"

#include "app/services/ProgressFormUnit.h"
#include "core/Core.MainThread.h"
#include "view/ZTK.Event.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Runs the event loop until the condition holds, at most for the time given.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition() && std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Asked once more, so a condition met during the last round of events still counts.
  return condition();
}

// A clock that moves only when told.
struct TManualClock {
  std::chrono::steady_clock::time_point Now{};
  TProgressClock Function() {
    // The function refers to this object, so the clock has to outlive any service that uses it.
    return [this] { return Now; };
  }
};

class Progress : public testing::Test {
protected:
  void SetUp() override { TestApplication(); }
  // Declared before Service, so it is built first and destroyed last.
  TManualClock Clock;
  TProgress Service{std::make_shared<TStandInLocalization>(), Clock.Function()};
};

TEST_F(Progress, ShowThenHideWithinTheDelayShowsNoWindow) {
  EXPECT_TRUE(Service.Show(QStringLiteral("Working"), 100));
  ASSERT_NE(Service.Form(), nullptr);
  // 1499 ms still falls within the delay, so applying the state must not show the window.
  Clock.Now += std::chrono::milliseconds(1499);
  Service.ApplyState();
  EXPECT_FALSE(Service.Form()->isVisible());
  EXPECT_TRUE(Service.Hide());
  EXPECT_EQ(Service.Form(), nullptr);
  EXPECT_FALSE(Service.Visible());
}

TEST_F(Progress, TheWindowComesOnScreenAfterTheDelay) {
  Service.Show(QStringLiteral("Working"), 100);
  Clock.Now += TProgress::ShowDelay;
  Service.ApplyState();
  ASSERT_NE(Service.Form(), nullptr);
  EXPECT_TRUE(Service.Form()->isVisible());
  EXPECT_EQ(Service.Form()->windowTitle(), QStringLiteral("Progress"));
  EXPECT_EQ(Service.Form()->Label1->text(), QStringLiteral("Working"));
  // Hide clears the service's own pointer, so a QPointer follows the window. It is off screen at
  // once, but the object goes only when the event loop runs.
  QPointer<TProgressForm> form = Service.Form();
  EXPECT_TRUE(Service.Hide());
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(WaitFor([&] { return form.isNull(); }, std::chrono::seconds(5)));
}

// A window hidden just before the service ends (the program quits) goes with the service
// rather than waiting for a timer that will never fire.
TEST(ProgressEnd, AWindowWaitingForItsDestructionGoesWithTheService) {
  TestApplication();
  TManualClock clock;
  QPointer<TProgressForm> form;
  {
    TProgress service(std::make_shared<TStandInLocalization>(), clock.Function());
    service.Show(QStringLiteral("Working"), 100);
    form = service.Form();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(service.Hide());
    // Still alive here, as no events have run since Hide; the end of the service must destroy it.
    EXPECT_FALSE(form.isNull());
  }
  EXPECT_TRUE(form.isNull());
}

TEST_F(Progress, HideWithoutShowAnswersFalse) { EXPECT_FALSE(Service.Hide()); }

TEST_F(Progress, ShowStartsCountingAgainFromZero) {
  Service.Show(QStringLiteral("First"), 100);
  Service.Update(70);
  Service.Hide();
  Service.Show(QStringLiteral("Second"), 100);
  Service.Step();
  Service.Form()->UpdateProgress();
  // Had the old count of 70 been kept, this step would give 71.
  EXPECT_EQ(Service.Form()->ProgressBar->value(), 1);
  Service.Hide();
}

TEST_F(Progress, ShowTwiceChangesTextAndStepsOfTheOneWindow) {
  Service.Show(QStringLiteral("First"), 100);
  TProgressForm* form = Service.Form();
  EXPECT_TRUE(Service.Show(QStringLiteral("Second"), 0));
  EXPECT_EQ(Service.Form(), form);
  EXPECT_EQ(form->Label1->text(), QStringLiteral("Second"));
  // A second Show replaces the number of steps as well, and 0 means a form without a bar.
  EXPECT_EQ(form->Steps(), 0);
  Service.Hide();
}

struct TLayoutCase {
  int32_t Steps;
  QPoint Label;
  int LabelWidth;
  bool Bar;
};

class ProgressLayout : public testing::TestWithParam<TLayoutCase> {
protected:
  void SetUp() override { TestApplication(); }
};

TEST_P(ProgressLayout, PlacesTheLabelBesideTheIndicatorOrAboveTheBar) {
  TProgressForm form(std::make_shared<std::atomic<int32_t>>(0), QStringLiteral("Progress"));
  form.SetSteps(GetParam().Steps);
  EXPECT_EQ(form.Label1->pos(), GetParam().Label);
  EXPECT_EQ(form.Label1->width(), GetParam().LabelWidth);
  // The form is never shown, so isVisible would be false for all its children; isHidden tells what
  // was set on each control.
  EXPECT_EQ(!form.ProgressBar->isHidden(), GetParam().Bar);
  EXPECT_EQ(!form.AniIndicator->isHidden(), !GetParam().Bar);
}

// Both layouts end at the same right edge: 8 + 384 and 46 + 346 are both 392. The indicator takes
// its room from the left of the label.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressLayout,
                         testing::Values(TLayoutCase{100, QPoint(8, 10), 384, true},
                                         TLayoutCase{0, QPoint(46, 23), 346, false}));

TEST_F(Progress, StepsReachTheBarAtTheNextTimerStep) {
  Service.Show(QStringLiteral("Working"), 100);
  Service.Step();
  Service.Step();
  Service.Step();
  // Steps only raise a counter, and the bar reads it here. Three steps show 3; Update(40) sets the
  // count outright, so one more step gives 41.
  Service.Form()->UpdateProgress();
  EXPECT_EQ(Service.Form()->ProgressBar->value(), 3);
  Service.Update(40);
  Service.Form()->UpdateProgress();
  EXPECT_EQ(Service.Form()->ProgressBar->value(), 40);
  Service.Step();
  Service.Form()->UpdateProgress();
  EXPECT_EQ(Service.Form()->ProgressBar->value(), 41);
  Service.Hide();
}

TEST_F(Progress, TheUserCannotCloseTheWindow) {
  Service.Show(QStringLiteral("Working"), 0);
  Clock.Now += TProgress::ShowDelay;
  Service.ApplyState();
  TProgressForm* form = Service.Form();
  ASSERT_TRUE(form->isVisible());
  // close() answers false when the form refuses the close event. Escape is sent as well because a
  // dialog would normally close on it.
  EXPECT_FALSE(form->close());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(form, &escape);
  EXPECT_TRUE(form->isVisible());
  Service.Hide();
}

// A Hide that meets a Show on another thread is applied: the last call wins.
TEST(ProgressStress, HideIsNeverLostBesideAConcurrentShow) {
  TestApplication();
  TProgress service(nullptr);
  for (int round = 0; round < 50; ++round) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
      service.Show(QStringLiteral("Working"), 100);
      service.Step();
      service.Hide();
      done = true;
    });
    service.Show(QStringLiteral("Main"), 0);
    service.Hide();
    // Runs the work queued for the main thread until the worker has finished. Joining straight
    // away would run none of it, and a worker waiting for that work would never end.
    while (!done.load()) {
      if (!TMainThread::CheckSynchronize())
        std::this_thread::yield();
    }
    worker.join();
    // Each thread ends with Hide, so however the calls interleave, the last one overall is a Hide.
    EXPECT_FALSE(service.Visible());
    EXPECT_EQ(service.Form(), nullptr);
  }
}

// The main thread waiting on an engine event keeps serving the worker's progress window.
TEST(ProgressStress, AWorkerTheMainThreadWaitsOnDoesNotDeadlock) {
  TestApplication();
  TProgress service(nullptr);
  // In this mode the wait below goes on serving calls for the main thread, which the worker's Show
  // and Hide may need before it can set the event.
  TZTKEvent finished(TZTKEventWaitMode::Synchronize);
  std::thread worker([&] {
    service.Show(QStringLiteral("Working"), 100);
    service.Update(50);
    service.Hide();
    finished.SetEvent();
  });
  // The limit of 60000 ms turns a deadlock into a failed check instead of an endless wait here.
  EXPECT_EQ(finished.WaitFor(60000), TWaitResult::wrSignaled);
  worker.join();
  EXPECT_FALSE(service.Visible());
}

} // namespace
