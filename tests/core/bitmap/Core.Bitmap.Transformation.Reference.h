/*
 * Turns each point, given in 1/256 pixel, into four neighbour pointers and two fractions, and
 * mixes the neighbours channel by channel. ReferenceLinearRow takes each neighbour from the window
 * or from the fill pixel, then runs Sample on 8-bit or 16-bit channels. Formats with alpha take a
 * second path that weights colour by alpha and divides by the mixed alpha.
 */
#pragma once
// The bilinear sample evaluated as defined, one channel at a time in single precision: what
// the row sampler must equal bit for bit.

#include "core/bitmap/Core.Bitmap.Transformation.Sampling.h"

#include <cmath>
#include <cstring>

namespace ReferenceSampling {

template <class T>
float Ch(const uint8_t* pixel, int c) {
  T v;
  std::memcpy(&v, pixel + c * sizeof(T), sizeof(T));
  return static_cast<float>(v);
}

template <class T>
void Put(uint8_t* pixel, int c, float v) {
  // With the default rounding mode a half goes to the even value, so 2.5 is stored as 2 and 3.5 as
  // 4.
  const T t = static_cast<T>(std::nearbyint(v));
  std::memcpy(pixel + c * sizeof(T), &t, sizeof(T));
}

inline float Mix(float fx, float fy, float v00, float v10, float v01, float v11) {
  return (1.0f - fy) * ((1.0f - fx) * v00 + fx * v10) + fy * ((1.0f - fx) * v01 + fx * v11);
}

template <class T>
void Sample(const uint8_t* const* p, float fx, float fy, int channels, bool alpha, uint8_t* out) {
  if (!alpha) {
    for (int c = 0; c < channels; ++c)
      Put<T>(out, c, Mix(fx, fy, Ch<T>(p[0], c), Ch<T>(p[1], c), Ch<T>(p[2], c), Ch<T>(p[3], c)));
    return;
  }
  float a[4];
  for (int i = 0; i < 4; ++i) a[i] = Ch<T>(p[i], 3);
  const float total = Mix(fx, fy, a[0], a[1], a[2], a[3]);
  Put<T>(out, 3, total);
  for (int c = 0; c < 3; ++c) {
    // The test uses the rounded alpha, so a total of 0.4 also gives colour zero, and a total of 0
    // never reaches the division below.
    if (std::nearbyint(total) == 0.0f) {
      Put<T>(out, c, 0.0f);
      continue;
    }
    // The products run left to right, ((1 - fx) * colour) * alpha; regrouping them can change the
    // last bit and with it the rounded result.
    const float v = (1.0f - fy) * ((1.0f - fx) * Ch<T>(p[0], c) * a[0] + fx * Ch<T>(p[1], c) * a[1]) +
                    fy * ((1.0f - fx) * Ch<T>(p[2], c) * a[2] + fx * Ch<T>(p[3], c) * a[3]);
    Put<T>(out, c, v / total);
  }
}

}  // namespace ReferenceSampling

inline void ReferenceLinearRow(TZTKColorFormat format, const TPoint* points, int count, const TTransformWindow& window,
                               const TRect& srcClip, const uint8_t* fill, uint8_t* out) {
  const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
  const bool alpha = format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
  for (int i = 0; i < count; ++i, out += window.Bpp) {
    const TPoint& p = points[i];
    // The marker has to be caught before the split: -1 would become pixel -1 with fraction 255,
    // which puts the full weight on pixel (0, 0).
    if (p.X == -1 && p.Y == -1) {
      std::memcpy(out, fill, window.Bpp);
      continue;
    }
    const int ix = p.X >> 8, iy = p.Y >> 8;
    const uint8_t* n[4];
    // Bit 0 of k steps right and bit 1 steps down, which gives the order v00, v10, v01, v11 that
    // Mix expects.
    for (int k = 0; k < 4; ++k) {
      const int x = ix + (k & 1), y = iy + (k >> 1);
      const bool inside = x >= srcClip.Left && x <= srcClip.Right - 1 && y >= srcClip.Top && y <= srcClip.Bottom - 1;
      n[k] = inside ? window.Data + (static_cast<size_t>(y - window.Rect.Top) * window.Rect.Width() + (x - window.Rect.Left)) * window.Bpp
                    : fill;
    }
    const float fx = static_cast<float>(p.X & 255) / 255.0f, fy = static_cast<float>(p.Y & 255) / 255.0f;
    if (wide) ReferenceSampling::Sample<uint16_t>(n, fx, fy, window.Bpp / 2, alpha, out);
    else ReferenceSampling::Sample<uint8_t>(n, fx, fy, window.Bpp, alpha, out);
  }
}
