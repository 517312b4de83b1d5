#pragma once
// The lock that serialises whole strokes: taken when a stroke starts, released when it ends.
// Another thread's start waits; a start on the thread that holds it is refused instead of
// nesting, since a nested start would leave the lock held after the one stop.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class TPaintCorePaintingLock {
public:
  // Waits until the lock is free and takes it for the calling thread. False at once when the
  // calling thread holds it already.
  bool Acquire();
  // Frees the lock, whichever thread asks.
  void Release();
  // Without the mutex: every step of a stroke asks. Only the holder stores its own id, so a
  // thread finds its id there exactly while it holds the lock.
  bool HeldByCurrentThread() const { return FOwner.load(std::memory_order_acquire) == std::this_thread::get_id(); }

private:
  std::mutex FMutex;
  std::condition_variable FFree;
  bool FHeld = false;
  // Written under FMutex; no thread's id while the lock is free.
  std::atomic<std::thread::id> FOwner;
};
