#include "paintcore/Core.PaintCore.Undo.ReadTiles.h"

#include "engine/tiles/ZTK.TileManager.h"

#include <utility>

void TPaintCoreUndoReadTiles::Release() noexcept {
  for (TKept& kept : FKept)
    if (kept.Tile != nullptr) Drop(kept);
  FCount = 0;
}

void TPaintCoreUndoReadTiles::Drop(TKept& kept) noexcept {
  {
    // The lock is handed to a guard that gives it back and logs a failure.
    const TZTKTileLock unlock(*kept.Manager, kept.Tile);
  }
  kept = {};
  --FCount;
}

pZTKTile TPaintCoreUndoReadTiles::Read(const std::shared_ptr<TZTKTileManager>& manager, int32_t tileNum,
                                       pZTKTile current) {
  if (current == nullptr) return nullptr;
  ++FReads;
  // A tile is kept in its home place when it can be: the next read of it, the common case,
  // then looks at one place. Places hold no order of their own, so swapping two changes
  // nothing else.
  static_assert(Capacity == 16, "the home place is the top four bits of the hash");
  TKept& home = FKept[(uint32_t(tileNum) * 0x9E3779B1u) >> 28];
  // A lock keeps the record alive, so the same address is the same tile.
  const auto serves = [&](const TKept& kept) { return kept.Tile == current && kept.Tile->Has(TZTKTileFlag::Valid); };
  if (home.Tile != nullptr && home.TileNum == tileNum && home.Manager == manager && serves(home)) {
    home.Used = FReads;
    return home.Tile;
  }
  TKept* place = nullptr;
  for (TKept& kept : FKept) {
    if (kept.Tile != nullptr && kept.TileNum == tileNum && kept.Manager == manager) {
      if (serves(kept)) {
        kept.Used = FReads;
        std::swap(kept, home);
        return home.Tile;
      }
      Drop(kept);
      place = &kept;
      break;
    }
    if (place == nullptr || (place->Tile != nullptr && (kept.Tile == nullptr || kept.Used < place->Used)))
      place = &kept;
  }
  if (place->Tile != nullptr) Drop(*place);
  const pZTKTile tile = manager->GetTile(tileNum, {TZTKGetTileOption::Read});
  if (tile == nullptr) return nullptr;
  *place = {manager, tileNum, tile, FReads};
  ++FCount;
  if (place != &home) std::swap(*place, home);
  return tile;
}
