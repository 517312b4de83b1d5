#include "core/bitmap/Core.Bitmap.Transformation.Sampling.h"

#include <immintrin.h>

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

// Count pixels by the nearest source pixel. A pixel size Bpp known when compiling (0: the
// window's) turns each pixel's copy into a move or two instead of a call.
template <int Bpp>
void NearestRow(const TPoint* points, int count, const TTransformWindow& window, const uint8_t* fill, uint8_t* out) {
  const int bpp = Bpp ? Bpp : window.Bpp;
  for (int i = 0; i < count; ++i, out += bpp) {
    const TPoint& p = points[i];
    const bool outside = p.X == -1 && p.Y == -1;
    std::memcpy(out, outside ? fill : WindowPixel(window, p.X, p.Y), bpp);
  }
}

#define AVX2_INLINE [[gnu::target("avx2"), gnu::always_inline]] inline

// RoundLanes, lane by lane.
AVX2_INLINE __m256 RoundAVX2(__m256 v) {
  const __m256 shift = _mm256_set1_ps(8388608.0f);
  return _mm256_sub_ps(_mm256_add_ps(v, shift), shift);
}

// The byte of each 32-bit lane that starts at bit Shift.
AVX2_INLINE __m256 ChannelAVX2(__m256i pixels, int shift) {
  return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(pixels, shift), _mm256_set1_epi32(255)));
}

// k / 255 for k from 0 to 255 without a division: k · hi is exact, hi being 1/255 cut to
// nine significant bits, and adding k · lo, lo the rest of 1/255, rounds to the quotient;
// the compiler checks that for every k.
constexpr float kFractionHigh = 0x1.01p-8f, kFractionLow = static_cast<float>(1.0 / 255.0 - 0x1.01p-8);

constexpr bool FractionsExact() {
  for (int k = 0; k < 256; ++k)
    if (static_cast<float>(k) * kFractionHigh + static_cast<float>(k) * kFractionLow != static_cast<float>(k) / 255.0f)
      return false;
  return true;
}
static_assert(FractionsExact());

AVX2_INLINE __m256 FractionAVX2(__m256i k) {
  const __m256 v = _mm256_cvtepi32_ps(k);
  return _mm256_add_ps(_mm256_mul_ps(v, _mm256_set1_ps(kFractionHigh)), _mm256_mul_ps(v, _mm256_set1_ps(kFractionLow)));
}

// Lanes of v below low or above high.
AVX2_INLINE __m256i OutsideAVX2(__m256i v, __m256i low, __m256i high) {
  return _mm256_or_si256(_mm256_cmpgt_epi32(low, v), _mm256_cmpgt_epi32(v, high));
}

// The X and the Y of eight points.
AVX2_INLINE void LoadPointsAVX2(const TPoint* points, __m256i& x, __m256i& y) {
  const __m256i evenOdd = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  const __m256i lo = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(points)), evenOdd);
  const __m256i hi =
      _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(points + 4)), evenOdd);
  x = _mm256_permute2x128_si256(lo, hi, 0x20);
  y = _mm256_permute2x128_si256(lo, hi, 0x31);
}

// Points (-1, -1), which stand for positions outside the source.
AVX2_INLINE __m256i MissingAVX2(__m256i x, __m256i y) {
  const __m256i none = _mm256_set1_epi32(-1);
  return _mm256_and_si256(_mm256_cmpeq_epi32(x, none), _mm256_cmpeq_epi32(y, none));
}

// A window's left, top and width in every lane, read once: the samplers' stores could alias
// the window's fields.
struct TWindowLanes {
  __m256i Left, Top, Width;
};

AVX2_INLINE TWindowLanes WindowLanesAVX2(const TTransformWindow& window) {
  return {_mm256_set1_epi32(window.Rect.Left), _mm256_set1_epi32(window.Rect.Top),
          _mm256_set1_epi32(window.Rect.Width())};
}

// Where the window's pixels (x, y) lie in it, in pixels.
AVX2_INLINE __m256i WindowOffsetAVX2(const TWindowLanes& window, __m256i x, __m256i y) {
  return _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(y, window.Top), window.Width),
                          _mm256_sub_epi32(x, window.Left));
}

// A 4-byte pixel in every lane.
AVX2_INLINE __m256i BroadcastAVX2(const uint8_t* pixel) {
  int32_t value;
  std::memcpy(&value, pixel, 4);
  return _mm256_set1_epi32(value);
}

// NearestRow of 4-byte pixels eight at a time, gathered from the window or, for points
// (-1, -1), from Fill. Answers how many it did, a multiple of eight.
[[gnu::target("avx2")]] int Nearest4AVX2(const TPoint* points, int count, const TTransformWindow& window,
                                         const uint8_t* fill, uint8_t* out) {
  const __m256i fillv = BroadcastAVX2(fill);
  const TWindowLanes lanes = WindowLanesAVX2(window);
  const auto* pixels = reinterpret_cast<const int*>(window.Data);
  int i = 0;
  for (; i + 8 <= count; i += 8, out += 32) {
    __m256i x, y;
    LoadPointsAVX2(points + i, x, y);
    const __m256i present = _mm256_xor_si256(MissingAVX2(x, y), _mm256_set1_epi32(-1));
    const __m256i v = _mm256_mask_i32gather_epi32(fillv, pixels, WindowOffsetAVX2(lanes, x, y), present, 4);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v);
  }
  return i;
}

// TBilinear::Mix, lane by lane: gx = 1 - fx, gy = 1 - fy.
AVX2_INLINE __m256 MixAVX2(__m256 fx, __m256 fy, __m256 gx, __m256 gy, __m256 v00, __m256 v10, __m256 v01,
                           __m256 v11) {
  return _mm256_add_ps(_mm256_mul_ps(gy, _mm256_add_ps(_mm256_mul_ps(gx, v00), _mm256_mul_ps(fx, v10))),
                       _mm256_mul_ps(fy, _mm256_add_ps(_mm256_mul_ps(gx, v01), _mm256_mul_ps(fx, v11))));
}

// SampleRow of RGBA8 eight pixels at a time: a pixel to each 32-bit lane, a channel to each
// vector, and in every lane the same single-precision steps in the same order as SampleRow
// takes, so the results match it bit for bit. Answers how many pixels it sampled, a multiple
// of eight; SampleRow does the rest.
[[gnu::target("avx2")]] int SampleRGBA8AVX2(const TPoint* points, int count, const TTransformWindow& window,
                                            const TRect& srcClip, const uint8_t* fill, uint8_t* out) {
  const __m256i fillv = BroadcastAVX2(fill), none = _mm256_set1_epi32(-1), bytes = _mm256_set1_epi32(255);
  const __m256i left = _mm256_set1_epi32(srcClip.Left), right = _mm256_set1_epi32(srcClip.Right - 1);
  const __m256i top = _mm256_set1_epi32(srcClip.Top), bottom = _mm256_set1_epi32(srcClip.Bottom - 1);
  const TWindowLanes lanes = WindowLanesAVX2(window);
  const __m256i one = _mm256_set1_epi32(1);
  const __m256 unit = _mm256_set1_ps(1.0f);
  const int32_t stride = window.Rect.Width();
  const auto* pixels = reinterpret_cast<const int*>(window.Data);
  int i = 0;
  for (; i + 8 <= count; i += 8, out += 32) {
    __m256i px, py;
    LoadPointsAVX2(points + i, px, py);
    const __m256i missing = MissingAVX2(px, py);
    if (_mm256_testc_si256(missing, none)) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), fillv);
      continue;
    }
    const __m256i ix = _mm256_srai_epi32(px, 8), iy = _mm256_srai_epi32(py, 8);
    const __m256 fx = FractionAVX2(_mm256_and_si256(px, bytes)), fy = FractionAVX2(_mm256_and_si256(py, bytes));
    const __m256 gx = _mm256_sub_ps(unit, fx), gy = _mm256_sub_ps(unit, fy);
    // The neighbours outside the clip: columns ix and ix + 1, rows iy and iy + 1.
    const __m256i col[2] = {OutsideAVX2(ix, left, right), OutsideAVX2(_mm256_add_epi32(ix, one), left, right)};
    const __m256i row[2] = {_mm256_or_si256(OutsideAVX2(iy, top, bottom), missing),
                            _mm256_or_si256(OutsideAVX2(_mm256_add_epi32(iy, one), top, bottom), missing)};
    const __m256i at = WindowOffsetAVX2(lanes, ix, iy);
    const __m256i offset[4] = {at, _mm256_add_epi32(at, one), _mm256_add_epi32(at, lanes.Width),
                               _mm256_add_epi32(at, _mm256_add_epi32(lanes.Width, one))};
    __m256i v[4];  // the neighbours' pixels
    const __m256i anyOutside = _mm256_or_si256(_mm256_or_si256(col[0], col[1]), _mm256_or_si256(row[0], row[1]));
    if (_mm256_testz_si256(anyOutside, anyOutside)) {
      // All inside: each row's two neighbours are adjacent, one 64-bit load apiece.
      alignas(32) int32_t at32[8];
      _mm256_store_si256(reinterpret_cast<__m256i*>(at32), at);
      for (int r = 0; r < 2; ++r) {
        __m128i pairs[4];
        for (int j = 0; j < 4; ++j) {
          const auto* first = reinterpret_cast<const __m128i*>(pixels + at32[2 * j] + r * stride);
          const auto* second = reinterpret_cast<const double*>(pixels + at32[2 * j + 1] + r * stride);
          pairs[j] = _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(first)), second));
        }
        const __m256 even = _mm256_castsi256_ps(_mm256_setr_m128i(pairs[0], pairs[2]));
        const __m256 odd = _mm256_castsi256_ps(_mm256_setr_m128i(pairs[1], pairs[3]));
        v[2 * r] = _mm256_castps_si256(_mm256_shuffle_ps(even, odd, _MM_SHUFFLE(2, 0, 2, 0)));
        v[2 * r + 1] = _mm256_castps_si256(_mm256_shuffle_ps(even, odd, _MM_SHUFFLE(3, 1, 3, 1)));
      }
    } else {
      for (int n = 0; n < 4; ++n) {
        const __m256i inside = _mm256_andnot_si256(_mm256_or_si256(col[n & 1], row[n >> 1]), none);
        v[n] = _mm256_mask_i32gather_epi32(fillv, pixels, offset[n], inside, 4);
      }
    }
    __m256 a[4];  // the neighbours' alphas
    for (int n = 0; n < 4; ++n) a[n] = _mm256_cvtepi32_ps(_mm256_srli_epi32(v[n], 24));
    const __m256 alpha = MixAVX2(fx, fy, gx, gy, a[0], a[1], a[2], a[3]);
    const __m256 rounded = RoundAVX2(alpha);
    const __m256 transparent = _mm256_cmp_ps(rounded, _mm256_setzero_ps(), _CMP_EQ_OQ);
    __m256i result = _mm256_slli_epi32(_mm256_cvttps_epi32(rounded), 24);
    for (int k = 0; k < 3; ++k) {
      // Weight, then channel, then alpha, as TBilinear::MixWeighted multiplies.
      __m256 w[4];
      for (int n = 0; n < 4; ++n)
        w[n] = _mm256_mul_ps(_mm256_mul_ps((n & 1) ? fx : gx, ChannelAVX2(v[n], 8 * k)), a[n]);
      const __m256 sum = _mm256_add_ps(_mm256_mul_ps(gy, _mm256_add_ps(w[0], w[1])),
                                       _mm256_mul_ps(fy, _mm256_add_ps(w[2], w[3])));
      const __m256 value = _mm256_andnot_ps(transparent, RoundAVX2(_mm256_div_ps(sum, alpha)));
      const __m256i byte = _mm256_and_si256(_mm256_cvttps_epi32(value), bytes);
      result = _mm256_or_si256(result, _mm256_slli_epi32(byte, 8 * k));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_blendv_epi8(result, fillv, missing));
  }
  return i;
}

#undef AVX2_INLINE

}  // namespace

void SampleNearestRow(const TPoint* points, int count, const TTransformWindow& window, const uint8_t* fill,
                      uint8_t* out) {
  switch (window.Bpp) {
    case 1: return NearestRow<1>(points, count, window, fill, out);
    case 2: return NearestRow<2>(points, count, window, fill, out);
    case 3: return NearestRow<3>(points, count, window, fill, out);
    case 4: {
      static const bool avx2 = __builtin_cpu_supports("avx2");
      const int done = avx2 ? Nearest4AVX2(points, count, window, fill, out) : 0;
      return NearestRow<4>(points + done, count - done, window, fill, out + done * 4);
    }
    case 6: return NearestRow<6>(points, count, window, fill, out);
    case 8: return NearestRow<8>(points, count, window, fill, out);
    default: return NearestRow<0>(points, count, window, fill, out);
  }
}

void SampleLinearRow(TZTKColorFormat format, const TPoint* points, int count, const TTransformWindow& window,
                     const TRect& srcClip, const uint8_t* fill, uint8_t* out) {
  using F = TZTKColorFormat;
  switch (format) {
    case F::Gray8: return SampleRow<uint8_t, 1, false>(points, count, window, srcClip, fill, out);
    case F::RGB8:
    case F::Impasto8: return SampleRow<uint8_t, 3, false>(points, count, window, srcClip, fill, out);
    case F::RGBA8: {
      static const bool avx2 = __builtin_cpu_supports("avx2");
      const int done = avx2 ? SampleRGBA8AVX2(points, count, window, srcClip, fill, out) : 0;
      return SampleRow<uint8_t, 4, true>(points + done, count - done, window, srcClip, fill, out + done * 4);
    }
    case F::Gray16: return SampleRow<uint16_t, 1, false>(points, count, window, srcClip, fill, out);
    case F::RGB16:
    case F::Impasto16: return SampleRow<uint16_t, 3, false>(points, count, window, srcClip, fill, out);
    case F::RGBA16: return SampleRow<uint16_t, 4, true>(points, count, window, srcClip, fill, out);
    default: return;
  }
}
