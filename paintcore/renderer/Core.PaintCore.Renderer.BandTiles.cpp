#include "paintcore/renderer/Core.PaintCore.Renderer.BandTiles.h"

#include "engine/tiles/ZTK.TileCopy.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies the rows top <= y < bottom (tile rows) of one tile into another of the same shape.
void CopyBandTileRows(pZTKTile to, pZTKTile from, int32_t bpp, int32_t top, int32_t bottom) {
  if (top >= bottom) return;
  const std::size_t stride = std::size_t(from->Width) * std::size_t(bpp);
  CopyTilePixels(to->Data + std::size_t(top) * stride, from->Data + std::size_t(top) * stride,
                 std::size_t(bottom - top) * stride);
}

}  // namespace

void TPaintCoreRendererBandTiles::Begin(const std::shared_ptr<TZTKTileManager>& manager, const TRect& area) {
  End();
  if (manager != FManager || !KeptCurrent()) {
    ReleaseKept();
    FManager = manager;
  }
  FArea = area;
  FFirstCol = area.Left >> ZTKTileShift;
  FFirstRow = area.Top >> ZTKTileShift;
  FCols = area.IsEmpty() ? 0 : ((area.Right - 1) >> ZTKTileShift) - FFirstCol + 1;
  FRows = area.IsEmpty() ? 0 : ((area.Bottom - 1) >> ZTKTileShift) - FFirstRow + 1;
  FRowWritten.assign(std::size_t(std::max<int64_t>(area.Height(), 0)), 0);
  if (FCols * FRows > FCapacity) {
    FSlots = std::make_unique<TSlot[]>(std::size_t(FCols) * std::size_t(FRows));
    FCapacity = FCols * FRows;
  }
  // Room for every tile of the pass, so that End keeps them without allocating.
  FKept.reserve(std::size_t(FCols) * std::size_t(FRows));
  FPassOpen = true;
  // Counted before anything changes, as a lock for writing counts.
  if (TakeOverKept()) FManager->NoteWrite();
}

bool TPaintCoreRendererBandTiles::KeptCurrent() {
  return FKept.empty() || (FManager->PixelChanges() == FChanges && FSlotWatch.Own(*FManager));
}

bool TPaintCoreRendererBandTiles::TakeOverKept() {
  bool taken = false;
  const int32_t tileCols = FManager->NrTileCols();
  for (const TKept& kept : FKept) {
    const int32_t col = kept.TileNum % tileCols - FFirstCol, row = kept.TileNum / tileCols - FFirstRow;
    // Shared meanwhile (the undo recorder saved it again): the next lock gives the slot a
    // tile of its own.
    if (col < 0 || col >= FCols || row < 0 || row >= FRows || kept.Tile->ShareCount() != 1) {
      const TZTKTileLock unlock(*FManager, kept.Tile);
      continue;
    }
    TSlot& slot = FSlots[std::size_t(row) * std::size_t(FCols) + std::size_t(col)];
    slot.Tile.store(kept.Tile, std::memory_order_relaxed);
    slot.State.store(PaintCoreSlotClaim::Taken, std::memory_order_relaxed);
    taken = true;
  }
  FKept.clear();
  return taken;
}

void TPaintCoreRendererBandTiles::End() noexcept {
  if (!FPassOpen) return;
  FPassOpen = false;
  for (int32_t i = 0; i < FCols * FRows; ++i) {
    TSlot& slot = FSlots[i];
    const pZTKTile tile = slot.Tile.exchange(nullptr, std::memory_order_relaxed);
    if (slot.Old != nullptr) {
      if (tile != nullptr) RestoreUnwrittenRows(tile, slot.Old, (FFirstRow + i / FCols) * ZTKTileSize);
      // The lock is handed to a guard that gives it back and logs a failure.
      const TZTKTileLock unlock(*FManager, slot.Old);
      slot.Old = nullptr;
    }
    if (tile != nullptr)
      FKept.push_back({(FFirstRow + i / FCols) * FManager->NrTileCols() + FFirstCol + i % FCols, tile});
    slot.State.store(PaintCoreSlotClaim::Free, std::memory_order_relaxed);
  }
  FCols = FRows = 0;
  // The pass's own locks and writes are no other hand's.
  FChanges = FManager->PixelChanges();
}

void TPaintCoreRendererBandTiles::ReleaseKept() noexcept {
  for (const TKept& kept : FKept) const TZTKTileLock unlock(*FManager, kept.Tile);
  FKept.clear();
  FSlotWatch.Forget();
}

void TPaintCoreRendererBandTiles::Release() noexcept {
  End();
  ReleaseKept();
  FManager.reset();
}

void TPaintCoreRendererBandTiles::RestoreUnwrittenRows(pZTKTile tile, pZTKTile old, int32_t tileTop) noexcept {
  const int32_t first = std::max(FArea.Top, tileTop), last = std::min(FArea.Bottom, tileTop + int32_t(tile->Height));
  for (int32_t y = first; y < last;) {
    if (FRowWritten[std::size_t(y - FArea.Top)] != 0) {
      ++y;
      continue;
    }
    const int32_t from = y;
    while (y < last && FRowWritten[std::size_t(y - FArea.Top)] == 0) ++y;
    CopyBandTileRows(tile, old, FManager->Bpp(), from - tileTop, y - tileTop);
  }
}

void TPaintCoreRendererBandTiles::Lock(TSlot& slot, int32_t tileNum) {
  const int32_t tileLeft = (tileNum % FManager->NrTileCols()) * ZTKTileSize;
  const int32_t tileTop = (tileNum / FManager->NrTileCols()) * ZTKTileSize;
  // An unlocked look only chooses the way: a tile that stops being shared meanwhile is still
  // replaced correctly. A shared tile is not left to the manager, which copies it under the
  // lock that every other band of the pass waits on to take its tiles: the pass copies it.
  const pZTKTile seen = FManager->GetTile(tileNum, {});
  if (seen == nullptr || seen->ShareCount() < 2) {
    slot.Tile.store(FManager->GetTile(tileNum, {TZTKGetTileOption::Write}), std::memory_order_relaxed);
    return;
  }
  const pZTKTile old = FManager->GetTile(tileNum, {TZTKGetTileOption::Read});
  if (old == nullptr) return;
  pZTKTile tile = nullptr;
  try {
    tile = FManager->GetTileToOverwrite(tileNum);
  } catch (...) {
    const TZTKTileLock unlock(*FManager, old);
    throw;
  }
  if (tile == nullptr) {
    const TZTKTileLock unlock(*FManager, old);
    return;
  }
  // The rows above and below the area; where the area does not cross the tile, every row in
  // one piece, the pixels beside the area's rows with them.
  const int32_t tileWidth = std::min(ZTKTileSize, FManager->Width() - tileLeft);
  if (FArea.Left > tileLeft || FArea.Right < tileLeft + tileWidth) {
    CopyBandTileRows(tile, old, FManager->Bpp(), 0, tile->Height);
  } else {
    CopyBandTileRows(tile, old, FManager->Bpp(), 0, std::max(FArea.Top - tileTop, 0));
    CopyBandTileRows(tile, old, FManager->Bpp(), std::min(FArea.Bottom - tileTop, int32_t(tile->Height)), tile->Height);
  }
  slot.Old = old;
  slot.Tile.store(tile, std::memory_order_relaxed);
}

TPaintCoreRendererBandTiles::TSlot& TPaintCoreRendererBandTiles::Take(int32_t col, int32_t row) {
  TSlot& slot = FSlots[std::size_t(row) * std::size_t(FCols) + std::size_t(col)];
  // Another band may try again after a failure; the pass ends with the first error anyway.
  PaintCoreSlotClaim::Claim(slot.State, [&] { Lock(slot, (FFirstRow + row) * FManager->NrTileCols() + FFirstCol + col); });
  return slot;
}

template <class Copy>
void TPaintCoreRendererBandTiles::ForEachRun(int32_t first, int32_t last, int32_t stride, Copy copy) {
  if (first >= last || FCols == 0) return;
  const int32_t bpp = FManager->Bpp();
  const int32_t top = FArea.Top + first, bottom = FArea.Top + last;
  for (int32_t row = (top >> ZTKTileShift) - FFirstRow; row <= ((bottom - 1) >> ZTKTileShift) - FFirstRow; ++row) {
    const int32_t tileTop = (FFirstRow + row) * ZTKTileSize;
    for (int32_t col = 0; col < FCols; ++col) {
      const TSlot& slot = Take(col, row);
      const pZTKTile tile = slot.Tile.load(std::memory_order_relaxed);
      if (tile == nullptr) continue;
      const int32_t tileLeft = (FFirstCol + col) * ZTKTileSize;
      const int32_t left = std::max(FArea.Left, tileLeft), right = std::min(FArea.Right, tileLeft + tile->Width);
      const int32_t from = std::max(top, tileTop), to = std::min(bottom, tileTop + tile->Height);
      const std::ptrdiff_t tileStride = std::ptrdiff_t(tile->Width) * bpp;
      std::ptrdiff_t at = (from - tileTop) * tileStride + std::ptrdiff_t(left - tileLeft) * bpp;
      std::ptrdiff_t offset = std::ptrdiff_t(from - top) * stride + std::ptrdiff_t(left - FArea.Left) * bpp;
      const std::size_t bytes = std::size_t(std::max(right - left, 0)) * std::size_t(bpp);
      for (int32_t y = from; y < to; ++y, at += tileStride, offset += stride) copy(slot, tile, at, offset, bytes);
    }
  }
}

void TPaintCoreRendererBandTiles::Read(int32_t first, int32_t last, uint8_t* buffer, int32_t stride) {
  ForEachRun(first, last, stride,
             [buffer](const TSlot& slot, pZTKTile tile, std::ptrdiff_t at, std::ptrdiff_t offset, std::size_t bytes) {
               // A replaced tile's pixels under the area are still in the old one.
               std::memcpy(buffer + offset, (slot.Old != nullptr ? slot.Old : tile)->Data + at, bytes);
             });
}

void TPaintCoreRendererBandTiles::Write(int32_t first, int32_t last, const uint8_t* buffer, int32_t stride) {
  ForEachRun(first, last, stride,
             [buffer](const TSlot&, pZTKTile tile, std::ptrdiff_t at, std::ptrdiff_t offset, std::size_t bytes) {
               std::memcpy(tile->Data + at, buffer + offset, bytes);
             });
  if (first < last) std::fill(FRowWritten.begin() + first, FRowWritten.begin() + last, uint8_t(1));
}
