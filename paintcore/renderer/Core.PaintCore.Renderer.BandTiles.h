#pragma once
// The layer tiles under a dab that is painted in bands of rows on the engine's pool. Each tile
// is locked for writing once, by the first band that needs it, and stays locked until the
// pass ends: bands that share a tile then neither look it up nor lock it again, and do not
// queue on the tile manager's locks for every read and write of their rows.
// A tile shared with another owner (the undo recorder's saved tile, on a dab's first write
// to it) is not copied by the tile manager, which would copy it under the lock that every
// band taking a tile waits on: the pass puts a new tile into the slot and copies the old
// one's pixels itself. Where the area crosses the tile's width, it copies only the rows above
// and below the area, and reads the area's rows from the old tile, since every row of the
// area is written before the pass ends; else the whole tile in one piece.
// The tiles stay locked from pass to pass: a stroke's next large dab shares most of its tiles
// with the one before, and finds them taken already. A kept tile serves only while it is
// still its slot's own, unshared tile and no other hand changed the layer's tiles; otherwise
// the kept tiles are given back and locked anew.

#include "engine/tiles/ZTK.Tile.h"
#include "engine/base/ZTK.Types.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.SlotClaim.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.SlotWatch.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class TZTKTileManager;

class TPaintCoreRendererBandTiles {
public:
  TPaintCoreRendererBandTiles() = default;
  ~TPaintCoreRendererBandTiles() { Release(); }
  TPaintCoreRendererBandTiles(const TPaintCoreRendererBandTiles&) = delete;
  TPaintCoreRendererBandTiles& operator=(const TPaintCoreRendererBandTiles&) = delete;

  // Starts a pass over area, inside the manager's bounds, whose tiles are saved for undo
  // already: a tile is then written without another copy. Takes over the tiles of the area
  // that the passes before kept and that still serve, gives the others back, and locks
  // nothing yet. With TZTKPixelsLock held for writing until End, since a write through a
  // kept tile is counted here.
  void Begin(const std::shared_ptr<TZTKTileManager>& manager, const TRect& area);
  // Copies the rows first <= r < last of the area (0 is its top) into buffer, or buffer into
  // them, each row stride bytes after the last; any thread of the pass, each row by one, and
  // each row read is written.
  void Read(int32_t first, int32_t last, uint8_t* buffer, int32_t stride);
  void Write(int32_t first, int32_t last, const uint8_t* buffer, int32_t stride);
  // Ends the pass, on the thread that began it, once no band runs: the pass's tiles are kept
  // locked for the next one. Rows of a replaced tile that no band wrote, after a band failed,
  // get their old pixels back, as in a tile copied whole. Nothing without a pass.
  void End() noexcept;
  // Ends the pass and gives back every tile locked or kept, at the end of a stroke; the
  // manager is kept alive until then.
  void Release() noexcept;
  // Tiles kept locked for the next pass.
  int32_t KeptCount() const { return int32_t(FKept.size()); }

private:
  struct TSlot {
    std::atomic<pZTKTile> Tile{nullptr};
    // The slot's tile before the pass, locked for reading, when the pass put a new tile in its
    // place; set before the slot is marked Taken.
    pZTKTile Old = nullptr;
    std::atomic<uint8_t> State{PaintCoreSlotClaim::Free};
  };
  struct TKept {
    int32_t TileNum;
    pZTKTile Tile;
  };
  // Whether the kept tiles may still serve: no other hand changed the manager's tiles since
  // the last pass ended, and its slot table is still its own.
  bool KeptCurrent();
  // Puts the kept tiles of the area, still unshared, into their slots as taken, and gives
  // the others back; answers whether any was put.
  bool TakeOverKept();
  void ReleaseKept() noexcept;
  // The slot of the area's tile column col and row row, its tile locked by this call when no
  // band has locked it yet; a band that finds another taking it waits for it.
  TSlot& Take(int32_t col, int32_t row);
  // Locks the slot's tile for writing: a shared tile whose width the area crosses is replaced
  // by a new tile that holds the old one's rows outside the area.
  void Lock(TSlot& slot, int32_t tileNum);
  // Copies the rows of the area that no band wrote from old into tile, the new tile of the
  // tile row at tileTop.
  void RestoreUnwrittenRows(pZTKTile tile, pZTKTile old, int32_t tileTop) noexcept;
  // Calls copy(slot, its tile, offset in the tile, buffer offset, bytes) for each run of the
  // rows' pixels in a tile.
  template <class Copy>
  void ForEachRun(int32_t first, int32_t last, int32_t stride, Copy copy);

  std::shared_ptr<TZTKTileManager> FManager;
  bool FPassOpen = false;
  TRect FArea;
  int32_t FFirstCol = 0, FFirstRow = 0, FCols = 0, FRows = 0;
  std::unique_ptr<TSlot[]> FSlots;
  int32_t FCapacity = 0;
  // Whether each row of the area was written in this pass; each by the one band that has it.
  std::vector<uint8_t> FRowWritten;
  // The tiles the last pass locked, and the manager's pixel changes when it ended.
  std::vector<TKept> FKept;
  uint64_t FChanges = 0;
  TPaintCoreRendererSlotWatch FSlotWatch;
};
