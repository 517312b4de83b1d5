#include "engine/ZTK.PixelsLock.h"

void TZTKPixelsMutex::LockSlow() noexcept {
  uint32_t state = FState.load(std::memory_order_relaxed);
  for (;;) {
    if (state != 0) {
      FState.wait(state, std::memory_order_relaxed);
      state = FState.load(std::memory_order_relaxed);
    } else if (FState.compare_exchange_weak(state, Writer, std::memory_order_acquire, std::memory_order_relaxed)) {
      return;
    }
  }
}

void TZTKPixelsMutex::lock_shared() noexcept {
  uint32_t state = FState.load(std::memory_order_relaxed);
  for (;;) {
    if ((state & Writer) != 0) {
      FState.wait(state, std::memory_order_relaxed);
      state = FState.load(std::memory_order_relaxed);
    } else if (FState.compare_exchange_weak(state, state + 1, std::memory_order_acquire, std::memory_order_relaxed)) {
      return;
    }
  }
}
