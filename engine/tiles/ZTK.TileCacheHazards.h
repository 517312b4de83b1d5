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

  void Announce(TKind kind, const void* record) { FRecords[kind].store(record, std::memory_order_seq_cst); }
  void Clear() {
    FRecords[Table].store(nullptr, std::memory_order_release);
    FRecords[Tile].store(nullptr, std::memory_order_release);
  }

  // Whether a thread owns the record; changed only by claiming and giving it back.
  std::atomic<bool> InUse{false};

private:
  bool Announces(const void* record) const;

  std::atomic<const void*> FRecords[KindCount]{};
};
