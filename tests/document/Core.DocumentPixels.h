#pragma once
// Reading and writing a whole bitmap's pixels as records, for tests that check what an
// operation did pixel by pixel.

#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <cstdint>
#include <vector>

template <class P>
std::vector<P> ReadPixels(const TZTKBitmap& bitmap) {
  std::vector<P> pixels(size_t(bitmap.Width()) * size_t(bitmap.Height()));
  if (!pixels.empty())
    bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1,
                                       reinterpret_cast<uint8_t*>(pixels.data()), bitmap.Width() * int32_t(sizeof(P)));
  return pixels;
}

// Every pixel from paint(x, y).
template <class P, class Paint>
void WritePixels(TZTKBitmap& bitmap, Paint paint) {
  std::vector<P> pixels(size_t(bitmap.Width()) * size_t(bitmap.Height()));
  for (int32_t y = 0; y < bitmap.Height(); ++y)
    for (int32_t x = 0; x < bitmap.Width(); ++x) pixels[size_t(y) * size_t(bitmap.Width()) + size_t(x)] = paint(x, y);
  bitmap.TileManager()->WriteTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1,
                                      reinterpret_cast<uint8_t*>(pixels.data()), bitmap.Width() * int32_t(sizeof(P)));
}

// FNV-1a over the bitmap's bytes, to pin an operation's exact pixels.
inline uint64_t PixelHash(const TZTKBitmap& bitmap) {
  const int32_t stride = bitmap.Width() * bitmap.Bpp();
  std::vector<uint8_t> bytes(size_t(stride) * size_t(bitmap.Height()));
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, bytes.data(), stride);
  uint64_t h = 14695981039346656037ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// Every pixel of an RGBA8 or RGBA16 bitmap from the seed, in a pattern in which every 8-bit
// value (widened for 16 bits) occurs in every channel, alpha 0 and 255 among them.
inline void WriteEveryValue(TZTKBitmap& bitmap, uint32_t seed) {
  std::vector<uint16_t> channels(size_t(bitmap.Width()) * size_t(bitmap.Height()) * 4);
  for (size_t k = 0; k < channels.size(); ++k) channels[k] = uint16_t((k * 29 + k / 4 * 13 + seed) % 256);
  if (bitmap.ColorFormat() == TZTKColorFormat::RGBA16) {
    for (uint16_t& channel : channels) channel = uint16_t(channel * 128);
    bitmap.TileManager()->WriteTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1,
                                        reinterpret_cast<uint8_t*>(channels.data()), bitmap.Width() * 8);
    return;
  }
  std::vector<uint8_t> bytes(channels.begin(), channels.end());
  bitmap.TileManager()->WriteTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, bytes.data(), bitmap.Width() * 4);
}
