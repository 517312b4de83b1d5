/*
 * Keeps a grid of tile slots and hands out their tiles locked and with current pixels, filling a
 * tile through its owner's routine when needed. A read takes the slot's tile without the manager's
 * own lock; a write first makes the slot table and then the tile this manager's own, copying a
 * tile that other slots share. Slots change under the cache's global lock, which is taken after
 * the get-tile lock where both are needed. An attached tile carries an owner link and a share for
 * its slot; both are given up together, and the last share frees the tile.
 */
#include "engine/tiles/ZTK.TileManager.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/base/ZTK.Logger.h"
#include "engine/base/ZTK.LowLevel.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileCacheHazards.h"
#include "engine/tiles/ZTK.TileCopy.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "engine/tiles/ZTK.TileHelper.h"
#include "engine/tiles/ZTK.TileSlotShares.h"

#include <algorithm>
#include <array>

namespace {

// The first pixel of the next tile column or row after v (v >= 0).
int32_t NextTileStart(int32_t v) {
  // A v inside a tile leads to the next edge: ZTKTileSize and ZTKTileSize + 5 both give 2 *
  // ZTKTileSize. Loops that start inside a tile therefore go on along the tile edges.
  return (v / ZTKTileSize + 1) * ZTKTileSize;
}

// The memory manager has to be initialised before the first tile manager is made, as FCache is a
// reference bound for the manager's whole life. The sharing constructor takes its source's cache
// instead.
TZTKTileCache& InitialisedCache() {
  TZTKMemoryManager* manager = MemoryManager();
  if (manager == nullptr || !manager->Initialized()) {
    throw EVelmiraError("The ZTK memory manager is not initialised");
  }
  return *manager->Cache();
}

// Answers width after checking the manager's size and format.
int32_t CheckedWidth(int32_t width, int32_t height, TZTKColorFormat format) {
  if (width < 0 || height < 0 || width > TZTKTileManager::MaxSize || height > TZTKTileManager::MaxSize) {
    throw EVelmiraError(QStringLiteral("Invalid tile manager size %1 x %2").arg(width).arg(height));
  }
  // A width or height of 0 is allowed: it makes a grid without tiles, and such a grid needs no
  // colour format.
  if (BytesPerPixel(format) == 0 && width > 0 && height > 0) {
    throw EVelmiraError("A tile manager with pixels needs a colour format");
  }
  return width;
}

// Rounds up, so that a partly covered tile counts: 0 pixels give 0 tiles, ZTKTileSize gives 1 and
// ZTKTileSize + 1 gives 2.
int32_t TileCount(int32_t pixels) {
  return (pixels + ZTKTileSize - 1) / ZTKTileSize;
}

}  // namespace

// TZTKTileManager - Life
// =============================================================================

TZTKTileManager::TZTKTileManager(int32_t width, int32_t height, TZTKColorFormat colorFormat,
                                 TZTKTileSlots initialSlots)
    : FWidth(CheckedWidth(width, height, colorFormat)),
      FHeight(height),
      FBpp(BytesPerPixel(colorFormat)),
      FColorFormat(colorFormat),
      FNrTileRows(TileCount(height)),
      FNrTileCols(TileCount(width)),
      FCache(InitialisedCache()) {
  // No destructor runs for an object whose constructor throws, so the tiles attached so far are
  // given up here; otherwise their owner links would point to a manager that is gone.
  try {
    CreateTiles(initialSlots);
  } catch (...) {
    DetachAll();
    throw;
  }
}

TZTKTileManager::TZTKTileManager(TZTKShareSlotsOf share)
    : FWidth(share.Source.FWidth),
      FHeight(share.Source.FHeight),
      FBpp(share.Source.FBpp),
      FColorFormat(share.Source.FColorFormat),
      FNrTileRows(share.Source.FNrTileRows),
      FNrTileCols(share.Source.FNrTileCols),
      FCache(share.Source.FCache) {
  // Unshare and Leave are called under the global lock too, so no manager parts from the table
  // while this one joins it.
  TZTKSpinLockGuard guard(FCache.GlobalLock());
  TZTKTileSlotShares::Add();
  FTiles.ShareTiles(share.Source.FTiles, this);
}

TZTKTileManager::~TZTKTileManager() {
  DetachAll();
}

void TZTKTileManager::CreateTiles(TZTKTileSlots initialSlots) {
  FTiles.InitTiles(FCache, FNrTileCols, FNrTileRows, this);
  if (initialSlots == TZTKTileSlots::Empty) {
    return;
  }
  for (int32_t row = 0; row < FNrTileRows; ++row) {
    // The last row and column are cut to the manager's size: a width of 2 * ZTKTileSize + 10 gives
    // three columns, the last one 10 pixels wide.
    const int32_t height = row == FNrTileRows - 1 ? FHeight - row * ZTKTileSize : ZTKTileSize;
    for (int32_t col = 0; col < FNrTileCols; ++col) {
      const int32_t width = col == FNrTileCols - 1 ? FWidth - col * ZTKTileSize : ZTKTileSize;
      // A new tile has no owner link yet, so ValidateShared inside AttachTile does not lock or
      // fill it.
      AttachTile(FCache.NewTile(width, height, FBpp), row * FNrTileCols + col);
    }
  }
}

// A shared table is left as soon as no fill through this manager is running. A table of its own is
// emptied in runs of DetachBatch slots and then released. Failures are logged, since the
// destructor and the constructor's error path both end here.
void TZTKTileManager::DetachAll() noexcept {
  // Leaving a shared table gives no tile up; it waits only for fills through this manager,
  // whose routine looks for the tile in this manager's slots.
  enum class TStep { Own, Left, Wait };
  TZTKSpinWait wait;
  for (;;) {
    TStep step = TStep::Wait;
    {
      TZTKSpinLockGuard guard(FCache.GlobalLock());
      // Asked anew in each round under the lock: the other managers may leave the table during the
      // pause, and this one then has to empty it itself.
      step = !FTiles.Shared() ? TStep::Own : FTiles.FillingBy(this) ? TStep::Wait : TStep::Left;
      if (step == TStep::Left) {
        try {
          FTiles.Leave(this);
        } catch (const std::exception& e) {
          TZTKLogger::Error(&e, QStringLiteral("TZTKTileManager.Destroy"));
        }
      }
    }
    if (step == TStep::Left) {
      return;
    }
    if (step == TStep::Own) {
      break;
    }
    wait.Pause();
  }
  const int32_t count = FTiles.TileCount();
  // DetachRun answers where it stopped. If the run from 8 to 16 stops at 11, the next one starts
  // at 11 after a pause, with the global lock free in between so that others can finish their
  // work.
  for (int32_t n = 0; n < count;) {
    const int32_t end = std::min(count, n + DetachBatch);
    const int32_t next = DetachRun(n, end);
    if (next < end) {
      wait.Pause();
    }
    n = next;
  }
  try {
    FTiles.ReleaseTiles(FCache);
  } catch (const std::exception& e) {
    TZTKLogger::Error(&e, QStringLiteral("TZTKTileManager.Destroy"));
  }
}

// Empties the slots from first up to end under one hold of the global lock and answers the first
// slot not dealt with. The table is unshared before any tile is taken, so that other managers keep
// their slots.
int32_t TZTKTileManager::DetachRun(int32_t first, int32_t end) noexcept {
  TZTKSpinLockGuard guard(FCache.GlobalLock());
  try {
    FTiles.Unshare(FCache, this);
  } catch (const std::exception& e) {
    TZTKLogger::Error(&e, QStringLiteral("TZTKTileManager.Destroy"));
    // Answering first here would make DetachAll try the same run again without end.
    return end;
  }
  std::array<pZTKTile, DetachBatch> taken{};
  const int32_t stop = FTiles.TakeTiles(first, end, this, taken.data());
  for (int32_t n = first; n < stop; ++n) {
    if (const pZTKTile tile = taken[std::size_t(n - first)]; tile != nullptr) {
      // Caught for each tile by itself, so that one failure does not keep the rest of the run from
      // being released.
      try {
        ReleaseTakenTile(n, tile);
      } catch (const std::exception& e) {
        TZTKLogger::Error(&e, QStringLiteral("TZTKTileManager.Destroy"));
      }
    }
  }
  return stop;
}

// TZTKTileManager - Getting tiles
// =============================================================================

int32_t TZTKTileManager::GetTileNum(int32_t x, int32_t y) const {
  // Outside the grid the answer is -1, which GetTile, HoldTile and DetachTile take as a slot that
  // does not exist. Inside, tile row 2 and column 3 of a grid with 5 columns give 2 * 5 + 3 = 13.
  if (x < 0 || x >= FWidth || y < 0 || y >= FHeight) {
    return -1;
  }
  return (y >> ZTKTileShift) * FNrTileCols + (x >> ZTKTileShift);
}

pZTKTile TZTKTileManager::GetTile(int32_t x, int32_t y, TZTKGetTileOptions options) {
  return GetTile(GetTileNum(x, y), options);
}

pZTKTile TZTKTileManager::GetTileAt(int32_t tileCol, int32_t tileRow, TZTKGetTileOptions options) {
  // The column needs its own check: column FNrTileCols of row 0 would otherwise pass as the first
  // tile of row 1.
  if (tileCol < 0 || tileCol >= FNrTileCols || tileRow < 0 || tileRow >= FNrTileRows) {
    return nullptr;
  }
  return GetTile(tileCol + tileRow * FNrTileCols, options);
}

// Without options the tile is answered as it is, neither locked nor filled, and the caller has
// nothing to give back. With options it comes locked and validated, and the caller owes one
// ReleaseTile.
pZTKTile TZTKTileManager::GetTile(int32_t tileNum, TZTKGetTileOptions options) {
  if (tileNum < 0 || tileNum >= NrTiles()) {
    return nullptr;
  }
  if (options.IsEmpty()) {
    TZTKSpinLockGuard guard(FGetTileLock);
    return FTiles.GetTile(tileNum);
  }
  bool copyAnyway = false;
  // One round is enough except for a write to a shared tile that is not current: the first round
  // fills that tile and unlocks it, the second puts a copy into the slot and answers the copy.
  for (;;) {
    const TSlotLock slot = LockSlot(tileNum, options, copyAnyway);
    if (slot.Tile == nullptr) {
      return nullptr;
    }
    // Filled after the get-tile lock is left, so that other tiles of this manager are handed
    // out, and filled, meanwhile.
    try {
      FCache.ValidateLockedTile(slot.Tile);
    } catch (...) {
      // The caller gets no tile to release when this throws, so the lock LockSlot took is given
      // back here.
      FCache.UnLockTile(slot.Tile);
      throw;
    }
    if (!slot.SharedToFill) {
      // Marked while the lock is still held: an eviction drops a tile that is not dirty and has a
      // copy in swap, and the pixels about to be written would go with it.
      if (options.Contains(TZTKGetTileOption::Write)) {
        slot.Tile->Include(TZTKTileFlag::Dirty);
      }
      return slot.Tile;
    }
    // The shared tile is current now and can be copied; should it have lost its pixels again
    // meanwhile, the copy is filled through this manager rather than waited for forever.
    FCache.UnLockTile(slot.Tile);
    copyAnyway = true;
  }
}

// Takes the holds for the whole run first, then loads memory, then validates tile by tile. Slots
// 4, -1, 7 are packed to 4, 7 for these steps and unpacked at the end, so that tiles receives the
// tile of 4, nullptr and the tile of 7.
void TZTKTileManager::GetTilesToRead(std::span<const int32_t> tileNums, std::span<pZTKTile> tiles) {
  // A thread can announce at most RunSlots tiles in one run of look-ups.
  static_assert(MaxReadTiles <= std::size_t(TZTKTileHazard::RunSlots));
  ZTKAssert(tiles.size() >= tileNums.size() && tileNums.size() <= MaxReadTiles,
            "GetTilesToRead: too many slots or too few tiles");
  // The slots inside the grid, packed, and their tiles.
  std::array<int32_t, MaxReadTiles> inGrid{};
  std::array<pZTKTile, MaxReadTiles> held{};
  std::size_t count = 0;
  for (const int32_t tileNum : tileNums) {
    if (tileNum >= 0 && tileNum < NrTiles()) {
      inGrid[count++] = tileNum;
    }
  }
  FTiles.HoldTiles({inGrid.data(), count}, held.data());
  FCache.LoadHeldTiles({held.data(), count});
  for (std::size_t k = 0; k < count; ++k) {
    try {
      FCache.ValidateLockedTile(held[k]);
    } catch (...) {
      // The locks of tiles already validated go back too: tiles has not been written yet, so the
      // caller could release none of them.
      for (std::size_t j = 0; j < count; ++j) {
        FCache.UnLockTile(held[j]);
      }
      throw;
    }
  }
  for (std::size_t i = 0, k = 0; i < tileNums.size(); ++i) {
    tiles[i] = tileNums[i] >= 0 && tileNums[i] < NrTiles() ? held[k++] : nullptr;
  }
}

// Answers the slot's tile locked and with memory, but not necessarily filled; GetTile validates it
// afterwards. An empty slot answers nullptr. With SharedToFill set, the tile still belongs to
// other slots too and must not be written.
TZTKTileManager::TSlotLock TZTKTileManager::LockSlot(int32_t tileNum, TZTKGetTileOptions options, bool copyAnyway) {
  if (!options.Contains(TZTKGetTileOption::Write)) {
    // A reader changes no slot, and its hold keeps the tile as it does against a detach;
    // under the get-tile lock the manager's readers would only queue behind one another.
    for (;;) {
      const TZTKTileManagerList::TReadHold held = FTiles.HoldTileToRead(tileNum);
      if (held.Stray != nullptr) {
        // The stray hold goes back before the next try, as nobody else would release it and its
        // tile would stay locked.
        FCache.UnLockTile(held.Stray);
        continue;
      }
      if (held.InSlot) {
        // In memory and current, and kept so while held: only its use is noted.
        TZTKTileCacheTileList::NoteUse(held.Tile);
      } else if (held.Tile != nullptr) {
        FCache.LoadHeldTile(held.Tile);
      }
      return {held.Tile, false};
    }
  }
  TSlotLock slot;
  {
    // Writers of one manager take turns here. Two that both found a shared tile would otherwise
    // each put a copy into the slot, and what was written to the first copy would be lost.
    TZTKSpinLockGuard guard(FGetTileLock);
    // Counted before the caller can change a pixel. A write that needs a second round counts
    // twice, so a changed value tells that pixels may differ, not how many writes there were.
    FWrites.fetch_add(1, std::memory_order_acq_rel);
    // Has to come before the look at ShareCount: a tile with a single share is still seen by every
    // manager of a shared table, and writing to it would change their pixels as well.
    if (FTiles.Shared()) {
      UnshareSlots();
    }
    slot.Tile = FTiles.HoldTile(tileNum);
    if (slot.Tile == nullptr) {
      return {};
    }
    if (slot.Tile->ShareCount() > 1) {
      if (copyAnyway || slot.Tile->Has(TZTKTileFlag::Valid)) {
        return {CopyOnWrite(tileNum, slot.Tile), false};
      }
      // Its owner fills it first, without this lock held.
      slot.SharedToFill = true;
    }
  }
  // The hold keeps the tile as it does for a reader; its memory is allocated, and evictions
  // made room for it, while other writers of this manager take their tiles.
  FCache.LoadHeldTile(slot.Tile);
  return slot;
}

// Takes over the caller's hold on shared and answers the copy, locked and already in the slot.
// LockSlot calls it with the get-tile lock held, so the next writer of this slot finds a tile with
// one share and does not copy again.
pZTKTile TZTKTileManager::CopyOnWrite(int32_t tileNum, pZTKTile shared) {
  pZTKTile copy = FCache.NewTile(shared->Width, shared->Height, shared->Bpp);
  try {
    FCache.LoadTile(copy);  // a failed lock destroys the copy
  } catch (...) {
    FCache.UnLockTile(shared);
    throw;
  }
  try {
    // The source is locked too, so that no eviction drops its pixels while they are copied.
    FCache.LoadHeldTile(shared);
    CopyTilePixels(copy->Data, shared->Data, shared->Size);
    // The copy is marked current only if its source was. Otherwise the validation in GetTile fills
    // it, now through this manager as its owner.
    if (shared->Has(TZTKTileFlag::Valid)) {
      copy->Include(TZTKTileFlag::Valid);
    }
    // The pixels are copied, so the source may be evicted again. Its record is still kept by the
    // share of this slot until DetachAttachTile gives that up.
    FCache.UnLockTile(shared);
    DetachAttachTile(tileNum, copy);
  } catch (...) {
    FCache.UnLockTile(copy);
    throw;
  }
  return copy;
}

// Unlocks the tile that is in the slot now, so it suits only a lock whose tile has not been
// replaced since. The overload taking a tile unlocks exactly the one it is given.
void TZTKTileManager::ReleaseTile(int32_t tileNum) {
  if (tileNum >= 0 && tileNum < NrTiles()) {
    FCache.UnLockTile(FTiles.GetTile(tileNum));
  }
}

void TZTKTileManager::ReleaseTile(pZTKTile tile) {
  FCache.UnLockTile(tile);
}

pZTKTile TZTKTileManager::HoldTile(int32_t tileNum) {
  if (tileNum < 0 || tileNum >= NrTiles()) {
    return nullptr;
  }
  return FTiles.HoldTile(tileNum);
}

pZTKTile TZTKTileManager::GetTileToOverwrite(int32_t tileNum) {
  pZTKTile tile = nullptr;
  GetTilesToOverwrite({&tileNum, 1}, {&tile, 1});
  return tile;
}

// Gives the slots new tiles without filling or copying the old ones. Memory is loaded before any
// slot changes, so a failure there leaves the grid as it was. The tiles come back locked, at the
// places of their slots in tileNums, with nullptr for slots outside the grid.
void TZTKTileManager::GetTilesToOverwrite(std::span<const int32_t> tileNums, std::span<pZTKTile> tiles) {
  ZTKAssert(tiles.size() >= tileNums.size() && tileNums.size() <= MaxOverwriteTiles,
            "GetTilesToOverwrite: too many slots or too few tiles");
  const std::size_t count = tileNums.size();
  std::fill_n(tiles.begin(), count, nullptr);
  // The slots inside the grid and their new tiles, packed.
  std::array<int32_t, MaxOverwriteTiles> inGrid{};
  std::array<pZTKTile, MaxOverwriteTiles> fresh{};
  std::size_t made = 0;
  try {
    for (std::size_t i = 0; i < count; ++i) {
      const int32_t tileNum = tileNums[i];
      if (tileNum < 0 || tileNum >= NrTiles()) {
        continue;
      }
      const int32_t col = tileNum % FNrTileCols, row = tileNum / FNrTileCols;
      fresh[made] = FCache.NewTile(std::min(ZTKTileSize, FWidth - col * ZTKTileSize),
                                   std::min(ZTKTileSize, FHeight - row * ZTKTileSize), FBpp);
      inGrid[made++] = tileNum;
    }
  } catch (...) {
    // These tiles were neither locked nor attached, so there is no lock to give back; they are
    // released directly, under the global lock.
    TZTKSpinLockGuard guard(FCache.GlobalLock());
    for (std::size_t i = 0; i < made; ++i) {
      FCache.ReleaseTile(fresh[i]);
    }
    throw;
  }
  if (made == 0) {
    return;
  }
  FCache.LoadNewTiles({fresh.data(), made});  // a failure destroys them
  // Valid keeps a later lock from filling the tile over what the caller writes. The memory holds
  // no meaningful pixels yet, so the caller has to write the whole tile. Dirty makes an eviction
  // write it to swap before its memory goes.
  for (std::size_t i = 0; i < made; ++i) {
    fresh[i]->Include(TZTKTileFlag::Valid);
    fresh[i]->Include(TZTKTileFlag::Dirty);
  }
  try {
    // ExchangeTiles takes the global lock inside this one, the same order as in LockSlot; the
    // reverse order elsewhere could make two threads wait for each other.
    TZTKSpinLockGuard guard(FGetTileLock);
    FWrites.fetch_add(1, std::memory_order_acq_rel);
    ExchangeTiles({inGrid.data(), made}, {fresh.data(), made});
  } catch (...) {
    // A tile that got no slot lives by its lock alone, so unlocking it is what destroys it.
    for (std::size_t i = 0; i < made; ++i) {
      FCache.UnLockTile(fresh[i]);
    }
    throw;
  }
  for (std::size_t i = 0, next = 0; i < count; ++i) {
    if (tileNums[i] >= 0 && tileNums[i] < NrTiles()) {
      tiles[i] = fresh[next++];
    }
  }
}

// Replaces the tiles of several slots under one hold of the global lock, so that other managers
// see the change as a whole. The slots must differ: the old tile of a slot named twice would be
// given up twice.
void TZTKTileManager::ExchangeTiles(std::span<const int32_t> tileNums, std::span<const pZTKTile> tiles) {
  LockForDetach(tileNums);
  // LockForDetach returned with the global lock held; from here it is given back on every path.
  TZTKSpinUnlockOnExit unlock(FCache.GlobalLock());
  FTiles.Unshare(FCache, this);
  // The links first, which may fail for want of memory: until every tile has its link, no
  // slot has changed.
  std::size_t linked = 0;
  try {
    for (; linked < tileNums.size(); ++linked) {
      ZTKTile_AddOwner(*tiles[linked], this, tileNums[linked]);
    }
  } catch (...) {
    for (std::size_t i = 0; i < linked; ++i) {
      ZTKTile_RemoveOwner(*tiles[i], this, tileNums[i]);
    }
    throw;
  }
  // The old tiles are noted before SetTiles, after which the slots no longer lead to them. The
  // shares are added before it too, so that a new tile is counted by the time a reader can find
  // it.
  std::array<pZTKTile, MaxOverwriteTiles> old{};
  for (std::size_t i = 0; i < tileNums.size(); ++i) {
    old[i] = FTiles.GetTile(tileNums[i]);
    tiles[i]->AddShare();
  }
  // Each new tile takes the old one's place in one step: readers, who take a slot's tile
  // without a lock, see the old tile or the new one, never an empty slot.
  FTiles.SetTiles(tileNums, tiles);
  // Released only after the exchange, so that no slot leads to a tile that may be freed here.
  for (std::size_t i = 0; i < tileNums.size(); ++i) {
    if (old[i] != nullptr) {
      ReleaseTakenTile(tileNums[i], old[i]);
    }
  }
}

// TZTKTileManager - Sharing
// =============================================================================

bool TZTKTileManager::FillEverySlot() {
  // The search goes on behind the slot just handled, so a tile whose fill does not make it current
  // is not tried again and the loop ends. Slots before n are not looked at twice, so one
  // invalidated meanwhile stays unfilled.
  for (int32_t n = FTiles.FirstUnfilled(0); n >= 0; n = FTiles.FirstUnfilled(n + 1)) {
    const TZTKTileHold hold(*this, n);
    if (hold.Tile() == nullptr) {
      return false;
    }
    ValidateShared(hold.Tile());
  }
  return true;
}

// Has to run before a tile gets another owner: new links go to the front of the owner list and a
// fill goes through the first one, so a tile attached unfilled would be filled through its new
// manager. A tile without an owner has nobody to fill it and is left as it is.
void TZTKTileManager::ValidateShared(pZTKTile tile) {
  if (tile == nullptr || tile->Has(TZTKTileFlag::Valid)) {
    return;
  }
  bool owned = false;
  {
    // Owner links may be read only under this lock. It is left again before LockTile, which may
    // run the owner's fill routine.
    TZTKSpinLockGuard guard(FCache.GlobalLock());
    owned = tile->Owners != nullptr;
  }
  if (owned) {
    // A lock gives the tile memory and fills it through its first owner.
    FCache.LockTile(tile);
    FCache.UnLockTile(tile);
  }
}

void TZTKTileManager::UnshareSlots() {
  TZTKSpinLockGuard guard(FCache.GlobalLock());
  FTiles.Unshare(FCache, this);
}

// The caller holds the global lock, and the slot has to be empty: a tile already there would keep
// a share and a link that nobody gives up. DetachAttachTile handles the replacing of a tile.
void TZTKTileManager::AttachLocked(pZTKTile tile, int32_t tileNum) {
  FTiles.Unshare(FCache, this);
  tile->AddShare();
  FTiles.AddTile(tileNum, tile);
  ZTKTile_AddOwner(*tile, this, tileNum);
}

// The caller holds the global lock from LockForDetach, so no fill through this manager is running
// for the tile. An empty slot is left alone, without unsharing the table for it.
void TZTKTileManager::DetachLocked(int32_t tileNum) {
  pZTKTile tile = FTiles.GetTile(tileNum);
  if (tile == nullptr) {
    return;
  }
  FTiles.Unshare(FCache, this);
  FTiles.RemoveTile(tileNum);
  ReleaseTakenTile(tileNum, tile);
}

// The second half of a detach, under the global lock and after the slot has let go of the tile.
// The link goes first, as the tile may be gone once its last share is released.
void TZTKTileManager::ReleaseTakenTile(int32_t tileNum, pZTKTile tile) {
  ZTKTile_RemoveOwner(*tile, this, tileNum);
  ZTKAssert(tile->ShareCount() > 0, "Share count is already 0!");
  if (tile->ReleaseShare()) {
    FCache.ReleaseTile(tile);
  }
}

void TZTKTileManager::AttachTile(pZTKTile tile, int32_t tileNum) {
  if (tile == nullptr || tileNum < 0 || tileNum >= NrTiles()) {
    return;
  }
  // Comes before the global lock, which ValidateShared takes itself: a thread that already held
  // this spin lock would wait for itself.
  ValidateShared(tile);
  TZTKSpinLockGuard guard(FCache.GlobalLock());
  AttachLocked(tile, tileNum);
}

// Returns with the global lock held, for the caller to give back. It waits while the tile is being
// filled through this manager, whose routine looks the tile up in these slots. A fill routine that
// detached the very tile it fills would therefore wait forever.
void TZTKTileManager::LockForDetach(int32_t tileNum) {
  TZTKSpinWait wait;
  for (;;) {
    FCache.GlobalLock().Lock();
    const pZTKTile tile = FTiles.GetTile(tileNum);
    if (tile == nullptr || tile->FillingOwner != this) {
      return;
    }
    FCache.GlobalLock().Unlock();
    wait.Pause();
  }
}

// One hold of the lock has to find all the slots free of fills, so each round checks them again
// from the first: one found free earlier may be filling after the pause.
void TZTKTileManager::LockForDetach(std::span<const int32_t> tileNums) {
  TZTKSpinWait wait;
  for (;;) {
    FCache.GlobalLock().Lock();
    const bool filling = std::any_of(tileNums.begin(), tileNums.end(), [&](int32_t tileNum) {
      const pZTKTile tile = FTiles.GetTile(tileNum);
      return tile != nullptr && tile->FillingOwner == this;
    });
    if (!filling) {
      return;
    }
    FCache.GlobalLock().Unlock();
    wait.Pause();
  }
}

void TZTKTileManager::DetachTile(int32_t tileNum) {
  if (tileNum < 0 || tileNum >= NrTiles()) {
    return;
  }
  LockForDetach(tileNum);
  TZTKSpinUnlockOnExit unlock(FCache.GlobalLock());
  DetachLocked(tileNum);
}

// With nullptr as newTile the slot is only emptied; an empty slot only gets the tile. The caller
// must keep newTile alive by a lock or hold until it is attached.
void TZTKTileManager::DetachAttachTile(int32_t tileNum, pZTKTile newTile) {
  if (tileNum < 0 || tileNum >= NrTiles()) {
    return;
  }
  ValidateShared(newTile);
  LockForDetach(tileNum);
  TZTKSpinUnlockOnExit unlock(FCache.GlobalLock());
  const pZTKTile old = FTiles.GetTile(tileNum);
  if (old == newTile) {
    return;  // detaching first could destroy the very tile to attach
  }
  if (newTile == nullptr || old == nullptr) {
    DetachLocked(tileNum);
    if (newTile != nullptr) {
      AttachLocked(newTile, tileNum);
    }
    return;
  }
  // The new tile takes the old one's place in one step: readers, who take a slot's tile
  // without a lock, see the old tile or the new one, never an empty slot.
  FTiles.Unshare(FCache, this);
  // The link comes first because it may need memory: if that fails, neither the share count nor
  // the slot has changed.
  ZTKTile_AddOwner(*newTile, this, tileNum);
  newTile->AddShare();
  FTiles.AddTile(tileNum, newTile);
  ReleaseTakenTile(tileNum, old);
}

void TZTKTileManager::MapTile(int32_t tileNum, pZTKTile srcTile) {
  DetachAttachTile(tileNum, srcTile);
}

void TZTKTileManager::MapTile(int32_t x, int32_t y, pZTKTile srcTile) {
  MapTile(GetTileNum(x, y), srcTile);
}

// x2 and y2 lie just outside the rectangle, and a tile it merely touches is mapped whole: from x1
// = 5 to x2 = ZTKTileSize + 1 two columns are mapped. Slots whose source is missing, or not
// current with onlyValid, keep the tile they have.
void TZTKTileManager::MapTiles(TZTKTileManager& src, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool onlyValid) {
  const int32_t right = std::min(x2, FWidth);
  const int32_t bottom = std::min(y2, FHeight);
  for (int32_t y = std::max(y1, 0); y < bottom; y = NextTileStart(y)) {
    for (int32_t x = std::max(x1, 0); x < right; x = NextTileStart(x)) {
      const TZTKTileHold hold(src, src.GetTileNum(x, y));
      const pZTKTile srcTile = hold.Tile();
      if (srcTile == nullptr || (onlyValid && !srcTile->Has(TZTKTileFlag::Valid))) {
        continue;
      }
      MapLockedTile(x, y, srcTile);
    }
  }
}

namespace {

// A tile that never had pixels, or lost them: its next lock fills it through its owner.
bool NeverFilled(TZTKTile& tile) {
  // An eviction holds this lock while it takes a tile's pixels, so the three values belong
  // together. A swapped-out tile has no Data but a swap file, and does not count as never filled.
  TZTKSpinLockGuard guard(tile.Lock);
  return !tile.Has(TZTKTileFlag::Valid) && tile.Data == nullptr && tile.SwapIndex.SwapFile == 0;
}

}  // namespace

template <class Visit>
void TZTKTileManager::ForEachTileOf(TZTKTileManager& src, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                    Visit visit) {
  const int32_t right = std::min(x2, FWidth);
  const int32_t bottom = std::min(y2, FHeight);
  for (int32_t y = std::max(y1, 0); y < bottom; y = NextTileStart(y)) {
    for (int32_t x = std::max(x1, 0); x < right; x = NextTileStart(x)) {
      // Where src is smaller than this manager the slot number is -1, for which a hold on src
      // gives no tile.
      visit(x, y, src.GetTileNum(x, y));
    }
  }
}

// The lock fills the tile through its present owner before this manager becomes one, and keeps the
// pixels in memory until the slot has changed.
void TZTKTileManager::MapLockedTile(int32_t x, int32_t y, pZTKTile srcTile) {
  FCache.LockTile(srcTile);
  try {
    MapTile(x, y, srcTile);
  } catch (...) {
    FCache.UnLockTile(srcTile);
    throw;
  }
  FCache.UnLockTile(srcTile);
}

// Unfilled source tiles are not filled for the sake of sharing them: the slot here is emptied
// instead, as it is where the source has no tile.
void TZTKTileManager::MapFilledTiles(TZTKTileManager& src, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ForEachTileOf(src, x1, y1, x2, y2, [&](int32_t x, int32_t y, int32_t srcNum) {
    const TZTKTileHold hold(src, srcNum);
    if (hold.Tile() == nullptr || NeverFilled(*hold.Tile())) {
      DetachTile(GetTileNum(x, y));
    } else {
      MapLockedTile(x, y, hold.Tile());
    }
  });
}

// Differs from MapFilledTiles in two cases: a source tile never filled is filled by the lock and
// then shared, and where the source has no tile the slot here is invalidated rather than emptied.
void TZTKTileManager::MapRecordedTiles(TZTKTileManager& src, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ForEachTileOf(src, x1, y1, x2, y2, [&](int32_t x, int32_t y, int32_t srcNum) {
    const TZTKTileHold hold(src, srcNum);
    if (hold.Tile() == nullptr) {
      InvalidateTile(GetTileNum(x, y));
    } else {
      MapLockedTile(x, y, hold.Tile());
    }
  });
}

// TZTKTileManager - Pixels
// =============================================================================

template <class Copy>
void TZTKTileManager::ForEachTileRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TZTKGetTileOptions options,
                                     Copy copy) {
  // Here x2 and y2 are the last pixels inside the rectangle, unlike in MapTiles, hence the - 1
  // here and the + 1 in the run lengths.
  const int32_t right = std::min(x2, FWidth - 1);
  const int32_t bottom = std::min(y2, FHeight - 1);
  for (int32_t y = std::max(y1, 0); y <= bottom; y = NextTileStart(y)) {
    for (int32_t x = std::max(x1, 0); x <= right; x = NextTileStart(x)) {
      const TZTKTileLock lock(*this, GetTileNum(x, y), options);
      const pZTKTile tile = lock.Tile();
      if (tile == nullptr) {
        continue;
      }
      const int32_t tx = x % ZTKTileSize;
      const int32_t ty = y % ZTKTileSize;
      // A run ends at the rectangle or at the tile, whichever comes first. If tiles were 64 pixels
      // wide, x1 = 60 and x2 = 70 would give runs of 4 and 7 pixels, at buffer offsets 0 and 4 *
      // FBpp.
      const int32_t rows = std::min(bottom - y + 1, tile->Height - ty);
      const std::size_t rowBytes = std::size_t(std::min(right - x + 1, tile->Width - tx)) * std::size_t(FBpp);
      const std::ptrdiff_t tileStride = std::ptrdiff_t(tile->Width) * FBpp;
      uint8_t* pixels = tile->Data + (std::ptrdiff_t(ty) * tile->Width + tx) * FBpp;
      // Counted from the corner asked for, not the clipped one: with x1 = -3 the first run lands 3
      // pixels into the buffer row, and the part outside the manager is left untouched.
      std::ptrdiff_t offset = std::ptrdiff_t(y - y1) * copy.Stride + std::ptrdiff_t(x - x1) * FBpp;
      for (int32_t r = 0; r < rows; ++r, pixels += tileStride, offset += copy.Stride) {
        copy(pixels, offset, rowBytes);
      }
    }
  }
}

namespace {

// The walk passes an offset rather than an address, so that the same loop serves reading and
// writing; only these two types know which side is the buffer.
struct TReadRow {
  uint8_t* Buffer;
  std::ptrdiff_t Stride;
  void operator()(const uint8_t* pixels, std::ptrdiff_t offset, std::size_t bytes) const {
    LowLevelRoutines().MoveBytes(Buffer + offset, pixels, bytes);
  }
};

struct TWriteRow {
  const uint8_t* Buffer;
  std::ptrdiff_t Stride;
  void operator()(uint8_t* pixels, std::ptrdiff_t offset, std::size_t bytes) const {
    LowLevelRoutines().MoveBytes(pixels, Buffer + offset, bytes);
  }
};

}  // namespace

void TZTKTileManager::ReadTileData(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t* buffer, int32_t stride) {
  ForEachTileRun(x1, y1, x2, y2, {TZTKGetTileOption::Read}, TReadRow{buffer, stride});
}

void TZTKTileManager::WriteTileData(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const uint8_t* buffer,
                                   int32_t stride) {
  // A tile that is overwritten whole is validated first as well, which GetTilesToOverwrite avoids.
  ForEachTileRun(x1, y1, x2, y2, {TZTKGetTileOption::Write}, TWriteRow{buffer, stride});
}

// TZTKTileManager - Validation
// =============================================================================

void TZTKTileManager::InvalidatePixel(int32_t x, int32_t y) {
  const int32_t tileNum = GetTileNum(x, y);
  if (tileNum >= 0) {
    InvalidateTile(tileNum);
  }
}

void TZTKTileManager::InvalidateTile(int32_t tileNum) {
  const TZTKTileHold hold(*this, tileNum);
  pZTKTile tile = hold.Tile();
  // A tile that is not current is filled by its next lock anyway, so nothing changes and no write
  // is counted.
  if (tile == nullptr || !tile->Has(TZTKTileFlag::Valid)) {
    return;
  }
  FWrites.fetch_add(1, std::memory_order_acq_rel);
  if (tile->ShareCount() > 1 || FTiles.Shared()) {
    // The other owners keep their pixels; this slot starts over with a fresh tile, held
    // here until it is invalidated so that a concurrent detach cannot destroy it.
    pZTKTile fresh = FCache.NewTile(tile->Width, tile->Height, tile->Bpp);
    // This count is the hold that the UnLockTile calls below give back.
    fresh->AddRef();
    try {
      DetachAttachTile(tileNum, fresh);
      fresh->Exclude(TZTKTileFlag::Valid);
      FCache.InvalidateTile(fresh, 1);
    } catch (...) {
      FCache.UnLockTile(fresh);
      throw;
    }
    FCache.UnLockTile(fresh);
    return;
  }
  // The tile has one share and the table is not shared, so only this slot sees the change and the
  // tile can be marked in place.
  tile->Exclude(TZTKTileFlag::Valid);
  FCache.InvalidateTile(tile, 1);
}

void TZTKTileManager::Invalidate(int32_t x, int32_t y, int32_t w, int32_t h) {
  // Added in 64 bits, since x + w may exceed 32 bits when a caller passes a huge w for everything
  // to the right; the minimum with FWidth fits again.
  const int32_t right = std::min<int64_t>(int64_t(x) + w, FWidth);
  const int32_t bottom = std::min<int64_t>(int64_t(y) + h, FHeight);
  for (int32_t ty = std::max(y, 0); ty < bottom; ty = NextTileStart(ty)) {
    for (int32_t tx = std::max(x, 0); tx < right; tx = NextTileStart(tx)) {
      InvalidatePixel(tx, ty);
    }
  }
}

// Answers true only if it locked a tile that was not current; outside the grid, for an empty slot
// or a current tile it answers false.
bool TZTKTileManager::ValidatePixel(int32_t x, int32_t y) {
  const int32_t tileNum = GetTileNum(x, y);
  if (tileNum < 0) {
    return false;
  }
  {
    const TZTKTileHold hold(*this, tileNum);
    if (hold.Tile() == nullptr || hold.Tile()->Has(TZTKTileFlag::Valid)) {
      return false;
    }
  }
  // Locking for a read is what fills the tile; the guard unlocks it again on return.
  const TZTKTileLock lock(*this, tileNum, {TZTKGetTileOption::Read});
  return true;
}

bool TZTKTileManager::Validate(int32_t x, int32_t y, int32_t w, int32_t h) {
  const int32_t right = std::min<int64_t>(int64_t(x) + w, FWidth);
  const int32_t bottom = std::min<int64_t>(int64_t(y) + h, FHeight);
  bool any = false;
  for (int32_t ty = std::max(y, 0); ty < bottom; ty = NextTileStart(ty)) {
    for (int32_t tx = std::max(x, 0); tx < right; tx = NextTileStart(tx)) {
      // The call stands before any: the other way round, || would skip it after the first filled
      // tile and leave the rest unfilled.
      any = ValidatePixel(tx, ty) || any;
    }
  }
  return any;
}

void TZTKTileManager::ValidateTile(pZTKTile tile) {
  // Without a routine the pixels stay as the tile's memory holds them.
  if (!FOnValidateTile) {
    return;
  }
  // A callback that runs a parallel loop waits for it; isolated, that wait never picks up an
  // outer task that could be waiting for the very tile being filled.
  ZTKIsolate([&] { FOnValidateTile(*this, tile, FUserData); });
}

// TZTKTileManager - Finding tiles
// =============================================================================

int32_t TZTKTileManager::FindTile(pZTKTile tile) {
  // The links are searched for the table's link owner, which need not be this manager when the
  // table is shared. The tile must be attached, else an assertion is raised; of several slots with
  // the same tile, the first link's is answered.
  TZTKSpinLockGuard guard(FCache.GlobalLock());
  return ZTKTile_GetOwnerTileNum(*tile, FTiles.LinkOwner());
}

void TZTKTileManager::GetTileColRow(pZTKTile tile, int32_t& col, int32_t& row) {
  const int32_t tileNum = FindTile(tile);
  // The inverse of GetTileNum: slot 13 in a grid of 5 columns is column 3, row 2.
  col = tileNum % FNrTileCols;
  row = tileNum / FNrTileCols;
}

void TZTKTileManager::GetTileCoordinates(pZTKTile tile, int32_t& x, int32_t& y) {
  // x and y first receive the column and row, and are then scaled to the tile's top left pixel.
  GetTileColRow(tile, x, y);
  x *= ZTKTileSize;
  y *= ZTKTileSize;
}
