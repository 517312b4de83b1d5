/*
 * Frees a tile's pixels and keeps its singly linked list of owners, each entry pairing a manager
 * with the tile's slot number there.
 */
#include "engine/ZTK.TileHelper.h"

#include "engine/ZTK.Assert.h"
#include "engine/ZTK.MemoryAllocator.h"

void ReleaseTileData(TZTKTile& tile, TZTKCustomMemoryAllocator& allocator) {
  if (tile.Data != nullptr) {
    allocator.Release(tile);
  }
  tile.Exclude(TZTKTileFlag::Valid);
}

void ZTKTile_AddOwner(TZTKTile& tile, IZTKTileOwner* tileManager, int32_t tileNum) {
  // The new entry goes in front, so if one manager owns the tile twice, ZTKTile_GetOwnerTileNum
  // answers the slot added last.
  tile.Owners = new TZTKTileLink{tile.Owners, tileNum, tileManager};
}

void ZTKTile_RemoveOwner(TZTKTile& tile, IZTKTileOwner* tileManager, int32_t tileNum) {
  // link addresses the pointer that leads to the entry, so unlinking the head needs no case of its
  // own.
  for (pZTKTileLink* link = &tile.Owners; *link != nullptr; link = &(*link)->Next) {
    if ((*link)->TileManager == tileManager && (*link)->TileNum == tileNum) {
      pZTKTileLink found = *link;
      *link = found->Next;
      delete found;
      return;
    }
  }
  ZTKAssertionFailure(QStringLiteral("ZTKTile_RemoveOwner: Tried to remove a tile without owner!"));
}

int32_t ZTKTile_GetOwnerTileNum(const TZTKTile& tile, const IZTKTileOwner* tileManager) {
  for (pZTKTileLink link = tile.Owners; link != nullptr; link = link->Next) {
    if (link->TileManager == tileManager) {
      return link->TileNum;
    }
  }
  ZTKAssertionFailure(QStringLiteral("ZTKTile_GetOwnerTileNum: Tile is not attached to tile manager!"));
}
