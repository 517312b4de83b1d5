#include "engine/ZTK.TransferBlock.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/ZTK.PixelBlock.h"
#include "engine/tiles/ZTK.TileManager.h"

namespace {

// Combines straight from the source tile when the block lies in one tile, as a layer painted
// into a tile-sized composite does: no copy of the pixels, no block memory. Answers false
// when the block spans tiles or the slot has no tile, for the general path to take.
bool TransferFromOneTile(uint8_t* d, std::ptrdiff_t dstStride, int32_t dstBpp, int32_t w, int32_t h,
                         const TZTKBitmap& src, int32_t srcX, int32_t srcY, TLineCombineEvent combine) {
  TZTKTileManager* tiles = src.TileManager();
  if (tiles == nullptr || srcX >> ZTKTileShift != (srcX + w - 1) >> ZTKTileShift ||
      srcY >> ZTKTileShift != (srcY + h - 1) >> ZTKTileShift) {
    return false;
  }
  const TZTKTileLock lock(*tiles, tiles->GetTileNum(srcX, srcY), {TZTKGetTileOption::Read});
  const pZTKTile tile = lock.Tile();
  if (tile == nullptr) {
    return false;
  }
  const std::ptrdiff_t srcStride = std::ptrdiff_t(tile->Width) * tile->Bpp;
  const uint8_t* s = tile->Data + std::ptrdiff_t(srcY & (ZTKTileSize - 1)) * srcStride +
                     std::ptrdiff_t(srcX & (ZTKTileSize - 1)) * tile->Bpp;
  if (std::ptrdiff_t(w) * tile->Bpp == srcStride && std::ptrdiff_t(w) * dstBpp == dstStride) {
    // Whole rows on both sides follow one another: one run, as the routines combine pixel by
    // pixel in address order.
    combine(s, d, uint32_t(w) * uint32_t(h), src.RealAlpha(), nullptr);
    return true;
  }
  for (int32_t y = 0; y < h; ++y, s += srcStride, d += dstStride) {
    combine(s, d, uint32_t(w), src.RealAlpha(), nullptr);
  }
  return true;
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
  const std::ptrdiff_t dstStride = std::ptrdiff_t(dst.Width()) * dst.Bpp();
  if (TransferFromOneTile(dst.GetPixelPtr(dstPos.X, dstPos.Y), dstStride, dst.Bpp(), w, h, src, srcX, srcY,
                          combine)) {
    return;
  }
  TZTKPixelBlock block(w, h, src.Bpp());
  block.Read(src, srcX, srcY);
  uint8_t* d = dst.GetPixelPtr(dstPos.X, dstPos.Y);
  for (int32_t y = 0; y < h; ++y, d += dstStride) {
    combine(block.Row(y), d, uint32_t(w), src.RealAlpha(), nullptr);
  }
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
