/*
 * Tests the plug-in track bar and the track bar with an edit, through the blocks a plug-in calls
 * and through the Qt widgets behind them. The fixture opens a form and resets the shared counters,
 * which OnChanged updates from whichever thread it is called on. The tests cover range correction,
 * clamping, rounding, the thread a callback runs on, and a worker setting positions while the main
 * thread plays the user's drag. In that last case the main thread must go on serving synchronized
 * calls until the worker is done.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Trackbar.h"

#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/ui/dialogs/plugin/PluginFormTestKit.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace PluginTrackbarTests {

// Atomic because OnChanged may run on a plug-in thread while the main thread reads them.
std::atomic<int> Changes{0};
std::atomic<bool> ChangedOffMain{false};
std::thread::id MainThreadId;
void OnChanged() {
  ++Changes;
  if (std::this_thread::get_id() != MainThreadId)
    ChangedOffMain = true;
}

class PluginTrackbar : public ::testing::Test {
protected:
  PluginTrackbar() {
    Changes = 0;
    ChangedOffMain = false;
    MainThreadId = std::this_thread::get_id();
    FBlock.Initialize(nullptr);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
  }
  ~PluginTrackbar() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrTrackBarBlock& Bar() { return *Block().TrackBarBlock; }
  TPluginDlgMgrTrackBarEditBlock& Edit() { return *Block().TrackBarEditBlock; }
  template <class TWidget>
  static TWidget* Widget(int index) {
    return TPluginFormWindow::Current()->Layout()->findChild<TWidget*>(QStringLiteral("PluginControl%1").arg(index));
  }
  static std::pair<int, int> RangeOf(const TOVTTrackBarEdit& edit) { return {edit.MinValue(), edit.MaxValue()}; }

  TLoggerCapture FLog;
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>()}};
  void* FForm = nullptr;
};

}  // namespace PluginTrackbarTests

using namespace PluginTrackbarTests;

TEST_F(PluginTrackbar, ATrackBarEditGetsTheRangeAskedFor) {
  // A maximum that is not above the minimum is replaced by the minimum plus one: 10..5 becomes
  // 10..11 and 0..0 becomes 0..1. Negative ranges stay as given.
  for (const auto& [min, max, expected] : std::vector<std::tuple<int32_t, int32_t, std::pair<int, int>>>{
           {0, 255, {0, 255}}, {200, 300, {200, 300}}, {10, 5, {10, 11}}, {0, 0, {0, 1}}, {-50, -20, {-50, -20}}}) {
    void* edit = nullptr;
    ASSERT_EQ(Edit().New(&edit, FForm, min, max), -1);
    // Takes the layout's newest child, so the lookup does not rely on the number in the control's
    // name.
    auto* widget = qobject_cast<TOVTTrackBarEdit*>(TPluginFormWindow::Current()->Layout()->children().last());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(RangeOf(*widget), expected) << min << ".." << max;
    EXPECT_EQ(Edit().GetWidth(edit), 145);
    EXPECT_EQ(widget->EditWidth(), 30);
    Edit().Free(&edit);
  }
}

TEST_F(PluginTrackbar, ATrackBarEditClampsAndCallsBackOnTheCallersThread) {
  void* edit = nullptr;
  ASSERT_EQ(Edit().New(&edit, FForm, 0, 255), -1);
  TOVTTrackBarEdit* widget = Widget<TOVTTrackBarEdit>(0);
  ASSERT_NE(widget, nullptr);
  Edit().SetChangedHandler(edit, &OnChanged);

  std::vector<std::pair<int32_t, int>> seen;
  RunOnPluginThread([&] {
    // 300 is clamped to 255 and counts as the first change; the second 300 changes nothing. -5
    // then gives 0 and the second change, and its repeat is silent again.
    for (int32_t position : {300, 300, -5, -5}) {
      Edit().SetPosition(edit, position);
      seen.emplace_back(Edit().GetPosition(edit), Changes.load());
    }
  });
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int>>{{255, 1}, {255, 1}, {0, 2}, {0, 2}}));
  EXPECT_TRUE(ChangedOffMain);

  // The user's drag calls back on the main thread.
  ChangedOffMain = false;
  // Moves the inner slider directly, past the block, and must still raise the third callback.
  widget->TrackBar()->setValue(40);
  EXPECT_EQ(Edit().GetPosition(edit), 40);
  EXPECT_EQ(Changes, 3);
  EXPECT_FALSE(ChangedOffMain);

  // After Free the position reads as the sentinel -2147483647.
  Edit().Free(&edit);
  EXPECT_EQ(Edit().GetPosition(edit), -2147483647);
}

TEST_F(PluginTrackbar, APlainBarMovesWithoutStepsAndReadsBackRoundedToEven) {
  void* bar = nullptr;
  ASSERT_EQ(Bar().New(&bar, FForm, 0, 10), -1);
  TOVTTrackBar* slider = Widget<TOVTTrackBar>(0);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(Bar().GetWidth(bar), 145);
  Bar().SetChangedHandler(bar, &OnChanged);
  // On the range 0..10 these fractions stand for 2.5, 3.5 and 3.7. The ties go to the even
  // neighbour, 2 and 4, and 3.7 rounds to 4. The third move calls back although the rounded
  // position stays 4, because the slider itself has moved.
  for (const auto& [fraction, expected] : std::vector<std::pair<double, int32_t>>{{0.25, 2}, {0.35, 4}, {0.37, 4}}) {
    slider->setValue(int(fraction * PluginTrackbarSteps));
    EXPECT_EQ(Bar().GetPosition(bar), expected) << fraction;
  }
  EXPECT_EQ(Changes, 3);
  // 50 is clamped to 10, which puts the slider on its last step. 12 ends up at the same place, so
  // the count stays at 4.
  EXPECT_EQ(Bar().SetPosition(bar, 50), -1);
  EXPECT_EQ(Bar().GetPosition(bar), 10);
  EXPECT_EQ(slider->value(), PluginTrackbarSteps);
  EXPECT_EQ(Changes, 4);
  EXPECT_EQ(Bar().SetPosition(bar, 12), -1);
  EXPECT_EQ(Changes, 4);
  EXPECT_EQ(Bar().SetPosition(bar, -3), -1);
  EXPECT_EQ(Bar().GetPosition(bar), 0);
  EXPECT_EQ(slider->value(), 0);
}

namespace PluginTrackbarTests {

using PluginTrackbarThreads = PluginTrackbar;

}  // namespace PluginTrackbarTests

// A plug-in thread moves both sliders while the user drags them: every change reaches the
// widgets on the main thread, so the values read back always lie in the range and the last
// one written wins.
TEST_F(PluginTrackbarThreads, SetPositionDuringAUserDrag) {
  void* edit = nullptr;
  void* bar = nullptr;
  ASSERT_EQ(Edit().New(&edit, FForm, 0, 255), -1);
  ASSERT_EQ(Bar().New(&bar, FForm, 0, 255), -1);
  TOVTTrackBarEdit* editWidget = Widget<TOVTTrackBarEdit>(0);
  TOVTTrackBar* barWidget = Widget<TOVTTrackBar>(1);
  ASSERT_NE(editWidget, nullptr);
  ASSERT_NE(barWidget, nullptr);
  Edit().SetChangedHandler(edit, &OnChanged);
  Bar().SetChangedHandler(bar, &OnChanged);

  std::atomic<bool> racing{true}, released{false}, done{false};
  std::atomic<bool> outside{false};
  std::thread worker([&] {
    for (int32_t i = 0; i < 300; ++i) {
      // The edit is given values from 0 to 299 and the bar values from -20 to 279, so both are
      // also pushed past their limits and every read has to come back within 0..255.
      Edit().SetPosition(edit, (i * 37) % 300);
      Bar().SetPosition(bar, (i * 53) % 300 - 20);
      const int32_t a = Edit().GetPosition(edit);
      const int32_t b = Bar().GetPosition(bar);
      if (a < 0 || a > 255 || b < 0 || b > 255)
        outside = true;
    }
    // The last values go in once the user has let go.
    racing = false;
    // Holds back the final writes until the sliders are released, otherwise a late drag step could
    // overwrite 17 or 99.
    while (!released)
      std::this_thread::yield();
    Edit().SetPosition(edit, 17);
    Bar().SetPosition(bar, 99);
    done = true;
    TMainThread::WakeServing();
  });
  QSlider* editSlider = editWidget->TrackBar();
  editSlider->setSliderDown(true);
  barWidget->setSliderDown(true);
  // The main thread keeps moving the sliders and serves the worker's calls in between. Waiting in
  // join here instead would leave those calls with nobody to run them.
  for (int step = 0; racing; ++step) {
    editSlider->setSliderPosition(step % 256);
    barWidget->setSliderPosition((step * 97) % (PluginTrackbarSteps + 1));
    TMainThread::CheckSynchronize();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  editSlider->setSliderDown(false);
  barWidget->setSliderDown(false);
  released = true;
  // The final writes need the main thread as well, so join comes only after done is set.
  while (!done) {
    TMainThread::CheckSynchronize();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  worker.join();
  EXPECT_FALSE(outside);
  EXPECT_EQ(Edit().GetPosition(edit), 17);
  EXPECT_EQ(editWidget->Value(), 17);
  EXPECT_EQ(Bar().GetPosition(bar), 99);
  EXPECT_GT(Changes, 0);
}
