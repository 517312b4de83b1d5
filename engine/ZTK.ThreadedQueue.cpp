#include "engine/ZTK.ThreadedQueue.h"

uint32_t RemainingTimeout(uint32_t timeout, std::chrono::steady_clock::duration elapsed) {
  const int64_t spent = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  return spent >= int64_t(timeout) ? 0 : uint32_t(int64_t(timeout) - spent);
}

// TZTKTimedMutex
// ==============

void TZTKTimedMutex::lock() {
  std::unique_lock guard(FGuard);
  FFree.wait(guard, [this] { return !FHeld; });
  FHeld = true;
}

bool TZTKTimedMutex::try_lock() {
  const std::lock_guard guard(FGuard);
  if (FHeld) {
    return false;
  }
  FHeld = true;
  return true;
}

bool TZTKTimedMutex::try_lock_for(std::chrono::milliseconds timeout) {
  std::unique_lock guard(FGuard);
  if (!FFree.wait_for(guard, timeout, [this] { return !FHeld; })) {
    return false;
  }
  FHeld = true;
  return true;
}

void TZTKTimedMutex::unlock() {
  {
    const std::lock_guard guard(FGuard);
    FHeld = false;
  }
  FFree.notify_one();
}
