#pragma once
// The slots of a tile manager, as a table that managers made as copies of one another share
// until one of them changes a slot. The table knows its managers only as tile owners.

#include "engine/base/ZTK.SpinLock.h"
#include "engine/tiles/ZTK.Tile.h"

#include <atomic>
#include <cstdint>
#include <span>

class TZTKTileCache;
struct TZTKTileTable;

// The slot table of a manager. Managers made as copies of one another share one table until
// one of them changes a slot, so that a copy costs no reference per tile; its tiles count
// the table as one share and carry one owner link, naming the first of the table's managers.
// The table pointer and the slots change under this list's lock, and are read under it but
// by HoldTile; which managers use a table, and a table's owner links, change only under the
// cache's global lock.
class TZTKTileManagerList {
public:
  TZTKTileManagerList() = default;
  TZTKTileManagerList(const TZTKTileManagerList&) = delete;
  TZTKTileManagerList& operator=(const TZTKTileManagerList&) = delete;

  // Only while empty: cols * rows empty slots of user's own, charged to the cache's locked
  // memory.
  void InitTiles(TZTKTileCache& cache, int32_t cols, int32_t rows, IZTKTileOwner* user);
  // Only while the table is user's alone: gives the slots' locked memory back and empties
  // the table.
  void ReleaseTiles(TZTKTileCache& cache);
  int32_t TileCount() const;
  // The slot numbers are not checked here; the manager does.
  pZTKTile GetTile(int32_t tileNum) const;
  // The slot's tile with one more lock counted, or nullptr. Taken without the table's lock:
  // the table and the tile are announced (TZTKTileHazard) before they are looked at, and
  // whoever frees either waits for the announcement to end, so neither record is destroyed
  // between the look-up and the count.
  pZTKTile HoldTile(int32_t tileNum) const;
  // HoldTile for a read lock: a tile in memory is counted in the calling thread's hold slots
  // where one is free (TZTKTile::HoldResident), and InSlot tells whether it was; either way
  // the lock is given back as any other. Stray: a lock counted on a record that left the
  // slot meanwhile, to be given back before the slot is looked up again.
  struct TReadHold {
    pZTKTile Tile = nullptr;
    bool InSlot = false;
    pZTKTile Stray = nullptr;
  };
  TReadHold HoldTileToRead(int32_t tileNum) const;
  // HoldTile for tileNums.size() slots at once, tiles[i] receiving slot tileNums[i]'s: the
  // table is announced once, and the tiles of up to TZTKTileHazard::RunSlots slots behind a
  // single fence. A slot that changes meanwhile is looked up again on its own.
  void HoldTiles(std::span<const int32_t> tileNums, pZTKTile* tiles) const;
  // Only while the table is the caller's alone.
  void AddTile(int32_t tileNum, pZTKTile tile);
  void RemoveTile(int32_t tileNum);
  // Only while the table is the caller's alone: puts tiles[i] into slot tileNums[i] for every
  // i under one hold of this list's lock, counted as one change.
  void SetTiles(std::span<const int32_t> tileNums, std::span<const pZTKTile> tiles);
  // Only while the table is the caller's alone, under the cache's global lock: empties the
  // slots first <= n < end under one hold of this list's lock, up to the first whose tile a
  // fill through filler holds, puts their tiles into taken (nullptr for an empty slot) and
  // answers the slot it stopped at.
  int32_t TakeTiles(int32_t first, int32_t end, const IZTKTileOwner* filler, pZTKTile* taken);
  // Grows with every change of a slot: whoever keeps tiles between two uses can tell with one
  // load that no slot changed meanwhile.
  uint64_t Changes() const { return FChanges.load(std::memory_order_acquire); }
  // The first slot from first on whose tile is missing or has no current pixels, or -1.
  int32_t FirstUnfilled(int32_t first) const;

  // Whether another manager uses the table too. Only a manager joining or leaving changes
  // the answer; without the global lock held it is a hint.
  bool Shared() const;
  // Lock protocol for the following: the caller holds the cache's global lock.
  // The manager its tiles' owner links name: the one that fills them.
  IZTKTileOwner* LinkOwner() const;
  // Whether a fill through user runs for a tile of the table.
  bool FillingBy(const IZTKTileOwner* user) const;
  // Uses source's table as one more manager. Only while this list has no table.
  void ShareTiles(const TZTKTileManagerList& source, IZTKTileOwner* user);
  // Gives user a table of its own when the table is shared: every tile gains a share and an
  // owner link naming user, charged as a new table.
  void Unshare(TZTKTileCache& cache, IZTKTileOwner* user);
  // Leaves the table to its other managers, handing user's owner links on to the next one;
  // this list has no table afterwards. Only while the table is shared.
  void Leave(IZTKTileOwner* user);

  // Locked memory charged for every slot.
  static constexpr int64_t SlotSize = 8;

private:
  // Drops user from table's managers and hands its owner links on.
  static void RemoveUser(TZTKTileTable& table, IZTKTileOwner* user);

  mutable TZTKSpinLock FLock;
  std::atomic<TZTKTileTable*> FTable{nullptr};
  std::atomic<uint64_t> FChanges{0};
};
