/*
 * Copies rows between a layer's tiles and flat buffers for several threads at once. Begin lays a
 * grid of slots over the area, one per tile. Read and Write cut their rows at tile edges and get
 * each tile from Take, which locks it on first use and hands the same pointer to later callers.
 * Release gives the locks back and empties the grid. Only the slots are atomic, so Begin and
 * Release must not overlap a running band.
 */
#include "paintcore/Core.PaintCore.Renderer.BandTiles.h"

#include "engine/ZTK.SpinLock.h"
#include "engine/ZTK.TileManager.h"

#include <algorithm>
#include <cstring>

void TPaintCoreRendererBandTiles::Begin(TZTKTileManager& manager, const TRect& area) {
  Release();
  FManager = &manager;
  FArea = area;
  FFirstCol = area.Left >> ZTKTileShift;
  FFirstRow = area.Top >> ZTKTileShift;
  // Right is exclusive, hence the - 1: were tiles 128 pixels wide, an area from 100 to 256 would
  // span columns 0 and 1, so 2 and not 3.
  FCols = area.IsEmpty() ? 0 : ((area.Right - 1) >> ZTKTileShift) - FFirstCol + 1;
  FRows = area.IsEmpty() ? 0 : ((area.Bottom - 1) >> ZTKTileShift) - FFirstRow + 1;
  // A grid that fits reuses the old slots without clearing them, as Release left each one Free
  // with a null tile.
  if (FCols * FRows > FCapacity) {
    FSlots = std::make_unique<TSlot[]>(std::size_t(FCols) * std::size_t(FRows));
    FCapacity = FCols * FRows;
  }
}

void TPaintCoreRendererBandTiles::Release() noexcept {
  for (int32_t i = 0; i < FCols * FRows; ++i) {
    TSlot& slot = FSlots[i];
    if (const pZTKTile tile = slot.Tile.exchange(nullptr, std::memory_order_relaxed))
      // The lock is handed to a guard that gives it back and logs a failure.
      const TZTKTileLock unlock(*FManager, tile);
    // Needed without a tile too: a slot whose GetTile gave null is also Taken.
    slot.State.store(Free, std::memory_order_relaxed);
  }
  FCols = FRows = 0;
  FManager = nullptr;
}

pZTKTile TPaintCoreRendererBandTiles::Take(int32_t col, int32_t row) {
  TSlot& slot = FSlots[std::size_t(row) * std::size_t(FCols) + std::size_t(col)];
  TZTKSpinWait wait;
  for (;;) {
    uint8_t state = slot.State.load(std::memory_order_acquire);
    if (state == Taken) return slot.Tile.load(std::memory_order_relaxed);
    if (state == Free && slot.State.compare_exchange_strong(state, Taking, std::memory_order_acquire)) {
      const int32_t tileNum = (FFirstRow + row) * FManager->NrTileCols() + FFirstCol + col;
      try {
        slot.Tile.store(FManager->GetTile(tileNum, {TZTKGetTileOption::Write}), std::memory_order_relaxed);
      } catch (...) {
        // Another band may try again; the pass ends with the first error anyway.
        slot.State.store(Free, std::memory_order_release);
        throw;
      }
      // Publishes the pointer stored above: a load that sees Taken with acquire order also sees
      // the tile, which may then be read relaxed. A null tile is published as well, and ForEachRun
      // skips it.
      slot.State.store(Taken, std::memory_order_release);
      return slot.Tile.load(std::memory_order_relaxed);
    }
    // A spin rather than a blocking wait: the band taking it holds no lock this one needs.
    wait.Pause();
  }
}

template <class Copy>
void TPaintCoreRendererBandTiles::ForEachRun(int32_t first, int32_t last, int32_t stride, Copy copy) {
  if (first >= last || FCols == 0) return;
  const int32_t bpp = FManager->Bpp();
  const int32_t top = FArea.Top + first, bottom = FArea.Top + last;
  for (int32_t row = (top >> ZTKTileShift) - FFirstRow; row <= ((bottom - 1) >> ZTKTileShift) - FFirstRow; ++row) {
    const int32_t tileTop = (FFirstRow + row) * ZTKTileSize;
    for (int32_t col = 0; col < FCols; ++col) {
      const pZTKTile tile = Take(col, row);
      if (tile == nullptr) continue;
      const int32_t tileLeft = (FFirstCol + col) * ZTKTileSize;
      const int32_t left = std::max(FArea.Left, tileLeft), right = std::min(FArea.Right, tileLeft + tile->Width);
      const int32_t from = std::max(top, tileTop), to = std::min(bottom, tileTop + tile->Height);
      const std::ptrdiff_t tileStride = std::ptrdiff_t(tile->Width) * bpp;
      uint8_t* pixels = tile->Data + (from - tileTop) * tileStride + std::ptrdiff_t(left - tileLeft) * bpp;
      // Buffer row 0 is row first, not the area's top: with first = 8, layer row FArea.Top + 10
      // starts at 2 * stride.
      std::ptrdiff_t offset = std::ptrdiff_t(from - top) * stride + std::ptrdiff_t(left - FArea.Left) * bpp;
      // A negative width would become a huge size_t, so it counts as 0 bytes.
      const std::size_t bytes = std::size_t(std::max(right - left, 0)) * std::size_t(bpp);
      for (int32_t y = from; y < to; ++y, pixels += tileStride, offset += stride) copy(pixels, offset, bytes);
    }
  }
}

void TPaintCoreRendererBandTiles::Read(int32_t first, int32_t last, uint8_t* buffer, int32_t stride) {
  ForEachRun(first, last, stride, [buffer](const uint8_t* pixels, std::ptrdiff_t offset, std::size_t bytes) {
    std::memcpy(buffer + offset, pixels, bytes);
  });
}

void TPaintCoreRendererBandTiles::Write(int32_t first, int32_t last, const uint8_t* buffer, int32_t stride) {
  ForEachRun(first, last, stride, [buffer](uint8_t* pixels, std::ptrdiff_t offset, std::size_t bytes) {
    std::memcpy(pixels, buffer + offset, bytes);
  });
}
