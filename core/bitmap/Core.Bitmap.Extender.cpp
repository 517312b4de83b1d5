#include "core/bitmap/Core.Bitmap.Extender.h"

#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <cstring>

namespace {

int32_t RoundUpTo64(int32_t v) { return (v + ZTKTileSize - 1) / ZTKTileSize * ZTKTileSize; }

// Rounds Value up to a multiple of 64 when Margin adds something.
int32_t Align(int32_t value, int32_t margin) { return margin > 0 ? RoundUpTo64(value) : value; }

// A full tile is shared into the new grid; a smaller edge tile is copied row by row.
void MoveTile(TZTKTileManager& from, TZTKTileManager& to, int32_t slot, TPoint at) {
  {
    const TZTKTileHold peek(from, slot);
    if (peek.Tile() == nullptr || !peek.Tile()->Has(TZTKTileFlag::Valid)) return;
  }
  TZTKTileLock old(from, slot, {TZTKGetTileOption::Read});
  const pZTKTile tile = old.Tile();
  if (tile->Width == ZTKTileSize && tile->Height == ZTKTileSize) return to.MapTile(at.X, at.Y, tile);
  TZTKTileLock target(to, to.GetTileNum(at.X, at.Y), {TZTKGetTileOption::Read, TZTKGetTileOption::Write});
  const size_t rowBytes = static_cast<size_t>(tile->Width) * tile->Bpp;
  for (int32_t row = 0; row < tile->Height; ++row)
    std::memcpy(target.Tile()->Data + row * static_cast<size_t>(target.Tile()->Width) * tile->Bpp,
                tile->Data + row * rowBytes, rowBytes);
}

}  // namespace

TPoint TBitmapExtender::Extend(TZTKBitmap& bitmap, const TRect& margins) {
  // Margins only add pixels: a negative one would place old tiles outside the new grid.
  const int32_t left = std::max(margins.Left, 0), top = std::max(margins.Top, 0);
  const int32_t right = std::max(margins.Right, 0), bottom = std::max(margins.Bottom, 0);
  const int32_t x = Align(left, left), y = Align(top, top);
  const int32_t w = Align(bitmap.Width() + right, right);
  const int32_t h = Align(bitmap.Height() + bottom, bottom);
  if (bitmap.Width() >= x + w && bitmap.Height() >= y + h) return {0, 0};
  // The old tiles stay alive through this reference while the bitmap gets a new grid.
  const std::shared_ptr<TZTKTileManager> old = bitmap.SharedTileManager();
  bitmap.SetSize(x + w, y + h, bitmap.ColorFormat());
  if (old != nullptr && bitmap.TileManager() != nullptr)
    for (int32_t slot = 0; slot < old->NrTiles(); ++slot) {
      const int32_t col = slot % old->NrTileCols(), row = slot / old->NrTileCols();
      MoveTile(*old, *bitmap.TileManager(), slot, {x + col * ZTKTileSize, y + row * ZTKTileSize});
    }
  return {x, y};
}
