#pragma once
// What the offscreen tests of a plug-in dialog's controls share: the dialog manager over the
// real form factory with one form made, the control widgets by adoption order, a worker whose
// main-thread calls this thread serves, and callbacks that record which ran on which thread.

#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace PluginDialogTestKit {

// Which callback ran, on which thread, and what it read.
struct TKitCall {
  int Which;
  std::thread::id Thread;
  int32_t Seen = 0;
  bool operator==(const TKitCall&) const = default;
};

inline std::mutex& KitCallsLock() {
  static std::mutex lock;
  return lock;
}
inline std::vector<TKitCall>& KitCalls() {
  static std::vector<TKitCall> calls;
  return calls;
}
inline void KitRecord(int which, int32_t seen = 0) {
  const std::lock_guard lock(KitCallsLock());
  KitCalls().push_back({which, std::this_thread::get_id(), seen});
}
inline std::vector<TKitCall> TakeKitCalls() {
  const std::lock_guard lock(KitCallsLock());
  return std::exchange(KitCalls(), {});
}

class TPluginDialogTest : public ::testing::Test {
protected:
  TPluginDialogTest() {
    TakeKitCalls();
    FBlock.Initialize(nullptr);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
  }
  ~TPluginDialogTest() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  static QWidget* Layout() { return TPluginFormWindow::Current()->Layout(); }
  template <class TWidget>
  static TWidget* Widget(int index) {
    return Layout()->findChild<TWidget*>(QStringLiteral("PluginControl%1").arg(index));
  }
  // Runs `work` on a worker while this thread serves the main thread's calls.
  static void OnWorker(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
      work();
      done = true;
      TMainThread::WakeServing();
    });
    while (!done) {
      TMainThread::CheckSynchronize();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    worker.join();
  }
  int Lines(TZTKLoggerSeverity severity, const QString& part) const {
    int count = 0;
    for (const TLoggedLine& line : FLog.Lines())
      count += line.Severity == severity && line.Msg.contains(part);
    return count;
  }

  TLoggerCapture FLog;
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>()}};
  void* FForm = nullptr;
};

}  // namespace PluginDialogTestKit
