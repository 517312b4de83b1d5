#include "engine/ZTK.SpinLock.h"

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

// One pause of a waiter; backoff doubles from 1 with every call.
inline void Pause(int& backoff) noexcept {
  if (backoff <= MaxBackoff) {
    for (int i = 0; i < backoff; ++i) {
      CpuRelax();
    }
    backoff *= 2;
  } else {
    std::this_thread::yield();
  }
}

}  // namespace

void TZTKSpinLock::Lock() noexcept {
  int backoff = 1;
  // Test before test-and-set, so waiters read a shared cache line instead of bouncing it.
  while (FLocked.exchange(true, std::memory_order_acquire)) {
    do {
      Pause(backoff);
    } while (FLocked.load(std::memory_order_relaxed));
  }
}

void TZTKSpinLock::WaitWhileLocked() const noexcept {
  int backoff = 1;
  while (FLocked.load(std::memory_order_acquire)) {
    Pause(backoff);
  }
}

bool TZTKSpinLock::TryLock() noexcept {
  return !FLocked.load(std::memory_order_relaxed) && !FLocked.exchange(true, std::memory_order_acquire);
}

void TZTKSpinLock::Unlock() noexcept {
  FLocked.store(false, std::memory_order_release);
}
