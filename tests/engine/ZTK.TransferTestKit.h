#pragma once
// Helpers for the transfer tests: bitmaps whose pixels name their own coordinates, a plain
// copy routine, and readers of what landed where.

#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Transformation.h"

#include <cstdint>
#include <cstring>
#include <vector>

// The tag of source pixel (x, y); never equal to Untouched.
inline uint32_t Tag(int32_t x, int32_t y) {
  return uint32_t(y) << 16 | uint32_t(x);
}
inline constexpr uint32_t Untouched = 0xFFFFFFFF;

// An RGBA8 bitmap whose pixel (x, y) holds Tag(x, y).
inline void MakeTagged(TZTKBitmap& bitmap, int32_t width, int32_t height) {
  bitmap.SetSize(width, height, TZTKColorFormat::RGBA8);
  std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(height));
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      pixels[std::size_t(y) * width + x] = Tag(x, y);
    }
  }
  TZTKBitmapHelper(bitmap).WriteRect(0, 0, width, height, pixels.data());
}

// A transformation for a 10 x 10 source whose transformed bounds are (-80, 0) - (20, 9)
// inclusive, covering a buffer at the origin, while every pixel maps past column 9.
inline void PrepareMappingNowhere(TZTKAffineTransformation& t) {
  t.Translate(-30, 0);
  t.SetSrcRect({-50, 0, 50, 9});
  t.PrepareTransform();
}

// Copies 4-byte pixels: shows exactly which source pixel landed where.
inline void CopyLine4(const void* src, void* dst, uint32_t count, uint16_t, const TZTKImpastoLight*) {
  std::memcpy(dst, src, std::size_t(count) * 4);
}

inline void CopyPixel4(const void* f, void* b, uint16_t, const TZTKImpastoLight*) {
  std::memcpy(b, f, 4);
}

// A back buffer of width x height filled with Untouched.
inline void MakeUntouched(TZTKBackBuffer& buffer, int32_t width, int32_t height) {
  buffer.SetSize(width, height, TZTKColorFormat::RGBA8);
  TZTKBufferHelper(buffer).Clear(Untouched);
}

inline uint32_t At(const TZTKBuffer& buffer, int32_t x, int32_t y) {
  uint32_t v = 0;
  std::memcpy(&v, buffer.GetPixelPtr(x, y), 4);
  return v;
}

inline uint32_t At(TZTKBitmap& bitmap, int32_t x, int32_t y) {
  uint32_t v = 0;
  TZTKBitmapHelper(bitmap).GetPixel(x, y, &v);
  return v;
}

// The x coordinates of the tags in row y of buffer, from x0 to x1 (exclusive); -1 untouched.
inline std::vector<int32_t> SourceColumns(const TZTKBuffer& buffer, int32_t y, int32_t x0, int32_t x1) {
  std::vector<int32_t> cols;
  for (int32_t x = x0; x < x1; ++x) {
    const uint32_t v = At(buffer, x, y);
    cols.push_back(v == Untouched ? -1 : int32_t(v & 0xFFFF));
  }
  return cols;
}

inline std::vector<int32_t> SourceRows(const TZTKBuffer& buffer, int32_t x, int32_t y0, int32_t y1) {
  std::vector<int32_t> rows;
  for (int32_t y = y0; y < y1; ++y) {
    const uint32_t v = At(buffer, x, y);
    rows.push_back(v == Untouched ? -1 : int32_t(v >> 16));
  }
  return rows;
}
