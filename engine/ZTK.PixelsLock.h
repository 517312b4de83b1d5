#pragma once
// Orders the changes a painting thread makes to layer pixels against the threads that read
// layers meanwhile: the canvas view rendering its projection, and the layer copies taken for
// a rebuild in the background. Tile locks only keep a tile's memory in place; they do not
// keep a reader from seeing a dab half written, nor a writer from changing a tile a reader
// is composing.
//
// A painter holds it alone for one dab at a time, or for the run of queued dabs that helpers
// paint beside it, which it lets a waiting reader interrupt (Waited); a reader shares it for
// one tile or one copy. So neither waits for more than a few dabs, and the view never waits
// for a whole stroke.
// It is process-wide, as the painting lock is: one stroke paints at a time.
//
// Lock order: outside every engine spin lock. Whoever holds it must not wait for the main
// thread, which may be waiting for it to render.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>

// The reader-writer lock behind TZTKPixelsLock. Every dab takes it, so a free lock costs one
// compare-exchange to take and one to leave, where the system's lock makes two
// read-modify-writes each way.
//
// Readers enter whenever no writer holds it, even while writers wait, as with the system's
// lock: a render that takes it again inside its own read (sampling a layer) never waits for a
// writer that waits for that render. Readers that follow one another without pause do not
// keep a writer out either: the last reader to leave hands the lock straight to a waiting
// writer, before another reader can enter. Whoever finds it taken sleeps on the state word
// (C++20 atomic wait), and a holder that leaves wakes the sleepers only when there are some.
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
    uint32_t held = Writer;
    if (!FState.compare_exchange_strong(held, 0, std::memory_order_release, std::memory_order_relaxed))
      UnlockSlow(held);
  }
  void lock_shared() noexcept;
  // Whether some thread sleeps waiting for the lock: a painter that holds it for a run of dabs
  // lets a waiting reader in before it goes on.
  bool Waited() const noexcept { return (FState.load(std::memory_order_relaxed) & Sleepers) != 0; }
  void unlock_shared() noexcept {
    const uint32_t before = FState.fetch_sub(1, std::memory_order_release);
    if ((before & Readers) == 1 && (before & WaitingWriters) != 0) HandOver();
  }

private:
  // A writer holds it.
  static constexpr uint32_t Writer = uint32_t(1) << 31;
  // Held for a waiting writer, which has not taken it yet.
  static constexpr uint32_t HandedOver = uint32_t(1) << 30;
  // Some thread sleeps on the word: whoever changes it so that they may go on wakes them.
  static constexpr uint32_t Sleepers = uint32_t(1) << 29;
  // Writers waiting, counted in bits 16 to 28.
  static constexpr uint32_t WaitingWriter = uint32_t(1) << 16;
  static constexpr uint32_t WaitingWriters = Sleepers - WaitingWriter;
  // Readers holding it.
  static constexpr uint32_t Readers = WaitingWriter - 1;

  void LockSlow() noexcept;
  void UnlockSlow(uint32_t state) noexcept;
  // Gives the lock, which the last reader just left, to a waiting writer.
  void HandOver() noexcept;
  // Marks the word as slept on and sleeps until it differs from state; false, with state
  // reloaded, when it changed before.
  bool Sleep(uint32_t& state) noexcept;

  std::atomic<uint32_t> FState{0};
};

// What holds the lock for one dab's writes.
using TZTKPixelsWriteHold = std::unique_lock<TZTKPixelsMutex>;

class TZTKPixelsLock {
public:
  // One dab's writes (or one change of a layer's size or impasto) on the painting thread.
  [[nodiscard]] static TZTKPixelsWriteHold Write() { return TZTKPixelsWriteHold(FMutex); }
  // A run of writes that another thread may end: BeginRun takes the lock for writing, EndRun,
  // on any thread, gives it back.
  static void BeginRun() noexcept { FMutex.lock(); }
  static void EndRun() noexcept { FMutex.unlock(); }
  // Whether a thread waits for the lock (TZTKPixelsMutex::Waited).
  static bool Waited() noexcept { return FMutex.Waited(); }
  // One render of a projection tile, or one copy of a document's layers.
  [[nodiscard]] static std::shared_lock<TZTKPixelsMutex> Read() { return std::shared_lock(FMutex); }

private:
  // Constant-initialised: no guard to test on every dab.
  static constinit inline TZTKPixelsMutex FMutex;
};
