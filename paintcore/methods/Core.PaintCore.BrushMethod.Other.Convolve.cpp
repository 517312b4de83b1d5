#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.Convolve.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMIRA_CONVOLVE_AVX2 1
#endif

namespace PaintCoreConvolve {

namespace {

template <class P>
inline constexpr bool HasAlpha = PaintCoreMerge::HasAlpha<P>;
template <class P>
using TChannel = decltype(P::B);
template <class P>
inline constexpr bool Eight = sizeof(TChannel<P>) == 1;
template <class P>
inline constexpr int32_t ChannelCount = HasAlpha<P> ? 4 : 3;
template <class P>
inline constexpr int32_t Full = Eight<P> ? 255 : 0x8000;

// The smaller of 255 and Round(c x (255 / a)), the factor and product in single precision:
// the premultiplied 8-bit channel c of alpha a (1..254) restored, at [a x 256 + c].
const std::array<uint8_t, 65536>& Unpremultiplied8() {
  static const std::array<uint8_t, 65536> table = [] {
    std::array<uint8_t, 65536> t{};
    for (int32_t a = 1; a < 255; ++a) {
      const float factor = 255.0f / float(a);
      for (int32_t c = 0; c < 256; ++c)
        t[std::size_t(a) * 256 + std::size_t(c)] =
            static_cast<uint8_t>(std::min(255, RoundToInt32(double(float(c) * factor))));
    }
    return t;
  }();
  return table;
}

// The filtered channels of column i, weakened by the opacity (o, and o8 on the 8-bit scale),
// still premultiplied. Both kernels weigh the eight neighbours alike: the nine less the
// centre. The sums are never negative where the division is not clamped to 0 anyway, so a
// shift divides as the truncation would.
template <class P, bool Sharpening>
inline void Filter(const TRows& rows, int32_t i, uint32_t o, int32_t o8, int32_t* result) {
  using C = TChannel<P>;
  constexpr int32_t n = ChannelCount<P>;
  const auto* up = reinterpret_cast<const C*>(rows.Up);
  const auto* mid = reinterpret_cast<const C*>(rows.Mid);
  const auto* down = reinterpret_cast<const C*>(rows.Down);
  const int32_t l = std::max(i - 1, 0) * n, c = i * n, r = std::min(i + 1, rows.Width - 1) * n;
  const auto column = [&](int32_t k) { return int32_t(up[k]) + int32_t(mid[k]) + int32_t(down[k]); };
  for (int32_t ch = 0; ch < n; ++ch) {
    const int32_t s = mid[c + ch];
    const int32_t around = column(l + ch) + column(c + ch) + column(r + ch) - s;
    const int32_t f = std::clamp(Sharpening ? (16 * s - around) >> 3 : around >> 3, 0, Full<P>);
    if constexpr (Eight<P>) result[ch] = o8 == 0 ? s : o8 == 255 ? f : (s * 256 + (f - s) * o8) >> 8;
    else result[ch] = static_cast<uint16_t>(PaintCoreKernels::Lerp16(uint32_t(s), uint32_t(f), o));
  }
}

template <class P>
uint16_t Wide(int32_t c) {
  if constexpr (Eight<P>) return Channel8To16[std::size_t(c)];
  else return static_cast<uint16_t>(c);
}

// MixRGBA16OnRGBA8 of a colour whose channels came from 8 bits (c8, alpha a8 not 0): the
// widened colour narrows back to the same bytes, so the widening is left out.
inline void Mix8(const int32_t* c8, int32_t a8, TColorRGBA8& p, uint16_t v) {
  const auto a = uint32_t(a8);
  const uint32_t q = PaintCoreKernels::To8(v);
  if (p.A == 255 && a == 255) {
    p.B = static_cast<uint8_t>((p.B * (256 - q) + uint32_t(c8[0]) * (q + 1)) / 257);
    p.G = static_cast<uint8_t>((p.G * (256 - q) + uint32_t(c8[1]) * (q + 1)) / 257);
    p.R = static_cast<uint8_t>((p.R * (256 - q) + uint32_t(c8[2]) * (q + 1)) / 257);
    return;
  }
  const uint32_t wd = (256 - q) * p.A, ws = (q + 1) * a, sum = wd + ws;
  if (sum == 0) return;
  p.B = static_cast<uint8_t>((p.B * wd + uint32_t(c8[0]) * ws) / sum);
  p.G = static_cast<uint8_t>((p.G * wd + uint32_t(c8[1]) * ws) / sum);
  p.R = static_cast<uint8_t>((p.R * wd + uint32_t(c8[2]) * ws) / sum);
  p.A = static_cast<uint8_t>(sum >> 8);
}

template <class P, bool Sharpening>
void ScalarOf(const TSetup& setup, const TRows& rows, int32_t first, P* pixels, const uint16_t* amounts,
              int32_t count) {
  const TPaintCoreMergeProcs& procs = *setup.Procs;
  const auto& slot = EffectSlot<P>(procs);
  const bool plain = PaintCoreMerge::IsPlain<EffectKernel<P>()>(slot);
  const uint32_t o = setup.Opacity;
  const int32_t o8 = Channel16To8[o];
  for (int32_t i = 0; i < count; ++i) {
    int32_t r[4];
    Filter<P, Sharpening>(rows, first + i, o, o8, r);
    P& pixel = pixels[i];
    const uint16_t w = amounts[i];
    if constexpr (HasAlpha<P>) {
      const int32_t a = r[3];
      if (a == 0) {
        // Nothing is left to carry a colour; a locked transparency keeps the pixel.
        if (!setup.Locked) pixel = P{0, 0, 0, 0};
        continue;
      }
      if (a != Full<P>) {
        if constexpr (Eight<P>) {
          const uint8_t* restore = &Unpremultiplied8()[std::size_t(a) << 8];
          for (int32_t ch = 0; ch < 3; ++ch) r[ch] = restore[r[ch]];
        } else {
          const float factor = float(Full<P>) / float(a);
          for (int32_t ch = 0; ch < 3; ++ch) r[ch] = std::min(Full<P>, RoundToInt32(double(float(r[ch]) * factor)));
        }
      }
      if constexpr (Eight<P>) {
        if (plain) {
          Mix8(r, a, pixel, w);
          continue;
        }
      }
      const TColorRGBA16 e{Wide<P>(r[0]), Wide<P>(r[1]), Wide<P>(r[2]), Wide<P>(a)};
      if (plain) EffectKernel<P>()(e, pixel, w);
      else procs.Merge(slot, e, pixel, w);
    } else {
      const TColorRGB16 e{Wide<P>(r[0]), Wide<P>(r[1]), Wide<P>(r[2])};
      if (plain) EffectKernel<P>()(e, pixel, w);
      else procs.Merge(slot, e, pixel, w);
    }
  }
}

#if VELMIRA_CONVOLVE_AVX2

#define VELMIRA_AVX2 __attribute__((target("avx2")))
#define VELMIRA_AVX512 __attribute__((target("avx512f,avx512bw")))

// Four pixels' channels in 16-bit lanes from 16 bytes.
VELMIRA_AVX2 inline __m256i Load4(const uint8_t* at) {
  return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}

// Whether the four pixels of both, channels in 16-bit lanes, have alpha 255.
VELMIRA_AVX2 inline bool BothOpaque4(__m256i a, __m256i b) {
  const __m256i colour = _mm256_set1_epi64x(0x000000FF00FF00FF);
  const __m256i opaque = _mm256_or_si256(_mm256_and_si256(a, b), colour);
  return _mm256_movemask_epi8(_mm256_cmpeq_epi16(opaque, _mm256_set1_epi16(255))) == -1;
}

// Filter of four pixels as the scalar Filter: s their channels, sums the column sums (up, mid
// and down) of the channels from the pixel left of them on. Whole: o8 is 255.
template <bool Sharpening, bool Whole>
VELMIRA_AVX2 inline __m256i Filter4(__m256i s, const int16_t* sums, int32_t o8) {
  const auto column = [sums](int32_t k) VELMIRA_AVX2 {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + k));
  };
  const __m256i around = _mm256_sub_epi16(_mm256_add_epi16(_mm256_add_epi16(column(0), column(4)), column(8)), s);
  __m256i f;
  if constexpr (Sharpening) {
    f = _mm256_srai_epi16(_mm256_sub_epi16(_mm256_slli_epi16(s, 4), around), 3);
    f = _mm256_min_epi16(_mm256_max_epi16(f, _mm256_setzero_si256()), _mm256_set1_epi16(255));
  } else {
    f = _mm256_srli_epi16(around, 3);
  }
  if (Whole) return f;
  if (o8 == 0) return s;
  // (s x 256 + (f - s) x o8) >> 8 is s plus the floor of (f - s) x o8 / 256: the high half of
  // (f - s) x 128 times o8 x 2.
  const __m256i d = _mm256_slli_epi16(_mm256_sub_epi16(f, s), 7);
  return _mm256_add_epi16(s, _mm256_mulhi_epi16(d, _mm256_set1_epi16(int16_t(o8 * 2))));
}

// The most pixels the vector routine takes at once; a dab's row up to this wide goes through
// in one piece, so that few rows end in a scalar rest.
constexpr int32_t ConvolveChunk = 1024;

// The mix weight of each of n amounts for MixOpaque4, sixteen at a time: Channel16To8, which
// is (v x 255 + 16384) >> 15 up to 32768 and 255 beyond (the rounding high half of the product
// with v at most 32767 gives the same), and all ones for an amount of 0, whose weights 257 and
// 0 then give the pixel back exactly.
VELMIRA_AVX2 void Coverages(const uint16_t* amounts, uint16_t* coverages, int32_t n) {
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(amounts + i));
    const __m256i q = _mm256_mulhrs_epi16(_mm256_min_epu16(v, _mm256_set1_epi16(32767)), _mm256_set1_epi16(255));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(coverages + i),
                        _mm256_or_si256(q, _mm256_cmpeq_epi16(v, _mm256_setzero_si256())));
  }
  for (; i < n; ++i)
    coverages[i] = amounts[i] == 0 ? uint16_t(0xFFFF) : uint16_t(Channel16To8[std::min<uint32_t>(amounts[i], 32768)]);
}

// Four mix weights, each spread over its pixel's four lanes.
VELMIRA_AVX2 inline __m256i Spread4(const uint16_t* coverages) {
  const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(coverages));
  const __m128i pairs = _mm_unpacklo_epi16(v, v);
  return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi32(pairs, pairs)),
                                 _mm_unpackhi_epi32(pairs, pairs), 1);
}

// Both opaque: (p x (256 - q) + e x (q + 1)) / 257, at most 65535; the quotient is the high
// half of x times 65281, shifted by 8, which is exact below 65536.
VELMIRA_AVX2 inline __m256i MixOpaque4(__m256i p, __m256i e, __m256i q) {
  const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(p, _mm256_sub_epi16(_mm256_set1_epi16(256), q)),
                                     _mm256_mullo_epi16(e, _mm256_add_epi16(q, _mm256_set1_epi16(1))));
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(int16_t(0xFF01))), 8);
}

// Four mixed pixels' channels, 16-bit lanes of 0..255, as 16 bytes.
VELMIRA_AVX2 inline void StoreMix4(uint8_t* at, __m256i mixed) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                   _mm_packus_epi16(_mm256_castsi256_si128(mixed), _mm256_extracti128_si256(mixed, 1)));
}

// The scalar routine for the pixels the vector loop leaves, kept out of that loop so that its
// values stay in registers. With Sparse, amounts may be 0 and their pixels are passed over.
template <bool Sharpening, bool Sparse>
[[gnu::noinline]] void ScalarRest(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels,
                                  const uint16_t* amounts, int32_t count) {
  if constexpr (Sparse) {
    for (int32_t i = PaintCoreDabWalk::SkipZeroAmounts(amounts, 0, count); i < count;) {
      const int32_t j = PaintCoreDabWalk::SkipCoveredAmounts(amounts, i, count);
      ScalarOf<TColorRGBA8, Sharpening>(setup, rows, first + i, pixels + i, amounts + i, j - i);
      i = PaintCoreDabWalk::SkipZeroAmounts(amounts, j, count);
    }
  } else {
    ScalarOf<TColorRGBA8, Sharpening>(setup, rows, first, pixels, amounts, count);
  }
}

// The weights of a stretch whose amounts are given, none of them 0, with their mix weights
// from Coverages.
template <bool Sharpening>
struct TAmountWeights {
  const uint16_t* Amounts;
  const uint16_t* Coverages;

  VELMIRA_AVX2 __m256i Coverage4(int32_t i) const { return Spread4(Coverages + i); }
  void Scalar(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels, int32_t i,
              int32_t n) const {
    ScalarRest<Sharpening, false>(setup, rows, first + i, pixels + i, Amounts + i, n);
  }
};

// The weights of a stretch of a mask row: the amount of mask value m is (m x o) >> 15, which
// is m itself at full opacity, and a pixel whose amount is 0 keeps its value.
template <bool Sharpening, bool FullOpacity>
struct TMaskWeights {
  const uint16_t* Mask;
  uint32_t Opacity;

  // The amounts of four mask values, each spread over its pixel's four lanes, turned into mix
  // weights as Coverages turns them: the product's bits 15 to 30 are the high half shifted up
  // by one and the low half's top bit.
  VELMIRA_AVX2 __m256i Coverage4(int32_t i) const {
    const __m256i spread = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9, 0, 1, 0, 1, 0, 1, 0, 1, 8,
                                            9, 8, 9, 8, 9, 8, 9);
    __m256i v = _mm256_shuffle_epi8(
        _mm256_cvtepu16_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(Mask + i))), spread);
    if constexpr (!FullOpacity) {
      const __m256i o = _mm256_set1_epi16(static_cast<int16_t>(Opacity));
      v = _mm256_or_si256(_mm256_slli_epi16(_mm256_mulhi_epu16(v, o), 1),
                          _mm256_srli_epi16(_mm256_mullo_epi16(v, o), 15));
    }
    const __m256i q = _mm256_mulhrs_epi16(_mm256_min_epu16(v, _mm256_set1_epi16(32767)), _mm256_set1_epi16(255));
    return _mm256_or_si256(q, _mm256_cmpeq_epi16(v, _mm256_setzero_si256()));
  }
  // The same for eight mask values with AVX-512.
  VELMIRA_AVX512 __m512i Coverage8(int32_t i) const {
    const __m512i spread = _mm512_set_epi16(7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1,
                                            1, 1, 1, 0, 0, 0, 0);
    __m512i v = _mm512_permutexvar_epi16(
        spread, _mm512_castsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Mask + i))));
    if constexpr (!FullOpacity) {
      const __m512i o = _mm512_set1_epi16(static_cast<int16_t>(Opacity));
      v = _mm512_or_si512(_mm512_slli_epi16(_mm512_mulhi_epu16(v, o), 1),
                          _mm512_srli_epi16(_mm512_mullo_epi16(v, o), 15));
    }
    const __m512i q = _mm512_mulhrs_epi16(_mm512_min_epu16(v, _mm512_set1_epi16(32767)), _mm512_set1_epi16(255));
    return _mm512_mask_mov_epi16(q, _mm512_cmpeq_epi16_mask(v, _mm512_setzero_si512()), _mm512_set1_epi16(-1));
  }
  // The amounts of a few pixels, found here so that the vector loop keeps no array of them.
  [[gnu::noinline]] void Scalar(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels,
                                int32_t i, int32_t n) const {
    constexpr int32_t Piece = 64;
    uint16_t amounts[Piece];
    for (int32_t done = 0; done < n; done += Piece) {
      const int32_t m = std::min(Piece, n - done);
      for (int32_t k = 0; k < m; ++k)
        amounts[k] = static_cast<uint16_t>((uint32_t(Mask[i + done + k]) * Opacity) >> 15);
      ScalarRest<Sharpening, true>(setup, rows, first + i + done, pixels + i + done, amounts, m);
    }
  }
};

// The groups of Width pixels from start to end, done by group(i, skip), which answers false
// where a pixel of the group or its effect is not opaque: such a group, the pixels before
// start and from end on go to the weights' scalar routine. The last pixels short of a whole
// group are the group that ends at end again, its pixels that are done passed over.
template <int32_t Width, class TWeights, class TGroup>
[[gnu::always_inline]] inline void WalkGroups(const TSetup& setup, const TRows& rows, int32_t first,
                                              TColorRGBA8* pixels, const TWeights& weights, int32_t start,
                                              int32_t end, int32_t count, TGroup group) {
  int32_t i = start;
  while (i + Width <= end) {
    // No call inside the loop, so that its constants stay in registers.
    while (i + Width <= end && group(i, 0)) i += Width;
    if (i + Width > end) break;
    weights.Scalar(setup, rows, first, pixels, i, Width);
    i += Width;
  }
  if (i < end) {
    if (end - start < Width || !group(end - Width, i - (end - Width)))
      weights.Scalar(setup, rows, first, pixels, i, end - i);
    i = end;
  }
  weights.Scalar(setup, rows, first, pixels, i, count - i);
}

// The column sums of every channel of columns from the byte from on into sums: step(b, at)
// sums Width columns from byte b into sums + at, and tail(b, at, n) the n columns short of a
// whole step at the end, loading nothing past the row.
template <int32_t Width, class TStep, class TTail>
[[gnu::always_inline]] inline void SumColumns(int32_t from, int32_t columns, int16_t* sums, TStep step, TTail tail) {
  int32_t k = 0;
  for (; k + Width <= columns; k += Width) step(from + k * 4, sums + k * 4);
  if (k < columns) tail(from + k * 4, sums + k * 4, columns - k);
}

// SumColumns with the last columns summed one by one.
template <int32_t Width, class TStep>
[[gnu::always_inline]] inline void SumColumns(const TRows& rows, int32_t from, int32_t columns, int16_t* sums,
                                              TStep step) {
  SumColumns<Width>(from, columns, sums, step, [&rows](int32_t b, int16_t* at, int32_t n) {
    for (int32_t c = 0; c < n * 4; ++c) at[c] = int16_t(rows.Up[b + c] + rows.Mid[b + c] + rows.Down[b + c]);
  });
}

// At most ConvolveChunk pixels with the weights of TWeights; Whole when the opacity on the
// 8-bit scale is full. The weights come by value, so that the stores to the pixels cannot
// change them and their pointers stay in registers.
template <bool Sharpening, bool Whole, class TWeights>
VELMIRA_AVX2 void RunAVX2Of(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels,
                            const TWeights weights, int32_t count) {
  const int32_t o8 = Channel16To8[setup.Opacity];
  // Four pixels at a time where all their neighbours lie inside the row: from column 1 to
  // the last but one.
  const int32_t start = std::clamp(1 - first, 0, count);
  const int32_t end = std::clamp(rows.Width - 1 - first, start, count);
  weights.Scalar(setup, rows, first, pixels, 0, start);
  // The column sums of every channel from the column left of start to the one right of end,
  // each summed once for the three pixels that need it.
  int16_t sums[(ConvolveChunk + 2) * 4];
  SumColumns<4>(rows, (first + start - 1) * 4, end > start ? end - start + 2 : 0, sums,
                [&rows](int32_t b, int16_t* at) VELMIRA_AVX2 {
                  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at),
                                      _mm256_add_epi16(_mm256_add_epi16(Load4(rows.Up + b), Load4(rows.Mid + b)),
                                                       Load4(rows.Down + b)));
                });
  const uint8_t* mid = rows.Mid + std::ptrdiff_t(first) * 4;
  // The group of four at i, of which the pixels before i + skip are done already; false where
  // a pixel of it or its effect is not opaque.
  const auto group = [&](int32_t i, int32_t skip) VELMIRA_AVX2 {
    auto* at = reinterpret_cast<uint8_t*>(pixels + i);
    const __m256i effect =
        Filter4<Sharpening, Whole>(Load4(mid + std::ptrdiff_t(i) * 4), sums + (i - start) * 4, o8);
    const __m256i p = Load4(at);
    if (!BothOpaque4(effect, p)) return false;
    __m256i q = weights.Coverage4(i);
    // Weights 257 and 0 give a done pixel back as it is.
    if (skip > 0)
      q = _mm256_or_si256(q, _mm256_cmpgt_epi16(_mm256_set1_epi16(int16_t(skip)),
                                                _mm256_setr_epi16(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3)));
    StoreMix4(at, MixOpaque4(p, effect, q));
    return true;
  };
  WalkGroups<4>(setup, rows, first, pixels, weights, start, end, count, group);
}

// RunAVX2Of with Whole chosen from the opacity.
template <bool Sharpening, class TWeights>
VELMIRA_AVX2 void RunAVX2With(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels,
                              const TWeights& weights, int32_t count) {
  if (Channel16To8[setup.Opacity] == 255) RunAVX2Of<Sharpening, true>(setup, rows, first, pixels, weights, count);
  else RunAVX2Of<Sharpening, false>(setup, rows, first, pixels, weights, count);
}

VELMIRA_AVX2 void RunAVX2(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels,
                          const uint16_t* amounts, int32_t count) {
  // In pieces no longer than the column sums hold: each pixel depends only on the rows.
  uint16_t coverages[ConvolveChunk];
  for (int32_t done = 0; done < count; done += ConvolveChunk) {
    const int32_t n = std::min(ConvolveChunk, count - done);
    Coverages(amounts + done, coverages, n);
    if (setup.Sharpening)
      RunAVX2With<true>(setup, rows, first + done, pixels + done, TAmountWeights<true>{amounts + done, coverages}, n);
    else RunAVX2With<false>(setup, rows, first + done, pixels + done, TAmountWeights<false>{amounts + done, coverages}, n);
  }
}

// The first column of [from, to) whose mask value m gives an amount that is not 0, that is
// m >= least, sixteen at a time; to when there is none.
VELMIRA_AVX2 int32_t FirstCoveredColumn(const uint16_t* mask, int32_t from, int32_t to, uint16_t least) {
  const __m256i bound = _mm256_set1_epi16(static_cast<int16_t>(least));
  int32_t i = from;
  for (; i + 16 <= to; i += 16) {
    const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + i));
    const auto covered = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi16(_mm256_max_epu16(m, bound), m)));
    if (covered != 0) return i + int32_t(__builtin_ctz(covered)) / 2;
  }
  while (i < to && mask[i] < least) ++i;
  return i;
}

// One past the last column of [from, to) whose amount is not 0, as FirstCoveredColumn.
VELMIRA_AVX2 int32_t EndOfCoveredColumns(const uint16_t* mask, int32_t from, int32_t to, uint16_t least) {
  const __m256i bound = _mm256_set1_epi16(static_cast<int16_t>(least));
  int32_t i = to;
  for (; i - 16 >= from; i -= 16) {
    const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + i - 16));
    const auto covered = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi16(_mm256_max_epu16(m, bound), m)));
    if (covered != 0) return i - 16 + (31 - int32_t(__builtin_clz(covered))) / 2 + 1;
  }
  while (i > from && mask[i - 1] < least) --i;
  return i;
}

// run(done, n, weights) over the covered part of a mask row in pieces that the column sums
// hold, with the weights of the setup's filter and opacity. (m x o) >> 15 is not 0 from
// m = ceil(32768 / o) on: a round dab leaves the ends of its rows uncovered, and they are not
// filtered at all. Opacity 0 leaves every amount 0.
template <bool Sharpening, bool FullOpacity, class TRun>
[[gnu::always_inline]] inline void MaskRowPiecesOf(const TSetup& setup, const TRows& rows, const uint16_t* mask,
                                                   TRun& run) {
  const uint32_t o = setup.Opacity;
  const auto least = static_cast<uint16_t>((32768 + o - 1) / o);
  const int32_t from = FirstCoveredColumn(mask, 0, rows.Width, least);
  const int32_t to = EndOfCoveredColumns(mask, from, rows.Width, least);
  for (int32_t done = from; done < to; done += ConvolveChunk)
    run(done, std::min(ConvolveChunk, to - done), TMaskWeights<Sharpening, FullOpacity>{mask + done, o});
}

template <class TRun>
[[gnu::always_inline]] inline void ForEachMaskRowPiece(const TSetup& setup, const TRows& rows, const uint16_t* mask,
                                                       TRun run) {
  if (setup.Opacity == 0) return;
  const bool full = setup.Opacity == 32768;
  if (setup.Sharpening) full ? MaskRowPiecesOf<true, true>(setup, rows, mask, run)
                             : MaskRowPiecesOf<true, false>(setup, rows, mask, run);
  else full ? MaskRowPiecesOf<false, true>(setup, rows, mask, run)
            : MaskRowPiecesOf<false, false>(setup, rows, mask, run);
}

VELMIRA_AVX2 void RunMaskRowAVX2(const TSetup& setup, const TRows& rows, const uint16_t* mask, TColorRGBA8* pixels) {
  ForEachMaskRowPiece(setup, rows, mask,
                      [&]<bool Sharpening, bool FullOpacity>(int32_t done, int32_t n,
                                                             const TMaskWeights<Sharpening, FullOpacity>& weights)
                          VELMIRA_AVX2 { RunAVX2With<Sharpening>(setup, rows, done, pixels + done, weights, n); });
}

// Eight pixels' channels in 16-bit lanes from 32 bytes.
VELMIRA_AVX512 inline __m512i Load8(const uint8_t* at) {
  return _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)));
}

// Load8 of the bytes that the mask keeps, the others 0; no byte outside the mask is loaded.
// The low half is taken under a full mask: the plain cast leaves a register undefined, which
// the compiler warns of.
VELMIRA_AVX512 inline __m512i Load8Masked(const uint8_t* at, __mmask64 keep) {
  return _mm512_cvtepu8_epi16(_mm512_maskz_extracti64x4_epi64(__mmask8(0xF), _mm512_maskz_loadu_epi8(keep, at), 0));
}

// Filter4 for eight pixels.
template <bool Sharpening, bool Whole>
VELMIRA_AVX512 inline __m512i Filter8(__m512i s, const int16_t* sums, int32_t o8) {
  const auto column = [sums](int32_t k) VELMIRA_AVX512 { return _mm512_loadu_si512(sums + k); };
  const __m512i around = _mm512_sub_epi16(_mm512_add_epi16(_mm512_add_epi16(column(0), column(4)), column(8)), s);
  __m512i f;
  if constexpr (Sharpening) {
    f = _mm512_srai_epi16(_mm512_sub_epi16(_mm512_slli_epi16(s, 4), around), 3);
    f = _mm512_min_epi16(_mm512_max_epi16(f, _mm512_setzero_si512()), _mm512_set1_epi16(255));
  } else {
    f = _mm512_srli_epi16(around, 3);
  }
  if (Whole) return f;
  if (o8 == 0) return s;
  const __m512i d = _mm512_slli_epi16(_mm512_sub_epi16(f, s), 7);
  return _mm512_add_epi16(s, _mm512_mulhi_epi16(d, _mm512_set1_epi16(int16_t(o8 * 2))));
}

// MixOpaque4 for eight pixels.
VELMIRA_AVX512 inline __m512i MixOpaque8(__m512i p, __m512i e, __m512i q) {
  const __m512i x = _mm512_add_epi16(_mm512_mullo_epi16(p, _mm512_sub_epi16(_mm512_set1_epi16(256), q)),
                                     _mm512_mullo_epi16(e, _mm512_add_epi16(q, _mm512_set1_epi16(1))));
  return _mm512_srli_epi16(_mm512_mulhi_epu16(x, _mm512_set1_epi16(int16_t(0xFF01))), 8);
}

// RunAVX2Of over a mask row's weights eight pixels at a time, on CPUs with AVX-512: the same
// steps in registers twice as wide, the same pixels to the bit.
template <bool Sharpening, bool Whole, class TWeights>
VELMIRA_AVX512 void RunAVX512Of(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels,
                                const TWeights weights, int32_t count) {
  const int32_t o8 = Channel16To8[setup.Opacity];
  const int32_t start = std::clamp(1 - first, 0, count);
  const int32_t end = std::clamp(rows.Width - 1 - first, start, count);
  weights.Scalar(setup, rows, first, pixels, 0, start);
  int16_t sums[(ConvolveChunk + 2) * 4];
  // The last columns short of eight in one masked step: a row's scalar rest cost more than
  // its whole steps.
  SumColumns<8>(
      (first + start - 1) * 4, end > start ? end - start + 2 : 0, sums,
      [&rows](int32_t b, int16_t* at) VELMIRA_AVX512 {
        _mm512_storeu_si512(at, _mm512_add_epi16(_mm512_add_epi16(Load8(rows.Up + b), Load8(rows.Mid + b)),
                                                 Load8(rows.Down + b)));
      },
      [&rows](int32_t b, int16_t* at, int32_t n) VELMIRA_AVX512 {
        const auto keep = __mmask64((uint64_t(1) << (n * 4)) - 1);
        const __m512i sum = _mm512_add_epi16(
            _mm512_add_epi16(Load8Masked(rows.Up + b, keep), Load8Masked(rows.Mid + b, keep)),
            Load8Masked(rows.Down + b, keep));
        _mm512_mask_storeu_epi16(at, __mmask32(keep), sum);
      });
  const uint8_t* mid = rows.Mid + std::ptrdiff_t(first) * 4;
  // The alpha lanes of eight pixels.
  constexpr __mmask32 alphas = 0x88888888u;
  const auto group = [&](int32_t i, int32_t skip) VELMIRA_AVX512 {
    auto* at = reinterpret_cast<uint8_t*>(pixels + i);
    const __m512i effect =
        Filter8<Sharpening, Whole>(Load8(mid + std::ptrdiff_t(i) * 4), sums + (i - start) * 4, o8);
    const __m512i p = Load8(at);
    if (_mm512_mask_cmpneq_epi16_mask(alphas, _mm512_and_si512(effect, p), _mm512_set1_epi16(255)) != 0) return false;
    __m512i q = weights.Coverage8(i);
    // Weights 257 and 0 give a done pixel back as it is.
    if (skip > 0) q = _mm512_mask_mov_epi16(q, __mmask32((uint64_t(1) << (4 * skip)) - 1), _mm512_set1_epi16(-1));
    // Narrowed under a full mask: the plain form leaves a register undefined, which the
    // compiler warns of.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at),
                        _mm512_maskz_cvtepi16_epi8(__mmask32(0xFFFFFFFFu), MixOpaque8(p, effect, q)));
    return true;
  };
  WalkGroups<8>(setup, rows, first, pixels, weights, start, end, count, group);
}

VELMIRA_AVX512 void RunMaskRowAVX512(const TSetup& setup, const TRows& rows, const uint16_t* mask,
                                     TColorRGBA8* pixels) {
  const bool whole = Channel16To8[setup.Opacity] == 255;
  ForEachMaskRowPiece(setup, rows, mask,
                      [&]<bool Sharpening, bool FullOpacity>(int32_t done, int32_t n,
                                                             const TMaskWeights<Sharpening, FullOpacity>& weights)
                          VELMIRA_AVX512 {
                            if (whole) RunAVX512Of<Sharpening, true>(setup, rows, done, pixels + done, weights, n);
                            else RunAVX512Of<Sharpening, false>(setup, rows, done, pixels + done, weights, n);
                          });
}

#undef VELMIRA_AVX512
#undef VELMIRA_AVX2

#endif

}  // namespace

template <class P>
void Scalar(const TSetup& setup, const TRows& rows, int32_t first, P* pixels, const uint16_t* amounts, int32_t count) {
  if (setup.Sharpening) ScalarOf<P, true>(setup, rows, first, pixels, amounts, count);
  else ScalarOf<P, false>(setup, rows, first, pixels, amounts, count);
}

TRunRGBA8 VectorRGBA8() {
#if VELMIRA_CONVOLVE_AVX2
  return __builtin_cpu_supports("avx2") ? &RunAVX2 : nullptr;
#else
  return nullptr;
#endif
}

std::vector<TRunMaskRowRGBA8> VectorMaskRowsRGBA8() {
  std::vector<TRunMaskRowRGBA8> routines;
#if VELMIRA_CONVOLVE_AVX2
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) routines.push_back(&RunMaskRowAVX512);
  if (__builtin_cpu_supports("avx2")) routines.push_back(&RunMaskRowAVX2);
#endif
  return routines;
}

TRunMaskRowRGBA8 VectorMaskRowRGBA8() {
  const std::vector<TRunMaskRowRGBA8> routines = VectorMaskRowsRGBA8();
  return routines.empty() ? nullptr : routines.front();
}

template <class P>
void Run(const TSetup& setup, const TRows& rows, int32_t first, P* pixels, const uint16_t* amounts, int32_t count) {
  if constexpr (std::is_same_v<P, TColorRGBA8>) {
    static const TRunRGBA8 chosen = VectorRGBA8() != nullptr ? VectorRGBA8() : &Scalar<TColorRGBA8>;
    chosen(setup, rows, first, pixels, amounts, count);
  } else {
    Scalar<P>(setup, rows, first, pixels, amounts, count);
  }
}

#define VELMIRA_CONVOLVE_INSTANCES(P)                                                                              \
  template void Scalar<P>(const TSetup&, const TRows&, int32_t, P*, const uint16_t*, int32_t);                   \
  template void Run<P>(const TSetup&, const TRows&, int32_t, P*, const uint16_t*, int32_t);
VELMIRA_CONVOLVE_INSTANCES(TColorRGB8)
VELMIRA_CONVOLVE_INSTANCES(TColorRGBA8)
VELMIRA_CONVOLVE_INSTANCES(TColorRGB16)
VELMIRA_CONVOLVE_INSTANCES(TColorRGBA16)
#undef VELMIRA_CONVOLVE_INSTANCES

}  // namespace PaintCoreConvolve
