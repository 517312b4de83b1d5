/*
 * A flag under a mutex, with a condition variable to wake the waiters.
 */
#include "core/base/Core.SyncObjects.h"

#include <chrono>

TEvent::~TEvent() = default;

void TEvent::SetEvent() {
  {
    std::lock_guard lock(FMutex);
    FSignaled = true;
  }
  // Notified after the lock is released, so that a woken thread need not wait for this one to let
  // go of the mutex.
  FChanged.notify_all();
}

void TEvent::ResetEvent() {
  std::lock_guard lock(FMutex);
  FSignaled = false;
}

bool TEvent::IsSet() const {
  std::lock_guard lock(FMutex);
  return FSignaled;
}

TWaitResult TEvent::WaitFor(uint32_t timeout) {
  std::unique_lock lock(FMutex);
  // Tested before sleeping and after each wake-up, so an event already set returns at once and a
  // spurious wake-up does not end the wait.
  const auto signaled = [this] { return FSignaled; };
  if (timeout == WaitInfinite) {
    FChanged.wait(lock, signaled);
    return TWaitResult::wrSignaled;
  }
  return FChanged.wait_for(lock, std::chrono::milliseconds(timeout), signaled) ? TWaitResult::wrSignaled
                                                                               : TWaitResult::wrTimeout;
}
