#include "tools/Velmira.Tools.Painting.Repainter.Timer.h"

#include "core/Core.Logging.h"

#include <chrono>
#include <exception>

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

void TTimerThread::Execute() {
  using TClock = std::chrono::steady_clock;
  const auto interval = std::chrono::milliseconds(FInterval);
  // A tick is due once the deadline has been passed by a whole millisecond tick.
  const auto tickGranularity = std::chrono::milliseconds(1);
  auto deadline = TClock::now() + interval;
  std::unique_lock lock(FMutex);
  while (!FTerminated) {
    if (FWake.wait_until(lock, deadline + tickGranularity, [this] { return FTerminated; })) break;
    deadline = TClock::now() + interval;
    if (!FOnExecute) continue;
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
  if (value == FEnabled) return;
  FEnabled = value;
  if (value && !FThread) {
    FThread = std::make_unique<TTimerThread>(FInterval, [this](TTimerThread&) {
      if (FOnTimer) FOnTimer(*this);
    });
  } else if (!value && FThread) {
    FThread.reset();
  }
}
