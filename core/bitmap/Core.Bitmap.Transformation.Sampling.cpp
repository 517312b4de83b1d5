#include "core/bitmap/Core.Bitmap.Transformation.Sampling.h"

#include <cmath>
#include <cstring>

namespace {

const uint8_t* WindowPixel(const TTransformWindow& w, int x, int y) {
  return w.Data + (static_cast<size_t>(y - w.Rect.Top) * w.Rect.Width() + (x - w.Rect.Left)) * w.Bpp;
}

template <class T>
float Ch(const uint8_t* pixel, int c) {
  T v;
  std::memcpy(&v, pixel + c * sizeof(T), sizeof(T));
  return static_cast<float>(v);
}

template <class T>
void Put(uint8_t* pixel, int c, float v) {
  const T t = static_cast<T>(std::nearbyint(v));
  std::memcpy(pixel + c * sizeof(T), &t, sizeof(T));
}

struct TBilinear {
  const uint8_t* P[4];  // (ix, iy), (ix + 1, iy), (ix, iy + 1), (ix + 1, iy + 1)
  float Fx, Fy;

  float Mix(float v00, float v10, float v01, float v11) const {
    return (1.0f - Fy) * ((1.0f - Fx) * v00 + Fx * v10) + Fy * ((1.0f - Fx) * v01 + Fx * v11);
  }
};

template <class T>
void MixPlain(const TBilinear& b, int channels, uint8_t* out) {
  for (int c = 0; c < channels; ++c)
    Put<T>(out, c, b.Mix(Ch<T>(b.P[0], c), Ch<T>(b.P[1], c), Ch<T>(b.P[2], c), Ch<T>(b.P[3], c)));
}

template <class T>
void MixAlpha(const TBilinear& b, uint8_t* out) {
  float a[4];
  for (int i = 0; i < 4; ++i) a[i] = Ch<T>(b.P[i], 3);
  const float alpha = b.Mix(a[0], a[1], a[2], a[3]);
  Put<T>(out, 3, alpha);
  if (std::nearbyint(alpha) == 0.0f) {
    for (int c = 0; c < 3; ++c) Put<T>(out, c, 0.0f);
    return;
  }
  for (int c = 0; c < 3; ++c) {
    const float v = b.Mix(Ch<T>(b.P[0], c) * a[0], Ch<T>(b.P[1], c) * a[1], Ch<T>(b.P[2], c) * a[2],
                          Ch<T>(b.P[3], c) * a[3]);
    Put<T>(out, c, v / alpha);
  }
}

}  // namespace

void SampleNearestRow(const TPoint* points, int count, const TTransformWindow& window, const uint8_t* fill,
                      uint8_t* out) {
  for (int i = 0; i < count; ++i, out += window.Bpp) {
    const TPoint& p = points[i];
    const bool outside = p.X == -1 && p.Y == -1;
    std::memcpy(out, outside ? fill : WindowPixel(window, p.X, p.Y), window.Bpp);
  }
}

void SampleLinearRow(TZTKColorFormat format, const TPoint* points, int count, const TTransformWindow& window,
                     const TRect& srcClip, const uint8_t* fill, uint8_t* out) {
  const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
  const bool alpha = format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
  const int channels = window.Bpp / (wide ? 2 : 1);
  for (int i = 0; i < count; ++i, out += window.Bpp) {
    const TPoint& p = points[i];
    if (p.X == -1 && p.Y == -1) {
      std::memcpy(out, fill, window.Bpp);
      continue;
    }
    const int ix = p.X >> 8, iy = p.Y >> 8;
    TBilinear b;
    b.Fx = static_cast<float>(p.X & 255) / 255.0f;
    b.Fy = static_cast<float>(p.Y & 255) / 255.0f;
    for (int n = 0; n < 4; ++n) {
      const int x = ix + (n & 1), y = iy + (n >> 1);
      const bool inside = x >= srcClip.Left && x <= srcClip.Right - 1 && y >= srcClip.Top && y <= srcClip.Bottom - 1;
      b.P[n] = inside ? WindowPixel(window, x, y) : fill;
    }
    if (alpha)
      wide ? MixAlpha<uint16_t>(b, out) : MixAlpha<uint8_t>(b, out);
    else
      wide ? MixPlain<uint16_t>(b, channels, out) : MixPlain<uint8_t>(b, channels, out);
  }
}
