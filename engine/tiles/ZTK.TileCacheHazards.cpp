#include "engine/tiles/ZTK.TileCacheHazards.h"

#include "engine/base/ZTK.SpinLock.h"

#include <algorithm>

namespace {

// More threads than this lock tiles only through the slot tables' locks.
constexpr int MaxThreads = 256;

// Each thread's record on a cache line of its own: announcing then writes no line that
// another reader writes too.
struct alignas(64) TRecord {
  TZTKTileHazard Hazard;
};

TRecord Records[MaxThreads];
// One past the highest record ever claimed: a free looks no further.
std::atomic<int> Claimed{0};

TZTKTileHazard* Claim() {
  for (int i = 0; i < MaxThreads; ++i) {
    bool expected = false;
    if (!Records[i].Hazard.InUse.load(std::memory_order_relaxed) &&
        Records[i].Hazard.InUse.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
      // Raised in the one order of all announcements, before this thread makes any, so that
      // a free that follows one of them looks at this record.
      int claimed = Claimed.load(std::memory_order_seq_cst);
      while (claimed < i + 1 && !Claimed.compare_exchange_weak(claimed, i + 1, std::memory_order_seq_cst)) {
      }
      return &Records[i].Hazard;
    }
  }
  return nullptr;
}

// The calling thread's record; nullptr before it asks, when none was free, and once it ends.
thread_local TZTKTileHazard* Own = nullptr;
thread_local bool Asked = false;

// Gives the thread's record back when the thread ends. Whatever the thread's last destructors
// still look up afterwards takes the locked way.
class TThreadRecord {
public:
  TThreadRecord() { Own = Claim(); }
  ~TThreadRecord() {
    if (Own != nullptr) {
      Own->Clear();
      Own->ClearRun(TZTKTileHazard::RunSlots);
      Own->InUse.store(false, std::memory_order_release);
      Own = nullptr;
    }
  }
  TThreadRecord(const TThreadRecord&) = delete;
  TThreadRecord& operator=(const TThreadRecord&) = delete;
};

}  // namespace

TZTKTileHazard* TZTKTileHazard::Mine() {
  if (!Asked) {
    Asked = true;
    thread_local const TThreadRecord record;
  }
  return Own;
}

bool TZTKTileHazard::Announces(const void* record) const {
  return std::any_of(std::begin(FRecords), std::end(FRecords),
                     [record](const std::atomic<const void*>& r) { return r.load(std::memory_order_seq_cst) == record; });
}

int TZTKTileHazard::Hold(const void* record) {
  for (int slot = 0; slot < HoldSlots; ++slot) {
    // Only this thread fills a free slot; the others change only slots that hold something.
    const uintptr_t held = FHolds[slot].load(std::memory_order_relaxed);
    if (held == 0 || (held & MovedMark) != 0) {
      FHolds[slot].store(uintptr_t(record), std::memory_order_seq_cst);
      return slot;
    }
  }
  return -1;
}

bool TZTKTileHazard::Unhold(int slot, const void* record) {
  uintptr_t held = uintptr_t(record);
  if (FHolds[slot].compare_exchange_strong(held, 0, std::memory_order_acq_rel)) {
    return true;
  }
  return false;
}

bool TZTKTileHazard::Release(const void* record) {
  for (std::atomic<uintptr_t>& slot : FHolds) {
    uintptr_t held = uintptr_t(record);
    if (slot.load(std::memory_order_relaxed) == held &&
        slot.compare_exchange_strong(held, 0, std::memory_order_acq_rel)) {
      return true;
    }
  }
  return false;
}

uint32_t TZTKTileHazard::MoveHolds(const void* record) {
  uint32_t moved = 0;
  const int claimed = Claimed.load(std::memory_order_seq_cst);
  for (int i = 0; i < claimed; ++i) {
    for (std::atomic<uintptr_t>& slot : Records[i].Hazard.FHolds) {
      uintptr_t held = uintptr_t(record);
      if (slot.load(std::memory_order_seq_cst) == held &&
          slot.compare_exchange_strong(held, held | MovedMark, std::memory_order_acq_rel)) {
        ++moved;
      }
    }
  }
  return moved;
}

uint32_t TZTKTileHazard::CountHolds(const void* record) {
  uint32_t count = 0;
  const int claimed = Claimed.load(std::memory_order_seq_cst);
  for (int i = 0; i < claimed; ++i) {
    for (const std::atomic<uintptr_t>& slot : Records[i].Hazard.FHolds) {
      count += slot.load(std::memory_order_seq_cst) == uintptr_t(record) ? 1u : 0u;
    }
  }
  return count;
}

void TZTKTileHazard::WaitUntilFree(const void* record) {
  const int claimed = Claimed.load(std::memory_order_seq_cst);
  for (int i = 0; i < claimed; ++i) {
    TZTKSpinWait wait;
    while (Records[i].Hazard.Announces(record)) {
      wait.Pause();
    }
  }
}
