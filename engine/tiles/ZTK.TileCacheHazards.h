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
//
// Beside its announcements a thread keeps a few hold slots: a read lock of a tile whose pixels
// are in memory is counted in one of the locking thread's slots rather than in the tile, so
// that threads locking the same tiles write no line that another writes too (TZTKTile tells
// who looks at them).

#include <atomic>
#include <cstdint>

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

  // The read locks a thread may count in its own slots at once; more take the tile's count.
  static constexpr int HoldSlots = 4;
  // Counts a hold of record in a free slot of this thread's, ordered before every load that
  // follows, and answers the slot; -1 when every slot is taken.
  int Hold(const void* record);
  // Takes back the hold of slot slot: false when it was moved into the record's own count
  // meanwhile (MoveHolds), which the caller then holds instead. The slot is free either way.
  bool Unhold(int slot, const void* record);
  // Gives back one hold of record counted in this thread's slots; false when there is none.
  bool Release(const void* record);
  // Marks every hold of record in any thread's slots as moved, and answers how many: the
  // caller adds them to the record's own count, and their holders give them back there. Only
  // this changes another thread's slot, so a lock given back on another thread than took it
  // moves the holds first and is then given back from the count.
  static uint32_t MoveHolds(const void* record);
  // The holds of record counted in slots.
  static uint32_t CountHolds(const void* record);

  // Whether a thread owns the record; changed only by claiming and giving it back.
  std::atomic<bool> InUse{false};

private:
  bool Announces(const void* record) const;
  // A hold slot holds nothing, a record's address, or that address with MovedMark when the
  // hold went into the record's own count; a moved slot is free again.
  static constexpr uintptr_t MovedMark = 1;

  std::atomic<const void*> FRecords[KindCount + RunSlots]{};
  std::atomic<uintptr_t> FHolds[HoldSlots]{};
};
