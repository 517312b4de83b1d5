/*
 * Turns colours of several types into one packed pixel and spreads it over a tiled bitmap, and
 * copies pixels between the bitmap and caller buffers. Clears end in ClearTo, which works tile by
 * tile and calls Changed itself; rectangle fills end in Fill, which builds the whole block in
 * memory before writing it. Reads and writes of rectangles, rows and columns end in ReadPixels and
 * WritePixels, which take inclusive edges, so callers subtract one from the exclusive ones.
 * GetPixel goes straight to the tile.
 */
#include "engine/ZTK.BitmapHelper.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.PixelBlock.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <cstring>

namespace {

// Looks each channel up in a table, so 8-bit opaque alpha 255 becomes 32768, the opaque value of
// the 16-bit scale. The initialisers follow the field order blue, green, red, alpha.
TColorRGBA16 Widened(const TColorRGBA8& c) {
  return {Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R], Channel8To16[c.A]};
}

// Reads or writes the inclusive rectangle through the tile manager; stride in bytes.
void ReadPixels(const TZTKBitmap& bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                void* buffer, int64_t stride) {
  // The edges are inclusive, so x2 == x1 is one column. An empty rectangle from a caller arrives
  // as x2 = x1 - 1 and is dropped here, with the buffer left as it was.
  if (bitmap.TileManager() != nullptr && x2 >= x1 && y2 >= y1) {
    bitmap.TileManager()->ReadTileData(x1, y1, x2, y2, static_cast<uint8_t*>(buffer),
                                       int32_t(stride));
  }
}

void WritePixels(const TZTKBitmap& bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                 const void* buffer, int64_t stride) {
  if (bitmap.TileManager() != nullptr && x2 >= x1 && y2 >= y1) {
    bitmap.TileManager()->WriteTileData(x1, y1, x2, y2, static_cast<const uint8_t*>(buffer),
                                        int32_t(stride));
  }
}

}  // namespace

// ============================================================================================
// TZTKBitmapHelper - Fill colour

void TZTKBitmapHelper::SetFillColor(const TColorRGB8& color) {
  FBitmap.SetFillColor(Widened({color.B, color.G, color.R, 255}));
}

void TZTKBitmapHelper::SetFillColor(const TColorRGBA8& color) {
  FBitmap.SetFillColor(Widened(color));
}

void TZTKBitmapHelper::SetFillColor(const TColorRGBA16& color) {
  FBitmap.SetFillColor(color);
}

// ============================================================================================
// TZTKBitmapHelper - Clearing

void TZTKBitmapHelper::ClearTo(TZTKColorFormat format, const TZTKPixel& pixel) {
  // Empty is tested first because the tile manager is dereferenced below. The format must match
  // exactly: a grey value does not clear an RGB bitmap, although FillRect accepts that
  // combination.
  if (FBitmap.Empty() || FBitmap.ColorFormat() != format || pixel.Size == 0) {
    return;
  }
  // Runs on worker threads; touches only its own tile.
  TZTKParallel::ForEachTile(*FBitmap.TileManager(), {TZTKGetTileOption::Read, TZTKGetTileOption::Write},
                            ParallelModeClear, [&pixel](pZTKTile tile) {
                              // A tile's rows follow each other without gaps, so a single run of
                              // Width x Height pixels covers it.
                              FillPixels(tile->Data, std::size_t(tile->Width) * tile->Height, pixel);
                            });
  FBitmap.Changed();
}

void TZTKBitmapHelper::Clear(TColorGray8 value) {
  ClearTo(TZTKColorFormat::Gray8, PixelOf(TColorRGBA8{value, value, value, 255}, TZTKColorFormat::Gray8));
}

void TZTKBitmapHelper::Clear(const TColorRGBA8& color) {
  ClearTo(TZTKColorFormat::RGBA8, PixelOf(color, TZTKColorFormat::RGBA8));
}

void TZTKBitmapHelper::Clear(const TColorRGB8& color) {
  ClearTo(TZTKColorFormat::RGB8, PixelOf(TColorRGBA8{color.B, color.G, color.R, 255}, TZTKColorFormat::RGB8));
}

void TZTKBitmapHelper::Clear(const TColorImp8& value) {
  // Impasto values travel in colour channels: M in the blue place, Y in green, X in red. Every
  // impasto overload here must keep this order, or the relief is stored with its parts swapped.
  ClearTo(TZTKColorFormat::Impasto8,
          PixelOf(TColorRGBA8{value.M, value.Y, value.X, 255}, TZTKColorFormat::Impasto8));
}

void TZTKBitmapHelper::Clear(TColorGray16 value) {
  ClearTo(TZTKColorFormat::Gray16,
          PixelOf(TColorRGBA16{value, value, value, 32768}, TZTKColorFormat::Gray16));
}

void TZTKBitmapHelper::Clear(const TColorRGB16& color) {
  ClearTo(TZTKColorFormat::RGB16,
          PixelOf(TColorRGBA16{color.B, color.G, color.R, 32768}, TZTKColorFormat::RGB16));
}

void TZTKBitmapHelper::Clear(const TColorRGBA16& color) {
  ClearTo(TZTKColorFormat::RGBA16, PixelOf(color, TZTKColorFormat::RGBA16));
}

void TZTKBitmapHelper::Clear(const TColorImp16& value) {
  ClearTo(TZTKColorFormat::Impasto16,
          PixelOf(TColorRGBA16{value.M, value.Y, value.X, 32768}, TZTKColorFormat::Impasto16));
}

void TZTKBitmapHelper::ClearWithFillColor() {
  const TZTKColorFormat format = FBitmap.ColorFormat();
  // The fill colour is held in 16 bits, so it has to be converted for 8-bit bitmaps. Passing the
  // bitmap's own format means the format test in ClearTo holds.
  ClearTo(format, ConvertedPixelOf(FBitmap.FillColor(), format));
}

// ============================================================================================
// TZTKBitmapHelper - Filling rectangles

void TZTKBitmapHelper::Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TZTKPixel& pixel) {
  // A pixel of size 0 is how a colour of the wrong bit depth ends up changing nothing. The right
  // and bottom edges are exclusive, so x2 == x1 is already empty.
  if (pixel.Size == 0 || x2 <= x1 || y2 <= y1) {
    return;
  }
  // The block holds the full rectangle, so memory grows with its area: 100 x 50 pixels of 4 bytes
  // take 20000 bytes.
  TZTKPixelBlock block(x2 - x1, y2 - y1, pixel.Size);
  FillPixels(block.Bits(), std::size_t(x2 - x1) * std::size_t(y2 - y1), pixel);
  block.Write(FBitmap, x1, y1);
}

void TZTKBitmapHelper::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                const TColorRGBA8& color) {
  // The pixel is made for the bitmap's format, not for the colour's type. The RGB8, grey and
  // impasto overloads can therefore widen to RGBA8 and share this path, as their 16-bit
  // counterparts do with RGBA16.
  Fill(x1, y1, x2, y2, PixelOf(color, FBitmap.ColorFormat()));
}

void TZTKBitmapHelper::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                const TColorRGBA16& color) {
  Fill(x1, y1, x2, y2, PixelOf(color, FBitmap.ColorFormat()));
}

void TZTKBitmapHelper::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                const TColorRGB16& color) {
  FillRect(x1, y1, x2, y2, TColorRGBA16{color.B, color.G, color.R, 32768});
}

void TZTKBitmapHelper::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                const TColorRGB8& color) {
  FillRect(x1, y1, x2, y2, TColorRGBA8{color.B, color.G, color.R, 255});
}

void TZTKBitmapHelper::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColorGray8 value) {
  FillRect(x1, y1, x2, y2, TColorRGBA8{value, value, value, 255});
}

void TZTKBitmapHelper::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColorGray16 value) {
  FillRect(x1, y1, x2, y2, TColorRGBA16{value, value, value, 32768});
}

void TZTKBitmapHelper::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                const TColorImp8& value) {
  FillRect(x1, y1, x2, y2, TColorRGBA8{value.M, value.Y, value.X, 255});
}

void TZTKBitmapHelper::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                const TColorImp16& value) {
  FillRect(x1, y1, x2, y2, TColorRGBA16{value.M, value.Y, value.X, 32768});
}

// Keeps the colour's type, so the FillRect overload for that type does the work.
template <class TColor>
void TZTKBitmapHelper::FillClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   const TColor& color) {
  // Rejecting rectangles wholly outside first guarantees that the clamped one is not empty. On a
  // bitmap 100 wide, -10..20 becomes 0..20 and 90..150 becomes 90..100, while 100..150 stops here.
  if (x1 >= x2 || y1 >= y2 || x1 >= FBitmap.Width() || y1 >= FBitmap.Height() || x2 <= 0 ||
      y2 <= 0) {
    return;
  }
  FillRect(std::max(x1, 0), std::max(y1, 0), std::min(x2, FBitmap.Width()),
           std::min(y2, FBitmap.Height()), color);
}

void TZTKBitmapHelper::FillRectClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                       const TColorRGBA8& color) {
  FillClipped(x1, y1, x2, y2, color);
}

void TZTKBitmapHelper::FillRectClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                       const TColorRGBA16& color) {
  FillClipped(x1, y1, x2, y2, color);
}

void TZTKBitmapHelper::FillRectClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                       TColorGray8 value) {
  FillClipped(x1, y1, x2, y2, value);
}

void TZTKBitmapHelper::FillRectClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                       TColorGray16 value) {
  FillClipped(x1, y1, x2, y2, value);
}

// ============================================================================================
// TZTKBitmapHelper - Pixel access

void TZTKBitmapHelper::ReadRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, void* buffer) const {
  // For x1 = 10, x2 = 14 and 4 bytes per pixel this reads columns 10 to 13 with a stride of 16
  // bytes. The buffer must hold (y2 - y1) such rows.
  ReadPixels(FBitmap, x1, y1, x2 - 1, y2 - 1, buffer, int64_t(FBitmap.Bpp()) * (x2 - x1));
}

void TZTKBitmapHelper::WriteRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 const void* buffer) {
  WritePixels(FBitmap, x1, y1, x2 - 1, y2 - 1, buffer, int64_t(FBitmap.Bpp()) * (x2 - x1));
}

void TZTKBitmapHelper::ReadHorzLine(int32_t x, int32_t y, int32_t count, void* buffer) const {
  ReadRect(x, y, x + count, y + 1, buffer);
}

void TZTKBitmapHelper::WriteHorzLine(int32_t x, int32_t y, int32_t count, const void* buffer) {
  WriteRect(x, y, x + count, y + 1, buffer);
}

void TZTKBitmapHelper::ReadVertLine(int32_t x, int32_t y, int32_t count, void* buffer) const {
  // The stride is a single pixel, which packs the column. A count of 0 gives a last row of y - 1,
  // which ReadPixels ignores.
  ReadPixels(FBitmap, x, y, x, y + count - 1, buffer, FBitmap.Bpp());
}

void TZTKBitmapHelper::WriteVertLine(int32_t x, int32_t y, int32_t count, const void* buffer) {
  WritePixels(FBitmap, x, y, x, y + count - 1, buffer, FBitmap.Bpp());
}

bool TZTKBitmapHelper::GetPixel(int32_t x, int32_t y, void* pixel) const {
  TZTKTileManager* manager = FBitmap.TileManager();
  if (manager == nullptr) {
    return false;
  }
  // The lock object holds the tile until the function returns, so the copy below must stay within
  // its scope.
  TZTKTileLock tile(*manager, manager->GetTileNum(x, y), {TZTKGetTileOption::Read});
  if (tile.Tile() == nullptr) {
    return false;
  }
  const int bpp = FBitmap.Bpp();
  // Finds the pixel inside its 64 x 64 tile, with the tile's own Width as the row length. For x =
  // 70, y = 130, Width 64 and 4 bytes per pixel: (2 * 64 + 6) * 4 = 536.
  const std::size_t offset = (std::size_t(y % 64) * tile.Tile()->Width + std::size_t(x % 64)) * bpp;
  std::memcpy(pixel, tile.Tile()->Data + offset, std::size_t(bpp));
  return true;
}
