/*
 * Runs a callback on a worker thread that sleeps until woken and then holds the tick back until
 * the pace allows it. The outer timer creates and destroys that worker as it is switched on and
 * off, and forwards wakes to it. Flags shared with the worker change under its mutex, followed by
 * a notification.
 */
#include "tools/Velmira.Tools.Painting.Repainter.Timer.h"

#include "core/Core.Logging.h"

#include <algorithm>
#include <exception>
#include <utility>

TPaintingToolRepainterPace::TClock::time_point TPaintingToolRepainterPace::DueAt(TClock::time_point now) const {
  // With a 33 ms interval and a tick at 0, a wake at 10 is due at 33, but one at 50 is due at 50.
  return FLastTick ? std::max(now, *FLastTick + FInterval) : now;
}

TTimerThread::TTimerThread(uint32_t interval, TNotifyEvent onExecute)
    : FInterval(interval), FOnExecute(std::move(onExecute)), FThread([this] { Execute(); }) {}

TTimerThread::~TTimerThread() {
  Terminate();
  FThread.Join();
}

void TTimerThread::Terminate() {
  {
    std::lock_guard lock(FMutex);
    FTerminated = true;
  }
  FWake.notify_all();
}

void TTimerThread::Wake() {
  {
    std::lock_guard lock(FMutex);
    FWoken = true;
  }
  FWake.notify_all();
}

void TTimerThread::Execute() {
  using TClock = TPaintingToolRepainterPace::TClock;
  TPaintingToolRepainterPace pace{std::chrono::milliseconds(FInterval)};
  std::unique_lock lock(FMutex);
  while (!FTerminated) {
    FWake.wait(lock, [this] { return FTerminated || FWoken; });
    // Only termination cuts this wait short; further wakes just leave FWoken set.
    if (FWake.wait_until(lock, pace.DueAt(TClock::now()), [this] { return FTerminated; }))
      break;
    // Cleared before the callback, so a wake arriving while it runs earns another tick.
    FWoken = false;
    pace.Ticked(TClock::now());
    if (!FOnExecute)
      continue;
    // Unlocked so that Wake and Terminate need not wait for a slow callback.
    lock.unlock();
    try {
      FOnExecute(*this);
    } catch (const std::exception& e) {
      TLog<TTimerThread>::Error(e, "Timer callback failed");
    } catch (...) {
      TLog<TTimerThread>::Error("Timer callback failed");
    }
    lock.lock();
  }
}

TPaintingToolRepainterTimer::~TPaintingToolRepainterTimer() { SetEnabled(false); }

void TPaintingToolRepainterTimer::SetEnabled(bool value) {
  if (value == FEnabled)
    return;
  FEnabled = value;
  if (value) {
    auto thread = std::make_unique<TTimerThread>(FInterval, [this](TTimerThread&) {
      if (FOnTimer)
        FOnTimer(*this);
    });
    std::lock_guard lock(FThreadLock);
    FThread = std::move(thread);
  } else {
    std::unique_ptr<TTimerThread> thread;
    {
      std::lock_guard lock(FThreadLock);
      thread = std::move(FThread);
    }
    // Joined outside the lock: a waker must not wait for the last tick's hand-over.
    thread.reset();
  }
}

void TPaintingToolRepainterTimer::Wake() {
  // Held across the call so that the thread cannot be destroyed under it.
  std::lock_guard lock(FThreadLock);
  if (FThread)
    FThread->Wake();
}
