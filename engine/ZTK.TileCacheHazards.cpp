#include "engine/ZTK.TileCacheHazards.h"

#include "engine/ZTK.SpinLock.h"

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

// Gives the thread's record back when the thread ends.
class TThreadRecord {
public:
  TThreadRecord() : FHazard(Claim()) {}
  ~TThreadRecord() {
    if (FHazard != nullptr) {
      FHazard->Clear();
      FHazard->InUse.store(false, std::memory_order_release);
    }
  }
  TThreadRecord(const TThreadRecord&) = delete;
  TThreadRecord& operator=(const TThreadRecord&) = delete;
  TZTKTileHazard* Get() const { return FHazard; }

private:
  TZTKTileHazard* FHazard;
};

}  // namespace

TZTKTileHazard* TZTKTileHazard::Mine() {
  thread_local const TThreadRecord record;
  return record.Get();
}

bool TZTKTileHazard::Announces(const void* record) const {
  return std::any_of(std::begin(FRecords), std::end(FRecords),
                     [record](const std::atomic<const void*>& r) { return r.load(std::memory_order_seq_cst) == record; });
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
