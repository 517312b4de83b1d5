#include "paintcore/renderer/Core.PaintCore.Renderer.Tiles.h"

#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// Rows of a dab between a tile and a buffer, which never overlap. A small dab's rows are a
// few hundred bytes or fewer (a 20-pixel dab on a 16-bit layer has 176): moved in pieces of
// 16, 8 or 4 bytes, the last one overlapping the one before, they cost less than a call to the
// library's copy, which is kept for longer rows. The piece is chosen once for all the rows,
// which have the same length. Pieces, when not 0, is the number of pieces of every row, fixed
// so that a short row is its loads and stores without a loop of its own.
template <std::size_t Piece, int Pieces = 0>
[[gnu::always_inline]] inline void CopyKeptTilePieces(uint8_t* to, const uint8_t* from, std::size_t bytes) {
  const std::size_t last = bytes - Piece;
  if constexpr (Pieces == 0) {
    for (std::size_t at = 0; at < last; at += Piece) std::memcpy(to + at, from + at, Piece);
  } else {
    for (int k = 0; k < Pieces - 1; ++k) std::memcpy(to + std::size_t(k) * Piece, from + std::size_t(k) * Piece, Piece);
  }
  std::memcpy(to + last, from + last, Piece);
}

template <std::size_t Piece, int Pieces = 0>
[[gnu::always_inline]] inline void CopyKeptTileRowsIn(uint8_t* to, std::ptrdiff_t toStride, const uint8_t* from,
                                                      std::ptrdiff_t fromStride, std::size_t bytes, int32_t rows) {
  for (int32_t y = 0; y < rows; ++y, to += toStride, from += fromStride) {
    if constexpr (Piece == 0) std::memcpy(to, from, bytes);
    else CopyKeptTilePieces<Piece, Pieces>(to, from, bytes);
  }
}

// rows rows of bytes each between a tile and a buffer, each row its stride after the last.
using TKeptTileRowsProc = void (*)(uint8_t* to, std::ptrdiff_t toStride, const uint8_t* from,
                                   std::ptrdiff_t fromStride, std::size_t bytes, int32_t rows);

[[gnu::always_inline]] inline void CopyKeptTileRowsPlain(uint8_t* to, std::ptrdiff_t toStride, const uint8_t* from,
                                                         std::ptrdiff_t fromStride, std::size_t bytes, int32_t rows) {
  if (bytes >= 16 && bytes <= 64) {
    switch ((bytes + 15) / 16) {
      case 1: return CopyKeptTileRowsIn<16, 1>(to, toStride, from, fromStride, bytes, rows);
      case 2: return CopyKeptTileRowsIn<16, 2>(to, toStride, from, fromStride, bytes, rows);
      case 3: return CopyKeptTileRowsIn<16, 3>(to, toStride, from, fromStride, bytes, rows);
      default: return CopyKeptTileRowsIn<16, 4>(to, toStride, from, fromStride, bytes, rows);
    }
  }
  if (bytes > 64 && bytes <= 256) CopyKeptTileRowsIn<16>(to, toStride, from, fromStride, bytes, rows);
  else if (bytes >= 8 && bytes < 16) CopyKeptTileRowsIn<8>(to, toStride, from, fromStride, bytes, rows);
  else if (bytes >= 4 && bytes < 8) CopyKeptTileRowsIn<4>(to, toStride, from, fromStride, bytes, rows);
  else CopyKeptTileRowsIn<0>(to, toStride, from, fromStride, bytes, rows);
}

#if defined(__x86_64__) || defined(__i386__)
// The rows in 64-byte pieces, the last one masked: a 20-pixel dab's row of 176 bytes on a
// 16-bit layer takes three steps and no branch on its length, where 16-byte pieces took eleven.
[[gnu::target("avx512f,avx512bw")]] void CopyKeptTileRowsAVX512(uint8_t* to, std::ptrdiff_t toStride,
                                                                const uint8_t* from, std::ptrdiff_t fromStride,
                                                                std::size_t bytes, int32_t rows) {
  const std::size_t whole = bytes & ~std::size_t(63);
  // A mask of 0 (a row of whole pieces) loads and stores nothing.
  const __mmask64 tail = (uint64_t(1) << (bytes & 63)) - 1;
  for (int32_t y = 0; y < rows; ++y, to += toStride, from += fromStride) {
    for (std::size_t at = 0; at < whole; at += 64) _mm512_storeu_si512(to + at, _mm512_loadu_si512(from + at));
    _mm512_mask_storeu_epi8(to + whole, tail, _mm512_maskz_loadu_epi8(tail, from + whole));
  }
}

// The rows, longer than 64 bytes here, in 32-byte pieces, the last one overlapping the one
// before, for processors without the 64-byte steps: the row of 176 bytes takes six steps where
// 16-byte pieces took eleven. Pieces, when not 0, is the number of pieces of every row, fixed
// so that a row is its loads and stores without a loop of its own.
template <int Pieces>
[[gnu::target("avx2")]] [[gnu::always_inline]] inline void CopyKeptTileRowsAVX2In(uint8_t* to, std::ptrdiff_t toStride,
                                                                               const uint8_t* from,
                                                                               std::ptrdiff_t fromStride,
                                                                               std::size_t bytes, int32_t rows) {
  const std::size_t last = bytes - 32;
  const auto piece = [&](std::size_t at) __attribute__((target("avx2"))) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + at),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + at)));
  };
  for (int32_t y = 0; y < rows; ++y, to += toStride, from += fromStride) {
    if constexpr (Pieces == 0) {
      for (std::size_t at = 0; at < last; at += 32) piece(at);
    } else {
      for (int k = 0; k < Pieces - 1; ++k) piece(std::size_t(k) * 32);
    }
    piece(last);
  }
}

[[gnu::target("avx2")]] void CopyKeptTileRowsAVX2(uint8_t* to, std::ptrdiff_t toStride, const uint8_t* from,
                                                  std::ptrdiff_t fromStride, std::size_t bytes, int32_t rows) {
  switch ((bytes + 31) / 32) {
    case 3: return CopyKeptTileRowsAVX2In<3>(to, toStride, from, fromStride, bytes, rows);
    case 4: return CopyKeptTileRowsAVX2In<4>(to, toStride, from, fromStride, bytes, rows);
    case 5: return CopyKeptTileRowsAVX2In<5>(to, toStride, from, fromStride, bytes, rows);
    case 6: return CopyKeptTileRowsAVX2In<6>(to, toStride, from, fromStride, bytes, rows);
    case 7: return CopyKeptTileRowsAVX2In<7>(to, toStride, from, fromStride, bytes, rows);
    case 8: return CopyKeptTileRowsAVX2In<8>(to, toStride, from, fromStride, bytes, rows);
    default: return CopyKeptTileRowsAVX2In<0>(to, toStride, from, fromStride, bytes, rows);
  }
}

TKeptTileRowsProc ChosenKeptTileRows() {
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return &CopyKeptTileRowsAVX512;
  return __builtin_cpu_supports("avx2") ? &CopyKeptTileRowsAVX2 : &CopyKeptTileRowsPlain;
}
#else
TKeptTileRowsProc ChosenKeptTileRows() { return &CopyKeptTileRowsPlain; }
#endif

[[gnu::always_inline]] inline void CopyKeptTileRows(uint8_t* to, std::ptrdiff_t toStride, const uint8_t* from,
                                                    std::ptrdiff_t fromStride, std::size_t bytes, int32_t rows) {
  // Rows of up to four 16-byte pieces (a 5-pixel dab's) are copied in place: a call, and
  // masked stores that the dab's next loads cannot take their bytes from, cost them more.
  if (bytes <= 64) return CopyKeptTileRowsPlain(to, toStride, from, fromStride, bytes, rows);
  static const TKeptTileRowsProc chosen = ChosenKeptTileRows();
  chosen(to, toStride, from, fromStride, bytes, rows);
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
  FSlotWatch.Forget();
}

void TPaintCoreRendererTiles::Drop(TKept& kept) noexcept {
  // The lock is handed to a guard that gives it back and logs a failure.
  const TZTKTileLock unlock(*FManager, kept.Tile);
  kept = {};
  --FCount;
}

bool TPaintCoreRendererTiles::Current() const { return FManager->PixelChanges() == FChanges; }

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

TPaintCoreRendererTiles::TKept* TPaintCoreRendererTiles::LastHolding(const TRect& area) const {
  TKept* kept = FLast;
  if (kept->Tile == nullptr || !KeptTilesOneTile(area) || kept->TileNum != KeptTilesFirstTile(*FManager, area) ||
      kept->Tile->ShareCount() != 1)
    return nullptr;
  return kept;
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
      const std::ptrdiff_t offset = std::ptrdiff_t(top - area.Top) * stride + std::ptrdiff_t(left - area.Left) * bpp;
      const std::size_t bytes = std::size_t(std::max(right - left, 0)) * std::size_t(bpp);
      if (top < bottom) copy(pixels, tileStride, offset, bytes, bottom - top);
    }
  }
  return true;
}

template <class Byte, class Copy>
void TPaintCoreRendererTiles::ForEachRowInTile(pZTKTile tile, const TRect& area, Byte* buffer, Copy copy) const {
  const int32_t bpp = FManager->Bpp();
  const std::ptrdiff_t tileStride = std::ptrdiff_t(tile->Width) * bpp;
  uint8_t* pixels = tile->Data + (area.Top & (ZTKTileSize - 1)) * tileStride +
                    std::ptrdiff_t(area.Left & (ZTKTileSize - 1)) * bpp;
  const std::size_t bytes = std::size_t(area.Right - area.Left) * std::size_t(bpp);
  copy(pixels, tileStride, buffer, bytes, area.Bottom - area.Top);
}

bool TPaintCoreRendererTiles::Read(const std::shared_ptr<TZTKTileManager>& manager, const TRect& area,
                                   uint8_t* buffer, int32_t stride) {
  if (area.IsEmpty() || manager == nullptr) return false;
  if (FManager == manager && Current()) {
    if (TKept* kept = LastHolding(area)) {
      kept->Used = ++FDab;
      ForEachRowInTile(kept->Tile, area, buffer,
                       [stride](const uint8_t* pixels, std::ptrdiff_t tileStride, uint8_t* row, std::size_t bytes,
                                int32_t rows) { CopyKeptTileRows(row, stride, pixels, tileStride, bytes, rows); });
      return true;
    }
  }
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
      ForEachRowInTile(kept->Tile, area, buffer,
                       [stride](const uint8_t* pixels, std::ptrdiff_t tileStride, uint8_t* row, std::size_t bytes,
                                int32_t rows) { CopyKeptTileRows(row, stride, pixels, tileStride, bytes, rows); });
    else
      ready = false;
  } else {
    ready = ForEachRow(
        area, stride,
        [&](int32_t tileNum) -> pZTKTile {
          const TKept* kept = Hold(tileNum, locked);
          return kept != nullptr ? kept->Tile : nullptr;
        },
        [&](const uint8_t* pixels, std::ptrdiff_t tileStride, std::ptrdiff_t offset, std::size_t bytes, int32_t rows) {
          CopyKeptTileRows(buffer + offset, stride, pixels, tileStride, bytes, rows);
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
  const bool own = Current() && FSlotWatch.Own(*FManager);
  if (own) {
    if (const TKept* kept = LastHolding(area)) {
      const pZTKTile tile = kept->Tile;
      // Counted before anything changes, as a lock for writing counts.
      FManager->NoteWrite();
      ++FChanges;
      ForEachRowInTile(tile, area, buffer,
                       [stride](uint8_t* pixels, std::ptrdiff_t tileStride, const uint8_t* row, std::size_t bytes,
                                int32_t rows) { CopyKeptTileRows(pixels, tileStride, row, stride, bytes, rows); });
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
  const auto none = [](uint8_t*, std::ptrdiff_t, std::ptrdiff_t, std::size_t, int32_t) {};
  if (!own || !ForEachRow(area, stride, unshared, none)) {
    Release();
    return false;
  }
  FManager->NoteWrite();
  ++FChanges;
  // The same tiles in the same order as the check found them.
  int32_t next = 0;
  return ForEachRow(
      area, stride, [&](int32_t) { return tiles[next++]; },
      [&](uint8_t* pixels, std::ptrdiff_t tileStride, std::ptrdiff_t offset, std::size_t bytes, int32_t rows) {
        CopyKeptTileRows(pixels, tileStride, buffer + offset, stride, bytes, rows);
      });
}
