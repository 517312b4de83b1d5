#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.Run.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMIRA_CLONE_RUN_AVX2 1
#endif

namespace PaintCoreCloneRun {

template <class P>
void Scalar(const TPaintCoreMergeProcs& procs, const TColorRGBA16* colors, const TRowPixel* kinds, P* pixels,
            const uint16_t* amounts, int32_t count) {
  const auto& slot = CloneSlot<P>(procs);
  constexpr auto kernel = CloneKernel<P>();
  // The kernel is called inline where the stroke uses its plain form.
  const bool plain = PaintCoreMerge::IsPlain<kernel>(slot);
  const auto merge = [&](const auto& c, P& pixel, uint16_t w) {
    if (plain) kernel(c, pixel, w);
    else procs.Merge(slot, c, pixel, w);
  };
  for (int32_t i = 0; i < count; ++i) {
    const TRowPixel kind = kinds[i];
    if (kind == TRowPixel::None) continue;
    P& pixel = pixels[i];
    if constexpr (PaintCoreMerge::HasAlpha<P>) {
      merge(kind == TRowPixel::Keep ? TColorRGBA16{0, 0, 0, 0} : colors[i], pixel, amounts[i]);
    } else {
      TColorRGB16 c;
      if constexpr (std::is_same_v<P, TColorRGB8>)
        c = {Channel8To16[pixel.B], Channel8To16[pixel.G], Channel8To16[pixel.R]};
      else
        c = pixel;
      if (kind == TRowPixel::Translucent) BlendRGBA16OnRGB16(colors[i], c, 32768);
      else if (kind == TRowPixel::Opaque) c = {colors[i].B, colors[i].G, colors[i].R};
      merge(c, pixel, amounts[i]);
    }
  }
}

void ScalarFromRGBA8(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources, TColorRGBA8* pixels,
                     const uint16_t* amounts, int32_t count) {
  // Eight at a time through the colours ReadRow would make of them.
  constexpr int32_t Block = 8;
  TColorRGBA16 colors[Block];
  TRowPixel kinds[Block];
  std::fill(kinds, kinds + Block, TRowPixel::Translucent);
  for (int32_t done = 0; done < count; done += Block) {
    const int32_t n = std::min(Block, count - done);
    for (int32_t i = 0; i < n; ++i) {
      const TColorRGBA8& s = sources[done + i];
      colors[i] = {Channel8To16[s.B], Channel8To16[s.G], Channel8To16[s.R], Channel8To16[s.A]};
    }
    Scalar<TColorRGBA8>(procs, colors, kinds, pixels + done, amounts + done, n);
  }
}

#if VELMIRA_CLONE_RUN_AVX2

namespace {

#define VELMIRA_AVX2 __attribute__((target("avx2")))

// Two pixels, opaque both, in 32-bit lanes: the pixel widened as Channel8To16 does, (p x 257 +
// 1) >> 1; moved towards the source colour s by the amount, p + (s - p) x v >> 15 as Lerp16;
// narrowed as Channel16To8 does, (x x 255 + 16384) >> 15. Alpha goes from 255 through 32768
// back to 255.
VELMIRA_AVX2 inline __m256i Blend2(__m256i p8, __m256i s, __m256i v) {
  const __m256i p = _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_slli_epi32(p8, 8), p8),
                                                       _mm256_set1_epi32(1)), 1);
  const __m256i x =
      _mm256_add_epi32(p, _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(s, p), v), 15));
  return _mm256_srli_epi32(_mm256_add_epi32(_mm256_sub_epi32(_mm256_slli_epi32(x, 8), x), _mm256_set1_epi32(16384)),
                           15);
}

// Whether eight pixels may take the vector blend: every source pixel read and opaque, every
// layer pixel opaque. Both forms of the stroke's slot then give the plain kernel's result.
VELMIRA_AVX2 inline bool Opaque8(const TColorRGBA16* colors, const TRowPixel* kinds, const TColorRGBA8* pixels) {
  // Opaque (1) and Translucent (2) are the kinds whose two low bits differ.
  static_assert(uint8_t(TRowPixel::Opaque) == 1 && uint8_t(TRowPixel::Translucent) == 2 &&
                uint8_t(TRowPixel::None) == 0 && uint8_t(TRowPixel::Keep) == 3);
  uint64_t k;
  std::memcpy(&k, kinds, sizeof(k));
  constexpr uint64_t lowBits = 0x0101010101010101u;
  if (((k ^ (k >> 1)) & lowBits) != lowBits) return false;
  const __m256i alpha16 = _mm256_set1_epi64x(int64_t(0xFFFF000000000000u));
  const __m256i full16 = _mm256_set1_epi64x(int64_t(0x8000000000000000u));
  const auto* c = reinterpret_cast<const __m256i*>(colors);
  const __m256i sources = _mm256_and_si256(_mm256_cmpeq_epi64(_mm256_and_si256(_mm256_loadu_si256(c), alpha16), full16),
                                           _mm256_cmpeq_epi64(_mm256_and_si256(_mm256_loadu_si256(c + 1), alpha16),
                                                              full16));
  const __m256i alpha8 = _mm256_set1_epi32(int32_t(0xFF000000u));
  const __m256i layer = _mm256_cmpeq_epi32(
      _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels)), alpha8), alpha8);
  return _mm256_movemask_epi8(_mm256_and_si256(sources, layer)) == -1;
}

// The scalar routine for the pixels the vector loop leaves, kept out of that loop so that its
// values stay in registers.
[[gnu::noinline]] void ScalarRest(const TPaintCoreMergeProcs& procs, const TColorRGBA16* colors,
                                  const TRowPixel* kinds, TColorRGBA8* pixels, const uint16_t* amounts,
                                  int32_t count) {
  Scalar<TColorRGBA8>(procs, colors, kinds, pixels, amounts, count);
}

VELMIRA_AVX2 void RunAVX2(const TPaintCoreMergeProcs& procs, const TColorRGBA16* colors, const TRowPixel* kinds,
                          TColorRGBA8* pixels, const uint16_t* amounts, int32_t count) {
  int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    if (!Opaque8(colors + i, kinds + i, pixels + i)) {
      ScalarRest(procs, colors + i, kinds + i, pixels + i, amounts + i, 8);
      continue;
    }
    const __m256i amount = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(amounts + i)));
    const auto* source = reinterpret_cast<const __m128i*>(colors + i);
    __m256i blended[4];
    for (int32_t k = 0; k < 4; ++k) {
      const __m256i p8 = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + i + 2 * k)));
      const __m256i s = _mm256_cvtepu16_epi32(_mm_loadu_si128(source + k));
      const __m256i v = _mm256_permutevar8x32_epi32(amount, _mm256_setr_epi32(2 * k, 2 * k, 2 * k, 2 * k, 2 * k + 1,
                                                                               2 * k + 1, 2 * k + 1, 2 * k + 1));
      blended[k] = Blend2(p8, s, v);
    }
    // The packs interleave the 128-bit halves: pixels come out as 0, 2, 4, 6, 1, 3, 5, 7.
    const __m256i packed = _mm256_packus_epi16(_mm256_packus_epi32(blended[0], blended[1]),
                                               _mm256_packus_epi32(blended[2], blended[3]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i),
                        _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
  }
  ScalarRest(procs, colors + i, kinds + i, pixels + i, amounts + i, count - i);
}

[[gnu::noinline]] void ScalarFromRest(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources,
                                      TColorRGBA8* pixels, const uint16_t* amounts, int32_t count) {
  ScalarFromRGBA8(procs, sources, pixels, amounts, count);
}

// Four pixels, opaque both, in 16-bit lanes, as Blend2 has them: with both widened (c x 128 +
// (c + 1) >> 1 is (c x 257 + 1) >> 1 without passing 16 bits), p + (s - p) x v >> 15 is
// (p x (32768 - v) + s x v) >> 15, two products of at most 2^30 each taken as high and low
// halves; narrowing (x x 255 + 16384) >> 15 is the rounding high half of x times 255, but for
// x = 32768, which is out of its signed range and gives 255.
VELMIRA_AVX2 inline __m256i WidenLanes(__m256i c) {
  return _mm256_add_epi16(_mm256_slli_epi16(c, 7), _mm256_srli_epi16(_mm256_add_epi16(c, _mm256_set1_epi16(1)), 1));
}

VELMIRA_AVX2 inline __m256i Blend4(__m256i p8, __m256i s8, __m256i v) {
  const __m256i p = WidenLanes(p8), s = WidenLanes(s8);
  const __m256i u = _mm256_sub_epi16(_mm256_set1_epi16(int16_t(0x8000)), v);
  const __m256i lowP = _mm256_mullo_epi16(p, u), lowS = _mm256_mullo_epi16(s, v);
  const __m256i low = _mm256_add_epi16(lowP, lowS);
  // The carry of the low halves' sum: it wrapped below one of them.
  const __m256i wrapped = _mm256_andnot_si256(_mm256_cmpeq_epi16(low, lowP),
                                              _mm256_cmpeq_epi16(_mm256_min_epu16(low, lowP), low));
  const __m256i high = _mm256_sub_epi16(_mm256_add_epi16(_mm256_mulhi_epu16(p, u), _mm256_mulhi_epu16(s, v)), wrapped);
  const __m256i x = _mm256_or_si256(_mm256_slli_epi16(high, 1), _mm256_srli_epi16(low, 15));
  const __m256i full = _mm256_cmpeq_epi16(x, _mm256_set1_epi16(int16_t(0x8000)));
  return _mm256_blendv_epi8(_mm256_mulhrs_epi16(x, _mm256_set1_epi16(255)), _mm256_set1_epi16(255), full);
}

// Four amounts, each spread over its pixel's four 16-bit lanes.
VELMIRA_AVX2 inline __m256i Amounts4(const uint16_t* amounts) {
  const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(amounts));
  const __m128i pairs = _mm_unpacklo_epi16(a, a);
  return _mm256_set_m128i(_mm_unpackhi_epi32(pairs, pairs), _mm_unpacklo_epi32(pairs, pairs));
}

VELMIRA_AVX2 void RunFromRGBA8AVX2(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources,
                                   TColorRGBA8* pixels, const uint16_t* amounts, int32_t count) {
  const __m256i alpha8 = _mm256_set1_epi32(int32_t(0xFF000000u));
  int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    // Both opaque, as Opaque8 asks of the widened colours (source alpha 255 widens to 32768),
    // and amounts within full scale, where the rearranged product holds.
    const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sources + i));
    const __m256i pixel = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
    const __m128i amount = _mm_loadu_si128(reinterpret_cast<const __m128i*>(amounts + i));
    const bool full = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_min_epu16(amount, _mm_set1_epi16(int16_t(0x8000))),
                                                        amount)) == 0xFFFF;
    if (!full || _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(_mm256_and_si256(source, pixel), alpha8),
                                                         alpha8)) != -1) {
      ScalarFromRest(procs, sources + i, pixels + i, amounts + i, 8);
      continue;
    }
    const __m256i low = Blend4(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(pixel)),
                               _mm256_cvtepu8_epi16(_mm256_castsi256_si128(source)), Amounts4(amounts + i));
    const __m256i high = Blend4(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(pixel, 1)),
                                _mm256_cvtepu8_epi16(_mm256_extracti128_si256(source, 1)), Amounts4(amounts + i + 4));
    // The pack interleaves the 128-bit halves: pixel pairs come out as 0, 2, 1, 3.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i),
                        _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xD8));
  }
  ScalarFromRest(procs, sources + i, pixels + i, amounts + i, count - i);
}

// The amount of one mask value as the row routine finds it, the value hardened first.
inline uint16_t RowAmount(uint16_t& value, uint32_t opacity, bool harden) {
  if (harden) value = value > 0 ? 0x8000 : 0;
  return static_cast<uint16_t>((uint32_t(value) * opacity) >> 15);
}

// The pixels of amounts that are not 0, one at a time.
[[gnu::noinline]] void ScalarCovered(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources,
                                     TColorRGBA8* pixels, const uint16_t* amounts, int32_t count) {
  for (int32_t k = 0; k < count; ++k)
    if (amounts[k] != 0) ScalarFromRGBA8(procs, sources + k, pixels + k, amounts + k, 1);
}

VELMIRA_AVX2 void RowFromRGBA8AVX2(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources,
                                   TColorRGBA8* pixels, uint16_t* mask, uint32_t opacity, bool harden,
                                   int32_t count) {
  const __m256i alpha8 = _mm256_set1_epi32(int32_t(0xFF000000u));
  const __m256i o = _mm256_set1_epi32(int32_t(opacity));
  const __m256i low16 = _mm256_set1_epi32(0xFFFF);
  int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i));
    if (harden) {
      m = _mm_andnot_si128(_mm_cmpeq_epi16(m, _mm_setzero_si128()), _mm_set1_epi16(int16_t(0x8000)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(mask + i), m);
    }
    // The low 16 bits of (v x o) >> 15, as the walk casts them; the product fits 32 bits.
    const __m256i wide = _mm256_and_si256(_mm256_srli_epi32(_mm256_mullo_epi32(_mm256_cvtepu16_epi32(m), o), 15), low16);
    const __m128i amount = _mm_packus_epi32(_mm256_castsi256_si128(wide), _mm256_extracti128_si256(wide, 1));
    if (_mm_testz_si128(amount, amount)) continue;
    alignas(16) uint16_t amounts[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(amounts), amount);
    const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sources + i));
    const __m256i pixel = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
    const bool full = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_min_epu16(amount, _mm_set1_epi16(int16_t(0x8000))),
                                                        amount)) == 0xFFFF;
    // An amount of 0 moves an opaque pixel nowhere: it widens and narrows back to itself.
    if (!full || _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(_mm256_and_si256(source, pixel), alpha8),
                                                         alpha8)) != -1) {
      ScalarCovered(procs, sources + i, pixels + i, amounts, 8);
      continue;
    }
    const __m256i lowHalf = Blend4(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(pixel)),
                                   _mm256_cvtepu8_epi16(_mm256_castsi256_si128(source)), Amounts4(amounts));
    const __m256i highHalf = Blend4(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(pixel, 1)),
                                    _mm256_cvtepu8_epi16(_mm256_extracti128_si256(source, 1)), Amounts4(amounts + 4));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i),
                        _mm256_permute4x64_epi64(_mm256_packus_epi16(lowHalf, highHalf), 0xD8));
  }
  uint16_t amounts[8];
  for (int32_t k = 0; k < count - i; ++k) amounts[k] = RowAmount(mask[i + k], opacity, harden);
  ScalarCovered(procs, sources + i, pixels + i, amounts, count - i);
}

#undef VELMIRA_AVX2

}  // namespace

#endif

TRunRGBA8 VectorRGBA8() {
#if VELMIRA_CLONE_RUN_AVX2
  return __builtin_cpu_supports("avx2") ? &RunAVX2 : nullptr;
#else
  return nullptr;
#endif
}

TRunFromRGBA8 VectorFromRGBA8() {
#if VELMIRA_CLONE_RUN_AVX2
  return __builtin_cpu_supports("avx2") ? &RunFromRGBA8AVX2 : nullptr;
#else
  return nullptr;
#endif
}

TRowFromRGBA8 RowVectorFromRGBA8() {
#if VELMIRA_CLONE_RUN_AVX2
  return __builtin_cpu_supports("avx2") ? &RowFromRGBA8AVX2 : nullptr;
#else
  return nullptr;
#endif
}

void RunFromRGBA8(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources, TColorRGBA8* pixels,
                  const uint16_t* amounts, int32_t count) {
  static const TRunFromRGBA8 chosen = VectorFromRGBA8() != nullptr ? VectorFromRGBA8() : &ScalarFromRGBA8;
  chosen(procs, sources, pixels, amounts, count);
}

template <class P>
void Run(const TPaintCoreMergeProcs& procs, const TColorRGBA16* colors, const TRowPixel* kinds, P* pixels,
         const uint16_t* amounts, int32_t count) {
  if constexpr (std::is_same_v<P, TColorRGBA8>) {
    static const TRunRGBA8 chosen = VectorRGBA8() != nullptr ? VectorRGBA8() : &Scalar<TColorRGBA8>;
    chosen(procs, colors, kinds, pixels, amounts, count);
  } else {
    Scalar<P>(procs, colors, kinds, pixels, amounts, count);
  }
}

#define VELMIRA_CLONE_RUN_INSTANCES(P)                                                                             \
  template void Scalar<P>(const TPaintCoreMergeProcs&, const TColorRGBA16*, const TRowPixel*, P*, const uint16_t*, \
                          int32_t);                                                                                \
  template void Run<P>(const TPaintCoreMergeProcs&, const TColorRGBA16*, const TRowPixel*, P*, const uint16_t*,    \
                       int32_t);
VELMIRA_CLONE_RUN_INSTANCES(TColorRGB8)
VELMIRA_CLONE_RUN_INSTANCES(TColorRGBA8)
VELMIRA_CLONE_RUN_INSTANCES(TColorRGB16)
VELMIRA_CLONE_RUN_INSTANCES(TColorRGBA16)
#undef VELMIRA_CLONE_RUN_INSTANCES

}  // namespace PaintCoreCloneRun
