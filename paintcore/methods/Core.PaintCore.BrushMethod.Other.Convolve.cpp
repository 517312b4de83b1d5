#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.Convolve.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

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
// and down) of the channels from the pixel left of them on.
template <bool Sharpening>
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
  if (o8 == 255) return f;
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

// At most ConvolveChunk pixels, coverages from Coverages; with Sparse, a pixel whose amount
// is 0 keeps its value.
template <bool Sharpening, bool Sparse>
VELMIRA_AVX2 void RunAVX2Of(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels,
                            const uint16_t* amounts, const uint16_t* coverages, int32_t count) {
  const int32_t o8 = Channel16To8[setup.Opacity];
  // Four pixels at a time where all their neighbours lie inside the row: from column 1 to
  // the last but one.
  const int32_t start = std::clamp(1 - first, 0, count);
  const int32_t end = std::clamp(rows.Width - 1 - first, start, count);
  ScalarRest<Sharpening, Sparse>(setup, rows, first, pixels, amounts, start);
  // The column sums of every channel from the column left of start to the one right of end,
  // each summed once for the three pixels that need it; the columns short of a whole four at
  // the end are summed one by one, so that no load passes the row.
  const int32_t columns = end > start ? end - start + 2 : 0;
  int16_t sums[(ConvolveChunk + 2) * 4];
  const int32_t from = (first + start - 1) * 4;
  int32_t k = 0;
  for (; k + 4 <= columns; k += 4) {
    const int32_t b = from + k * 4;
    const __m256i column =
        _mm256_add_epi16(_mm256_add_epi16(Load4(rows.Up + b), Load4(rows.Mid + b)), Load4(rows.Down + b));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + k * 4), column);
  }
  for (int32_t c = k * 4; c < columns * 4; ++c)
    sums[c] = int16_t(rows.Up[from + c] + rows.Mid[from + c] + rows.Down[from + c]);
  const uint8_t* mid = rows.Mid + std::ptrdiff_t(first) * 4;
  int32_t i = start;
  for (; i + 4 <= end; i += 4) {
    auto* at = reinterpret_cast<uint8_t*>(pixels + i);
    const __m256i effect = Filter4<Sharpening>(Load4(mid + std::ptrdiff_t(i) * 4), sums + (i - start) * 4, o8);
    const __m256i p = Load4(at);
    if (!BothOpaque4(effect, p)) {
      ScalarRest<Sharpening, Sparse>(setup, rows, first + i, pixels + i, amounts + i, 4);
      continue;
    }
    StoreMix4(at, MixOpaque4(p, effect, Spread4(coverages + i)));
  }
  if (i < end) {
    // The last one to three pixels whose neighbours all lie inside the row go the same way on
    // copies, padded with opaque white whose results are dropped.
    const int32_t r = end - i;
    const std::size_t bytes = std::size_t(r) * 4;
    uint8_t pixelCopy[16], midCopy[16];
    int16_t sumCopy[6 * 4];
    uint16_t coverageCopy[4] = {};
    std::memset(pixelCopy, 255, sizeof(pixelCopy));
    std::memset(midCopy, 255, sizeof(midCopy));
    std::fill_n(sumCopy, 6 * 4, int16_t(3 * 255));
    std::memcpy(pixelCopy, pixels + i, bytes);
    std::memcpy(midCopy, mid + std::ptrdiff_t(i) * 4, bytes);
    std::copy_n(sums + (i - start) * 4, (r + 2) * 4, sumCopy);
    std::copy_n(coverages + i, r, coverageCopy);
    const __m256i effect = Filter4<Sharpening>(Load4(midCopy), sumCopy, o8);
    const __m256i p = Load4(pixelCopy);
    if (BothOpaque4(effect, p)) {
      StoreMix4(pixelCopy, MixOpaque4(p, effect, Spread4(coverageCopy)));
      std::memcpy(pixels + i, pixelCopy, bytes);
    } else {
      ScalarRest<Sharpening, Sparse>(setup, rows, first + i, pixels + i, amounts + i, r);
    }
    i = end;
  }
  ScalarRest<Sharpening, Sparse>(setup, rows, first + i, pixels + i, amounts + i, count - i);
}

VELMIRA_AVX2 void RunAVX2(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels,
                          const uint16_t* amounts, int32_t count) {
  // In pieces no longer than the column sums hold: each pixel depends only on the rows.
  uint16_t coverages[ConvolveChunk];
  for (int32_t done = 0; done < count; done += ConvolveChunk) {
    const int32_t n = std::min(ConvolveChunk, count - done);
    Coverages(amounts + done, coverages, n);
    if (setup.Sharpening)
      RunAVX2Of<true, false>(setup, rows, first + done, pixels + done, amounts + done, coverages, n);
    else RunAVX2Of<false, false>(setup, rows, first + done, pixels + done, amounts + done, coverages, n);
  }
}

// (m x o) >> 15 of the n mask values m into amounts, sixteen at a time: the product's bits
// 15 to 30 are the high half shifted up by one and the low half's top bit.
VELMIRA_AVX2 void MaskAmounts(const uint16_t* mask, uint32_t o, uint16_t* amounts, int32_t n) {
  const __m256i opacity = _mm256_set1_epi16(static_cast<int16_t>(o));
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + i));
    const __m256i high = _mm256_slli_epi16(_mm256_mulhi_epu16(m, opacity), 1);
    const __m256i low = _mm256_srli_epi16(_mm256_mullo_epi16(m, opacity), 15);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(amounts + i), _mm256_or_si256(high, low));
  }
  for (; i < n; ++i) amounts[i] = static_cast<uint16_t>((uint32_t(mask[i]) * o) >> 15);
}

template <bool Sharpening>
VELMIRA_AVX2 void RunMaskRowAVX2Of(const TSetup& setup, const TRows& rows, const uint16_t* mask,
                                   TColorRGBA8* pixels) {
  uint16_t amounts[ConvolveChunk];
  uint16_t coverages[ConvolveChunk];
  for (int32_t done = 0; done < rows.Width; done += ConvolveChunk) {
    const int32_t n = std::min(ConvolveChunk, rows.Width - done);
    MaskAmounts(mask + done, setup.Opacity, amounts, n);
    // A round dab leaves the ends of its rows uncovered: they are not filtered at all.
    const int32_t from = PaintCoreDabWalk::SkipZeroAmounts(amounts, 0, n);
    int32_t to = n;
    while (to > from && amounts[to - 1] == 0) --to;
    if (from >= to) continue;
    Coverages(amounts + from, coverages, to - from);
    RunAVX2Of<Sharpening, true>(setup, rows, done + from, pixels + done + from, amounts + from, coverages, to - from);
  }
}

VELMIRA_AVX2 void RunMaskRowAVX2(const TSetup& setup, const TRows& rows, const uint16_t* mask, TColorRGBA8* pixels) {
  if (setup.Sharpening) RunMaskRowAVX2Of<true>(setup, rows, mask, pixels);
  else RunMaskRowAVX2Of<false>(setup, rows, mask, pixels);
}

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

TRunMaskRowRGBA8 VectorMaskRowRGBA8() {
#if VELMIRA_CONVOLVE_AVX2
  return __builtin_cpu_supports("avx2") ? &RunMaskRowAVX2 : nullptr;
#else
  return nullptr;
#endif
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
