/*
 * Maps a flat pixel index to an address inside a tile, keeping the last tile locked so that
 * further accesses within it reuse the lock.
 */
#include "core/bitmap/Core.Bitmap.SeamCarving.Maps.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <cstring>

TProxyPixelMap::TProxyPixelMap(TZTKBitmap& data, bool readOnly)
    : TBaseTiledMap(data.Width(), data.Height()), FData(data), FColorFormat(data.ColorFormat()), FReadOnly(readOnly) {}

// Defaulted here because destroying FTile needs the complete TZTKTileLock, which the header only
// declares.
TProxyPixelMap::~TProxyPixelMap() = default;

uint8_t* TProxyPixelMap::GetValue(int32_t index) {
  const int32_t x = index % FWidth, y = index / FWidth;
  const int32_t col = x / ZTKTileSize, row = y / ZTKTileSize;
  if (FTile == nullptr || col != FCol || row != FRow) {
    // Released first, so two locks are never held; if taking the next throws, FTile stays null and
    // a later access retries.
    FTile.reset();
    TZTKTileManager& manager = *FData.TileManager();
    const TZTKGetTileOptions options =
        FReadOnly ? TZTKGetTileOptions{TZTKGetTileOption::Read}
                  : TZTKGetTileOptions{TZTKGetTileOption::Read, TZTKGetTileOption::Write};
    FTile = std::make_unique<TZTKTileLock>(manager, manager.GetTileNum(x, y), options);
    FCol = col;
    FRow = row;
  }
  const pZTKTile tile = FTile->Tile();
  return tile->Data +
         (static_cast<size_t>(y % ZTKTileSize) * tile->Width + x % ZTKTileSize) * BytesPerPixel(FColorFormat);
}

// Value must not point into another tile of this same map: GetValue would release that tile before
// the copy.
void TProxyPixelMap::SetValue(int32_t index, uint8_t* value) {
  std::memcpy(GetValue(index), value, BytesPerPixel(FColorFormat));
}
