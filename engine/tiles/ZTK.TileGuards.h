#pragma once
// Guards over one tile of a tile manager: each gives back on every path what it took, a lock
// of the tile or a hold on its record.

#include "engine/tiles/ZTK.TileManager.h"

#include <cstdint>

// Holds one tile of a manager from GetTile to ReleaseTile, on every path.
class TZTKTileLock {
public:
  TZTKTileLock(TZTKTileManager& manager, int32_t tileNum, TZTKGetTileOptions options)
      : FManager(manager), FTile(manager.GetTile(tileNum, options)), FLocked(!options.IsEmpty()) {}
  // Takes over a lock the caller holds on tile, a tile of manager's (GetTileToOverwrite).
  TZTKTileLock(TZTKTileManager& manager, pZTKTile lockedTile) : FManager(manager), FTile(lockedTile), FLocked(true) {}
  // Releases the tile; a failure is logged, never raised.
  ~TZTKTileLock();
  TZTKTileLock(const TZTKTileLock&) = delete;
  TZTKTileLock& operator=(const TZTKTileLock&) = delete;

  // The tile, or nullptr for a slot outside the manager.
  pZTKTile Tile() const { return FTile; }

private:
  TZTKTileManager& FManager;
  pZTKTile FTile;
  bool FLocked;
};

// Keeps a slot's tile record alive without making its pixels present, for looking at its
// flags or handing it on; a concurrent detach cannot destroy it meanwhile.
class TZTKTileHold {
public:
  TZTKTileHold(TZTKTileManager& manager, int32_t tileNum) : FManager(manager), FTile(manager.HoldTile(tileNum)) {}
  // Gives the hold back; a failure is logged, never raised.
  ~TZTKTileHold();
  TZTKTileHold(const TZTKTileHold&) = delete;
  TZTKTileHold& operator=(const TZTKTileHold&) = delete;

  // The tile, or nullptr for a slot outside the manager or an empty one.
  pZTKTile Tile() const { return FTile; }

private:
  TZTKTileManager& FManager;
  pZTKTile FTile;
};
