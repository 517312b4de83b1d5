#pragma once
// One pixel of any colour format made from an RGBA colour, and filling runs with it. The
// correspondences are those of the engine: gray takes R, impasto takes X = R, Y = G, M = B.

#include "engine/base/ZTK.ColorTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The bytes of one pixel; Size 0 when the colour does not fit the format.
struct TZTKPixel {
  std::array<uint8_t, 8> Bytes{};
  int Size = 0;
};

// The bytes of a pixel record as they are.
template <class T>
TZTKPixel PixelFromRecord(const T& record) {
  static_assert(sizeof(T) <= 8);
  TZTKPixel pixel;
  std::memcpy(pixel.Bytes.data(), &record, sizeof(T));
  pixel.Size = int(sizeof(T));
  return pixel;
}

// An 8-bit colour as a pixel of an 8-bit format; Size 0 for other formats.
TZTKPixel PixelOf(const TColorRGBA8& color, TZTKColorFormat format);
// A 16-bit colour as a pixel of a 16-bit format; Size 0 for other formats.
TZTKPixel PixelOf(const TColorRGBA16& color, TZTKColorFormat format);
// A 16-bit colour in any format: narrowed through Channel16To8 for the 8-bit formats.
TZTKPixel ConvertedPixelOf(const TColorRGBA16& color, TZTKColorFormat format);

// Writes count copies of pixel from dest on: bytes with a byte fill, words with a 32-bit fill.
void FillPixels(uint8_t* dest, std::size_t count, const TZTKPixel& pixel);
