#include "engine/base/ZTK.SpinLock.h"

#include <thread>

namespace {

inline void CpuRelax() noexcept {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Waiters back off exponentially between looks at the lock, so that under contention the
// holder's cache line is not hammered; past the cap a waiter yields, because a preempted
// holder needs the processor back when there are more threads than cores.
constexpr int MaxBackoff = 1024;

}  // namespace

void TZTKSpinWait::Pause() noexcept {
  if (FBackoff <= MaxBackoff) {
    for (int i = 0; i < FBackoff; ++i) {
      CpuRelax();
    }
    FBackoff *= 2;
  } else {
    std::this_thread::yield();
  }
}

void TZTKSpinLock::Lock() noexcept {
  if (!FLocked.exchange(true, std::memory_order_acquire)) {
    return;
  }
  FWaiting.fetch_add(1, std::memory_order_acq_rel);
  TZTKSpinWait wait;
  // Test before test-and-set, so waiters read a shared cache line instead of bouncing it.
  do {
    do {
      wait.Pause();
    } while (FLocked.load(std::memory_order_relaxed));
  } while (FLocked.exchange(true, std::memory_order_acquire));
  FWaiting.fetch_sub(1, std::memory_order_acq_rel);
}

void TZTKSpinLock::WaitWhileLocked() const noexcept {
  if (!FLocked.load(std::memory_order_acquire)) {
    return;
  }
  FWaiting.fetch_add(1, std::memory_order_acq_rel);
  TZTKSpinWait wait;
  while (FLocked.load(std::memory_order_acquire)) {
    wait.Pause();
  }
  FWaiting.fetch_sub(1, std::memory_order_acq_rel);
}

bool TZTKSpinLock::TryLock() noexcept {
  return !FLocked.load(std::memory_order_relaxed) && !FLocked.exchange(true, std::memory_order_acquire);
}

void TZTKSpinLock::Unlock() noexcept {
  FLocked.store(false, std::memory_order_release);
}
