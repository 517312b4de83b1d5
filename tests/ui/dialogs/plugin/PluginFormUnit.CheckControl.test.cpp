/*
 * Drives the check boxes and radio buttons of a plug-in dialog through their function blocks, from
 * a worker thread as well as from the main one. The handlers log their number and thread in a
 * shared list, which the tests take and empty after each step. That shows how often a callback
 * ran, in which order and on whose thread: the caller's for a plug-in call, the main one for a
 * user's click. Checked states use -1 for yes and 0 for no.
 */
#include "ui/dialogs/plugin/PluginFormUnit.CheckControl.h"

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

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace PluginCheckControlTests {

// Which callback ran, on which thread.
struct TCall {
  int Which;
  std::thread::id Thread;
  // Lets whole lists of calls be compared at once, number and thread together.
  bool operator==(const TCall&) const = default;
};
// Guards the list, since handlers run on the worker as well as on the main thread.
std::mutex CallsLock;
std::vector<TCall>& Calls() {
  static std::vector<TCall> calls;
  return calls;
}
void Record(int which) {
  const std::lock_guard lock(CallsLock);
  Calls().push_back({which, std::this_thread::get_id()});
}
// Handlers take no arguments, so each control under test needs a function of its own to be told
// apart.
void OnFirst() { Record(1); }
void OnSecond() { Record(2); }
// Hands over the list and leaves an empty one under a single lock, so a call recorded meanwhile is
// neither lost nor seen twice.
std::vector<TCall> TakeCalls() {
  const std::lock_guard lock(CallsLock);
  return std::exchange(Calls(), {});
}

class PluginCheckControl : public ::testing::Test {
protected:
  PluginCheckControl() {
    // The list outlives a test, so calls left by an earlier one are dropped here.
    TakeCalls();
    FBlock.Initialize(nullptr);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
  }
  ~PluginCheckControl() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrCheckBoxBlock& Check() { return *Block().CheckBoxBlock; }
  TPluginDlgMgrRadioButtonBlock& Radio() { return *Block().RadioButtonBlock; }
  template <class TWidget>
  static TWidget* Widget(int index) {
    return TPluginFormWindow::Current()->Layout()->findChild<TWidget*>(QStringLiteral("PluginControl%1").arg(index));
  }
  // This thread has to serve the main thread's side while the worker runs, so a plain thread and
  // join would not do.
  static void OnWorker(const std::function<void()>& work) { RunOnPluginThread(work); }

  TLoggerCapture FLog;
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>()}};
  void* FForm = nullptr;
};

}  // namespace PluginCheckControlTests

using namespace PluginCheckControlTests;

TEST_F(PluginCheckControl, ACheckBoxCallsBackOnceForEachChangeOnTheCallersThread) {
  void* box = nullptr;
  ASSERT_EQ(Check().New(&box, FForm, u"Preserve transparency"), -1);
  QCheckBox* widget = Widget<QCheckBox>(0);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->text(), "Preserve transparency");
  EXPECT_FALSE(widget->isChecked());
  ASSERT_EQ(Check().SetClickHandler(box, &OnFirst), -1);

  std::thread::id workerId;
  std::vector<TCall> afterSame, afterOther;
  OnWorker([&] {
    workerId = std::this_thread::get_id();
    Check().SetChecked(box, 0);
    // Taken on the worker straight after the call, which shows that a callback has finished by the
    // time SetChecked returns. Setting the state the box already has causes none.
    afterSame = TakeCalls();
    Check().SetChecked(box, -1);
    afterOther = TakeCalls();
  });
  EXPECT_TRUE(afterSame.empty());
  EXPECT_EQ(afterOther, (std::vector<TCall>{{1, workerId}}));
  EXPECT_TRUE(widget->isChecked());
  // Reading the state must not call back, which the next check confirms.
  EXPECT_EQ(Check().GetChecked(box), -1);
  EXPECT_TRUE(TakeCalls().empty());

  // A user's click calls back inside it, on the main thread.
  widget->click();
  EXPECT_FALSE(widget->isChecked());
  EXPECT_EQ(TakeCalls(), (std::vector<TCall>{{1, std::this_thread::get_id()}}));

  // A null handler silences it.
  Check().SetClickHandler(box, nullptr);
  // The box is switched on and off again here, two changes that would both be recorded if the old
  // handler were still set.
  Check().SetChecked(box, -1);
  widget->click();
  EXPECT_TRUE(TakeCalls().empty());

  // An empty caption reads back as an empty text, not null.
  Check().SetCaption(box, u"");
  const char16_t* caption = Check().GetCaption(box);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption[0], u'\0');

  EXPECT_EQ(Check().Free(&box), -1);
  // The widget is deleted through a posted event, which this test's thread must deliver itself
  // before the lookup can come back empty.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Widget<QCheckBox>(0), nullptr);
}

TEST_F(PluginCheckControl, ACheckBoxWidthFollowsItsCaptionUntilASizeIsSet) {
  void* shortBox = nullptr;
  void* longBox = nullptr;
  ASSERT_EQ(Check().New(&shortBox, FForm, u"Tile"), -1);
  ASSERT_EQ(Check().New(&longBox, FForm, u"Wrap the pattern around the edges of the layer"), -1);
  EXPECT_GT(Check().GetWidth(longBox), Check().GetWidth(shortBox));
  EXPECT_GT(Check().GetHeight(shortBox), 0);
  const int32_t before = Check().GetWidth(shortBox);
  Check().SetCaption(shortBox, u"Tile the pattern across the whole canvas");
  // No size has been set on this box, so its width still follows the longer caption.
  EXPECT_GT(Check().GetWidth(shortBox), before);

  // Setting only the height fixes the width too: the much shorter caption below no longer narrows
  // the box.
  EXPECT_EQ(Check().SetHeight(longBox, 30), -1);
  const int32_t fixed = Check().GetWidth(longBox);
  Check().SetCaption(longBox, u"Wrap");
  EXPECT_EQ(Check().GetWidth(longBox), fixed);
  EXPECT_EQ(Check().GetHeight(longBox), 30);

  // Top and left are set in turn to show that each call keeps the other coordinate, ending at (30,
  // 14).
  Check().SetTop(longBox, 12);
  Check().SetLeft(longBox, 30);
  Check().SetTop(longBox, 14);
  EXPECT_EQ(Widget<QCheckBox>(1)->pos(), QPoint(30, 14));
}

TEST_F(PluginCheckControl, PlainRadioButtonsOfOneFormExcludeEachOther) {
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(Radio().New(&first, FForm, u"Soft"), -1);
  ASSERT_EQ(Radio().New(&second, FForm, u"Hard"), -1);
  QRadioButton* firstWidget = Widget<QRadioButton>(0);
  QRadioButton* secondWidget = Widget<QRadioButton>(1);
  ASSERT_NE(secondWidget, nullptr);
  EXPECT_FALSE(firstWidget->isChecked());
  Radio().SetClickHandler(first, &OnFirst);
  Radio().SetClickHandler(second, &OnSecond);
  Radio().SetTop(second, 17);
  EXPECT_EQ(Radio().GetTop(second), 17);
  EXPECT_EQ(Radio().GetLeft(second), 0);

  std::thread::id workerId;
  OnWorker([&] {
    workerId = std::this_thread::get_id();
    Radio().SetChecked(first, -1);
    Radio().SetChecked(second, -1);
  });
  // Checking the first gives 1. Checking the second gives 2 for itself, then 1 again for the
  // first, which it switched off. All of them run on the calling worker.
  EXPECT_EQ(TakeCalls(), (std::vector<TCall>{{1, workerId}, {2, workerId}, {1, workerId}}));
  EXPECT_EQ(Radio().GetChecked(first), 0);
  EXPECT_EQ(Radio().GetChecked(second), -1);

  // A click on the other: both call back, on the main thread.
  firstWidget->click();
  const std::thread::id main = std::this_thread::get_id();
  std::vector<TCall> clicked = TakeCalls();
  // Sorted by handler number, because for a click the order of the two callbacks is not part of
  // what is checked.
  std::sort(clicked.begin(), clicked.end(), [](const TCall& a, const TCall& b) { return a.Which < b.Which; });
  EXPECT_EQ(clicked, (std::vector<TCall>{{1, main}, {2, main}}));
  EXPECT_TRUE(firstWidget->isChecked());

  // Unchecking the checked one leaves the others alone.
  EXPECT_EQ(Radio().SetChecked(first, 0), -1);
  EXPECT_EQ(TakeCalls(), (std::vector<TCall>{{1, main}}));
  EXPECT_FALSE(firstWidget->isChecked());
  EXPECT_FALSE(secondWidget->isChecked());
  EXPECT_TRUE(firstWidget->autoExclusive());
  // It is already off, so a second uncheck changes nothing and calls nobody.
  EXPECT_EQ(Radio().SetChecked(first, 0), -1);
  EXPECT_TRUE(TakeCalls().empty());
}
