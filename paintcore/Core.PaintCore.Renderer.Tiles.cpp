#include "paintcore/Core.PaintCore.Renderer.Tiles.h"

#include "engine/ZTK.TileManager.h"
#include "engine/ZTK.TileSlotShares.h"

#include <algorithm>
#include <cstring>

namespace {

// One row of a dab between a tile and a buffer, which never overlap. A small dab's rows are a
// few hundred bytes or fewer (a 20-pixel dab on a 16-bit layer has 176): moved in pieces of
// 16, 8 or 4 bytes, the last one overlapping the one before, they cost less than a call to the
// library's copy, which is kept for longer rows.
template <std::size_t Piece>
inline void CopyKeptTilePieces(uint8_t* to, const uint8_t* from, std::size_t bytes) {
  const std::size_t last = bytes - Piece;
  for (std::size_t at = 0; at < last; at += Piece) std::memcpy(to + at, from + at, Piece);
  std::memcpy(to + last, from + last, Piece);
}

[[gnu::always_inline]] inline void CopyKeptTileRow(uint8_t* to, const uint8_t* from, std::size_t bytes) {
  if (bytes >= 16 && bytes <= 256) CopyKeptTilePieces<16>(to, from, bytes);
  else if (bytes >= 8 && bytes < 16) CopyKeptTilePieces<8>(to, from, bytes);
  else if (bytes >= 4 && bytes < 8) CopyKeptTilePieces<4>(to, from, bytes);
  else std::memcpy(to, from, bytes);
}

// Whether area (not empty) lies inside one tile.
bool KeptTilesOneTile(const TRect& area) {
  return ((area.Left ^ (area.Right - 1)) | (area.Top ^ (area.Bottom - 1))) >> ZTKTileShift == 0;
}

// The number of the tile that holds the area's top left pixel.
int32_t KeptTilesFirstTile(const TZTKTileManager& manager, const TRect& area) {
  return (area.Top >> ZTKTileShift) * manager.NrTileCols() + (area.Left >> ZTKTileShift);
}

}  // namespace

void TPaintCoreRendererTiles::Release() noexcept {
  for (TKept& kept : FKept)
    if (kept.Tile != nullptr) Drop(kept);
  FCount = 0;
  FManager.reset();
  FSlotShares = SlotSharesUnknown;
}

void TPaintCoreRendererTiles::Drop(TKept& kept) noexcept {
  // The lock is handed to a guard that gives it back and logs a failure.
  const TZTKTileLock unlock(*FManager, kept.Tile);
  kept = {};
  --FCount;
}

bool TPaintCoreRendererTiles::Current() const { return FManager->PixelChanges() == FChanges; }

bool TPaintCoreRendererTiles::SlotsOwn() {
  // Read before the manager is asked: a table shared after the answer changes the count.
  const uint64_t shares = TZTKTileSlotShares::Count();
  if (shares == FSlotShares) return true;
  if (FManager->SlotsShared()) return false;
  FSlotShares = shares;
  return true;
}

TPaintCoreRendererTiles::TKept* TPaintCoreRendererTiles::Find(int32_t tileNum) {
  if (FLast->Tile != nullptr && FLast->TileNum == tileNum) return FLast;
  for (TKept& kept : FKept)
    if (kept.Tile != nullptr && kept.TileNum == tileNum) return FLast = &kept;
  return nullptr;
}

TPaintCoreRendererTiles::TKept* TPaintCoreRendererTiles::Hold(int32_t tileNum, bool& locked) {
  TKept* kept = Find(tileNum);
  // Shared meanwhile: the next lock for writing gives the slot a copy of its own.
  if (kept != nullptr && kept->Tile->ShareCount() != 1) {
    Drop(*kept);
    kept = nullptr;
  }
  if (kept == nullptr) {
    kept = Keep(tileNum);
    if (kept == nullptr) return nullptr;
    locked = true;
  }
  kept->Used = FDab;
  return kept;
}

pZTKTile TPaintCoreRendererTiles::Unshared(int32_t tileNum) {
  TKept* kept = Find(tileNum);
  return kept != nullptr && kept->Tile->ShareCount() == 1 ? kept->Tile : nullptr;
}

TPaintCoreRendererTiles::TKept* TPaintCoreRendererTiles::Keep(int32_t tileNum) {
  TKept* place = nullptr;
  for (TKept& kept : FKept) {
    if (kept.Tile == nullptr) {
      place = &kept;
      break;
    }
    if (kept.Used != FDab && (place == nullptr || kept.Used < place->Used)) place = &kept;
  }
  if (place == nullptr) return nullptr;
  if (place->Tile != nullptr) Drop(*place);
  const pZTKTile tile = FManager->GetTile(tileNum, {TZTKGetTileOption::Write});
  if (tile == nullptr) return nullptr;
  *place = {tileNum, tile, FDab};
  ++FCount;
  return place;
}

template <class At, class Copy>
bool TPaintCoreRendererTiles::ForEachRow(const TRect& area, int32_t stride, At at, Copy copy) {
  const int32_t bpp = FManager->Bpp();
  const int32_t cols = FManager->NrTileCols();
  for (int32_t row = area.Top >> ZTKTileShift; row <= (area.Bottom - 1) >> ZTKTileShift; ++row) {
    for (int32_t col = area.Left >> ZTKTileShift; col <= (area.Right - 1) >> ZTKTileShift; ++col) {
      const pZTKTile tile = at(row * cols + col);
      if (tile == nullptr) return false;
      const int32_t tileLeft = col * ZTKTileSize, tileTop = row * ZTKTileSize;
      const int32_t left = std::max(area.Left, tileLeft), right = std::min(area.Right, tileLeft + tile->Width);
      const int32_t top = std::max(area.Top, tileTop), bottom = std::min(area.Bottom, tileTop + tile->Height);
      const std::ptrdiff_t tileStride = std::ptrdiff_t(tile->Width) * bpp;
      uint8_t* pixels = tile->Data + (top - tileTop) * tileStride + std::ptrdiff_t(left - tileLeft) * bpp;
      std::ptrdiff_t offset = std::ptrdiff_t(top - area.Top) * stride + std::ptrdiff_t(left - area.Left) * bpp;
      const std::size_t bytes = std::size_t(std::max(right - left, 0)) * std::size_t(bpp);
      for (int32_t y = top; y < bottom; ++y, pixels += tileStride, offset += stride) copy(pixels, offset, bytes);
    }
  }
  return true;
}

template <class Byte, class Copy>
void TPaintCoreRendererTiles::ForEachRowInTile(pZTKTile tile, const TRect& area, Byte* buffer, int32_t stride,
                                               Copy copy) const {
  const int32_t bpp = FManager->Bpp();
  const std::ptrdiff_t tileStride = std::ptrdiff_t(tile->Width) * bpp;
  uint8_t* pixels = tile->Data + (area.Top & (ZTKTileSize - 1)) * tileStride +
                    std::ptrdiff_t(area.Left & (ZTKTileSize - 1)) * bpp;
  const std::size_t bytes = std::size_t(area.Right - area.Left) * std::size_t(bpp);
  for (int32_t y = area.Top; y < area.Bottom; ++y, pixels += tileStride, buffer += stride) copy(pixels, buffer, bytes);
}

bool TPaintCoreRendererTiles::Read(const std::shared_ptr<TZTKTileManager>& manager, const TRect& area,
                                   uint8_t* buffer, int32_t stride) {
  if (area.IsEmpty() || manager == nullptr) return false;
  const int64_t cols = ((area.Right - 1) >> ZTKTileShift) - (area.Left >> ZTKTileShift) + 1;
  const int64_t rows = ((area.Bottom - 1) >> ZTKTileShift) - (area.Top >> ZTKTileShift) + 1;
  if (cols * rows > MaxDabTiles) return false;
  if (FManager != manager || (FCount > 0 && !Current())) {
    Release();
    FManager = manager;
  }
  ++FDab;
  bool locked = false;
  bool ready = true;
  if (KeptTilesOneTile(area)) {
    const TKept* kept = Hold(KeptTilesFirstTile(*FManager, area), locked);
    if (kept != nullptr)
      ForEachRowInTile(kept->Tile, area, buffer, stride,
                       [](const uint8_t* pixels, uint8_t* row, std::size_t bytes) { CopyKeptTileRow(row, pixels, bytes); });
    else
      ready = false;
  } else {
    ready = ForEachRow(
        area, stride,
        [&](int32_t tileNum) -> pZTKTile {
          const TKept* kept = Hold(tileNum, locked);
          return kept != nullptr ? kept->Tile : nullptr;
        },
        [&](const uint8_t* pixels, std::ptrdiff_t offset, std::size_t bytes) {
          CopyKeptTileRow(buffer + offset, pixels, bytes);
        });
  }
  // Every lock counts as a change of the pixels: what this set did itself is not another's.
  if (locked) FChanges = FManager->PixelChanges();
  return ready;
}

bool TPaintCoreRendererTiles::Write(const TZTKTileManager& manager, const TRect& area, const uint8_t* buffer,
                                    int32_t stride) {
  if (area.IsEmpty() || FManager.get() != &manager) return false;
  // A table shared with another manager counts as one share of each tile: the slots are
  // then no longer this manager's alone either.
  const bool own = Current() && SlotsOwn();
  if (own && KeptTilesOneTile(area)) {
    const pZTKTile tile = Unshared(KeptTilesFirstTile(*FManager, area));
    if (tile != nullptr) {
      // Counted before anything changes, as a lock for writing counts.
      FManager->NoteWrite();
      ++FChanges;
      ForEachRowInTile(tile, area, buffer, stride,
                       [](uint8_t* pixels, const uint8_t* row, std::size_t bytes) { CopyKeptTileRow(pixels, row, bytes); });
      return true;
    }
  }
  // The area's tiles, found once for the check and the copy; no more are kept.
  std::array<pZTKTile, Capacity> tiles{};
  int32_t found = 0;
  const auto unshared = [&](int32_t tileNum) -> pZTKTile {
    const pZTKTile tile = found < Capacity ? Unshared(tileNum) : nullptr;
    if (tile != nullptr) tiles[found++] = tile;
    return tile;
  };
  if (!own || !ForEachRow(area, stride, unshared, [](uint8_t*, std::ptrdiff_t, std::size_t) {})) {
    Release();
    return false;
  }
  FManager->NoteWrite();
  ++FChanges;
  // The same tiles in the same order as the check found them.
  int32_t next = 0;
  return ForEachRow(
      area, stride, [&](int32_t) { return tiles[next++]; },
      [&](uint8_t* pixels, std::ptrdiff_t offset, std::size_t bytes) {
        CopyKeptTileRow(pixels, buffer + offset, bytes);
      });
}
