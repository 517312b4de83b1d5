#include "core/bitmap/Core.Bitmap.Transformation.Sampling.h"

#include <array>
#include <cstring>

namespace {

const uint8_t* WindowPixel(const TTransformWindow& w, int x, int y) {
  return w.Data + (static_cast<size_t>(y - w.Rect.Top) * w.Rect.Width() + (x - w.Rect.Left)) * w.Bpp;
}

// The channels of a pixel in the lanes of one vector (unused lanes 0). Every lane goes through
// the same single-precision operations, in the same order, as one channel computed alone.
using TLanes [[gnu::vector_size(16)]] = float;

template <class T, int N>
TLanes Load(const uint8_t* pixel) {
  T v[N];
  std::memcpy(v, pixel, sizeof v);
  TLanes lanes = {};
  for (int c = 0; c < N; ++c) lanes[c] = static_cast<float>(v[c]);
  return lanes;
}

// Nearest, halves to even, for values from 0 below 2^23: adding 2^23 rounds in the default
// rounding mode as nearbyint does, without a library call.
inline TLanes RoundLanes(TLanes v) {
  constexpr float kShift = 8388608.0f;
  return (v + kShift) - kShift;
}

template <class T, int N>
void Store(TLanes v, uint8_t* pixel) {
  T t[N];
  for (int c = 0; c < N; ++c) t[c] = static_cast<T>(v[c]);
  std::memcpy(pixel, t, sizeof t);
}

struct TBilinear {
  const uint8_t* P[4];  // (ix, iy), (ix + 1, iy), (ix, iy + 1), (ix + 1, iy + 1)
  float Fx, Fy;

  template <class V>
  V Mix(V v00, V v10, V v01, V v11) const {
    return (1.0f - Fy) * ((1.0f - Fx) * v00 + Fx * v10) + Fy * ((1.0f - Fx) * v01 + Fx * v11);
  }
  // Each weight multiplies the channel before the alpha does: in single precision the order
  // of the products changes the last bit, and with it some rounded results.
  TLanes MixWeighted(const TLanes* v, const float* a) const {
    return (1.0f - Fy) * ((1.0f - Fx) * v[0] * a[0] + Fx * v[1] * a[1]) +
           Fy * ((1.0f - Fx) * v[2] * a[2] + Fx * v[3] * a[3]);
  }
};

template <class T, int N>
void MixPlain(const TBilinear& b, uint8_t* out) {
  Store<T, N>(RoundLanes(b.Mix(Load<T, N>(b.P[0]), Load<T, N>(b.P[1]), Load<T, N>(b.P[2]), Load<T, N>(b.P[3]))), out);
}

// The colour weighted by alpha: each neighbour's channels times its alpha, the mix divided
// by the mixed alpha.
template <class T>
void MixAlpha(const TBilinear& b, uint8_t* out) {
  TLanes v[4];
  float a[4];
  for (int i = 0; i < 4; ++i) {
    v[i] = Load<T, 4>(b.P[i]);
    a[i] = v[i][3];
  }
  const float alpha = b.Mix(a[0], a[1], a[2], a[3]);
  const float rounded = RoundLanes(TLanes{alpha})[0];
  TLanes result = {};
  if (rounded != 0.0f) result = RoundLanes(b.MixWeighted(v, a) / alpha);
  result[3] = rounded;
  Store<T, 4>(result, out);
}

// The weight of each fraction k / 256 of a pixel: k / 255, so that 255/256 counts as the
// whole next pixel. Computed once, with the same division as per pixel.
const std::array<float, 256>& Fractions() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int k = 0; k < 256; ++k) t[k] = static_cast<float>(k) / 255.0f;
    return t;
  }();
  return table;
}

template <class T, int N, bool Alpha>
void SampleRow(const TPoint* points, int count, const TTransformWindow& window, const TRect& srcClip,
               const uint8_t* fill, uint8_t* out) {
  const std::array<float, 256>& fractions = Fractions();
  for (int i = 0; i < count; ++i, out += window.Bpp) {
    const TPoint& p = points[i];
    if (p.X == -1 && p.Y == -1) {
      std::memcpy(out, fill, window.Bpp);
      continue;
    }
    const int ix = p.X >> 8, iy = p.Y >> 8;
    TBilinear b;
    b.Fx = fractions[p.X & 255];
    b.Fy = fractions[p.Y & 255];
    for (int n = 0; n < 4; ++n) {
      const int x = ix + (n & 1), y = iy + (n >> 1);
      const bool inside = x >= srcClip.Left && x <= srcClip.Right - 1 && y >= srcClip.Top && y <= srcClip.Bottom - 1;
      b.P[n] = inside ? WindowPixel(window, x, y) : fill;
    }
    if constexpr (Alpha) MixAlpha<T>(b, out);
    else MixPlain<T, N>(b, out);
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
  using F = TZTKColorFormat;
  switch (format) {
    case F::Gray8: return SampleRow<uint8_t, 1, false>(points, count, window, srcClip, fill, out);
    case F::RGB8:
    case F::Impasto8: return SampleRow<uint8_t, 3, false>(points, count, window, srcClip, fill, out);
    case F::RGBA8: return SampleRow<uint8_t, 4, true>(points, count, window, srcClip, fill, out);
    case F::Gray16: return SampleRow<uint16_t, 1, false>(points, count, window, srcClip, fill, out);
    case F::RGB16:
    case F::Impasto16: return SampleRow<uint16_t, 3, false>(points, count, window, srcClip, fill, out);
    case F::RGBA16: return SampleRow<uint16_t, 4, true>(points, count, window, srcClip, fill, out);
    default: return;
  }
}
