#include "engine/ZTK.TransferBlock.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/ZTK.PixelBlock.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <cstddef>

namespace {

// Zeros standing in for the pixels of an empty slot: a tile row of the widest pixel.
constexpr std::size_t ZeroRowBytes = std::size_t(ZTKTileSize) * 8;
const uint8_t ZeroRow[ZeroRowBytes] = {};

// Combines the w x h block of src at (srcX, srcY) straight from the source tiles onto the
// rows at d, one tile at a time: each tile is locked once and its rows are combined where
// they lie, so no pixel is copied into a block first and no block memory is touched. A slot
// without a tile combines as zeros.
void CombineFromTiles(uint8_t* d, std::ptrdiff_t dstStride, int32_t dstBpp, int32_t w, int32_t h,
                      const TZTKBitmap& src, int32_t srcX, int32_t srcY, TLineCombineEvent combine) {
  TZTKTileManager* tiles = src.TileManager();
  const int32_t srcBpp = src.Bpp();
  const uint16_t alpha = src.RealAlpha();
  const int64_t right = int64_t(srcX) + w, bottom = int64_t(srcY) + h;
  const auto nextTile = [](int64_t v) { return (v | (ZTKTileSize - 1)) + 1; };
  for (int64_t ty = srcY; ty < bottom; ty = nextTile(ty)) {
    const int32_t rows = int32_t(std::min(bottom, nextTile(ty)) - ty);
    uint8_t* dRow = d + std::ptrdiff_t(ty - srcY) * dstStride;
    for (int64_t tx = srcX; tx < right; tx = nextTile(tx)) {
      const int32_t count = int32_t(std::min(right, nextTile(tx)) - tx);
      uint8_t* at = dRow + std::ptrdiff_t(tx - srcX) * dstBpp;
      const TZTKTileLock lock(*tiles, tiles->GetTileNum(int32_t(tx), int32_t(ty)), {TZTKGetTileOption::Read});
      const pZTKTile tile = lock.Tile();
      if (tile == nullptr) {
        for (int32_t r = 0; r < rows; ++r, at += dstStride) {
          combine(ZeroRow, at, uint32_t(count), alpha, nullptr);
        }
        continue;
      }
      const std::ptrdiff_t srcStride = std::ptrdiff_t(tile->Width) * srcBpp;
      const uint8_t* s = tile->Data + std::ptrdiff_t(ty & (ZTKTileSize - 1)) * srcStride +
                         std::ptrdiff_t(tx & (ZTKTileSize - 1)) * srcBpp;
      if (std::ptrdiff_t(count) * srcBpp == srcStride && std::ptrdiff_t(count) * dstBpp == dstStride) {
        // Whole rows on both sides follow one another: one run, as the routines combine pixel
        // by pixel in address order.
        combine(s, at, uint32_t(count) * uint32_t(rows), alpha, nullptr);
        continue;
      }
      for (int32_t r = 0; r < rows; ++r, s += srcStride, at += dstStride) {
        combine(s, at, uint32_t(count), alpha, nullptr);
      }
    }
  }
}

// A plain copy between bitmaps of one format (the Raw routine of the format, a block copy):
// each destination tile reads its part of the source straight from the source's tiles, with
// no blocks in between. Answers false for any other routine.
bool CopyIntoTiles(TZTKBitmap& dst, const TRect& rect, const TZTKBitmap& src, int32_t srcX, int32_t srcY,
                   TLineCombineEvent combine) {
  TZTKTileManager* to = dst.TileManager();
  TZTKTileManager* from = src.TileManager();
  if (to == nullptr || from == nullptr || combine == nullptr || src.ColorFormat() != dst.ColorFormat() ||
      combine != LineCombineTable[CompositeIndex(src.ColorFormat(), dst.ColorFormat(), TZTKBlendMode::Raw)]) {
    return false;
  }
  const int32_t bpp = dst.Bpp();
  for (int32_t row = rect.Top >> ZTKTileShift; row <= (rect.Bottom - 1) >> ZTKTileShift; ++row) {
    for (int32_t col = rect.Left >> ZTKTileShift; col <= (rect.Right - 1) >> ZTKTileShift; ++col) {
      const TZTKTileLock lock(*to, to->GetTileNum(col << ZTKTileShift, row << ZTKTileShift),
                              {TZTKGetTileOption::Write});
      const pZTKTile tile = lock.Tile();
      if (tile == nullptr) {
        continue;
      }
      const TRect part = IntersectRect(rect, {col << ZTKTileShift, row << ZTKTileShift,
                                              (col << ZTKTileShift) + tile->Width, (row << ZTKTileShift) + tile->Height});
      const int32_t x = srcX + part.Left - rect.Left, y = srcY + part.Top - rect.Top;
      uint8_t* at = tile->Data + (std::ptrdiff_t(part.Top & (ZTKTileSize - 1)) * tile->Width +
                                  (part.Left & (ZTKTileSize - 1))) * bpp;
      from->ReadTileData(x, y, x + part.Width() - 1, y + part.Height() - 1, at, tile->Width * bpp);
    }
  }
  return true;
}

}  // namespace

void BlockTransfer(TZTKBuffer& dst, const TRect& rect, const TZTKBitmap& src, int32_t srcX,
                   int32_t srcY, TPoint dstPos, TLineCombineEvent combine) {
  const int32_t w = rect.Width(), h = rect.Height();
  if (w <= 0 || h <= 0) {
    return;
  }
  if (src.TileManager() == nullptr) {
    return;
  }
  CombineFromTiles(dst.GetPixelPtr(dstPos.X, dstPos.Y), std::ptrdiff_t(dst.Width()) * dst.Bpp(), dst.Bpp(), w, h,
                   src, srcX, srcY, combine);
}

void BlockTransfer(TZTKBitmap& dst, const TRect& rect, const TZTKBitmap& src, int32_t srcX,
                   int32_t srcY, TLineCombineEvent combine) {
  const int32_t w = rect.Width(), h = rect.Height();
  if (w <= 0 || h <= 0) {
    return;
  }
  if (CopyIntoTiles(dst, rect, src, srcX, srcY, combine)) {
    return;
  }
  TZTKPixelBlock from(w, h, src.Bpp());
  from.Read(src, srcX, srcY);
  TZTKPixelBlock to(w, h, dst.Bpp());
  to.Read(dst, rect.Left, rect.Top);
  for (int32_t y = 0; y < h; ++y) {
    combine(from.Row(y), to.Row(y), uint32_t(w), src.RealAlpha(), nullptr);
  }
  to.Write(dst, rect.Left, rect.Top);
}
