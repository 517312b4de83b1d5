#include "paintcore/renderer/Core.PaintCore.Renderer.StrokeTiles.h"

#include "engine/tiles/ZTK.TileCopy.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <cstring>

void TPaintCoreRendererStrokeTiles::Begin(const std::shared_ptr<TZTKTileManager>& manager) {
  End();
  if (manager != FManager) {
    Release();
    if (manager->NrTiles() != FSlotCount) {
      // Allocated before anything changes, so that a failure leaves this object empty.
      auto newSlots = std::make_unique<TSlot[]>(std::size_t(manager->NrTiles()));
      auto newTaken = std::make_unique<int32_t[]>(std::size_t(manager->NrTiles()));
      FSlots = std::move(newSlots);
      FTaken = std::move(newTaken);
      FSlotCount = manager->NrTiles();
    }
    FManager = manager;
  } else if (FTakenCount.load(std::memory_order_relaxed) > 0 && !HeldCurrent()) {
    GiveBack([](pZTKTile) { return true; });
    FSlotWatch.Forget();
  }
  // Shared meanwhile (a reader copied the layer): the next take gives the slot a tile of its own.
  GiveBack([](pZTKTile tile) { return tile->ShareCount() != 1; });
  FRunOpen = true;
  // Counted before anything is written, as a lock for writing counts.
  if (FTakenCount.load(std::memory_order_relaxed) > 0) FManager->NoteWrite();
}

void TPaintCoreRendererStrokeTiles::NoteWrite() { FManager->NoteWrite(); }

bool TPaintCoreRendererStrokeTiles::HeldCurrent() {
  return FManager->PixelChanges() == FChanges && FSlotWatch.Own(*FManager);
}

template <class Drop>
void TPaintCoreRendererStrokeTiles::GiveBack(Drop drop) noexcept {
  const int32_t count = FTakenCount.load(std::memory_order_relaxed);
  int32_t kept = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t tileNum = FTaken[i];
    TSlot& slot = FSlots[tileNum];
    const pZTKTile tile = slot.Tile.load(std::memory_order_relaxed);
    if (tile != nullptr && !drop(tile)) {
      FTaken[kept++] = tileNum;
      continue;
    }
    // The lock is handed to a guard that gives it back and logs a failure.
    if (tile != nullptr) const TZTKTileLock unlock(*FManager, tile);
    slot.Tile.store(nullptr, std::memory_order_relaxed);
    slot.State.store(PaintCoreSlotClaim::Free, std::memory_order_relaxed);
  }
  FTakenCount.store(kept, std::memory_order_relaxed);
}

void TPaintCoreRendererStrokeTiles::End() noexcept {
  if (!FRunOpen) return;
  FRunOpen = false;
  // A slot without a tile is looked at again in the next run: a tile may be put into it.
  GiveBack([](pZTKTile) { return false; });
  // The run's own locks and writes are no other hand's.
  FChanges = FManager->PixelChanges();
}

void TPaintCoreRendererStrokeTiles::Release() noexcept {
  End();
  if (FManager == nullptr) return;
  GiveBack([](pZTKTile) { return true; });
  FSlotWatch.Forget();
  FManager.reset();
}

int32_t TPaintCoreRendererStrokeTiles::HeldCount() const { return FTakenCount.load(std::memory_order_relaxed); }

void TPaintCoreRendererStrokeTiles::Lock(TSlot& slot, int32_t tileNum) {
  // An unlocked look only chooses the way: a tile that stops being shared meanwhile is still
  // replaced correctly. A shared tile is not left to the manager, which copies it under the
  // lock that every other band waits on to take its tiles: the band that takes it copies it.
  const pZTKTile seen = FManager->GetTile(tileNum, {});
  if (seen == nullptr || seen->ShareCount() < 2) {
    slot.Tile.store(FManager->GetTile(tileNum, {TZTKGetTileOption::Write}), std::memory_order_relaxed);
    return;
  }
  const TZTKTileLock old(*FManager, tileNum, {TZTKGetTileOption::Read});
  if (old.Tile() == nullptr) return;
  const pZTKTile tile = FManager->GetTileToOverwrite(tileNum);
  if (tile == nullptr) return;
  // Every row, whichever band reads or writes it later.
  CopyTilePixels(tile->Data, old.Tile()->Data,
                 std::size_t(tile->Width) * std::size_t(tile->Height) * std::size_t(FManager->Bpp()));
  slot.Tile.store(tile, std::memory_order_relaxed);
}

TPaintCoreRendererStrokeTiles::TSlot& TPaintCoreRendererStrokeTiles::Take(int32_t tileNum) {
  TSlot& slot = FSlots[tileNum];
  PaintCoreSlotClaim::Claim(slot.State, [&] {
    Lock(slot, tileNum);
    // A slot is taken once until it is given back, so the list never outgrows the slots.
    FTaken[FTakenCount.fetch_add(1, std::memory_order_relaxed)] = tileNum;
  });
  return slot;
}

template <class Copy>
void TPaintCoreRendererStrokeTiles::ForEachRun(const TRect& area, int32_t stride, Copy copy) {
  const TRect inside = IntersectRect(area, {0, 0, FManager->Width(), FManager->Height()});
  if (inside.IsEmpty()) return;
  const int32_t bpp = FManager->Bpp();
  const int32_t tileCols = FManager->NrTileCols();
  for (int32_t row = inside.Top >> ZTKTileShift; row <= (inside.Bottom - 1) >> ZTKTileShift; ++row) {
    const int32_t tileTop = row * ZTKTileSize;
    for (int32_t col = inside.Left >> ZTKTileShift; col <= (inside.Right - 1) >> ZTKTileShift; ++col) {
      const pZTKTile tile = Take(row * tileCols + col).Tile.load(std::memory_order_relaxed);
      if (tile == nullptr) continue;
      const int32_t tileLeft = col * ZTKTileSize;
      const int32_t left = std::max(inside.Left, tileLeft), right = std::min(inside.Right, tileLeft + tile->Width);
      const int32_t top = std::max(inside.Top, tileTop), bottom = std::min(inside.Bottom, tileTop + tile->Height);
      const std::ptrdiff_t tileStride = std::ptrdiff_t(tile->Width) * bpp;
      std::ptrdiff_t at = (top - tileTop) * tileStride + std::ptrdiff_t(left - tileLeft) * bpp;
      std::ptrdiff_t offset = std::ptrdiff_t(top - area.Top) * stride + std::ptrdiff_t(left - area.Left) * bpp;
      const std::size_t bytes = std::size_t(std::max(right - left, 0)) * std::size_t(bpp);
      for (int32_t y = top; y < bottom; ++y, at += tileStride, offset += stride) copy(tile->Data + at, offset, bytes);
    }
  }
}

void TPaintCoreRendererStrokeTiles::Read(const TRect& area, uint8_t* buffer, int32_t stride) {
  ForEachRun(area, stride, [buffer](const uint8_t* pixels, std::ptrdiff_t offset, std::size_t bytes) {
    std::memcpy(buffer + offset, pixels, bytes);
  });
}

void TPaintCoreRendererStrokeTiles::Write(const TRect& area, const uint8_t* buffer, int32_t stride) {
  ForEachRun(area, stride, [buffer](uint8_t* pixels, std::ptrdiff_t offset, std::size_t bytes) {
    std::memcpy(pixels, buffer + offset, bytes);
  });
}
