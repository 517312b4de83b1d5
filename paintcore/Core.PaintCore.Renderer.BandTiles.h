#pragma once
// The layer tiles under a dab that is painted in bands of rows on the engine's pool. Each tile
// is locked for writing once, by the first band that needs it, and stays locked until the
// pass ends: bands that share a tile then neither look it up nor lock it again, and do not
// queue on the tile manager's locks for every read and write of their rows.

#include "engine/ZTK.Tile.h"
#include "engine/base/ZTK.Types.h"

#include <atomic>
#include <cstdint>
#include <memory>

class TZTKTileManager;

class TPaintCoreRendererBandTiles {
public:
  TPaintCoreRendererBandTiles() = default;
  ~TPaintCoreRendererBandTiles() { Release(); }
  TPaintCoreRendererBandTiles(const TPaintCoreRendererBandTiles&) = delete;
  TPaintCoreRendererBandTiles& operator=(const TPaintCoreRendererBandTiles&) = delete;

  // Starts a pass over area, inside the manager's bounds, whose tiles are saved for undo
  // already: a tile is then written without another copy. Locks nothing yet.
  void Begin(TZTKTileManager& manager, const TRect& area);
  // Copies the rows first <= r < last of the area (0 is its top) into buffer, or buffer into
  // them, each row stride bytes after the last; any thread of the pass, each row by one.
  void Read(int32_t first, int32_t last, uint8_t* buffer, int32_t stride);
  void Write(int32_t first, int32_t last, const uint8_t* buffer, int32_t stride);
  // Gives back every tile the pass locked; on the thread that began it, once no band runs.
  void Release() noexcept;

private:
  enum : uint8_t { Free, Taking, Taken };
  struct TSlot {
    std::atomic<pZTKTile> Tile{nullptr};
    std::atomic<uint8_t> State{Free};
  };
  // The tile of the area's tile column col and row row, locked by this call when no band has
  // locked it yet; a band that finds another taking it waits for it.
  pZTKTile Take(int32_t col, int32_t row);
  // Calls copy(tile pixels, buffer offset, bytes) for each run of the rows' pixels in a tile.
  template <class Copy>
  void ForEachRun(int32_t first, int32_t last, int32_t stride, Copy copy);

  TZTKTileManager* FManager = nullptr;
  TRect FArea;
  int32_t FFirstCol = 0, FFirstRow = 0, FCols = 0, FRows = 0;
  std::unique_ptr<TSlot[]> FSlots;
  int32_t FCapacity = 0;
};
