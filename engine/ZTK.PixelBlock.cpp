/*
 * Provides a contiguous pixel buffer that is filled from a bitmap's tiles or written back to them.
 * A block takes over its thread's spare memory when that is large enough and may leave its own
 * behind on destruction, which saves allocations for blocks used in turn. Read copies tile by
 * tile, while Write hands the whole rectangle to the tile manager.
 */
#include "engine/ZTK.PixelBlock.h"

#include "core/base/Core.Exception.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

int32_t StrideOf(int32_t width, int bpp) {
  // In 32 bits, a width of 1073741824 at 4 bytes would wrap to 0 and pass the check.
  const int64_t stride = int64_t(width) * bpp;
  if (width < 0 || stride > std::numeric_limits<int32_t>::max()) {
    throw EVelmiraError("Pixel block too wide");
  }
  return int32_t(stride);
}

// The largest block memory a thread keeps between blocks.
constexpr std::size_t KeptBytes = std::size_t(16) << 20;

struct TKeptBits {
  std::unique_ptr<uint8_t[]> Bits;
  std::size_t Capacity = 0;
};

thread_local TKeptBits Kept;

}  // namespace

TZTKPixelBlock::TZTKPixelBlock(int32_t width, int32_t height, int bpp)
    : FWidth(width),
      FHeight(height),
      FBpp(bpp),
      FStride(StrideOf(width, bpp)),
      FCapacity(std::size_t(FStride) * std::size_t(std::max(height, 0))) {
  if (Kept.Bits != nullptr && Kept.Capacity >= FCapacity) {
    // Takes the spare's real size, perhaps more than asked for, so the destructor compares and
    // hands back the true capacity.
    FCapacity = Kept.Capacity;
    FBits = std::move(Kept.Bits);
    Kept.Capacity = 0;
  } else {
    FBits = std::make_unique_for_overwrite<uint8_t[]>(FCapacity);
  }
}

TZTKPixelBlock::~TZTKPixelBlock() {
  // The larger buffer wins and the smaller one is freed; blocks above KeptBytes are never kept.
  if (FCapacity <= KeptBytes && FCapacity > Kept.Capacity) {
    Kept.Bits = std::move(FBits);
    Kept.Capacity = FCapacity;
  }
}

void TZTKPixelBlock::Read(const TZTKBitmap& bitmap, int32_t x, int32_t y) {
  TZTKTileManager* tiles = bitmap.TileManager();
  if (FWidth <= 0 || FHeight <= 0 || tiles == nullptr) {
    return;
  }
  // Only the overlap with the bitmap is copied; block pixels outside it keep whatever the memory
  // held.
  const int64_t right = std::min<int64_t>(int64_t(x) + FWidth, tiles->Width());
  const int64_t bottom = std::min<int64_t>(int64_t(y) + FHeight, tiles->Height());
  // Start of the following tile, for a power-of-two tile size: with 64, 70 gives 128.
  const auto nextTile = [](int64_t v) { return (v | (ZTKTileSize - 1)) + 1; };
  for (int64_t ty = std::max(y, 0); ty < bottom; ty = nextTile(ty)) {
    const int64_t rows = std::min(bottom, nextTile(ty)) - ty;
    for (int64_t tx = std::max(x, 0); tx < right; tx = nextTile(tx)) {
      const std::size_t bytes = std::size_t(std::min(right, nextTile(tx)) - tx) * std::size_t(FBpp);
      uint8_t* to = Pixel(int32_t(tx - x), int32_t(ty - y));
      const TZTKTileLock lock(*tiles, tiles->GetTileNum(int32_t(tx), int32_t(ty)), {TZTKGetTileOption::Read});
      const pZTKTile tile = lock.Tile();
      // A tile without data reads as zeros, which must be written because the block's memory
      // starts uninitialised.
      if (tile == nullptr) {
        for (int64_t r = 0; r < rows; ++r, to += FStride) {
          std::memset(to, 0, bytes);
        }
        continue;
      }
      const std::ptrdiff_t tileStride = std::ptrdiff_t(tile->Width) * FBpp;
      const uint8_t* from = tile->Data + (ty & (ZTKTileSize - 1)) * tileStride + (tx & (ZTKTileSize - 1)) * FBpp;
      for (int64_t r = 0; r < rows; ++r, to += FStride, from += tileStride) {
        std::memcpy(to, from, bytes);
      }
    }
  }
}

void TZTKPixelBlock::Write(TZTKBitmap& bitmap, int32_t x, int32_t y) const {
  if (FWidth > 0 && FHeight > 0 && bitmap.TileManager() != nullptr) {
    bitmap.TileManager()->WriteTileData(x, y, x + FWidth - 1, y + FHeight - 1, FBits.get(),
                                        FStride);
  }
}
