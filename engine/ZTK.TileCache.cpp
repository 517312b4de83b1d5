/*
 * Keeps the pixels of tiles within a memory limit, moving those not in use to a swap. Locking a
 * tile adds a reference, loads its pixels if they are out of memory and has an owner fill them
 * when they are not valid; unlocking gives the reference back. Tiles with pixels in memory sit in
 * a list, least recently locked first, and eviction walks it from the front. The global lock
 * serializes eviction and the release of records, while each tile's own lock guards its pixels.
 */
#include "engine/ZTK.TileCache.h"

#include "engine/ZTK.Assert.h"
#include "engine/ZTK.Logger.h"
#include "engine/ZTK.MemoryAllocator.h"
#include "engine/ZTK.TileHelper.h"
#include "engine/ZTK.TileManager.h"

#include <algorithm>

namespace {

// Leaves a spin lock that is already held when the scope ends.
class TUnlockOnExit {
public:
  explicit TUnlockOnExit(TZTKSpinLock& lock) : FLock(lock) {}
  ~TUnlockOnExit() { FLock.Unlock(); }
  TUnlockOnExit(const TUnlockOnExit&) = delete;
  TUnlockOnExit& operator=(const TUnlockOnExit&) = delete;

private:
  TZTKSpinLock& FLock;
};

}  // namespace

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

void TZTKTileCacheTileList::MoveToEnd(pZTKTile tile) {
  TZTKSpinLockGuard guard(FLock);
  // A tile already last stays put; otherwise the two steps run under one lock and leave FCount as
  // it was.
  if (tile != FLastTile) {
    Unlink(tile);
    Append(tile);
  }
}

pZTKTile TZTKTileCacheTileList::GetFirst() const {
  TZTKSpinLockGuard guard(FLock);
  return FFirstTile;
}

pZTKTile TZTKTileCacheTileList::GetNext(pZTKTile tile) const {
  TZTKSpinLockGuard guard(FLock);
  return tile->NextTile;
}

// Requires FLock, as Append does. Unlinking B from A, B, C joins A and C; where a neighbour is
// missing, the list's first or last pointer is moved instead.
void TZTKTileCacheTileList::Unlink(pZTKTile tile) {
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
}

// TZTKTileCache
// =============================================================================

TZTKTileCache::TZTKTileCache(int64_t maxTileCacheSize, const QString& swapFile, TZTKCustomMemoryAllocator& allocator)
    : FMaxTileCacheSize(maxTileCacheSize),
      FAllocator(allocator),
      FLockedMemoryMax(maxTileCacheSize / 2),
      FSwap(std::make_unique<TZTKTileSwap>(swapFile, this)) {
  FAllocator.SetCache(this);
}

TZTKTileCache::~TZTKTileCache() {
  // The swap was given this cache, so it goes first, while the other members still exist.
  FSwap.reset();
  FAllocator.SetCache(nullptr);
  if (LockedMemory() != StaticLockedMemory) {
    TZTKLogger::Error(QStringLiteral("There is still memory locked"));
  }
}

int64_t TZTKTileCache::MaxUseableSize() const {
  // Locked memory counts for at most half the limit: with a limit of 100 and 70 locked, 50 stay
  // useable, not 30.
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
  // fetch_sub answers the old value, so size is taken off again to get the total this call left.
  const int64_t now = FLockedMemoryReserved.fetch_sub(size, std::memory_order_acq_rel) - size;
  ZTKAssert(now >= 0, "Unlocking invalid memory!");
  ZTKAssert(now >= StaticLockedMemory, "Unlocking static memory!");
}

// TZTKTileCache - Tile records
// =============================================================================

pZTKTile TZTKTileCache::NewTile(int width, int height, int bpp) {
  // Checked before the casts below, since a width of 257 would wrap to 1 in uint8_t.
  if (width < 1 || width > ZTKTileSize || height < 1 || height > ZTKTileSize || bpp < 1 || bpp > ZTKMaxBpp) {
    return nullptr;
  }
  auto* tile = new TZTKTile(uint8_t(width), uint8_t(height), uint8_t(bpp));
  // The record itself counts as locked memory until ReleaseTile gives back the same amount.
  LockMemory(ZTKTileRecordSize);
  FTileCount.fetch_add(1, std::memory_order_acq_rel);
  return tile;
}

void TZTKTileCache::ReleaseTile(pZTKTile tile) {
  // Both callers' wishes yield to the counts: a tile still referenced or shared is left alone.
  if (tile == nullptr || tile->RefCount() > 0 || tile->ShareCount() > 0) {
    return;
  }
  ZTKAssert(tile->Owners == nullptr, "There is still an owner");
  FSwap->DeleteTile(tile);
  // A tile is in the list exactly while it has pixels, so Data must be looked at before it is
  // released.
  if (tile->Data != nullptr) {
    FTileList.Remove(tile);
  }
  ReleaseTileData(*tile, FAllocator);
  delete tile;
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
    // A caller that gets the exception holds no reference and must not unlock the tile.
    ReleaseHold(tile);
    throw;
  }
}

void TZTKTileCache::LoadTile(pZTKTile tile) {
  if (tile == nullptr) {
    return;
  }
  // Lets a running eviction or release finish before this thread takes the tile's lock.
  FGlobalLock.WaitWhileLocked();
  tile->Lock.Lock();
  // Counted under the tile's lock, where Evict looks at the count again, so the pixels cannot be
  // evicted from here on.
  tile->AddRef();
  if (tile->Data != nullptr) {
    FTileList.MoveToEnd(tile);
  }
  try {
    TUnlockOnExit unlock(tile->Lock);
    if (tile->Data == nullptr) {
      LoadTileData(*tile);
    }
  } catch (...) {
    // The tile's lock has been left by now, which matters because this may delete the tile and its
    // lock.
    ReleaseHold(tile);
    throw;
  }
}

void TZTKTileCache::ValidateLockedTile(pZTKTile tile) {
  if (tile == nullptr || tile->Has(TZTKTileFlag::Valid)) {
    return;
  }
  TZTKTileManager* owner = nullptr;
  {
    TZTKSpinLockGuard guard(FGlobalLock);
    // Only the first owner is asked to fill the tile, after the global lock is left; without an
    // owner the tile stays not valid.
    owner = tile->Owners != nullptr ? tile->Owners->TileManager : nullptr;
  }
  if (owner != nullptr) {
    owner->ValidateTile(tile);
  }
}

void TZTKTileCache::UnLockTile(pZTKTile tile) {
  if (tile == nullptr) {
    return;
  }
  FGlobalLock.WaitWhileLocked();
  ReleaseHold(tile);
}

void TZTKTileCache::InvalidateTile(pZTKTile tile) {
  if (tile == nullptr) {
    return;
  }
  FGlobalLock.WaitWhileLocked();
  TZTKSpinLockGuard guard(tile->Lock);
  // Pixels and swap copy both go, so the next lock allocates afresh and has the owner fill the
  // tile.
  DropData(*tile);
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
    // anything to evict.
    for (int pass = 1;; ++pass) {
      bool progress = false;
      {
        TZTKSpinLockGuard guard(FGlobalLock);
        // Asks for twice the need: a tile of 16384 bytes evicts until more than 32768 are
        // available, though 16384 suffice to go on.
        progress = MakeRoomInternal(2 * int64_t(tile.Size), &tile);
      }
      if (AvailableFor(tile.Bpp) >= tile.Size) {
        break;
      }
      ZTKAssert(progress && pass < MakeRoomPasses, "TZTKTileCache.LockTile: No more room in cache for tile!");
    }
  }
  const TZTKTileFlags before = tile.Flags();
  FAllocator.Allocate(tile);
  FTileList.Add(&tile);
  // New memory holds no current pixels; without a swap copy the flag stays off and
  // ValidateLockedTile turns to the owner.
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
  // Gives up at once when another thread has the global lock, so room is not guaranteed on return.
  if (FGlobalLock.TryLock()) {
    TUnlockOnExit unlock(FGlobalLock);
    MakeRoomInternal(roomSpace, nullptr);
  }
}

// Requires the global lock. The tile passed as except is the one being loaded, whose lock the
// caller already holds.
bool TZTKTileCache::MakeRoomInternal(int64_t room, pZTKTile except) {
  const uint8_t bpp = except != nullptr ? except->Bpp : 0;
  if (AvailableFor(bpp) > room) {
    return true;
  }
  bool evicted = false;
  pZTKTile tile = FTileList.GetFirst();
  while (tile != nullptr && AvailableFor(bpp) <= room) {
    // Read before the eviction, which clears the tile's links.
    const pZTKTile next = FTileList.GetNext(tile);
    // Must not wait here: a loading thread holds its tile's lock while it waits for the global
    // lock, so waiting would deadlock.
    if (tile != except && tile->RefCount() == 0 && tile->Lock.TryLock()) {
      TUnlockOnExit unlock(tile->Lock);
      // Evict stands first so that it runs for every candidate; the other way round, || would skip
      // it after the first success.
      evicted = Evict(*tile) || evicted;
    }
    tile = next;
  }
  FAllocator.Trim();
  return evicted || AvailableFor(bpp) > room;
}

bool TZTKTileCache::Evict(TZTKTile& tile) {
  // The count may have risen between the caller's check and its taking of the tile's lock.
  if (tile.RefCount() > 0 || tile.Data == nullptr) {
    return false;
  }
  if (!tile.Has(TZTKTileFlag::Valid)) {
    // Pixels that are not current (a fill that failed) are worth no swap write, and must never
    // be read back as current; the next lock fills the tile again.
    FSwap->DeleteTile(&tile);
    DropData(tile);
    return true;
  }
  // A clean tile that already has a swap copy is dropped without another write.
  if (tile.Has(TZTKTileFlag::Dirty) || tile.SwapIndex.SwapFile == 0) {
    FSwap->WriteTile(tile);
  }
  ZTKAssert(!tile.Has(TZTKTileFlag::Dirty), "TZTKTileCache.MakeRoomInternal: Tile is still dirty");
  DropData(tile);
  return true;
}
