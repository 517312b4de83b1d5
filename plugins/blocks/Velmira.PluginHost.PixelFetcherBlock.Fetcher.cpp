/*
 * Reads and writes single pixels by way of one cached tile. GetPixel first maps an outside
 * coordinate by the edge mode, SetPixel drops it, and both then ask PixelAddress for the byte
 * address. PixelAddress keeps the tile until the column or row changes, a write has marked it
 * dirty or an undo recording has moved the count.
 */
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.Fetcher.h"

#include "core/base/Core.Exception.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Data.h"

#include <algorithm>
#include <cstring>

// Width, height, depth and mode are read from FBitmap, so it must stay declared before them in the
// class.
TPixelFetcherFetcher::TPixelFetcherFetcher(TDataAccessData& data, bool readOnly,
                                           const std::atomic<uint64_t>& undoPushes)
    : FDataAccess(data),
      FReadonly(readOnly || data.Options().Contains(TDataAccessOption::Readonly)),
      FBitmap(std::make_unique<TZTKBitmap>(data.Bitmap().SharedTileManager())),
      FUndoPushes(undoPushes),
      FWidth(FBitmap->Width()),
      FHeight(FBitmap->Height()),
      FBpp(FBitmap->Bpp()),
      FWide(FBitmap->ColorMode() == TZTKColorMode::RGB16) {}

TPixelFetcherFetcher::~TPixelFetcherFetcher() {
  ReleaseTile();
}

void TPixelFetcherFetcher::ReleaseTile() {
  if (FTile) {
    FBitmap->TileManager()->ReleaseTile(FTile);
    FTile = nullptr;
  }
  FCol = FRow = -1;
}

void TPixelFetcherFetcher::SetBackground(const TColorRGBA8& color) {
  FColor8 = color;
  FColor16 = TColorRGBA16{Channel8To16[color.B], Channel8To16[color.G], Channel8To16[color.R], Channel8To16[color.A]};
}

uint8_t* TPixelFetcherFetcher::PixelAddress(int32_t x, int32_t y) {
  const int32_t col = x / ZTKTileSize, row = y / ZTKTileSize;
  // The count is read before the tile is taken. A recording that falls in between leaves FTakenAt
  // behind the count, so the next access takes the tile again.
  const uint64_t pushes = FUndoPushes.load(std::memory_order_acquire);
  // After a write the tile is given back and retaken at the next access, even for the same pixel.
  // The undo count matters only to a fetcher that may write.
  if (!FTile || col != FCol || row != FRow || FDirty || (!FReadonly && pushes != FTakenAt)) {
    ReleaseTile();
    const TZTKGetTileOptions access = FReadonly ? TZTKGetTileOptions{TZTKGetTileOption::Read}
                                                : TZTKGetTileOptions{TZTKGetTileOption::Read, TZTKGetTileOption::Write};
    FTile = FBitmap->TileManager()->GetTileAt(col, row, access);
    if (!FTile || !FTile->Data) {
      // A tile without data is given back as well before the throw, leaving the cache empty.
      ReleaseTile();
      throw EVelmiraError(QStringLiteral("No tile at column %1, row %2").arg(col).arg(row));
    }
    FCol = col;
    FRow = row;
    FDirty = false;
    FTakenAt = pushes;
  }
  // The row step is the tile's own width, not ZTKTileSize. At (3, 2) within a tile 100 wide with 4
  // bytes per pixel, the offset is (2 * 100 + 3) * 4 = 812.
  return FTile->Data + (std::ptrdiff_t(y % ZTKTileSize) * FTile->Width + x % ZTKTileSize) * FBpp;
}

void TPixelFetcherFetcher::GetPixel(int32_t x, int32_t y, uint8_t* pixel) {
  int64_t px = x, py = y;
  if (!Inside(px, py)) {
    switch (FMode) {
      case TPixelFetcherMode::Default: return;
      case TPixelFetcherMode::Wrap:
        // The remainder of a negative number is negative in C++, hence the added width: with width
        // 100, -1 gives -1, then 99, and 250 gives 50.
        px = ((px % FWidth) + FWidth) % FWidth;
        py = ((py % FHeight) + FHeight) % FHeight;
        break;
      case TPixelFetcherMode::Smear:
        px = std::clamp<int64_t>(px, 0, FWidth - 1);
        py = std::clamp<int64_t>(py, 0, FHeight - 1);
        break;
      case TPixelFetcherMode::Black: std::memset(pixel, 0, std::size_t(FBpp)); return;
      case TPixelFetcherMode::Background:
        // The smaller size wins, so a pixel of 3 bytes takes just the first three bytes of the
        // colour.
        if (FWide)
          std::memcpy(pixel, &FColor16, std::size_t(std::min<int32_t>(FBpp, sizeof(FColor16))));
        else
          std::memcpy(pixel, &FColor8, std::size_t(std::min<int32_t>(FBpp, sizeof(FColor8))));
        return;
    }
  }
  std::memcpy(pixel, PixelAddress(int32_t(px), int32_t(py)), std::size_t(FBpp));
}

void TPixelFetcherFetcher::SetPixel(int32_t x, int32_t y, const uint8_t* pixel) {
  if (FReadonly || !Inside(x, y))
    return;
  std::memcpy(PixelAddress(x, y), pixel, std::size_t(FBpp));
  FDirty = true;
}
