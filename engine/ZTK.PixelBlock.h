#pragma once
// A temporary packed block of pixels that a transfer reads from a tiled bitmap in one call,
// combines row by row and may write back in one call, so tiles are locked once per block.

#include "engine/base/ZTK.Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class TZTKBitmap;

class TZTKPixelBlock {
public:
  // Uninitialised memory for width x height pixels of bpp bytes, rows without gaps.
  TZTKPixelBlock(int32_t width, int32_t height, int bpp);
  // A moderate block's memory is kept for the thread's next block: views and transfers make
  // one per piece and frame, and fresh large allocations fault in every page again.
  ~TZTKPixelBlock();
  TZTKPixelBlock(const TZTKPixelBlock&) = delete;
  TZTKPixelBlock& operator=(const TZTKPixelBlock&) = delete;

  uint8_t* Bits() const { return FBits.get(); }
  uint8_t* Row(int32_t y) const { return FBits.get() + std::ptrdiff_t(y) * FStride; }
  uint8_t* Pixel(int32_t x, int32_t y) const { return Row(y) + std::ptrdiff_t(x) * FBpp; }
  int32_t Stride() const { return FStride; }

  // Reads the block's extent of bitmap from (x, y) on. Pixels of a slot without a tile (a
  // recorded copy keeps only the tiles it took) read as zero, transparent black, and no tile
  // is made for them. Pixels outside the bitmap are not read: callers keep the block inside it.
  void Read(const TZTKBitmap& bitmap, int32_t x, int32_t y);
  // Writes the block into bitmap from (x, y) on; pixels outside the bitmap are dropped.
  void Write(TZTKBitmap& bitmap, int32_t x, int32_t y) const;

private:
  int32_t FWidth, FHeight, FBpp, FStride;
  std::size_t FCapacity;
  std::unique_ptr<uint8_t[]> FBits;
};
