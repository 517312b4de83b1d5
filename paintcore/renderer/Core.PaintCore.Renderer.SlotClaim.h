#pragma once
// A tile slot that the bands of a dab (or of the dabs in flight) share: the first band that
// needs the slot's tile takes it, and the others wait until it is taken, then use it as it is.

#include "engine/base/ZTK.SpinLock.h"

#include <atomic>
#include <cstdint>

namespace PaintCoreSlotClaim {

enum : uint8_t { Free, Taking, Taken };

// Runs take() on the first thread that finds state Free, then marks it Taken; a thread that
// finds it Taking waits for that. When take raises, the slot is Free again for another try
// and the error propagates.
template <class Take>
void Claim(std::atomic<uint8_t>& state, Take take) {
  TZTKSpinWait wait;
  for (;;) {
    uint8_t seen = state.load(std::memory_order_acquire);
    if (seen == Taken) return;
    if (seen == Free && state.compare_exchange_strong(seen, Taking, std::memory_order_acquire)) {
      try {
        take();
      } catch (...) {
        state.store(Free, std::memory_order_release);
        throw;
      }
      state.store(Taken, std::memory_order_release);
      return;
    }
    // A spin rather than a blocking wait: the band taking it holds no lock this one needs.
    wait.Pause();
  }
}

}  // namespace PaintCoreSlotClaim
