#include "engine/tiles/ZTK.TileHelper.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/tiles/ZTK.MemoryAllocator.h"
#include "engine/base/ZTK.SpinLock.h"

void ReleaseTileData(TZTKTile& tile, TZTKCustomMemoryAllocator& allocator) {
  if (tile.Data != nullptr) {
    allocator.Release(tile);
  }
  tile.Exclude(TZTKTileFlag::Valid);
}

namespace {

// Sharing a document's tiles makes an owner link per tile, and freeing the copy gives them
// all back: freed links are kept for the next ones rather than returned to the heap, up to
// a bound (6 MiB of links).
class TLinkPool {
public:
  pZTKTileLink Take(pZTKTileLink next, int32_t tileNum, IZTKTileOwner* tileManager) {
    pZTKTileLink link = nullptr;
    {
      TZTKSpinLockGuard guard(FLock);
      if (FFree != nullptr) {
        link = FFree;
        FFree = link->Next;
        --FCount;
      }
    }
    if (link == nullptr) {
      return new TZTKTileLink{next, tileNum, tileManager};
    }
    *link = TZTKTileLink{next, tileNum, tileManager};
    return link;
  }

  void Give(pZTKTileLink link) {
    {
      TZTKSpinLockGuard guard(FLock);
      if (FCount < MaxFree) {
        link->Next = FFree;
        FFree = link;
        ++FCount;
        return;
      }
    }
    delete link;
  }

private:
  static constexpr int32_t MaxFree = 1 << 18;
  TZTKSpinLock FLock;
  pZTKTileLink FFree = nullptr;
  int32_t FCount = 0;
};

// Never destroyed: tiles of static objects may lose owners after the pool's turn at exit.
TLinkPool& LinkPool() {
  static TLinkPool* const pool = new TLinkPool;
  return *pool;
}

}  // namespace

void ZTKTile_AddOwner(TZTKTile& tile, IZTKTileOwner* tileManager, int32_t tileNum) {
  tile.Owners = LinkPool().Take(tile.Owners, tileNum, tileManager);
}

void ZTKTile_RemoveOwner(TZTKTile& tile, IZTKTileOwner* tileManager, int32_t tileNum) {
  for (pZTKTileLink* link = &tile.Owners; *link != nullptr; link = &(*link)->Next) {
    if ((*link)->TileManager == tileManager && (*link)->TileNum == tileNum) {
      pZTKTileLink found = *link;
      *link = found->Next;
      LinkPool().Give(found);
      return;
    }
  }
  ZTKAssertionFailure(QStringLiteral("ZTKTile_RemoveOwner: Tried to remove a tile without owner!"));
}

void ZTKTile_MoveOwner(TZTKTile& tile, IZTKTileOwner* from, IZTKTileOwner* to, int32_t tileNum) {
  for (pZTKTileLink link = tile.Owners; link != nullptr; link = link->Next) {
    if (link->TileManager == from && link->TileNum == tileNum) {
      link->TileManager = to;
      return;
    }
  }
  ZTKAssertionFailure(QStringLiteral("ZTKTile_MoveOwner: Tried to move a link the tile does not have!"));
}

int32_t ZTKTile_GetOwnerTileNum(const TZTKTile& tile, const IZTKTileOwner* tileManager) {
  for (pZTKTileLink link = tile.Owners; link != nullptr; link = link->Next) {
    if (link->TileManager == tileManager) {
      return link->TileNum;
    }
  }
  ZTKAssertionFailure(QStringLiteral("ZTKTile_GetOwnerTileNum: Tile is not attached to tile manager!"));
}
