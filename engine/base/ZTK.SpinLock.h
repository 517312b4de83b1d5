#pragma once
// The engine's spin lock: no owner tracking and not re-entrant (a thread that locks it twice
// waits for itself forever). Meant for short critical sections on tiles, lists and caches.

#include <atomic>
#include <cstdint>

class TZTKSpinLock {
public:
  TZTKSpinLock() = default;
  TZTKSpinLock(const TZTKSpinLock&) = delete;
  TZTKSpinLock& operator=(const TZTKSpinLock&) = delete;

  // Waits while another thread holds the lock.
  void Lock() noexcept;
  // Takes the lock only when it is free; answers whether it was taken.
  bool TryLock() noexcept;
  void Unlock() noexcept;
  // Waits until the lock is free without taking it: lets a thread hold back while another
  // thread's long critical section runs, and start as soon as it ends.
  void WaitWhileLocked() const noexcept;
  // The threads now waiting in Lock or WaitWhileLocked: lets a test see that a thread is
  // blocked rather than guess it from time. Counted only once a wait begins, so a free lock
  // costs nothing more.
  int32_t Waiting() const noexcept { return FWaiting.load(std::memory_order_acquire); }

private:
  std::atomic<bool> FLocked{false};
  mutable std::atomic<int32_t> FWaiting{0};
};

// The back-off of a thread that waits for another: short pauses that double with every call,
// then yields. One object serves one wait.
class TZTKSpinWait {
public:
  void Pause() noexcept;

private:
  int FBackoff = 1;
};

// Holds a spin lock for the lifetime of the guard.
class TZTKSpinLockGuard {
public:
  explicit TZTKSpinLockGuard(TZTKSpinLock& lock) noexcept : FLock(lock) { FLock.Lock(); }
  ~TZTKSpinLockGuard() { FLock.Unlock(); }
  TZTKSpinLockGuard(const TZTKSpinLockGuard&) = delete;
  TZTKSpinLockGuard& operator=(const TZTKSpinLockGuard&) = delete;

private:
  TZTKSpinLock& FLock;
};

// Leaves a spin lock that is already held when the scope ends.
class TZTKSpinUnlockOnExit {
public:
  explicit TZTKSpinUnlockOnExit(TZTKSpinLock& lock) noexcept : FLock(lock) {}
  ~TZTKSpinUnlockOnExit() { FLock.Unlock(); }
  TZTKSpinUnlockOnExit(const TZTKSpinUnlockOnExit&) = delete;
  TZTKSpinUnlockOnExit& operator=(const TZTKSpinUnlockOnExit&) = delete;

private:
  TZTKSpinLock& FLock;
};
