#include "paintcore/Core.PaintCore.Undo.ReadTiles.h"

#include "engine/ZTK.TileManager.h"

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
  TKept* place = nullptr;
  for (TKept& kept : FKept) {
    if (kept.Tile != nullptr && kept.TileNum == tileNum && kept.Manager == manager) {
      // A lock keeps the record alive, so the same address is the same tile.
      if (kept.Tile == current && kept.Tile->Has(TZTKTileFlag::Valid)) {
        kept.Used = FReads;
        return kept.Tile;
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
  return tile;
}
