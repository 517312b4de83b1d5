#include "engine/tiles/ZTK.TileCache.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/base/ZTK.Logger.h"
#include "engine/tiles/ZTK.MemoryAllocator.h"
#include "engine/tiles/ZTK.TileCacheHazards.h"
#include "engine/tiles/ZTK.TileHelper.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <new>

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
  if (tile == nullptr || !tile->Unheld()) {
    return;
  }
  ZTKAssert(tile->Owners == nullptr, "There is still an owner");
  // A reader that found the tile in a slot just before it left may still be about to count
  // a hold on it; it finds the tile held by nobody and lets it go.
  TZTKTileHazard::WaitUntilFree(tile);
  if (!tile->GatherHolds()) {
    return;  // read locks were counted in hold slots: the last of them destroys the tile
  }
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
  if (tile->Release()) {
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

void TZTKTileCache::LoadHeldTiles(std::span<const pZTKTile> tiles) {
  const int64_t stamp = TZTKTileCacheTileList::UseStamp();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const pZTKTile tile = tiles[i];
    if (tile == nullptr) {
      continue;
    }
    if (tile->Resident()) {
      TZTKTileCacheTileList::MoveToEnd(tile, stamp);
      continue;
    }
    try {
      LoadHeldTile(tile);
    } catch (...) {
      // LoadHeldTile gave the failed tile's count back already.
      for (std::size_t j = 0; j < tiles.size(); ++j) {
        if (j != i) {
          UnLockTile(tiles[j]);
        }
      }
      throw;
    }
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

void TZTKTileCache::AllocateTileData(TZTKTile& tile) {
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
  FAllocator.Allocate(tile);
}

void TZTKTileCache::LoadNewTiles(std::span<const pZTKTile> tiles) {
  std::size_t given = 0;
  try {
    for (; given < tiles.size(); ++given) {
      tiles[given]->AddRef();
      AllocateTileData(*tiles[given]);
    }
    FTileList.Add(tiles);
  } catch (...) {
    // The tile that failed has its lock counted but no memory; those after it neither.
    TZTKSpinLockGuard guard(FGlobalLock);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      if (i < given) {
        FAllocator.Release(*tiles[i]);
      }
      if (i <= given) {
        tiles[i]->ReleaseRef();
      }
      ReleaseTile(tiles[i]);
    }
    throw;
  }
}

void TZTKTileCache::LoadTileData(TZTKTile& tile) {
  const TZTKTileFlags before = tile.Flags();
  AllocateTileData(tile);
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

// The cache's side of a pass: victims lose their pixels here, or are kept locked, counted
// once more and given a swap slot to be written with the global lock free.
class TZTKTileCache::TEvictor final : public IZTKTileEvictor {
public:
  TEvictor(TZTKTileCache& cache, uint8_t bpp, std::vector<pZTKTile>& toWrite)
      : FCache(cache), FBpp(bpp), FToWrite(toWrite) {}

  int64_t Available() const override { return FCache.AvailableFor(FBpp); }
  void Discard(TZTKTile& tile) override {
    FCache.FSwap->DeleteTile(&tile);
    FCache.DropData(tile);
  }
  void Drop(TZTKTile& tile) override { FCache.DropData(tile); }
  int64_t Write(TZTKTile& tile) override {
    FCache.FSwap->ReserveSlot(tile);
    // Listed before it is counted: a failure to list it leaves no count behind.
    FToWrite.push_back(&tile);
    tile.AddRef();
    FCache.FWriting.fetch_add(1, std::memory_order_acq_rel);
    return FCache.FAllocator.HeldBytes(tile);
  }

private:
  TZTKTileCache& FCache;
  const uint8_t FBpp;
  std::vector<pZTKTile>& FToWrite;
};

bool TZTKTileCache::ChooseVictims(int64_t room, pZTKTile except, std::vector<pZTKTile>& toWrite,
                                  std::exception_ptr& error) {
  TEvictor evictor(*this, except != nullptr ? except->Bpp : 0, toWrite);
  const TZTKTileEvictionPolicy policy(room, except);
  if (policy.HasRoom(evictor)) {
    return true;
  }
  const bool chosen = policy.ChooseVictims(FTileList, evictor, error);
  FAllocator.Trim();
  return chosen || policy.HasRoom(evictor);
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
