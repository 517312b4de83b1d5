#include "engine/ZTK.SpinLock.h"

#include <thread>

namespace {

inline void CpuRelax() noexcept {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Spins this many times before yielding: holders keep the lock for a few instructions, but a
// preempted holder must get the processor back when there are more threads than cores.
constexpr int SpinsBeforeYield = 64;

}  // namespace

void TZTKSpinLock::Lock() noexcept {
  int spins = 0;
  // Test before test-and-set, so waiters spin on a shared cache line instead of bouncing it.
  while (FLocked.exchange(true, std::memory_order_acquire)) {
    while (FLocked.load(std::memory_order_relaxed)) {
      if (++spins < SpinsBeforeYield) {
        CpuRelax();
      } else {
        spins = 0;
        std::this_thread::yield();
      }
    }
  }
}

bool TZTKSpinLock::TryLock() noexcept {
  return !FLocked.load(std::memory_order_relaxed) && !FLocked.exchange(true, std::memory_order_acquire);
}

void TZTKSpinLock::Unlock() noexcept {
  FLocked.store(false, std::memory_order_release);
}
