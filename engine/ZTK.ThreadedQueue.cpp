#include "engine/ZTK.ThreadedQueue.h"

uint32_t RemainingTimeout(uint32_t timeout, std::chrono::steady_clock::duration elapsed) {
  const int64_t spent = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  return spent >= int64_t(timeout) ? 0 : uint32_t(int64_t(timeout) - spent);
}

// TZTKTimedMutex
// ==============

void TZTKTimedMutex::lock() {
  if (try_lock()) {
    return;
  }
  std::unique_lock guard(FGuard);
  FWaiters.fetch_add(1);
  FFree.wait(guard, [this] { return try_lock(); });
  FWaiters.fetch_sub(1);
}

bool TZTKTimedMutex::try_lock() { return !FHeld.exchange(true); }

bool TZTKTimedMutex::try_lock_for(std::chrono::milliseconds timeout) {
  if (try_lock()) {
    return true;
  }
  std::unique_lock guard(FGuard);
  FWaiters.fetch_add(1);
  const bool taken = FFree.wait_for(guard, timeout, [this] { return try_lock(); });
  FWaiters.fetch_sub(1);
  return taken;
}

void TZTKTimedMutex::unlock() {
  FHeld.store(false);
  if (FWaiters.load() > 0) {
    // A waiter counted is either still to look at the flag or already asleep once the guard
    // has been free: the wake-up reaches it.
    { const std::lock_guard guard(FGuard); }
    FFree.notify_one();
  }
}
