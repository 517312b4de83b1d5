#pragma once
// A picture the preview generators draw into: 4 bytes per pixel, rows top to bottom without
// gaps, in a pixel format whose number is the UI framework's, so that the UI wraps it as it is.

#include <cstdint>
#include <vector>

// The numbers of the UI framework's image formats (QImage::Format).
enum class TPreviewSurfaceFormat : int32_t {
  Invalid = 0,
  // Bytes blue, green, red, alpha (Format_ARGB32 on a little-endian machine).
  BGRA = 5,
  RGB888 = 13,
  // Bytes red, green, blue, alpha (Format_RGBA8888).
  RGBA = 17,
  Grayscale8 = 24
};

struct TPreviewSurface {
  int32_t Width = 0;
  int32_t Height = 0;
  TPreviewSurfaceFormat Format = TPreviewSurfaceFormat::BGRA;
  std::vector<uint8_t> Bits;

  // Width x Height pixels of format, cleared to zero.
  static TPreviewSurface Create(int32_t width, int32_t height,
                                TPreviewSurfaceFormat format = TPreviewSurfaceFormat::BGRA) {
    TPreviewSurface surface{width, height, format, {}};
    if (width > 0 && height > 0)
      surface.Bits.assign(size_t(width) * size_t(height) * 4, 0);
    return surface;
  }
  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  // Whether the pixels are 4-byte RGBA or BGRA.
  bool HasRgbaOrBgraPixels() const {
    return Format == TPreviewSurfaceFormat::BGRA || Format == TPreviewSurfaceFormat::RGBA;
  }
  uint8_t* Pixel(int32_t x, int32_t y) { return Bits.data() + (size_t(y) * size_t(Width) + size_t(x)) * 4; }
  const uint8_t* Pixel(int32_t x, int32_t y) const {
    return Bits.data() + (size_t(y) * size_t(Width) + size_t(x)) * 4;
  }
};
