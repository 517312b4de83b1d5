/*
 * Keeps waiting and hand-over in one atomic word. A writer counts itself in before it sleeps, and
 * that count goes either when it takes the free lock itself or when HandOver gives it the lock on
 * the last reader's way out. Whoever clears the sleepers' mark wakes them all, and each looks at
 * the word again.
 */
#include "engine/ZTK.PixelsLock.h"

bool TZTKPixelsMutex::Sleep(uint32_t& state) noexcept {
  if ((state & Sleepers) == 0) {
    if (!FState.compare_exchange_weak(state, state | Sleepers, std::memory_order_relaxed)) return false;
    state |= Sleepers;
  }
  // The awaited value includes the Sleepers mark, so a change made after the exchange above ends
  // the wait at once and no wake-up is lost.
  FState.wait(state, std::memory_order_relaxed);
  state = FState.load(std::memory_order_relaxed);
  return true;
}

void TZTKPixelsMutex::LockSlow() noexcept {
  uint32_t state = FState.fetch_add(WaitingWriter, std::memory_order_relaxed) + WaitingWriter;
  for (;;) {
    if ((state & (Writer | Readers)) == 0) {
      // A Sleepers mark survives this exchange, so the word differs from plain Writer and unlock
      // goes to UnlockSlow, which wakes those still asleep.
      if (FState.compare_exchange_weak(state, (state - WaitingWriter) | Writer, std::memory_order_acquire,
                                       std::memory_order_relaxed))
        return;
    } else if ((state & HandedOver) != 0) {
      // The last reader counted this writer off when it handed the lock over.
      if (FState.compare_exchange_weak(state, state & ~HandedOver, std::memory_order_acquire,
                                       std::memory_order_relaxed))
        return;
    } else {
      Sleep(state);
    }
  }
}

void TZTKPixelsMutex::UnlockSlow(uint32_t state) noexcept {
  while (!FState.compare_exchange_weak(state, state & ~(Writer | Sleepers), std::memory_order_release,
                                       std::memory_order_relaxed)) {
  }
  if ((state & Sleepers) != 0) FState.notify_all();
}

void TZTKPixelsMutex::lock_shared() noexcept {
  uint32_t state = FState.load(std::memory_order_relaxed);
  for (;;) {
    if ((state & Writer) != 0) {
      Sleep(state);
    } else if (FState.compare_exchange_weak(state, state + 1, std::memory_order_acquire,
                                            std::memory_order_relaxed)) {
      return;
    }
  }
}

void TZTKPixelsMutex::HandOver() noexcept {
  uint32_t state = FState.load(std::memory_order_relaxed);
  // Until a reader or a writer got in first, or the waiting writer took the free lock itself.
  while ((state & (Writer | Readers)) == 0 && (state & WaitingWriters) != 0) {
    // With one writer waiting and sleepers marked, 0x20010000 becomes 0xC0000000.
    const uint32_t held = ((state - WaitingWriter) | Writer | HandedOver) & ~Sleepers;
    if (FState.compare_exchange_weak(state, held, std::memory_order_relaxed, std::memory_order_relaxed)) {
      if ((state & Sleepers) != 0) FState.notify_all();
      return;
    }
  }
}
