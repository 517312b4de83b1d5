#pragma once
// Announcements of the records a thread is about to count a hold on without taking a lock:
// the slot table it reads and the tile it found there. Whoever frees such a record first
// waits until no thread announces it, so that a reader never counts on freed memory. An
// announcement lasts a few instructions, from the look-up to the count, so a free waits only
// for a reader caught in that very window.
//
// A reader announces the record, then checks that it is still where it found it: a record
// that was taken out before the check is seen gone, one taken out after it is seen announced
// by whoever frees it.

#include <atomic>

class TZTKTileHazard {
public:
  // What a thread may announce at once.
  enum TKind { Table, Tile, KindCount };

  // The calling thread's announcements; nullptr when as many threads announce already as there
  // are records, and once the thread's records are given back at its end. A thread without
  // takes the locked way.
  static TZTKTileHazard* Mine();
  // Waits while any thread announces record.
  static void WaitUntilFree(const void* record);

  // The tiles a thread may announce at once beside the one of Tile, for a run of look-ups
  // that pays for one fence instead of one for each tile.
  static constexpr int RunSlots = 8;

  void Announce(TKind kind, const void* record) { FRecords[kind].store(record, std::memory_order_seq_cst); }
  // Puts record into run slot slot (0 .. RunSlots - 1) without ordering it: none of a run's
  // records counts as announced before Publish.
  void Offer(int slot, const void* record) { FRecords[KindCount + slot].store(record, std::memory_order_relaxed); }
  // Orders the records offered so far before every load that follows, as Announce does for
  // its one record.
  static void Publish() { std::atomic_thread_fence(std::memory_order_seq_cst); }
  void Clear() {
    FRecords[Table].store(nullptr, std::memory_order_release);
    FRecords[Tile].store(nullptr, std::memory_order_release);
  }
  // Clear for a run: the table and the first count run slots.
  void ClearRun(int count) {
    FRecords[Table].store(nullptr, std::memory_order_release);
    for (int slot = 0; slot < count; ++slot) {
      FRecords[KindCount + slot].store(nullptr, std::memory_order_release);
    }
  }

  // Whether a thread owns the record; changed only by claiming and giving it back.
  std::atomic<bool> InUse{false};

private:
  bool Announces(const void* record) const;

  std::atomic<const void*> FRecords[KindCount + RunSlots]{};
};
