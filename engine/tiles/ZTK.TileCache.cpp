#include "engine/tiles/ZTK.TileCache.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/base/ZTK.Logger.h"
#include "engine/tiles/ZTK.MemoryAllocator.h"
#include "engine/tiles/ZTK.TileCacheHazards.h"
#include "engine/tiles/ZTK.TileHelper.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <chrono>
#include <new>

// TZTKTileCacheTileList
// =============================================================================

uint64_t TZTKTileCacheTileList::Count() const {
  TZTKSpinLockGuard guard(FLock);
  return FCount;
}

void TZTKTileCacheTileList::Add(pZTKTile tile) {
  TZTKSpinLockGuard guard(FLock);
  Append(tile);
  ++FCount;
}

void TZTKTileCacheTileList::Remove(pZTKTile tile) {
  TZTKSpinLockGuard guard(FLock);
  Unlink(tile);
  --FCount;
}

namespace {

// The processor's time stamp counter, or a monotonic clock where there is none.
int64_t Ticks() {
#if defined(__x86_64__) || defined(__i386__)
  return int64_t(__builtin_ia32_rdtsc());
#else
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
#endif
}

// The order of tile uses, which is all the usage list compares. A shared counter would be
// written by every lock of every thread, and its one cache line then passes from processor
// to processor with each lock, so that threads locking tiles of different managers wait for
// one another. A time stamp is written by nobody. Each thread's stamps still grow strictly,
// so that uses on one thread keep their order; between threads, uses a few ticks apart may
// compare either way, which they could as well have happened in.
int64_t UsageClock() {
  thread_local int64_t last = 0;
  last = std::max(Ticks(), last + 1);
  return last;
}

}  // namespace

void TZTKTileCacheTileList::MoveToEnd(pZTKTile tile) {
  tile->UsedAt.store(UsageClock(), std::memory_order_relaxed);
}

pZTKTile TZTKTileCacheTileList::GetFirst() {
  TZTKSpinLockGuard guard(FLock);
  FWalkAt = Settle(FFirstTile);
  return FWalkAt;
}

pZTKTile TZTKTileCacheTileList::GetNext() {
  TZTKSpinLockGuard guard(FLock);
  FWalkAt = Settle(FWalkAt != nullptr ? FWalkAt->NextTile : FFirstTile);
  return FWalkAt;
}

pZTKTile TZTKTileCacheTileList::Settle(const pZTKTile& at) {
  for (pZTKTile tile = at; tile != nullptr; tile = at) {
    const int64_t usedAt = tile->UsedAt.load(std::memory_order_relaxed);
    if (usedAt <= tile->PlacedAt) {
      return tile;
    }
    Unlink(tile);
    // Recently used tiles belong near the end, so the place is looked for from there. It
    // lies behind every tile placed before the tile's use, so at never points before it.
    pZTKTile before = FLastTile;
    while (before != nullptr && before->PlacedAt > usedAt) {
      before = before->PrevTile;
    }
    tile->PrevTile = before;
    tile->NextTile = before != nullptr ? before->NextTile : FFirstTile;
    (tile->NextTile != nullptr ? tile->NextTile->PrevTile : FLastTile) = tile;
    (before != nullptr ? before->NextTile : FFirstTile) = tile;
    tile->PlacedAt = usedAt;
  }
  return nullptr;
}

void TZTKTileCacheTileList::Unlink(pZTKTile tile) {
  if (tile == FWalkAt) {
    FWalkAt = tile->PrevTile;
  }
  (tile->PrevTile != nullptr ? tile->PrevTile->NextTile : FFirstTile) = tile->NextTile;
  (tile->NextTile != nullptr ? tile->NextTile->PrevTile : FLastTile) = tile->PrevTile;
  tile->NextTile = nullptr;
  tile->PrevTile = nullptr;
}

void TZTKTileCacheTileList::Append(pZTKTile tile) {
  tile->PrevTile = FLastTile;
  tile->NextTile = nullptr;
  (FLastTile != nullptr ? FLastTile->NextTile : FFirstTile) = tile;
  FLastTile = tile;
  // Read under the lock, and never before the last place, so that the places along the list
  // never decrease although the clocks of threads may differ by a few ticks.
  tile->PlacedAt = std::max(UsageClock(), tile->PrevTile != nullptr ? tile->PrevTile->PlacedAt : int64_t(0));
  tile->UsedAt.store(tile->PlacedAt, std::memory_order_relaxed);
}

// TZTKTileCache
// =============================================================================

TZTKTileCache::TZTKTileCache(int64_t maxTileCacheSize, const QString& swapFile, TZTKCustomMemoryAllocator& allocator)
    : FMaxTileCacheSize(maxTileCacheSize),
      FAllocator(allocator),
      FLockedMemoryMax(maxTileCacheSize / 2),
      FSwap(std::make_unique<TZTKTileSwap>(swapFile, this)) {
  // Reserved whole, so that keeping a record's memory never allocates.
  FSpareRecords.reserve(SpareRecords);
  FAllocator.SetBudget(this);
}

TZTKTileCache::~TZTKTileCache() {
  for (void* memory : FSpareRecords) {
    ASAN_UNPOISON_MEMORY_REGION(memory, sizeof(TZTKTile));
    ::operator delete(memory, std::align_val_t(alignof(TZTKTile)));
  }
  FSwap.reset();
  FAllocator.SetBudget(nullptr);
  if (LockedMemory() != StaticLockedMemory) {
    TZTKLogger::Error(QStringLiteral("There is still memory locked"));
  }
}

int64_t TZTKTileCache::MaxUseableSize() const {
  return std::max<int64_t>(0, FMaxTileCacheSize - std::min(LockedMemory(), FLockedMemoryMax));
}

int64_t TZTKTileCache::CurrentSize() const {
  return std::max<int64_t>(0, MaxUseableSize() - AvailableFor(0));
}

int64_t TZTKTileCache::AvailableFor(uint8_t bpp) const {
  return std::max<int64_t>(0, FAllocator.Available(bpp));
}

void TZTKTileCache::LockMemory(int64_t size) {
  FLockedMemoryReserved.fetch_add(size, std::memory_order_acq_rel);
}

void TZTKTileCache::UnLockMemory(int64_t size) {
  const int64_t now = FLockedMemoryReserved.fetch_sub(size, std::memory_order_acq_rel) - size;
  ZTKAssert(now >= 0, "Unlocking invalid memory!");
  ZTKAssert(now >= StaticLockedMemory, "Unlocking static memory!");
}

// TZTKTileCache - Tile records
// =============================================================================

pZTKTile TZTKTileCache::NewTile(int width, int height, int bpp) {
  if (width < 1 || width > ZTKTileSize || height < 1 || height > ZTKTileSize || bpp < 1 || bpp > ZTKMaxBpp) {
    return nullptr;
  }
  auto* tile = new (RecordMemory()) TZTKTile(uint8_t(width), uint8_t(height), uint8_t(bpp));
  LockMemory(ZTKTileRecordSize);
  FTileCount.fetch_add(1, std::memory_order_acq_rel);
  return tile;
}

void* TZTKTileCache::RecordMemory() {
  {
    TZTKSpinLockGuard guard(FRecordLock);
    if (!FSpareRecords.empty()) {
      void* memory = FSpareRecords.back();
      FSpareRecords.pop_back();
      ASAN_UNPOISON_MEMORY_REGION(memory, sizeof(TZTKTile));
      return memory;
    }
  }
  return ::operator new(sizeof(TZTKTile), std::align_val_t(alignof(TZTKTile)));
}

void TZTKTileCache::KeepRecordMemory(void* memory) noexcept {
  {
    TZTKSpinLockGuard guard(FRecordLock);
    if (FSpareRecords.size() < SpareRecords) {
      // Poisoned while kept, so that a use of a destroyed record is still found.
      ASAN_POISON_MEMORY_REGION(memory, sizeof(TZTKTile));
      FSpareRecords.push_back(memory);
      return;
    }
  }
  ::operator delete(memory, std::align_val_t(alignof(TZTKTile)));
}

void TZTKTileCache::ReleaseTile(pZTKTile tile) {
  if (tile == nullptr || tile->RefCount() > 0 || tile->ShareCount() > 0) {
    return;
  }
  ZTKAssert(tile->Owners == nullptr, "There is still an owner");
  // A reader that found the tile in a slot just before it left may still be about to count
  // a hold on it; it finds the tile held by nobody and lets it go.
  TZTKTileHazard::WaitUntilFree(tile);
  FSwap->DeleteTile(tile);
  if (tile->Data != nullptr) {
    FTileList.Remove(tile);
  }
  ReleaseTileData(*tile, FAllocator);
  tile->~TZTKTile();
  KeepRecordMemory(tile);
  FTileCount.fetch_sub(1, std::memory_order_acq_rel);
  UnLockMemory(ZTKTileRecordSize);
}

void TZTKTileCache::ReleaseHold(pZTKTile tile) {
  if (tile->ReleaseRef()) {
    TZTKSpinLockGuard guard(FGlobalLock);
    ReleaseTile(tile);
  }
}

// TZTKTileCache - Locking
// =============================================================================

void TZTKTileCache::LockTile(pZTKTile tile) {
  LoadTile(tile);
  try {
    ValidateLockedTile(tile);
  } catch (...) {
    ReleaseHold(tile);
    throw;
  }
}

void TZTKTileCache::LoadTile(pZTKTile tile) {
  if (tile == nullptr) {
    return;
  }
  tile->AddRef();
  LoadHeldTile(tile);
}

void TZTKTileCache::LoadHeldTile(pZTKTile tile) {
  if (tile->Resident()) {
    // Counted while marked: nobody drops its pixels until the lock is given back.
    FTileList.MoveToEnd(tile);
    return;
  }
  FGlobalLock.WaitWhileLocked();
  tile->Lock.Lock();
  if (tile->Data != nullptr) {
    FTileList.MoveToEnd(tile);
  }
  try {
    TZTKSpinUnlockOnExit unlock(tile->Lock);
    if (tile->Data == nullptr) {
      LoadTileData(*tile);
    }
    if (tile->Has(TZTKTileFlag::Valid)) {
      tile->MarkResident();
    }
  } catch (...) {
    ReleaseHold(tile);
    throw;
  }
}

void TZTKTileCache::ValidateLockedTile(pZTKTile tile) {
  if (tile == nullptr) {
    return;
  }
  TZTKSpinWait wait;
  while (!tile->Has(TZTKTileFlag::Valid)) {
    if (tile->Has(TZTKTileFlag::Validating)) {
      // Another thread fills it; a spin rather than a blocking wait, so that a pool worker
      // waiting here never runs some other task that might wait for this tile in turn. Should
      // that fill fail, the tile is claimed again here.
      wait.Pause();
      continue;
    }
    IZTKTileOwner* owner = ClaimFill(tile);
    if (owner == nullptr) {
      if (!tile->Has(TZTKTileFlag::Validating)) {
        return;  // nobody owns it any more, so nobody can fill it
      }
      continue;
    }
    try {
      owner->ValidateTile(tile);
    } catch (...) {
      EndFill(tile, false);
      throw;
    }
    EndFill(tile, true);
  }
}

IZTKTileOwner* TZTKTileCache::ClaimFill(pZTKTile tile) {
  TZTKSpinLockGuard guard(FGlobalLock);
  if (tile->Owners == nullptr || !tile->TryStartValidating()) {
    return nullptr;
  }
  tile->FillingOwner = tile->Owners->TileManager;
  return tile->FillingOwner;
}

void TZTKTileCache::EndFill(pZTKTile tile, bool filled) {
  TZTKSpinLockGuard guard(FGlobalLock);
  tile->FillingOwner = nullptr;
  tile->EndValidating(filled);
}

void TZTKTileCache::UnLockTile(pZTKTile tile) {
  if (tile == nullptr) {
    return;
  }
  FGlobalLock.WaitWhileLocked();
  ReleaseHold(tile);
}

void TZTKTileCache::InvalidateTile(pZTKTile tile, uint32_t callerHolds) {
  if (tile == nullptr) {
    return;
  }
  FGlobalLock.WaitWhileLocked();
  TZTKSpinLockGuard guard(tile->Lock);
  if (tile->Unmark() <= callerHolds) {
    DropData(*tile);
  }
  FSwap->DeleteTile(tile);
  tile->Exclude(TZTKTileFlag::Valid);
}

void TZTKTileCache::DropData(TZTKTile& tile) {
  if (tile.Data != nullptr) {
    FTileList.Remove(&tile);
    FAllocator.Release(tile);
  }
}

void TZTKTileCache::LoadTileData(TZTKTile& tile) {
  if (AvailableFor(tile.Bpp) <= tile.Size) {
    // Other threads allocate outside the global lock, so the room one pass makes can be gone
    // before this thread allocates. The cache is full only when a pass finds neither room nor
    // anything to evict, and no other pass is still writing its victims out.
    TZTKSpinWait wait;
    for (int pass = 1;; ++pass) {
      const bool progress = MakeRoomInternal(2 * int64_t(tile.Size), &tile, true);
      if (AvailableFor(tile.Bpp) >= tile.Size) {
        break;
      }
      if (!progress && FWriting.load(std::memory_order_acquire) > 0) {
        wait.Pause();
        --pass;
        continue;
      }
      ZTKAssert(progress && pass < MakeRoomPasses, "TZTKTileCache.LockTile: No more room in cache for tile!");
    }
  }
  const TZTKTileFlags before = tile.Flags();
  FAllocator.Allocate(tile);
  FTileList.Add(&tile);
  tile.Exclude(TZTKTileFlag::Valid);
  if (tile.SwapIndex.SwapFile != 0) {
    try {
      FSwap->ReadTile(tile);
    } catch (...) {
      // The pixels stay on disk; the next lock tries to read them again.
      DropData(tile);
      tile.SetFlags(before);
      throw;
    }
  }
}

// TZTKTileCache - Swapping
// =============================================================================

void TZTKTileCache::MakeRoom(int64_t roomSpace) {
  MakeRoomInternal(roomSpace, nullptr, false);
}

bool TZTKTileCache::MakeRoomInternal(int64_t room, pZTKTile except, bool wait) {
  if (wait) {
    FGlobalLock.Lock();
  } else if (!FGlobalLock.TryLock()) {
    return false;
  }
  std::vector<pZTKTile> victims;
  std::exception_ptr error;
  bool progress = false;
  {
    TZTKSpinUnlockOnExit unlock(FGlobalLock);
    progress = ChooseVictims(room, except, victims, error);
  }
  for (pZTKTile tile : victims) {
    try {
      FSwap->WriteTile(*tile);
    } catch (...) {
      // The tile stays Dirty and keeps its pixels; the others are still written.
      if (!error) {
        error = std::current_exception();
      }
    }
  }
  if (!victims.empty()) {
    TZTKSpinLockGuard guard(FGlobalLock);
    DropWritten(victims);
  }
  if (error) {
    std::rethrow_exception(error);
  }
  return progress;
}

bool TZTKTileCache::ChooseVictims(int64_t room, pZTKTile except, std::vector<pZTKTile>& toWrite,
                                  std::exception_ptr& error) {
  const uint8_t bpp = except != nullptr ? except->Bpp : 0;
  if (AvailableFor(bpp) > room) {
    return true;
  }
  bool evicted = false;
  int64_t pending = 0;  // bytes the victims to write will give back
  for (pZTKTile tile = FTileList.GetFirst(); tile != nullptr && AvailableFor(bpp) + pending <= room;
       tile = FTileList.GetNext()) {
    if (tile != except && tile->RefCount() == 0 && tile->Lock.TryLock()) {
      // A tile without owners and locks is one whose last holder let it go and now waits for
      // the global lock to destroy it: counted again here, it would be destroyed twice. With
      // an owner it keeps one while the global lock is held. Unmarked, the tile is locked
      // from now on only through its lock, which is held here.
      if (!tile->TryUnmarkUnlocked() || tile->ShareCount() == 0 || tile->Data == nullptr) {
        tile->Lock.Unlock();
      } else if (!tile->Has(TZTKTileFlag::Valid)) {
        // Pixels that are not current (a fill that failed) are worth no swap write, and must
        // never be read back as current; the next lock fills the tile again.
        FSwap->DeleteTile(tile);
        DropData(*tile);
        tile->Lock.Unlock();
        evicted = true;
      } else if (tile->Has(TZTKTileFlag::Dirty) || tile->SwapIndex.SwapFile == 0) {
        try {
          FSwap->ReserveSlot(*tile);
        } catch (...) {
          tile->Lock.Unlock();
          error = std::current_exception();
          break;
        }
        tile->AddRef();
        FWriting.fetch_add(1, std::memory_order_acq_rel);
        toWrite.push_back(tile);
        pending += FAllocator.HeldBytes(*tile);
      } else {
        DropData(*tile);
        tile->Lock.Unlock();
        evicted = true;
      }
    }
  }
  FAllocator.Trim();
  return evicted || !toWrite.empty() || AvailableFor(bpp) > room;
}

void TZTKTileCache::DropWritten(const std::vector<pZTKTile>& victims) {
  for (pZTKTile tile : victims) {
    // A victim still Dirty is one whose write failed: it keeps its pixels.
    if (!tile->Has(TZTKTileFlag::Dirty)) {
      DropData(*tile);
    }
    tile->Lock.Unlock();
    FWriting.fetch_sub(1, std::memory_order_acq_rel);
    if (tile->ReleaseRef()) {
      ReleaseTile(tile);
    }
  }
  FAllocator.Trim();
}
