#pragma once
// The lock that serialises whole strokes: taken when a stroke starts, released when it ends.
// Another thread's start waits; a start on the thread that holds it is refused instead of
// nesting, since a nested start would leave the lock held after the one stop.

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
  bool HeldByCurrentThread() const;

private:
  mutable std::mutex FMutex;
  std::condition_variable FFree;
  bool FHeld = false;
  std::thread::id FOwner;
};
