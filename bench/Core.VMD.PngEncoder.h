#pragma once
// libpng as the document-file benchmarks' comparison: rows in the engine's blue-first order
// encoded at libpng's fastest setting without filtering, into memory, and decoded back.

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

// row(y) answers the bytes of row y; swap16 takes 16-bit channels as little-endian.
inline std::vector<uint8_t> PngEncodeRows(int32_t width, int32_t height, int bitDepth, int colorType, bool swap16,
                                          const std::function<const uint8_t*(int32_t)>& row) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t length) {
        auto* target = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        target->insert(target->end(), data, data + length);
      },
      nullptr);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), bitDepth, colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_write_info(png, info);
  png_set_bgr(png);
  if (swap16)
    png_set_swap(png);
  for (int32_t y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(row(y)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Decodes what PngEncodeRows made into height rows of rowSize bytes at pixels, in the order and
// channel layout they were encoded from.
inline void PngDecodeRows(const std::vector<uint8_t>& encoded, bool swap16, int32_t height, size_t rowSize,
                          uint8_t* pixels) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  struct TSource {
    const std::vector<uint8_t>* Data;
    size_t At;
  } source{&encoded, 0};
  png_set_read_fn(png, &source, [](png_structp p, png_bytep data, png_size_t length) {
    auto* from = static_cast<TSource*>(png_get_io_ptr(p));
    std::memcpy(data, from->Data->data() + from->At, length);
    from->At += length;
  });
  png_read_info(png, info);
  png_set_bgr(png);
  if (swap16)
    png_set_swap(png);
  for (int32_t y = 0; y < height; ++y)
    png_read_row(png, pixels + y * rowSize, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
}
