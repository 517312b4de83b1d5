#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.Rows.h"

#include <algorithm>
#include <cmath>

namespace PaintCoreWarpRows {

void WeighScalar(const uint16_t* mask, const TPaintCoreFixedPoint* pattern, uint32_t o,
                 const TPaintCoreFixedPoint& delta, int32_t left, int32_t y, int32_t count, TPush* push,
                 TReach& reach) {
  for (int32_t c = 0; c < count; ++c) {
    if (mask[c] == 0) {
      push[c] = {};
      continue;
    }
    const int32_t twice = 2 * int32_t(mask[c]);
    push[c] = PushOf(mask[c], o, pattern != nullptr ? pattern[c] : TPaintCoreFixedPoint{twice, twice}, delta);
    Reach(reach, left + c, y, push[c]);
  }
}

void PushScalar(const TPaintCoreTiledVectorMap& field, int32_t left, int32_t y, const TPush* push, int32_t count,
                TPaintCoreFixedPoint* out) {
  for (int32_t c = 0; c < count; ++c) {
    const int32_t x = left + c;
    const auto [vx, vy] = push[c];
    // Unpushed, the vector is the pixel's own: no neighbour has a share in it.
    const TPaintCoreFixedPoint old =
        vx == 0 && vy == 0 ? field.GetFixedVectorS(x, y)
                           : field.GetFixedVectorXS(int64_t(x) * 65536 + vx, int64_t(y) * 65536 + vy);
    out[c] = {Saturate(old.X + vx), Saturate(old.Y + vy)};
  }
}

void MapScalar(const TMapping& mapping, int32_t left, int32_t y, const TPaintCoreFixedPoint* v, int32_t count,
               TPoint last, TPoint* source, TRect& band) {
  for (int32_t c = 0; c < count; ++c) {
    TPoint mapped{Unmoved, 0};
    if (v[c].X != 0 || v[c].Y != 0) {
      mapping.Map(left + c, y, v[c], mapped.X, mapped.Y);
      const int32_t sx = mapped.X >> 8, sy = mapped.Y >> 8;
      if (sx < 0 || sy < 0 || sx > last.X || sy > last.Y) {
        mapped = {Unmoved, 0};
      } else {
        band = {std::min(band.Left, sx), std::min(band.Top, sy), std::max(band.Right, sx), std::max(band.Bottom, sy)};
      }
    }
    source[c] = mapped;
  }
}

namespace {

#define VELMIRA_AVX2 __attribute__((target("avx2")))

// PaintCoreWarpNearest in every lane.
VELMIRA_AVX2 inline __m256d Nearest(__m256d v) {
  const __m256d shift = _mm256_set1_pd(6755399441055744.0);
  return _mm256_sub_pd(_mm256_add_pd(v, shift), shift);
}

// The whole double lanes (below 2^51) as 64-bit integers, by the fast rounding's offset.
VELMIRA_AVX2 inline __m256i Whole(__m256d v) {
  const __m256d offset = _mm256_set1_pd(6755399441055744.0);
  return _mm256_sub_epi64(_mm256_castpd_si256(_mm256_add_pd(v, offset)), _mm256_castpd_si256(offset));
}

// PushOf's weight wf of four mask values in 32-bit lanes, in double lanes.
VELMIRA_AVX2 inline __m256d WeightOf(__m128i values, uint32_t o) {
  const __m128i weight = _mm_srli_epi32(_mm_mullo_epi32(values, _mm_set1_epi32(int32_t(o))), 15);
  return Nearest(_mm256_mul_pd(_mm256_cvtps_pd(_mm_mul_ps(_mm_cvtepi32_ps(weight), _mm_set1_ps(1.0f / 32768.0f))),
                               _mm256_set1_pd(65536.0)));
}

// The smallest and largest of four lanes.
VELMIRA_AVX2 inline double Least(__m256d v) {
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, v);
  return std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
}
VELMIRA_AVX2 inline double Most(__m256d v) {
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, v);
  return std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
}

// Four pushes along twice the mask value at a time: the pattern vector's two axes are the
// same, so that one lane per pixel carries it up to the movement, which each axis then takes
// in lanes of its own; each lane through PushOf's steps, a mask value of 0 coming to a push of
// (0, 0) through them as well. The pushed positions are exact in double, and so is their floor.
VELMIRA_AVX2 void WeighTwiceAVX2(const uint16_t* mask, uint32_t o, const TPaintCoreFixedPoint& delta, int32_t left,
                                 int32_t y, int32_t count, TPush* push, TReach& reach) {
  const __m256d unit = _mm256_set1_pd(1.0 / 65536.0), none = _mm256_setzero_pd();
  const __m256d dx = _mm256_set1_pd(double(delta.X)), dy = _mm256_set1_pd(double(delta.Y));
  const __m256d row = _mm256_set1_pd(double(y)), steps = _mm256_setr_pd(0, 1, 2, 3);
  const __m256d nowhere = _mm256_set1_pd(HUGE_VAL), anywhere = _mm256_set1_pd(-HUGE_VAL);
  __m256d lowX = nowhere, lowY = nowhere, highX = anywhere, highY = anywhere;
  int32_t c = 0;
  for (; c + 4 <= count; c += 4) {
    const __m128i values = _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(mask + c)));
    // Four mask values of 0, as around a round dab, push nothing.
    if (_mm_testz_si128(values, values)) {
      std::fill(push + c, push + c + 4, TPush{});
      continue;
    }
    const __m256d twice = _mm256_cvtepi32_pd(_mm_add_epi32(values, values));
    const __m256d inner = _mm256_mul_pd(Nearest(_mm256_mul_pd(_mm256_mul_pd(twice, unit), WeightOf(values, o))), unit);
    const __m256d vx = Nearest(_mm256_mul_pd(inner, dx)), vy = Nearest(_mm256_mul_pd(inner, dy));
    // [x0 y0 x2 y2] and [x1 y1 x3 y3], then in pixel order.
    const __m256d even = _mm256_unpacklo_pd(vx, vy), odd = _mm256_unpackhi_pd(vx, vy);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(push + c), Whole(_mm256_permute2f128_pd(even, odd, 0x20)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(push + c + 2), Whole(_mm256_permute2f128_pd(even, odd, 0x31)));
    const __m256d pushed = _mm256_or_pd(_mm256_cmp_pd(vx, none, _CMP_NEQ_UQ), _mm256_cmp_pd(vy, none, _CMP_NEQ_UQ));
    const __m256d column = _mm256_add_pd(_mm256_set1_pd(double(left + c)), steps);
    const __m256d atX = _mm256_floor_pd(_mm256_add_pd(column, _mm256_mul_pd(vx, unit)));
    const __m256d atY = _mm256_floor_pd(_mm256_add_pd(row, _mm256_mul_pd(vy, unit)));
    lowX = _mm256_min_pd(lowX, _mm256_blendv_pd(nowhere, atX, pushed));
    lowY = _mm256_min_pd(lowY, _mm256_blendv_pd(nowhere, atY, pushed));
    highX = _mm256_max_pd(highX, _mm256_blendv_pd(anywhere, atX, pushed));
    highY = _mm256_max_pd(highY, _mm256_blendv_pd(anywhere, atY, pushed));
  }
  if (Least(lowX) != HUGE_VAL)
    reach = {std::min(reach.Left, int64_t(Least(lowX))), std::min(reach.Top, int64_t(Least(lowY))),
             std::max(reach.Right, int64_t(Most(highX)) + 2), std::max(reach.Bottom, int64_t(Most(highY)) + 2)};
  WeighScalar(mask + c, nullptr, o, delta, left + c, y, count - c, push + c, reach);
}

// Two pushes along pattern vectors at a time, X and Y of both in the four double lanes, each
// through PushOf's steps; a mask value of 0 comes to a push of (0, 0) through them as well.
VELMIRA_AVX2 void WeighAlongAVX2(const uint16_t* mask, const TPaintCoreFixedPoint* pattern, uint32_t o,
                                 const TPaintCoreFixedPoint& delta, int32_t left, int32_t y, int32_t count,
                                 TPush* push, TReach& reach) {
  const __m256d unit = _mm256_set1_pd(1.0 / 65536.0), none = _mm256_setzero_pd();
  const __m256d movement = _mm256_cvtepi32_pd(_mm_setr_epi32(delta.X, delta.Y, delta.X, delta.Y));
  const __m256d nowhere = _mm256_set1_pd(HUGE_VAL), anywhere = _mm256_set1_pd(-HUGE_VAL);
  __m256d low = nowhere, high = anywhere;
  int32_t c = 0;
  for (; c + 2 <= count; c += 2) {
    const __m256d wf = WeightOf(_mm_setr_epi32(mask[c], mask[c], mask[c + 1], mask[c + 1]), o);
    const __m128i along = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern + c));
    const __m256d inner = Nearest(_mm256_mul_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(along), unit), wf));
    const __m256d v = Nearest(_mm256_mul_pd(_mm256_mul_pd(inner, unit), movement));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(push + c), Whole(v));
    const __m256d moved = _mm256_cmp_pd(v, none, _CMP_NEQ_UQ);
    const __m256d pushed = _mm256_or_pd(moved, _mm256_permute_pd(moved, 0x5));
    const __m256d at = _mm256_floor_pd(
        _mm256_add_pd(_mm256_cvtepi32_pd(_mm_setr_epi32(left + c, y, left + c + 1, y)), _mm256_mul_pd(v, unit)));
    low = _mm256_min_pd(low, _mm256_blendv_pd(nowhere, at, pushed));
    high = _mm256_max_pd(high, _mm256_blendv_pd(anywhere, at, pushed));
  }
  alignas(32) double lows[4], highs[4];
  _mm256_store_pd(lows, low);
  _mm256_store_pd(highs, high);
  for (int32_t k = 0; k < 4; k += 2) {
    if (lows[k] == HUGE_VAL) continue;
    reach = {std::min(reach.Left, int64_t(lows[k])), std::min(reach.Top, int64_t(lows[k + 1])),
             std::max(reach.Right, int64_t(highs[k]) + 2), std::max(reach.Bottom, int64_t(highs[k + 1]) + 2)};
  }
  WeighScalar(mask + c, pattern + c, o, delta, left + c, y, count - c, push + c, reach);
}

VELMIRA_AVX2 void WeighAVX2(const uint16_t* mask, const TPaintCoreFixedPoint* pattern, uint32_t o,
                            const TPaintCoreFixedPoint& delta, int32_t left, int32_t y, int32_t count, TPush* push,
                            TReach& reach) {
  if (pattern == nullptr) WeighTwiceAVX2(mask, o, delta, left, y, count, push, reach);
  else WeighAlongAVX2(mask, pattern, o, delta, left, y, count, push, reach);
}

// The new vectors of two pushed pixels whose four neighbours in the field's window start at q0
// and q1 (stride vectors a row), at the fractions wx (of the first, the first, of the second,
// the second) and wy likewise, their pushes in p: X and Y of both in the four double lanes,
// each through TPaintCoreTiledVectorMap's interpolation; the sums with the pushes kept to 32
// bits in 64-bit lanes.
VELMIRA_AVX2 inline void PushPair(const TPaintCoreFixedPoint* q0, const TPaintCoreFixedPoint* q1, std::size_t stride,
                                  __m256d wx, __m256d wy, __m256i p, TPaintCoreFixedPoint* out) {
  const __m256i highest = _mm256_set1_epi64x(INT32_MAX), lowest = _mm256_set1_epi64x(INT32_MIN);
  const __m256i evens = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
  // Each load holds a vector and its right neighbour.
  const __m128i t0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q0));
  const __m128i t1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q1));
  const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q0 + stride));
  const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q1 + stride));
  const __m256d va = _mm256_cvtepi32_pd(_mm_unpacklo_epi64(t0, t1));
  const __m256d vb = _mm256_cvtepi32_pd(_mm_unpackhi_epi64(t0, t1));
  const __m256d vc = _mm256_cvtepi32_pd(_mm_unpacklo_epi64(b0, b1));
  const __m256d vd = _mm256_cvtepi32_pd(_mm_unpackhi_epi64(b0, b1));
  const __m256d top = Nearest(_mm256_add_pd(va, _mm256_mul_pd(_mm256_sub_pd(vb, va), wx)));
  const __m256d bottom = Nearest(_mm256_add_pd(vc, _mm256_mul_pd(_mm256_sub_pd(vd, vc), wx)));
  const __m128i old = _mm256_cvttpd_epi32(Nearest(_mm256_add_pd(top, _mm256_mul_pd(_mm256_sub_pd(bottom, top), wy))));
  __m256i sum = _mm256_add_epi64(_mm256_cvtepi32_epi64(old), p);
  sum = _mm256_blendv_epi8(sum, highest, _mm256_cmpgt_epi64(sum, highest));
  sum = _mm256_blendv_epi8(sum, lowest, _mm256_cmpgt_epi64(lowest, sum));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(sum, evens)));
}

// Two pixels at a time: pushed pixels whose four neighbours lie inside the window through
// PushPair, two unpushed ones inside it copied; other pairs go through the plain routine.
VELMIRA_AVX2 void PushPairsAVX2(const TPaintCoreTiledVectorMap& field, int32_t left, int32_t y, const TPush* push,
                                int32_t count, TPaintCoreFixedPoint* out) {
  const TRect a = field.VectorsArea();
  const TPaintCoreFixedPoint* vectors = field.Vectors().data();
  const auto stride = std::size_t(a.Width());
  const int64_t fy = int64_t(y) * 65536;
  int32_t c = 0;
  for (; c + 2 <= count; c += 2) {
    const TPush p0 = push[c], p1 = push[c + 1];
    const int64_t x0 = (int64_t(left + c) * 65536 + p0.X), y0 = fy + p0.Y;
    const int64_t x1 = (int64_t(left + c + 1) * 65536 + p1.X), y1 = fy + p1.Y;
    const auto inside = [&a](int64_t px, int64_t py) {
      return px >= a.Left && py >= a.Top && px < int64_t(a.Right) - 1 && py < int64_t(a.Bottom) - 1;
    };
    const bool still0 = p0.X == 0 && p0.Y == 0, still1 = p1.X == 0 && p1.Y == 0;
    // Neither pushed and both inside the window: the vectors stay as they are.
    if (still0 && still1 && inside(left + c, y) && inside(left + c + 1, y)) {
      const TPaintCoreFixedPoint* q = vectors + std::size_t(left + c - a.Left) + std::size_t(y - a.Top) * stride;
      std::copy(q, q + 2, out + c);
      continue;
    }
    if (still0 || still1 || !inside(x0 >> 16, y0 >> 16) || !inside(x1 >> 16, y1 >> 16)) {
      PushScalar(field, left + c, y, push + c, 2, out + c);
      continue;
    }
    const double fx0 = double(x0 & 0xFFFF) / 65536.0, fx1 = double(x1 & 0xFFFF) / 65536.0;
    const double fy0 = double(y0 & 0xFFFF) / 65536.0, fy1 = double(y1 & 0xFFFF) / 65536.0;
    PushPair(vectors + std::size_t((x0 >> 16) - a.Left) + std::size_t((y0 >> 16) - a.Top) * stride,
             vectors + std::size_t((x1 >> 16) - a.Left) + std::size_t((y1 >> 16) - a.Top) * stride, stride,
             _mm256_setr_pd(fx0, fx0, fx1, fx1), _mm256_setr_pd(fy0, fy0, fy1, fy1),
             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(push + c)), out + c);
  }
  PushScalar(field, left + c, y, push + c, count - c, out + c);
}

// Four pixels at a time where all four are pushed and their neighbours lie inside the
// window: the positions, the checks, the fractions and the offsets in 64-bit lanes, X and Y
// of two pixels in each register, then PushPair of both pairs. Four unpushed pixels inside
// the window are copied; other quartets go through PushPairsAVX2.
VELMIRA_AVX2 void PushAVX2(const TPaintCoreTiledVectorMap& field, int32_t left, int32_t y, const TPush* push,
                           int32_t count, TPaintCoreFixedPoint* out) {
  const TRect a = field.VectorsArea();
  const TPaintCoreFixedPoint* vectors = field.Vectors().data();
  const auto stride = std::size_t(a.Width());
  // The window's first position and the last whose right and lower neighbours lie inside it,
  // in 16.16; relative positions are never negative once inside.
  const int64_t ox = int64_t(a.Left) * 65536, oy = int64_t(a.Top) * 65536;
  const int64_t lx = (int64_t(a.Right) - 1) * 65536 - 1, ly = (int64_t(a.Bottom) - 1) * 65536 - 1;
  const __m256i origin = _mm256_setr_epi64x(ox, oy, ox, oy), last = _mm256_setr_epi64x(lx, ly, lx, ly);
  const __m256i fractions = _mm256_set1_epi64x(0xFFFF), rows = _mm256_set1_epi64x(int64_t(stride));
  // A fraction below 2^16 as the low bits of 2^52, less 2^52, is that fraction in double.
  const __m256i exponent = _mm256_set1_epi64x(0x4330000000000000);
  const __m256d big = _mm256_set1_pd(4503599627370496.0), unit = _mm256_set1_pd(1.0 / 65536.0);
  const bool rowInside = y >= a.Top && int64_t(y) < int64_t(a.Bottom) - 1;
  const int64_t fy = int64_t(y) * 65536;
  alignas(32) int64_t at[8];
  int32_t c = 0;
  for (; c + 4 <= count; c += 4) {
    const __m256i p01 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(push + c));
    const __m256i p23 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(push + c + 2));
    const int32_t still = _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(p01, _mm256_setzero_si256()))) |
                          _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(p23, _mm256_setzero_si256())))
                              << 4;
    const int32_t x = left + c;
    if (still == 0xFF && rowInside && x >= a.Left && int64_t(x) + 3 < int64_t(a.Right) - 1) {
      const TPaintCoreFixedPoint* q = vectors + std::size_t(x - a.Left) + std::size_t(y - a.Top) * stride;
      std::copy(q, q + 4, out + c);
      continue;
    }
    const int64_t bx = int64_t(x) * 65536;
    const __m256i pos01 = _mm256_add_epi64(_mm256_setr_epi64x(bx, fy, bx + 65536, fy), p01);
    const __m256i pos23 = _mm256_add_epi64(_mm256_setr_epi64x(bx + 2 * 65536, fy, bx + 3 * 65536, fy), p23);
    const __m256i outside = _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpgt_epi64(origin, pos01), _mm256_cmpgt_epi64(pos01, last)),
        _mm256_or_si256(_mm256_cmpgt_epi64(origin, pos23), _mm256_cmpgt_epi64(pos23, last)));
    // A pixel is pushed unless both its lanes are 0.
    const bool anyStill = ((still & (still >> 1)) & 0x55) != 0;
    if (anyStill || !_mm256_testz_si256(outside, outside)) {
      PushPairsAVX2(field, left + c, y, push + c, 4, out + c);
      continue;
    }
    const __m256i r01 = _mm256_sub_epi64(pos01, origin), r23 = _mm256_sub_epi64(pos23, origin);
    // The whole X plus the whole Y times the stride, in the X lanes.
    const auto offsets = [&](__m256i r) VELMIRA_AVX2 {
      const __m256i whole = _mm256_srli_epi64(r, 16);
      return _mm256_add_epi64(whole, _mm256_mul_epu32(_mm256_permute4x64_epi64(whole, 0xB1), rows));
    };
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), offsets(r01));
    _mm256_store_si256(reinterpret_cast<__m256i*>(at + 4), offsets(r23));
    const auto weights = [&](__m256i r) VELMIRA_AVX2 {
      const __m256d f = _mm256_sub_pd(
          _mm256_castsi256_pd(_mm256_or_si256(_mm256_and_si256(r, fractions), exponent)), big);
      return _mm256_mul_pd(f, unit);
    };
    const __m256d f01 = weights(r01), f23 = weights(r23);
    PushPair(vectors + at[0], vectors + at[2], stride, _mm256_permute_pd(f01, 0x0), _mm256_permute_pd(f01, 0xF), p01,
             out + c);
    PushPair(vectors + at[4], vectors + at[6], stride, _mm256_permute_pd(f23, 0x0), _mm256_permute_pd(f23, 0xF), p23,
             out + c + 2);
  }
  PushPairsAVX2(field, left + c, y, push + c, count - c, out + c);
}

// Four pixels at a time, X and Y interleaved in the lanes as they lie in memory. With scales
// of 1 and no destination offset every 16.16 product of the mapping is its other factor, so
// the field position is the destination shifted up by 16 plus the vector, wrapping in 32
// bits as the products' results do; the floating-point steps follow the plain routine's.
VELMIRA_AVX2 void MapAVX2(const TMapping& mapping, int32_t left, int32_t y, const TPaintCoreFixedPoint* v,
                          int32_t count, TPoint last, TPoint* source, TRect& band) {
  const __m256d translation = _mm256_cvtepi32_pd(
      _mm_setr_epi32(mapping.SrcTranslation.X, mapping.SrcTranslation.Y, mapping.SrcTranslation.X,
                     mapping.SrcTranslation.Y));
  const __m256d unit = _mm256_set1_pd(1.0 / 65536.0), subpixels = _mm256_set1_pd(256.0);
  const __m256i steps = _mm256_setr_epi32(0, 0, 1, 0, 2, 0, 3, 0);
  const __m256i bounds = _mm256_setr_epi32(last.X, last.Y, last.X, last.Y, last.X, last.Y, last.X, last.Y);
  const __m256i unmoved = _mm256_setr_epi32(Unmoved, 0, Unmoved, 0, Unmoved, 0, Unmoved, 0);
  const __m256i zero = _mm256_setzero_si256();
  __m256i low = _mm256_set1_epi32(INT32_MAX), high = _mm256_set1_epi32(INT32_MIN);
  // Two pixels' positions, in 1/256 pixel.
  const auto position = [&](__m128i g) VELMIRA_AVX2 {
    const __m128 single = _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_add_pd(_mm256_cvtepi32_pd(g), translation), unit));
    return _mm256_cvttpd_epi32(Nearest(_mm256_mul_pd(_mm256_cvtps_pd(single), subpixels)));
  };
  int32_t c = 0;
  for (; c + 4 <= count; c += 4) {
    const __m256i vectors = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v + c));
    // Four vectors of (0, 0) leave their pixels.
    if (_mm256_testz_si256(vectors, vectors)) {
      std::fill(source + c, source + c + 4, TPoint{Unmoved, 0});
      continue;
    }
    const __m256i dst = _mm256_add_epi32(_mm256_setr_epi32(left + c, y, left + c, y, left + c, y, left + c, y), steps);
    const __m256i g = _mm256_add_epi32(_mm256_slli_epi32(dst, 16), vectors);
    const __m256i mapped =
        _mm256_setr_m128i(position(_mm256_castsi256_si128(g)), position(_mm256_extracti128_si256(g, 1)));
    const __m256i whole = _mm256_srai_epi32(mapped, 8);
    const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(zero, whole), _mm256_cmpgt_epi32(whole, bounds));
    // A pixel is left where its vector is (0, 0) or either axis lies outside.
    const __m256i left64 = _mm256_or_si256(_mm256_cmpeq_epi64(vectors, zero),
                                           _mm256_or_si256(outside, _mm256_shuffle_epi32(outside, 0xB1)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(source + c), _mm256_blendv_epi8(mapped, unmoved, left64));
    low = _mm256_min_epi32(low, _mm256_blendv_epi8(whole, _mm256_set1_epi32(INT32_MAX), left64));
    high = _mm256_max_epi32(high, _mm256_blendv_epi8(whole, _mm256_set1_epi32(INT32_MIN), left64));
  }
  alignas(32) int32_t lows[8], highs[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(lows), low);
  _mm256_store_si256(reinterpret_cast<__m256i*>(highs), high);
  for (int32_t k = 0; k < 8; k += 2)
    band = {std::min(band.Left, lows[k]), std::min(band.Top, lows[k + 1]), std::max(band.Right, highs[k]),
            std::max(band.Bottom, highs[k + 1])};
  MapScalar(mapping, left + c, y, v + c, count - c, last, source + c, band);
}

// Whether a source position is moved and its four neighbours lie inside the window.
inline bool Inside(const TPoint& s, const TRect& area) {
  const int32_t x0 = s.X >> 8, y0 = s.Y >> 8;
  return s.X != Unmoved && x0 >= area.Left && y0 >= area.Top && x0 < area.Right - 1 && y0 < area.Bottom - 1;
}

// The low eight bytes, two 8-bit quartets, in single-precision lanes.
VELMIRA_AVX2 inline __m256 Lanes(__m128i bytes) { return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes)); }

// RoundLanes of 8-bit channels, as whole numbers.
VELMIRA_AVX2 inline __m256i Round8(__m256 v) {
  return _mm256_cvtps_epi32(_mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(255.0f)));
}

// Each pixel's alpha in all its lanes.
VELMIRA_AVX2 inline __m256 Alpha(__m256 v) { return _mm256_permute_ps(v, 0xFF); }

// MixPixel's bilinear steps.
VELMIRA_AVX2 inline __m256 Bilinear(__m256 v00, __m256 v10, __m256 v01, __m256 v11, __m256 rx, __m256 wx,
                                    __m256 ry, __m256 wy) {
  const __m256 upper = _mm256_add_ps(_mm256_mul_ps(rx, v00), _mm256_mul_ps(wx, v10));
  const __m256 lower = _mm256_add_ps(_mm256_mul_ps(rx, v01), _mm256_mul_ps(wx, v11));
  return _mm256_add_ps(_mm256_mul_ps(ry, upper), _mm256_mul_ps(wy, lower));
}

// Two pixels of whole channel values (0..255 each) packed into out.
VELMIRA_AVX2 inline void Store8(__m256i channels, TColorRGBA8* out) {
  const __m128i words = _mm_packus_epi32(_mm256_castsi256_si128(channels), _mm256_extracti128_si256(channels, 1));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, words));
}

// The alpha that all eight pixels of two quartets share, or -1 where they differ.
VELMIRA_AVX2 inline int32_t SharedAlpha(__m128i top, __m128i bottom) {
  const __m128i alpha = _mm_shuffle_epi8(top, _mm_set1_epi8(3));
  const int32_t same = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(top, alpha), _mm_cmpeq_epi8(bottom, alpha)));
  return (same & 0x8888) == 0x8888 ? _mm_extract_epi8(top, 3) : -1;
}

// Whether a lane lies within 2^-9 of a half: the only places where two values that differ by
// less than that can round to different whole numbers.
VELMIRA_AVX2 inline bool NearHalf(__m256 v) {
  const __m256 off = _mm256_sub_ps(_mm256_sub_ps(v, _mm256_floor_ps(v)), _mm256_set1_ps(0.5f));
  const __m256 size = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), off);
  return _mm256_movemask_ps(_mm256_cmp_ps(size, _mm256_set1_ps(1.0f / 512.0f), _CMP_LT_OQ)) != 0;
}

// The exact bilinear mix of two pixels' four channels over 255 x 255, the fractions fx and fy
// weighed as whole numbers: (255 - fy) ((255 - fx) v00 + fx v10) + fy ((255 - fx) v01 + fx v11).
// pairs holds each pixel's left and right neighbours, top row in the low eight bytes of each
// pixel, bottom row in the high ones; wx (255 - fx, fx in the two halves of every 32-bit lane)
// and wy (255 - fy, fy likewise) the weights of the first pixel in the low four lanes, of the
// second in the high four. Every step is exact: the rows' mixes are at most 255 x 255 and the
// sum at most 255 x 255 x 255, below single precision's 2^24.
VELMIRA_AVX2 inline __m256 ExactBilinear(__m128i top, __m128i bottom, __m256i wx, __m256 ry, __m256 wy) {
  // Each channel's left and right neighbours side by side, as 16-bit words.
  const __m128i byChannel = _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
  const __m256i upper = _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_shuffle_epi8(top, byChannel)), wx);
  const __m256i lower = _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_shuffle_epi8(bottom, byChannel)), wx);
  return _mm256_add_ps(_mm256_mul_ps(ry, _mm256_cvtepi32_ps(upper)), _mm256_mul_ps(wy, _mm256_cvtepi32_ps(lower)));
}

// Two RGBA8 pixels at a time, one in each half of the registers, their four channels in the
// lanes as MixPixel has them; a pair with a pixel left or near the window's edge goes through
// the plain routine. Where all eight neighbours of a pair share one alpha a, the weighting
// and the division can be left out:
// - a = 0: the alpha mixes to 0 exactly, and the colour channels stay as they were;
// - otherwise the weighted mix (the mix of a x c, exact products, over the mix of a) and the
//   plain mix of the channels c agree with the exact mix of whole weights over 255 x 255
//   within 2^-12: every step of either is a sum of non-negative terms (at most 4 roundings of
//   2^-24 each), each weight lies within 2^-23 of f / 255, and the weights sum to 1 within
//   2^-24. The exact mix in single precision, one rounding off, is within 2^-15. Where that
//   lies 2^-9 or more from a half all of them round alike; a pair nearer a half, and every
//   other pair, takes the weighted steps. The alpha, a mix of a, rounds to a.
VELMIRA_AVX2 void MixRGBA8PairsAVX2(const TPaintCoreBufferView& in, const TRect& area, const TPoint* source,
                                    int32_t count, TColorRGBA8* out) {
  const float* fraction = FractionWeights().data();
  const auto stride = std::size_t(in.Width) * sizeof(TColorRGBA8);
  const __m256 one = _mm256_set1_ps(1.0f), unit = _mm256_set1_ps(1.0f / 65025.0f);
  // The first pixel's neighbours (left, right) in the low eight bytes, then the second's;
  // as the weighted steps below take them, the left neighbours of both first.
  const __m128i leftsFirst = _mm_setr_epi8(0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15);
  const __m256i halves = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
  int32_t i = 0;
  for (; i + 2 <= count; i += 2) {
    const TPoint s0 = source[i], s1 = source[i + 1];
    if (!Inside(s0, area) || !Inside(s1, area)) {
      MixScalar<TColorRGBA8>(in, area, source + i, 2, out + i);
      continue;
    }
    const uint8_t* a = in.Pixel((s0.X >> 8) - area.Left, (s0.Y >> 8) - area.Top);
    const uint8_t* b = in.Pixel((s1.X >> 8) - area.Left, (s1.Y >> 8) - area.Top);
    const __m128i top = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
    const __m128i bottom = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + stride)),
                                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + stride)));
    TColorRGBA8* o = out + i;
    const int32_t shared = SharedAlpha(top, bottom);
    if (shared == 0) {
      o[0].A = o[1].A = 0;
      continue;
    }
    const int32_t fx0 = s0.X & 255, fx1 = s1.X & 255, fy0 = s0.Y & 255, fy1 = s1.Y & 255;
    if (shared > 0) {
      const __m256i wx = _mm256_permutevar8x32_epi32(
          _mm256_castsi128_si256(_mm_setr_epi32((255 - fx0) | fx0 << 16, (255 - fx1) | fx1 << 16, 0, 0)), halves);
      const __m256 wy = _mm256_setr_m128(_mm_set1_ps(float(fy0)), _mm_set1_ps(float(fy1)));
      const __m256 ry = _mm256_sub_ps(_mm256_set1_ps(255.0f), wy);
      const __m256 plain = _mm256_mul_ps(ExactBilinear(top, bottom, wx, ry, wy), unit);
      if (!NearHalf(plain)) {
        Store8(_mm256_blend_epi32(_mm256_cvtps_epi32(plain), _mm256_set1_epi32(shared), 0x88), o);
        continue;
      }
    }
    const __m128i lefts = _mm_shuffle_epi8(top, leftsFirst), lowerLefts = _mm_shuffle_epi8(bottom, leftsFirst);
    const __m256 l00 = Lanes(lefts), l10 = Lanes(_mm_srli_si128(lefts, 8));
    const __m256 l01 = Lanes(lowerLefts), l11 = Lanes(_mm_srli_si128(lowerLefts, 8));
    const __m256 wx = _mm256_setr_m128(_mm_set1_ps(fraction[fx0]), _mm_set1_ps(fraction[fx1]));
    const __m256 wy = _mm256_setr_m128(_mm_set1_ps(fraction[fy0]), _mm_set1_ps(fraction[fy1]));
    const __m256 rx = _mm256_sub_ps(one, wx), ry = _mm256_sub_ps(one, wy);
    const __m256 weight = Alpha(Bilinear(l00, l10, l01, l11, rx, wx, ry, wy));
    const __m256i kept = Round8(weight);
    const __m256 weighted =
        _mm256_div_ps(Bilinear(_mm256_mul_ps(l00, Alpha(l00)), _mm256_mul_ps(l10, Alpha(l10)),
                               _mm256_mul_ps(l01, Alpha(l01)), _mm256_mul_ps(l11, Alpha(l11)), rx, wx, ry, wy),
                      weight);
    // Where the alpha comes to 0 the colour channels stay as they were.
    const __m256i old = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(o)));
    const __m256i mixed = _mm256_blendv_epi8(Round8(weighted), old, _mm256_cmpeq_epi32(kept, _mm256_setzero_si256()));
    Store8(_mm256_blend_epi32(mixed, kept, 0x88), o);
  }
  MixScalar<TColorRGBA8>(in, area, source + i, count - i, out + i);
}

// The eight bytes at each of four offsets from base, the first two in the low half.
VELMIRA_AVX2 inline __m256i LoadQuad(const uint8_t* base, const uint64_t* at) {
  const auto eight = [base](uint64_t offset) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + offset)); };
  return _mm256_setr_m128i(_mm_unpacklo_epi64(eight(at[0]), eight(at[1])),
                           _mm_unpacklo_epi64(eight(at[2]), eight(at[3])));
}

// Four RGBA8 pixels at a time where all four lie inside the window and the four neighbours of
// each pair (the first two, the last two) share an alpha other than 0: the exact mix of whole
// weights as MixRGBA8PairsAVX2 takes it, the first and third pixel in one register and the
// second and fourth in another. Other quartets, those nearer a half, and the last pixels go
// through MixRGBA8PairsAVX2. The alpha mixes exactly to the shared one and rounds to it.
VELMIRA_AVX2 void MixRGBA8AVX2(const TPaintCoreBufferView& in, const TRect& area, const TPoint* source,
                               int32_t count, TColorRGBA8* out) {
  const auto stride = std::size_t(in.Width) * sizeof(TColorRGBA8);
  const __m256i origin = _mm256_setr_epi32(area.Left, area.Top, area.Left, area.Top, area.Left, area.Top, area.Left,
                                           area.Top);
  // The largest whole position whose right and lower neighbours lie inside.
  const int32_t lastX = int32_t(std::max<int64_t>(int64_t(area.Right) - 2, INT32_MIN));
  const int32_t lastY = int32_t(std::max<int64_t>(int64_t(area.Bottom) - 2, INT32_MIN));
  const __m256i last = _mm256_setr_epi32(lastX, lastY, lastX, lastY, lastX, lastY, lastX, lastY);
  const __m256i unmoved = _mm256_set1_epi32(Unmoved), bytes = _mm256_set1_epi32(255);
  const __m256i lows = _mm256_set1_epi64x(0xFFFFFFFF), rows = _mm256_set1_epi64x(int64_t(stride));
  const __m256i byChannel = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6,
                                             3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
  const __m256i alphas = _mm256_set1_epi8(3), zero = _mm256_setzero_si256();
  const __m256 full = _mm256_set1_ps(255.0f), unit = _mm256_set1_ps(1.0f / 65025.0f);
  alignas(32) uint64_t at[4];
  int32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
    const __m256i whole = _mm256_srai_epi32(s, 8);
    const __m256i outside = _mm256_or_si256(_mm256_cmpeq_epi32(s, unmoved),
                                            _mm256_or_si256(_mm256_cmpgt_epi32(origin, whole),
                                                            _mm256_cmpgt_epi32(whole, last)));
    if (!_mm256_testz_si256(outside, outside)) {
      // Four pixels left alone, as around a round dab, need nothing.
      const __m256i alone = _mm256_cmpeq_epi32(s, unmoved);
      if ((_mm256_movemask_ps(_mm256_castsi256_ps(alone)) & 0x55) != 0x55)
        MixRGBA8PairsAVX2(in, area, source + i, 4, out + i);
      continue;
    }
    // Each pixel's byte offset in the window: 4 x across plus the stride x down.
    const __m256i r = _mm256_sub_epi32(whole, origin);
    _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                       _mm256_add_epi64(_mm256_slli_epi64(_mm256_and_si256(r, lows), 2),
                                        _mm256_mul_epu32(_mm256_srli_epi64(r, 32), rows)));
    const __m256i top = LoadQuad(in.Data, at), bottom = LoadQuad(in.Data + stride, at);
    // Every alpha of a pair the same as its first, and that one not 0.
    const __m256i shared = _mm256_and_si256(_mm256_cmpeq_epi8(top, _mm256_shuffle_epi8(top, alphas)),
                                            _mm256_cmpeq_epi8(bottom, _mm256_shuffle_epi8(top, alphas)));
    if ((uint32_t(_mm256_movemask_epi8(_mm256_andnot_si256(_mm256_cmpeq_epi8(top, zero), shared))) & 0x88888888u) !=
        0x88888888u) {
      MixRGBA8PairsAVX2(in, area, source + i, 4, out + i);
      continue;
    }
    // (255 - f, f) as 16-bit halves of each position's lanes, and f and 255 - f in single
    // precision: the X weights of the first and third pixel in every lane of their halves
    // come from lanes 0 and 4, those of the second and fourth from lanes 2 and 6.
    const __m256i f = _mm256_and_si256(s, bytes);
    const __m256i pairs = _mm256_or_si256(_mm256_sub_epi32(bytes, f), _mm256_slli_epi32(f, 16));
    const __m256 fy = _mm256_cvtepi32_ps(f);
    const __m256i channels = _mm256_shuffle_epi8(top, byChannel), lowerChannels = _mm256_shuffle_epi8(bottom, byChannel);
    const auto mix = [&](__m256i upperWords, __m256i lowerWords, __m256i wx, __m256 wy) VELMIRA_AVX2 {
      const __m256i upper = _mm256_madd_epi16(upperWords, wx), lower = _mm256_madd_epi16(lowerWords, wx);
      const __m256 n = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(full, wy), _mm256_cvtepi32_ps(upper)),
                                     _mm256_mul_ps(wy, _mm256_cvtepi32_ps(lower)));
      return _mm256_mul_ps(n, unit);
    };
    const __m256 firsts = mix(_mm256_unpacklo_epi8(channels, zero), _mm256_unpacklo_epi8(lowerChannels, zero),
                              _mm256_shuffle_epi32(pairs, 0x00), _mm256_permute_ps(fy, 0x55));
    const __m256 seconds = mix(_mm256_unpackhi_epi8(channels, zero), _mm256_unpackhi_epi8(lowerChannels, zero),
                               _mm256_shuffle_epi32(pairs, 0xAA), _mm256_permute_ps(fy, 0xFF));
    if (NearHalf(firsts) || NearHalf(seconds)) {
      MixRGBA8PairsAVX2(in, area, source + i, 4, out + i);
      continue;
    }
    // Whole channel values, words of the first and second then the third and fourth pixel.
    const __m256i words = _mm256_packus_epi32(_mm256_cvtps_epi32(firsts), _mm256_cvtps_epi32(seconds));
    const __m256i packed = _mm256_packus_epi16(words, words);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_unpacklo_epi64(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1)));
  }
  MixRGBA8PairsAVX2(in, area, source + i, count - i, out + i);
}

bool HasAVX2() { return __builtin_cpu_supports("avx2"); }

}  // namespace

TWeighProc WeighVector() { return HasAVX2() ? &WeighAVX2 : nullptr; }

TWeighProc WeighFor() {
  const TWeighProc vector = WeighVector();
  return vector != nullptr ? vector : &WeighScalar;
}

TPushProc PushVector() { return HasAVX2() ? &PushAVX2 : nullptr; }

TPushProc PushFor() {
  const TPushProc vector = PushVector();
  return vector != nullptr ? vector : &PushScalar;
}

TMapProc MapVector(const TMapping& mapping) {
  const TPaintCoreFixedPoint unit{65536, 65536};
  const bool plain = mapping.DstTranslation.X == 0 && mapping.DstTranslation.Y == 0 &&
                     mapping.DstScale.X == unit.X && mapping.DstScale.Y == unit.Y &&
                     mapping.Combined.X == unit.X && mapping.Combined.Y == unit.Y &&
                     mapping.SrcScale.X == unit.X && mapping.SrcScale.Y == unit.Y;
  return plain && HasAVX2() ? &MapAVX2 : nullptr;
}

TMapProc MapFor(const TMapping& mapping) {
  const TMapProc vector = MapVector(mapping);
  return vector != nullptr ? vector : &MapScalar;
}

TMixRGBA8Proc MixRGBA8Vector() { return HasAVX2() ? &MixRGBA8AVX2 : nullptr; }

}  // namespace PaintCoreWarpRows
