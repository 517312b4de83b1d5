#pragma once
// The layer tiles a stroke's recent dabs painted, kept locked for writing from dab to dab, so
// that a small dab reads and writes its pixels straight through them instead of looking up
// and locking every tile twice. A kept tile serves only while it is still its slot's own,
// unshared tile and no other hand changed the layer's tiles; otherwise the kept tiles are
// given back and the caller goes through the tile manager as usual.

#include "engine/tiles/ZTK.Tile.h"
#include "engine/base/ZTK.Types.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.SlotWatch.h"

#include <array>
#include <cstdint>
#include <memory>

class TZTKTileManager;

class TPaintCoreRendererTiles {
public:
  // Tiles kept at most, and tiles of one dab at most: a larger dab goes through the manager.
  static constexpr int32_t Capacity = 8;
  static constexpr int32_t MaxDabTiles = 4;

  TPaintCoreRendererTiles() = default;
  ~TPaintCoreRendererTiles() { Release(); }
  TPaintCoreRendererTiles(const TPaintCoreRendererTiles&) = delete;
  TPaintCoreRendererTiles& operator=(const TPaintCoreRendererTiles&) = delete;

  // Gives every kept tile back. The manager is kept alive until then.
  void Release() noexcept;
  // Copies area (inside the manager) into buffer, each row stride bytes after the last,
  // locking for writing the tiles of area not kept yet. Those tiles must be saved for undo
  // already: a locked tile is written without another copy. False, with nothing read, for an
  // area of more than MaxDabTiles tiles or a tile that cannot be locked.
  bool Read(const std::shared_ptr<TZTKTileManager>& manager, const TRect& area, uint8_t* buffer, int32_t stride);
  // Copies buffer back into area through the kept tiles, with the pixels lock held. False,
  // with nothing written and every tile given back, when a tile of area is not kept or no
  // longer the slot's own unshared tile.
  bool Write(const TZTKTileManager& manager, const TRect& area, const uint8_t* buffer, int32_t stride);

  int32_t Count() const { return FCount; }

private:
  struct TKept {
    int32_t TileNum = -1;
    pZTKTile Tile = nullptr;
    // The dab that last used the tile: the one unused longest makes room.
    uint64_t Used = 0;
  };
  // Whether no other hand changed the manager's tiles since they were kept.
  bool Current() const;
  // The kept tile of the slot, or nullptr.
  TKept* Find(int32_t tileNum);
  // Locks the slot's tile for writing into a free place, or that of the tile unused longest
  // by dabs before this one.
  TKept* Keep(int32_t tileNum);
  // The slot's kept tile for this dab, kept anew when missing or shared meanwhile (locked is
  // then set); nullptr when it cannot be locked.
  TKept* Hold(int32_t tileNum, bool& locked);
  // The kept, still unshared tile of the slot, or nullptr.
  pZTKTile Unshared(int32_t tileNum);
  // The kept tile found last when area lies inside it and it is still unshared, else
  // nullptr: most of a stroke's small dabs, which then need no other lookup.
  TKept* LastHolding(const TRect& area) const;
  void Drop(TKept& kept) noexcept;
  // Calls copy(first row in the tile, tile stride, offset in the buffer, bytes, rows) for the
  // rows of area in each tile of it; false when a tile is not at hand (at(tileNum) answers
  // nullptr).
  template <class At, class Copy>
  bool ForEachRow(const TRect& area, int32_t stride, At at, Copy copy);
  // Calls copy(first row in the tile, tile stride, first row in the buffer, bytes, rows) once
  // for an area that lies inside the one tile: most small dabs, which need none of
  // ForEachRow's walk.
  template <class Byte, class Copy>
  void ForEachRowInTile(pZTKTile tile, const TRect& area, Byte* buffer, Copy copy) const;

  std::shared_ptr<TZTKTileManager> FManager;
  // The manager's pixel changes after the last change of this set.
  uint64_t FChanges = 0;
  TPaintCoreRendererSlotWatch FSlotWatch;
  std::array<TKept, Capacity> FKept{};
  // The kept tile found last: a stroke's next dab lies mostly in the same tile.
  TKept* FLast = FKept.data();
  int32_t FCount = 0;
  uint64_t FDab = 0;
};
