#include "paintcore/facade/Core.PaintCore.PaintingLock.h"

bool TPaintCorePaintingLock::Acquire() {
  std::unique_lock lock(FMutex);
  if (FHeld && FOwner == std::this_thread::get_id()) return false;
  FFree.wait(lock, [this] { return !FHeld; });
  FHeld = true;
  FOwner = std::this_thread::get_id();
  return true;
}

void TPaintCorePaintingLock::Release() {
  {
    std::lock_guard lock(FMutex);
    FHeld = false;
    FOwner = {};
  }
  FFree.notify_one();
}

bool TPaintCorePaintingLock::HeldByCurrentThread() const {
  std::lock_guard lock(FMutex);
  return FHeld && FOwner == std::this_thread::get_id();
}
