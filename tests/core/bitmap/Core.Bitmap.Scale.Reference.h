/*
 * Computes the expected pixels for the resampler and scaler tests. ReferenceResample builds the
 * table and derives sample type, channel count and alpha from the format; ReferenceResampleOf then
 * sums the weighted source pixels for each output channel. Nothing is rounded between the two
 * axes, so the order of summation cannot change the result.
 */
#pragma once
// The resampling evaluated straight from the mapping table, pixel by pixel and in 64 bits:
// what the row-wise, piecewise resampler must equal bit for bit.

#include "core/bitmap/Core.Bitmap.Scale.MappingTable.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

template <class T>
std::vector<uint8_t> ReferenceResampleOf(const std::vector<uint8_t>& bytes, int sw, int dw, int dh, int channels,
                                         bool alpha, const TMappingTable& table) {
  // Kept in 64 bits because a full 16-bit channel of 32768 shifted left by 16 is 2^31, one more
  // than a signed 32-bit integer holds.
  const int64_t full = sizeof(T) == 1 ? ZTKChannel8Full : ZTKChannel16Full;
  std::vector<T> src(bytes.size() / sizeof(T));
  std::memcpy(src.data(), bytes.data(), bytes.size());
  // A transparent pixel counts with full colour.
  const auto value = [&](int x, int y, int c) -> int64_t {
    const T* px = &src[(static_cast<size_t>(y) * sw + x) * channels];
    // The alpha test comes first, so px[3] is not read for formats without alpha. Alpha itself is
    // averaged unchanged.
    return alpha && c != 3 && px[3] == 0 ? full : px[c];
  };
  std::vector<T> out(static_cast<size_t>(dw) * dh * channels);
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x)
      for (int c = 0; c < channels; ++c) {
        int64_t v = 0;
        for (const auto& col : table.ValuesX()[x]) {
          int64_t a = 0;
          for (const auto& row : table.ValuesY()[y]) a += int64_t(row.Weight) * value(col.Position, row.Position, c);
          v += int64_t(col.Weight) * a;
        }
        // Negative weights can push the sum below 0 or above full, and the cast would wrap such
        // values. The shift truncates: 191.25 becomes 191.
        out[(static_cast<size_t>(y) * dw + x) * channels + c] = static_cast<T>(std::clamp<int64_t>(v, 0, full << 16) >> 16);
      }
  std::vector<uint8_t> result(out.size() * sizeof(T));
  std::memcpy(result.data(), out.data(), result.size());
  return result;
}

inline std::vector<uint8_t> ReferenceResample(const std::vector<uint8_t>& src, int sw, int sh, int dw, int dh,
                                              TZTKColorFormat format, TBitmapScaleQuality quality) {
  const TMappingTable table({0, 0, sw, sh}, {0, 0, dw, dh}, quality, false);
  const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
  const int channels = BytesPerPixel(format) / (wide ? 2 : 1);
  const bool alpha = format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
  return wide ? ReferenceResampleOf<uint16_t>(src, sw, dw, dh, channels, alpha, table)
              : ReferenceResampleOf<uint8_t>(src, sw, dw, dh, channels, alpha, table);
}
