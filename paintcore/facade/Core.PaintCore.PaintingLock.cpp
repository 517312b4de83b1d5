/*
 * Passes the lock between threads with a flag and an owner id, both changed under the mutex.
 */
#include "paintcore/facade/Core.PaintCore.PaintingLock.h"

bool TPaintCorePaintingLock::Acquire() {
  std::unique_lock lock(FMutex);
  if (HeldByCurrentThread()) return false;
  // The condition is checked again after each wake-up, since a wait may end without a
  // notification.
  FFree.wait(lock, [this] { return !FHeld; });
  FHeld = true;
  FOwner.store(std::this_thread::get_id(), std::memory_order_release);
  return true;
}

void TPaintCorePaintingLock::Release() {
  {
    std::lock_guard lock(FMutex);
    FHeld = false;
    FOwner.store({}, std::memory_order_release);
  }
  FFree.notify_one();
}
