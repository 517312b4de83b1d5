#pragma once
// Small operations on tile records: dropping their pixels and keeping their owner links.
// Owner links change and are read only under the cache's global lock.

#include "engine/tiles/ZTK.Tile.h"

#include <cstdint>

class TZTKCustomMemoryAllocator;

// Gives the tile's pixels back to allocator, when it has any, and removes Valid.
void ReleaseTileData(TZTKTile& tile, TZTKCustomMemoryAllocator& allocator);

// Puts a link (tileManager, tileNum) in front of the tile's owner list.
void ZTKTile_AddOwner(TZTKTile& tile, IZTKTileOwner* tileManager, int32_t tileNum);
// Unlinks and frees the first link of (tileManager, tileNum); raises an assertion when none.
void ZTKTile_RemoveOwner(TZTKTile& tile, IZTKTileOwner* tileManager, int32_t tileNum);
// Hands the first link of (from, tileNum) to to; raises an assertion when there is none.
void ZTKTile_MoveOwner(TZTKTile& tile, IZTKTileOwner* from, IZTKTileOwner* to, int32_t tileNum);
// The slot of the first link of tileManager; raises an assertion when there is none.
int32_t ZTKTile_GetOwnerTileNum(const TZTKTile& tile, const IZTKTileOwner* tileManager);
