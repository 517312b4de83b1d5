#pragma once
// The tile cache decides which tiles have pixel memory. It creates and destroys tile
// records, keeps the tiles that have memory in one list ordered by last use, loads a tile
// when it is locked and, when the memory budget runs short, swaps out the tiles that its
// eviction policy chooses (TZTKTileEvictionPolicy).
//
// Lock protocol: a holder of the global lock never waits for a tile's lock (eviction only
// tries it and skips busy tiles), so a holder of a tile's lock may wait for the global lock.
// Tile records are destroyed only under the global lock, so an eviction pass never meets one.
// An eviction pass only chooses its victims under the global lock: it writes them to swap
// with that lock free, holding each victim's own lock and one count on it, and takes the
// global lock again only to drop their pixels. One slow disk write thus stalls nobody but
// the threads that want one of those very tiles.
//
// A tile whose pixels are in memory and current is marked Resident at a lock that finds it
// so; a lock of a marked tile counts the lock and notes the time of use, and takes no lock.
// Whoever drops the pixels or makes them not current takes the mark away first, under the
// tile's lock, and drops them only when no lock was counted by then.

#include "engine/tiles/ZTK.MemoryBudget.h"
#include "engine/base/ZTK.SpinLock.h"
#include "engine/tiles/ZTK.Tile.h"
#include "engine/tiles/ZTK.TileEvictionPolicy.h"
#include "engine/tiles/ZTK.TileSwap.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <vector>

class TZTKCustomMemoryAllocator;

class TZTKTileCache final : public IZTKMemoryBudget {
public:
  // Bookkeeping bytes counted against the budget from the start.
  static constexpr int64_t StaticLockedMemory = int64_t(10) << 20;

  // A cache of maxTileCacheSize bytes whose pixels come from allocator and whose swap files
  // are named after swapFile.
  TZTKTileCache(int64_t maxTileCacheSize, const QString& swapFile, TZTKCustomMemoryAllocator& allocator);
  // Deletes the swap files; logs "There is still memory locked" when bookkeeping is left.
  ~TZTKTileCache() override;
  TZTKTileCache(const TZTKTileCache&) = delete;
  TZTKTileCache& operator=(const TZTKTileCache&) = delete;

  int64_t MaxSize() const { return FMaxTileCacheSize; }
  // The number of live tile records.
  uint64_t TileCount() const { return FTileCount.load(std::memory_order_acquire); }
  TZTKTileCacheTileList& TileList() { return FTileList; }
  TZTKTileSwap& Swap() { return *FSwap; }
  TZTKSpinLock& GlobalLock() { return FGlobalLock; }
  TZTKCustomMemoryAllocator& Allocator() { return FAllocator; }
  int64_t LockedMemory() const { return FLockedMemoryReserved.load(std::memory_order_acquire); }
  // The bytes of pixel memory the allocator may use.
  int64_t MaxUseableSize() const override;
  // The pixel bytes in use, capped at the usable size.
  int64_t CurrentSize() const;

  // A new tile record without data, or nullptr unless 1 <= width, height <= 64, 1 <= bpp <= 8.
  pZTKTile NewTile(int width, int height, int bpp);
  // Destroys a tile that nobody locks or owns; nothing otherwise.
  // Lock protocol: the caller holds the global lock.
  void ReleaseTile(pZTKTile tile);
  // Makes the tile's pixels present and current and counts one more lock. On failure the
  // lock is taken back as UnLockTile would, and the error raised.
  void LockTile(pZTKTile tile);
  // The first half of LockTile: counts one more lock and makes the pixels present, but does
  // not fill a tile that is not current, so it may run under a tile manager's get-tile lock.
  // On failure the lock is taken back.
  void LoadTile(pZTKTile tile);
  // LoadTile for new tiles that no manager holds yet: each counts one lock and gets memory,
  // and the usage list takes them all under one hold of its lock, which walks that make many
  // tiles at once on every worker would otherwise take once a tile. On failure every one of
  // them is destroyed and the error raised.
  void LoadNewTiles(std::span<const pZTKTile> tiles);
  // LoadTile for a tile whose lock the caller has counted already (AddRef, taken where the
  // record could not be destroyed meanwhile). On failure that count is taken back.
  void LoadHeldTile(pZTKTile tile);
  // LoadHeldTile for several tiles (nullptr entries are skipped), those in memory marked used
  // under one time stamp. On failure every one of them is given back (the tiles loaded
  // already unlocked, the others' counts taken back) and the error raised.
  void LoadHeldTiles(std::span<const pZTKTile> tiles);
  // The second half of LockTile, for a tile the caller holds locked: when it is not current,
  // its first owner fills it, or another thread that is filling it already is waited for. It
  // runs without any of the cache's locks held, so tiles are filled in parallel. The owner is
  // chosen, and the fill claimed for it, under one hold of the global lock, so that the owner
  // still holds the tile (and exists) while it fills it; a tile without owners stays as it
  // is. On failure the caller still holds its lock.
  void ValidateLockedTile(pZTKTile tile);
  // Counts one lock less; destroys the tile when that was the last hold.
  void UnLockTile(pZTKTile tile);
  // Throws the tile's pixels away, in memory and on disk. The memory of a tile that others
  // hold locked (more locks than the callerHolds of the caller's own) is kept, since they
  // may be using its pixels; it is only no longer current, and the next lock fills it.
  void InvalidateTile(pZTKTile tile, uint32_t callerHolds = 0);
  // Evicts until more than roomSpace bytes are available, unless another thread is evicting.
  void MakeRoom(int64_t roomSpace);
  void LockMemory(int64_t size) override;
  // Raises an assertion when more is unlocked than was locked.
  void UnLockMemory(int64_t size) override;

private:
  // Evicts, least recently used first, until more than room bytes are available, sparing
  // except. With wait false it does nothing when another thread holds the global lock.
  // Answers false when it found less room than asked and nothing to evict.
  // Lock protocol: the caller holds no global lock (a tile lock of except's is allowed).
  bool MakeRoomInternal(int64_t room, pZTKTile except, bool wait);
  // Lets the eviction policy choose victims until room would be made: tiles that need no
  // swap write lose their data at once; those that do are kept locked, counted once more,
  // given a swap slot and put into toWrite. A failure to make a slot stops the choice and is
  // put into error. Answers whether anything was or will be evicted, or the room is there.
  // Lock protocol: the caller holds the global lock.
  bool ChooseVictims(int64_t room, pZTKTile except, std::vector<pZTKTile>& toWrite, std::exception_ptr& error);
  class TEvictor;
  // Drops the data of the victims whose write succeeded, then lets every victim go.
  // Lock protocol: the caller holds the global lock.
  void DropWritten(const std::vector<pZTKTile>& victims);
  // Gives the tile's data back and takes it off the usage list.
  // Lock protocol: the caller holds the tile's lock, or the tile is held by nobody.
  void DropData(TZTKTile& tile);
  // Eviction passes a lock runs at most while other threads keep taking the room it makes.
  static constexpr int MakeRoomPasses = 64;
  void LoadTileData(TZTKTile& tile);
  // Gives the tile memory, evicting first when the budget is short; the usage list is left
  // to the caller.
  void AllocateTileData(TZTKTile& tile);
  // Drops one lock; destroys the tile under the global lock when nobody holds it any more.
  void ReleaseHold(pZTKTile tile);
  // Claims the fill of a tile that is neither current nor being filled for its first owner,
  // and answers that owner; nullptr when someone else fills it or it has no owner.
  IZTKTileOwner* ClaimFill(pZTKTile tile);
  // Ends a claimed fill; the tile is current when filled.
  void EndFill(pZTKTile tile, bool filled);
  int64_t AvailableFor(uint8_t bpp) const;
  // Memory for a tile record: a kept one when there is one, else from the heap.
  void* RecordMemory();
  // Keeps the memory of a destroyed record for the next, up to SpareRecords of them.
  void KeepRecordMemory(void* memory) noexcept;

  // Records come and go with every copy of a shared tile; their alignment sends each through
  // the heap's slow aligned path, which a kept record's memory skips.
  static constexpr std::size_t SpareRecords = 4096;

  const int64_t FMaxTileCacheSize;
  TZTKCustomMemoryAllocator& FAllocator;
  TZTKTileCacheTileList FTileList;
  std::atomic<uint64_t> FTileCount{0};
  // Victims chosen by some pass and not yet dropped: a pass that finds nothing to evict
  // while others are writing waits for them instead of counting the cache full.
  std::atomic<int32_t> FWriting{0};
  std::atomic<int64_t> FLockedMemoryReserved{StaticLockedMemory};
  const int64_t FLockedMemoryMax;
  TZTKSpinLock FGlobalLock;
  std::unique_ptr<TZTKTileSwap> FSwap;
  TZTKSpinLock FRecordLock;
  std::vector<void*> FSpareRecords;
};
