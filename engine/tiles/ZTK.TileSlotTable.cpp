#include "engine/tiles/ZTK.TileSlotTable.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/tiles/ZTK.MemoryAllocator.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileCacheHazards.h"
#include "engine/tiles/ZTK.TileHelper.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

struct TZTKTileTable {
  explicit TZTKTileTable(std::size_t count) : Count(count), Tiles(new std::atomic<pZTKTile>[count]()) {}
  pZTKTile At(std::size_t n) const { return Tiles[n].load(std::memory_order_seq_cst); }
  // Slots change under the list's lock, and are read without it by HoldTile.
  void Set(std::size_t n, pZTKTile tile) { Tiles[n].store(tile, std::memory_order_seq_cst); }

  const std::size_t Count;
  const std::unique_ptr<std::atomic<pZTKTile>[]> Tiles;
  // The managers using the table, the owner of its links first; under the global lock.
  std::vector<IZTKTileOwner*> Users;
  // Users' size, for a look without the global lock.
  std::atomic<std::size_t> UserCount{0};
};

void TZTKTileManagerList::InitTiles(TZTKTileCache& cache, int32_t cols, int32_t rows, IZTKTileOwner* user) {
  auto table = std::make_unique<TZTKTileTable>(std::size_t(cols) * std::size_t(rows));
  table->Users.push_back(user);
  table->UserCount.store(1, std::memory_order_release);
  TZTKSpinLockGuard guard(FLock);
  if (FTable.load(std::memory_order_acquire) == nullptr) {
    cache.LockMemory(int64_t(table->Count) * SlotSize);
    FTable.store(table.release(), std::memory_order_seq_cst);
  }
}

void TZTKTileManagerList::ReleaseTiles(TZTKTileCache& cache) {
  TZTKTileTable* table = nullptr;
  {
    TZTKSpinLockGuard guard(FLock);
    table = FTable.exchange(nullptr, std::memory_order_seq_cst);
  }
  if (table != nullptr) {
    const int64_t slotCount = int64_t(table->Count);
    TZTKTileHazard::WaitUntilFree(table);
    delete table;
    cache.Allocator().Trim();
    cache.UnLockMemory(slotCount * SlotSize);
  }
}

int32_t TZTKTileManagerList::TileCount() const {
  TZTKSpinLockGuard guard(FLock);
  const TZTKTileTable* table = FTable.load(std::memory_order_acquire);
  return table != nullptr ? int32_t(table->Count) : 0;
}

pZTKTile TZTKTileManagerList::GetTile(int32_t tileNum) const {
  TZTKSpinLockGuard guard(FLock);
  return FTable.load(std::memory_order_acquire)->At(std::size_t(tileNum));
}

TZTKTileManagerList::TReadHold TZTKTileManagerList::HoldTileToRead(int32_t tileNum) const {
  TZTKTileHazard* hazard = TZTKTileHazard::Mine();
  TZTKTileTable* table = FTable.load(std::memory_order_seq_cst);
  if (hazard == nullptr || table == nullptr) {
    return {HoldTile(tileNum)};
  }
  hazard->Announce(TZTKTileHazard::Table, table);
  pZTKTile tile = nullptr;
  int slot = -1;
  if (FTable.load(std::memory_order_seq_cst) == table) {
    tile = table->At(std::size_t(tileNum));
    slot = tile != nullptr ? hazard->Hold(tile) : -1;
  }
  TReadHold held;
  if (slot >= 0) {
    // The hold announces the tile, as Announce would: whoever destroys a tile moves the holds
    // of it into its count first, once it is in no slot. So the tile is looked at only when
    // it is still in the slot once held.
    if (table->At(std::size_t(tileNum)) == tile && FTable.load(std::memory_order_seq_cst) == table) {
      const TZTKTile::THold hold = tile->HoldResident(*hazard, slot);
      held = {hold != TZTKTile::THold::None ? tile : nullptr, hold == TZTKTile::THold::InSlot};
    } else if (!hazard->Unhold(slot, tile)) {
      held.Stray = tile;  // moved into the count of a record that is no longer the slot's
    }
  }
  hazard->Clear();
  if (held.Tile == nullptr && held.Stray == nullptr) {
    held.Tile = HoldTile(tileNum);
  }
  return held;
}

pZTKTile TZTKTileManagerList::HoldTile(int32_t tileNum) const {
  TZTKTileHazard* hazard = TZTKTileHazard::Mine();
  if (hazard == nullptr) {
    TZTKSpinLockGuard guard(FLock);
    const pZTKTile tile = FTable.load(std::memory_order_acquire)->At(std::size_t(tileNum));
    if (tile != nullptr) {
      tile->AddRef();
    }
    return tile;
  }
  TZTKSpinWait wait;
  for (;;) {
    TZTKTileTable* table = FTable.load(std::memory_order_seq_cst);
    if (table == nullptr) {
      return nullptr;
    }
    hazard->Announce(TZTKTileHazard::Table, table);
    bool found = false;
    pZTKTile tile = nullptr;
    if (FTable.load(std::memory_order_seq_cst) == table) {
      tile = table->At(std::size_t(tileNum));
      if (tile != nullptr) {
        // Its count is changed right after: the line is fetched for writing meanwhile.
        __builtin_prefetch(tile, 1);
        hazard->Announce(TZTKTileHazard::Tile, tile);
      }
      // Still in the slot once announced, and the slot still this list's: whoever takes the
      // tile out from now on and frees it waits for the announcement. A table is never this
      // list's again once replaced, so the table was this list's all the time since it was
      // announced, and the tile was in the list's slot when the slot was read again.
      found = table->At(std::size_t(tileNum)) == tile && FTable.load(std::memory_order_seq_cst) == table &&
              (tile == nullptr || tile->TryAddRef());
    }
    hazard->Clear();
    if (found) {
      return tile;
    }
    // The slot or the table changed meanwhile; look again once the change is through.
    wait.Pause();
  }
}

void TZTKTileManagerList::HoldTiles(std::span<const int32_t> tileNums, pZTKTile* tiles) const {
  const std::size_t count = tileNums.size();
  TZTKTileHazard* hazard = TZTKTileHazard::Mine();
  TZTKTileTable* table = FTable.load(std::memory_order_seq_cst);
  if (hazard == nullptr || table == nullptr || count > std::size_t(TZTKTileHazard::RunSlots)) {
    for (std::size_t i = 0; i < count; ++i) {
      tiles[i] = HoldTile(tileNums[i]);
    }
    return;
  }
  hazard->Announce(TZTKTileHazard::Table, table);
  // As in HoldTile: the table is this list's from here on when it still is now, and each
  // tile is held only when it is still in its slot once the run is published.
  bool ours = FTable.load(std::memory_order_seq_cst) == table;
  if (ours) {
    for (std::size_t i = 0; i < count; ++i) {
      tiles[i] = table->At(std::size_t(tileNums[i]));
      if (tiles[i] != nullptr) {
        __builtin_prefetch(tiles[i], 1);
        hazard->Offer(int(i), tiles[i]);
      }
    }
    TZTKTileHazard::Publish();
    ours = FTable.load(std::memory_order_seq_cst) == table;
  }
  std::array<bool, TZTKTileHazard::RunSlots> held{};
  for (std::size_t i = 0; ours && i < count; ++i) {
    held[i] = table->At(std::size_t(tileNums[i])) == tiles[i] && (tiles[i] == nullptr || tiles[i]->TryAddRef());
  }
  hazard->ClearRun(int(count));
  for (std::size_t i = 0; i < count; ++i) {
    if (!held[i]) {
      tiles[i] = HoldTile(tileNums[i]);
    }
  }
}

void TZTKTileManagerList::AddTile(int32_t tileNum, pZTKTile tile) {
  TZTKSpinLockGuard guard(FLock);
  FTable.load(std::memory_order_acquire)->Set(std::size_t(tileNum), tile);
  FChanges.fetch_add(1, std::memory_order_acq_rel);
}

void TZTKTileManagerList::RemoveTile(int32_t tileNum) {
  TZTKSpinLockGuard guard(FLock);
  FTable.load(std::memory_order_acquire)->Set(std::size_t(tileNum), nullptr);
  FChanges.fetch_add(1, std::memory_order_acq_rel);
}

void TZTKTileManagerList::SetTiles(std::span<const int32_t> tileNums, std::span<const pZTKTile> tiles) {
  TZTKSpinLockGuard guard(FLock);
  TZTKTileTable& table = *FTable.load(std::memory_order_acquire);
  for (std::size_t i = 0; i < tileNums.size(); ++i) {
    table.Set(std::size_t(tileNums[i]), tiles[i]);
  }
  FChanges.fetch_add(1, std::memory_order_acq_rel);
}

int32_t TZTKTileManagerList::TakeTiles(int32_t first, int32_t end, const IZTKTileOwner* filler, pZTKTile* taken) {
  TZTKSpinLockGuard guard(FLock);
  TZTKTileTable& table = *FTable.load(std::memory_order_acquire);
  int32_t n = first;
  for (; n < end; ++n) {
    const pZTKTile tile = table.At(std::size_t(n));
    if (tile != nullptr && tile->FillingOwner == filler) {
      break;
    }
    table.Set(std::size_t(n), nullptr);
    taken[n - first] = tile;
  }
  FChanges.fetch_add(uint64_t(n - first), std::memory_order_acq_rel);
  return n;
}

int32_t TZTKTileManagerList::FirstUnfilled(int32_t first) const {
  TZTKSpinLockGuard guard(FLock);
  const TZTKTileTable& table = *FTable.load(std::memory_order_acquire);
  for (std::size_t n = std::size_t(std::max(first, 0)); n < table.Count; ++n) {
    const pZTKTile tile = table.At(n);
    if (tile == nullptr || !tile->Has(TZTKTileFlag::Valid)) {
      return int32_t(n);
    }
  }
  return -1;
}

bool TZTKTileManagerList::Shared() const {
  TZTKSpinLockGuard guard(FLock);
  const TZTKTileTable* table = FTable.load(std::memory_order_acquire);
  return table != nullptr && table->UserCount.load(std::memory_order_acquire) > 1;
}

IZTKTileOwner* TZTKTileManagerList::LinkOwner() const {
  TZTKSpinLockGuard guard(FLock);
  const TZTKTileTable* table = FTable.load(std::memory_order_acquire);
  return table != nullptr ? table->Users.front() : nullptr;
}

bool TZTKTileManagerList::FillingBy(const IZTKTileOwner* user) const {
  TZTKSpinLockGuard guard(FLock);
  const TZTKTileTable& table = *FTable.load(std::memory_order_acquire);
  for (std::size_t n = 0; n < table.Count; ++n) {
    const pZTKTile tile = table.At(n);
    if (tile != nullptr && tile->FillingOwner == user) {
      return true;
    }
  }
  return false;
}

void TZTKTileManagerList::ShareTiles(const TZTKTileManagerList& source, IZTKTileOwner* user) {
  TZTKTileTable* table = nullptr;
  {
    TZTKSpinLockGuard guard(source.FLock);
    table = source.FTable.load(std::memory_order_acquire);
  }
  table->Users.push_back(user);
  table->UserCount.store(table->Users.size(), std::memory_order_release);
  TZTKSpinLockGuard guard(FLock);
  FTable.store(table, std::memory_order_seq_cst);
}

void TZTKTileManagerList::RemoveUser(TZTKTileTable& table, IZTKTileOwner* user) {
  const auto found = std::find(table.Users.begin(), table.Users.end(), user);
  ZTKAssert(found != table.Users.end(), "The manager does not use the slot table!");
  const bool linkOwner = found == table.Users.begin();
  table.Users.erase(found);
  table.UserCount.store(table.Users.size(), std::memory_order_release);
  if (!linkOwner) {
    return;
  }
  IZTKTileOwner* next = table.Users.front();
  for (std::size_t n = 0; n < table.Count; ++n) {
    if (const pZTKTile tile = table.At(n); tile != nullptr) {
      ZTKTile_MoveOwner(*tile, user, next, int32_t(n));
    }
  }
}

void TZTKTileManagerList::Unshare(TZTKTileCache& cache, IZTKTileOwner* user) {
  TZTKTileTable* shared = nullptr;
  {
    TZTKSpinLockGuard guard(FLock);
    shared = FTable.load(std::memory_order_acquire);
  }
  if (shared == nullptr || shared->Users.size() < 2) {
    return;
  }
  auto own = std::make_unique<TZTKTileTable>(shared->Count);
  for (std::size_t n = 0; n < shared->Count; ++n) {
    own->Set(n, shared->At(n));
  }
  own->Users.push_back(user);
  own->UserCount.store(1, std::memory_order_release);
  std::size_t linked = 0;
  try {
    for (; linked < own->Count; ++linked) {
      if (const pZTKTile tile = own->At(linked); tile != nullptr) {
        ZTKTile_AddOwner(*tile, user, int32_t(linked));
        tile->AddShare();
      }
    }
  } catch (...) {
    // Out of memory for the links: the shared table stays as it was.
    for (std::size_t n = 0; n < linked; ++n) {
      if (const pZTKTile tile = own->At(n); tile != nullptr) {
        ZTKTile_RemoveOwner(*tile, user, int32_t(n));
        tile->ReleaseShare();
      }
    }
    throw;
  }
  cache.LockMemory(int64_t(own->Count) * SlotSize);
  RemoveUser(*shared, user);
  TZTKSpinLockGuard guard(FLock);
  FTable.store(own.release(), std::memory_order_seq_cst);
}

void TZTKTileManagerList::Leave(IZTKTileOwner* user) {
  TZTKTileTable* shared = nullptr;
  {
    TZTKSpinLockGuard guard(FLock);
    shared = FTable.exchange(nullptr, std::memory_order_seq_cst);
  }
  RemoveUser(*shared, user);
}
