#include "engine/tiles/ZTK.TileEvictionPolicy.h"

#include <algorithm>
#include <chrono>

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

void TZTKTileCacheTileList::Add(std::span<const pZTKTile> tiles) {
  TZTKSpinLockGuard guard(FLock);
  for (pZTKTile tile : tiles) {
    Append(tile);
  }
  FCount += tiles.size();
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
  last = std::max(Ticks(), last + 1) | 1;
  return last;
}

}  // namespace

void TZTKTileCacheTileList::MoveToEnd(pZTKTile tile) {
  MoveToEnd(tile, UsageClock());
}

int64_t TZTKTileCacheTileList::UseStamp() {
  return UsageClock();
}

void TZTKTileCacheTileList::NoteUse(pZTKTile tile) {
  const int64_t now = UsageClock();
  const int64_t used = tile->UsedAt.load(std::memory_order_relaxed);
  if ((used & 1) != 0 && used > now - RecentUse) {
    return;
  }
  tile->UsedAt.store(now, std::memory_order_relaxed);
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
  tile->PlacedAt =
      std::max(UsageClock() & ~int64_t(1), tile->PrevTile != nullptr ? tile->PrevTile->PlacedAt : int64_t(0));
  tile->UsedAt.store(tile->PlacedAt, std::memory_order_relaxed);
}

// TZTKTileEvictionPolicy
// =============================================================================

bool TZTKTileEvictionPolicy::ChooseVictims(TZTKTileCacheTileList& tiles, IZTKTileEvictor& evictor,
                                           std::exception_ptr& error) const {
  bool chosen = false;
  int64_t pending = 0;  // bytes the victims to write will give back
  for (pZTKTile tile = tiles.GetFirst(); tile != nullptr && !HasRoom(evictor, pending); tile = tiles.GetNext()) {
    if (tile == FExcept || tile->CountedRefs() != 0 || !tile->Lock.TryLock()) {
      continue;
    }
    // A tile without owners and locks is one whose last holder let it go and now waits for
    // the global lock to destroy it: counted again by a write, it would be destroyed twice.
    // With an owner it keeps one while the global lock is held. Unmarked, the tile is locked
    // from now on only through its lock, which is held here.
    if (!tile->TryUnmarkUnlocked() || tile->ShareCount() == 0 || tile->Data == nullptr) {
      tile->Lock.Unlock();
    } else if (!tile->Has(TZTKTileFlag::Valid)) {
      // Pixels that are not current (a fill that failed) are worth no swap write, and must
      // never be read back as current; the next lock fills the tile again.
      evictor.Discard(*tile);
      tile->Lock.Unlock();
      chosen = true;
    } else if (tile->Has(TZTKTileFlag::Dirty) || tile->SwapIndex.SwapFile == 0) {
      try {
        pending += evictor.Write(*tile);
      } catch (...) {
        tile->Lock.Unlock();
        error = std::current_exception();
        break;
      }
      chosen = true;
    } else {
      evictor.Drop(*tile);
      tile->Lock.Unlock();
      chosen = true;
    }
  }
  return chosen;
}
