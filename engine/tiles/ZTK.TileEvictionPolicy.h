#pragma once
// Which tiles an eviction pass takes pixel memory from: the least recently used first, among
// the tiles that have memory and an owner and that nobody locks, until the room asked for is
// there. The tiles with memory are kept in one list ordered by last use; tiles without memory
// stay off it, since an eviction pass would only step over them, and swapped-out tiles soon
// outnumber the rest many times.

#include "engine/base/ZTK.SpinLock.h"
#include "engine/tiles/ZTK.Tile.h"

#include <cstdint>
#include <span>
#include <exception>

// The tiles that have memory, least recently used first, linked through the tiles' own
// fields. A tile is on the list exactly while its Data is set.
//
// The list is kept in the order of the times its tiles were placed; a lock of a tile only
// notes the time in the tile, without the list's lock, so that threads locking different
// tiles never meet on it. A tile whose noted time is later than its place is moved to the
// place of that time once it reaches the front of a walk (GetFirst, GetNext). Since no tile
// was used before its place, a front tile that was not used since it was placed is the least
// recently used of all: walks see the tiles in the order of their last use.
//
// A walk keeps its place in the list, not in the tile it last answered: other threads remove
// and add tiles while a walk goes on (a tile invalidated, or loaded again), and a walk that
// went on from a tile no longer on the list, or placed at the end again, would end early.
// When the tile a walk stands on leaves the list, the walk stands on the tile before it.
// Lock protocol: one walk at a time; eviction passes walk under the cache's global lock.
class TZTKTileCacheTileList {
public:
  uint64_t Count() const;
  // Appends at the most recently used end.
  void Add(pZTKTile tile);
  // Appends every tile under one hold of the list's lock.
  void Add(std::span<const pZTKTile> tiles);
  void Remove(pZTKTile tile);
  // Marks the tile as the most recently used.
  static void MoveToEnd(pZTKTile tile);
  // A time of use for MoveToEnd(tile, stamp): later than every one this thread took before,
  // and odd, where the places the list gives are even, so that a tile tells whether it was
  // used since it was placed.
  static int64_t UseStamp();
  // MoveToEnd with a stamp taken once for several tiles used together.
  static void MoveToEnd(pZTKTile tile, int64_t stamp) { tile->UsedAt.store(stamp, std::memory_order_relaxed); }
  // MoveToEnd for a read of a tile in memory, which leaves a use noted less than RecentUse
  // ago as it is: threads reading the same tiles then write nothing to them, and the order
  // of the tiles differs from that of their uses by less than that.
  static void NoteUse(pZTKTile tile);
  // Clock ticks (some 0.3 ms of the processor's counter).
  static constexpr int64_t RecentUse = int64_t(1) << 20;
  // Begins a walk: the least recently used tile, or nullptr.
  pZTKTile GetFirst();
  // Goes on with the walk: the tile after the walk's place in use order, or nullptr.
  pZTKTile GetNext();

private:
  void Unlink(pZTKTile tile);
  void Append(pZTKTile tile);
  // Moves the tile at (the list's head or a tile's next link) to the place of its last use
  // until the tile there was not used since it was placed, and answers that tile. The
  // caller holds FLock.
  pZTKTile Settle(const pZTKTile& at);

  mutable TZTKSpinLock FLock;
  uint64_t FCount = 0;
  pZTKTile FFirstTile = nullptr;
  pZTKTile FLastTile = nullptr;
  // The tile the walk stands on, always one on the list; nullptr before the first tile.
  pZTKTile FWalkAt = nullptr;
};

// What an eviction pass does with the victims its policy chooses: the cache's side of it.
// Each victim is handed over under its own lock, which the policy took and nobody waits for.
class IZTKTileEvictor {
public:
  virtual ~IZTKTileEvictor() = default;
  // The bytes available for the pixels the pass makes room for.
  virtual int64_t Available() const = 0;
  // Throws away pixels that are not current, in memory and on disk. The policy gives the
  // tile's lock back afterwards.
  virtual void Discard(TZTKTile& tile) = 0;
  // Drops pixels whose copy on disk is current. The policy gives the tile's lock back
  // afterwards.
  virtual void Drop(TZTKTile& tile) = 0;
  // Keeps a victim whose pixels must be written to swap first, taking its lock over, and
  // answers the bytes it gives back once written. On failure it keeps nothing, and the
  // tile's lock stays with the policy.
  virtual int64_t Write(TZTKTile& tile) = 0;
};

// One pass's choice of victims: more than room bytes are to be available, and except (a tile
// being loaded, or nullptr) is spared.
class TZTKTileEvictionPolicy {
public:
  TZTKTileEvictionPolicy(int64_t room, pZTKTile except) : FRoom(room), FExcept(except) {}

  // Whether the room is there, counting the bytes that victims still to be written give back.
  bool HasRoom(const IZTKTileEvictor& evictor, int64_t pending = 0) const {
    return evictor.Available() + pending > FRoom;
  }
  // Walks tiles in usage order and hands each victim to evictor, until the room would be
  // there or the walk ends: tiles that need no swap write lose their pixels at once, the
  // others are kept to be written. A failure to keep one (no swap slot) stops the choice and
  // is put into error.
  // Answers whether any tile was or will be evicted.
  // Lock protocol: the caller walks tiles alone (the cache's global lock held).
  bool ChooseVictims(TZTKTileCacheTileList& tiles, IZTKTileEvictor& evictor, std::exception_ptr& error) const;

private:
  const int64_t FRoom;
  const pZTKTile FExcept;
};
