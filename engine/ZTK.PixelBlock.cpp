#include "engine/ZTK.PixelBlock.h"

#include "core/base/Core.Exception.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.TileManager.h"

#include <limits>

namespace {

int32_t StrideOf(int32_t width, int bpp) {
  const int64_t stride = int64_t(width) * bpp;
  if (width < 0 || stride > std::numeric_limits<int32_t>::max()) {
    throw EVelmiraError("Pixel block too wide");
  }
  return int32_t(stride);
}

}  // namespace

TZTKPixelBlock::TZTKPixelBlock(int32_t width, int32_t height, int bpp)
    : FWidth(width),
      FHeight(height),
      FBpp(bpp),
      FStride(StrideOf(width, bpp)),
      FBits(std::make_unique_for_overwrite<uint8_t[]>(std::size_t(FStride) *
                                                      std::size_t(std::max(height, 0)))) {}

void TZTKPixelBlock::Read(const TZTKBitmap& bitmap, int32_t x, int32_t y) {
  if (FWidth > 0 && FHeight > 0 && bitmap.TileManager() != nullptr) {
    bitmap.TileManager()->ReadTileData(x, y, x + FWidth - 1, y + FHeight - 1, FBits.get(), FStride);
  }
}

void TZTKPixelBlock::Write(TZTKBitmap& bitmap, int32_t x, int32_t y) const {
  if (FWidth > 0 && FHeight > 0 && bitmap.TileManager() != nullptr) {
    bitmap.TileManager()->WriteTileData(x, y, x + FWidth - 1, y + FHeight - 1, FBits.get(),
                                        FStride);
  }
}
