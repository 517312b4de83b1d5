#include "view/ZTK.MainThreadHook.h"

#include "core/Core.MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>

namespace {

// Set while a drain is scheduled, so that a burst of posts costs one event.
std::atomic<bool> DrainScheduled{false};

void ScheduleDrain() {
  if (DrainScheduled.exchange(true)) {
    return;
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    DrainScheduled = false;
    return;
  }
  QMetaObject::invokeMethod(
      app,
      [] {
        // Cleared before draining: a call posted from now on needs a drain of its own.
        DrainScheduled = false;
        TMainThread::CheckSynchronize();
      },
      Qt::QueuedConnection);
}

}  // namespace

void ConnectMainThreadQueue() {
  TMainThread::SetWakeUp(ScheduleDrain);
  if (TMainThread::PendingCount() > 0) {
    ScheduleDrain();
  }
}

void DisconnectMainThreadQueue() {
  TMainThread::SetWakeUp({});
}
