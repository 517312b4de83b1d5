#pragma once
// Orders the changes a painting thread makes to layer pixels against the threads that read
// layers meanwhile: the canvas view rendering its projection, and the layer copies taken for
// a rebuild in the background. Tile locks only keep a tile's memory in place; they do not
// keep a reader from seeing a dab half written, nor a writer from changing a tile a reader
// is composing.
//
// A painter holds it alone for one dab at a time, a reader shares it for one tile or one
// copy, so neither waits for more than that, and the view never waits for a whole stroke.
// It is process-wide, as the painting lock is: one stroke paints at a time.
//
// Lock order: outside every engine spin lock. Whoever holds it must not wait for the main
// thread, which may be waiting for it to render.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>

// The reader-writer lock behind TZTKPixelsLock. Every dab takes it, so a free lock costs one
// exchange to take and one store to leave; a thread that finds it taken sleeps on the state
// word (C++20 atomic wait) until the holder leaves. Readers go first while readers hold it,
// as the system's reader-writer lock does.
class TZTKPixelsMutex {
public:
  constexpr TZTKPixelsMutex() = default;
  TZTKPixelsMutex(const TZTKPixelsMutex&) = delete;
  TZTKPixelsMutex& operator=(const TZTKPixelsMutex&) = delete;

  void lock() noexcept {
    uint32_t free = 0;
    if (!FState.compare_exchange_strong(free, Writer, std::memory_order_acquire, std::memory_order_relaxed))
      LockSlow();
  }
  void unlock() noexcept {
    FState.store(0, std::memory_order_release);
    FState.notify_all();
  }
  void lock_shared() noexcept;
  void unlock_shared() noexcept {
    // Only a writer waits for the readers, and only for the last of them.
    if (FState.fetch_sub(1, std::memory_order_release) == 1) FState.notify_all();
  }

private:
  static constexpr uint32_t Writer = uint32_t(1) << 31;
  void LockSlow() noexcept;

  // Writer, or the number of readers.
  std::atomic<uint32_t> FState{0};
};

// What holds the lock for one dab's writes.
using TZTKPixelsWriteHold = std::unique_lock<TZTKPixelsMutex>;

class TZTKPixelsLock {
public:
  // One dab's writes (or one change of a layer's size or impasto) on the painting thread.
  [[nodiscard]] static TZTKPixelsWriteHold Write() { return TZTKPixelsWriteHold(FMutex); }
  // One render of a projection tile, or one copy of a document's layers.
  [[nodiscard]] static std::shared_lock<TZTKPixelsMutex> Read() { return std::shared_lock(FMutex); }

private:
  // Constant-initialised: no guard to test on every dab.
  static constinit inline TZTKPixelsMutex FMutex;
};
