#include "paintcore/Core.PaintCore.OverRunRGBA16.h"

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.HeldVector.h"
#include "paintcore/Core.PaintCore.OverRunWeights.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMIRA_OVER_RUN_AVX2 1
#endif

namespace PaintCoreOverRunRGBA16 {

void Scalar(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i) BlendRGB16OnRGBA16(color, pixels[i], values[i]);
}

void ScalarSpan(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (values[i] != 0) BlendRGB16OnRGBA16(color, pixels[i], values[i]);
}

#if VELMIRA_OVER_RUN_AVX2

namespace {

#define VELMIRA_AVX2 __attribute__((target("avx2,fma")))

// The loop's constants in 16-bit lanes: 1 and 32768, built once.
struct TConstants {
  __m256i Unit, Top;
};

VELMIRA_AVX2 inline TConstants Constants() {
  return {PaintCoreHeldVector(_mm256_set1_epi16(1)), PaintCoreHeldVector(_mm256_set1_epi16(int16_t(0x8000)))};
}

// Four pixels in sixteen 16-bit lanes, each pixel's weight in its colour lanes of weight and
// its new alpha in the alpha lane, which is taken as it is: (p (One - w) + c w) >> 15 with w
// in 0..One, below 2^31, from the high and low halves of both products and the carry out of
// the low halves' sum (the low sum below its first term, unsigned). A weight of One gives the
// colour itself.
VELMIRA_AVX2 inline __m256i Mix4(__m256i pixels, __m256i weight, __m256i colour, const TConstants& k) {
  const __m256i top = k.Top;
  const __m256i rest = _mm256_sub_epi16(top, weight);
  const __m256i lowPixel = _mm256_mullo_epi16(pixels, rest);
  const __m256i low = _mm256_add_epi16(lowPixel, _mm256_mullo_epi16(colour, weight));
  const __m256i carry = _mm256_cmpgt_epi16(_mm256_xor_si256(lowPixel, top), _mm256_xor_si256(low, top));
  const __m256i high = _mm256_sub_epi16(
      _mm256_add_epi16(_mm256_mulhi_epu16(pixels, rest), _mm256_mulhi_epu16(colour, weight)), carry);
  const __m256i mixed = _mm256_or_si256(_mm256_slli_epi16(high, 1), _mm256_srli_epi16(low, 15));
  return _mm256_blend_epi16(mixed, weight, 0x88);
}

// Sixteen pixels, four registers of four, in two steps, so that the division of one group runs
// while the one before it is mixed. The weights are made in 16-bit lanes that hold the pixels
// in the order 0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15 (as the alphas come out of
// packing the registers' alpha lanes), which the values are permuted to.
struct TStage {
  enum TKind { Blend, Keep, Damaged };
  TKind Kind;
  __m256i Weight{}, Alpha{};
};

// The values of the pixels of Registers registers, the lanes past them 0.
template <int32_t Registers>
VELMIRA_AVX2 inline __m256i Values(const uint16_t* v) {
  const auto* lanes = reinterpret_cast<const __m128i*>(v);
  if constexpr (Registers == 4) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v));
  if constexpr (Registers == 1) return _mm256_zextsi128_si256(_mm_loadl_epi64(lanes));
  const __m128i first = _mm_loadu_si128(lanes);
  return _mm256_set_m128i(Registers == 3 ? _mm_loadl_epi64(lanes + 1) : _mm_setzero_si128(), first);
}

// The first step, for the pixels of registers 0 .. Registers - 1 (the others are empty:
// transparent pixels of value 0, whose results are not stored; the pixels of the first two
// registers lie in the low four lanes of each 128-bit half). With Skip a value of 0 leaves
// its pixel as it is: its weight is 0, and its alpha stays.
template <bool Skip, int32_t Registers = 4>
VELMIRA_AVX2 inline TStage Weigh(const TColorRGBA16* p, const uint16_t* v, const TConstants& k) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i one = k.Top;
  const auto* q = reinterpret_cast<const __m256i*>(p);
  const auto load = [&](int i) VELMIRA_AVX2 {
    return i < Registers ? _mm256_loadu_si256(q + i) : zero;
  };
  const auto alphas = [&](int i) VELMIRA_AVX2 {
    return _mm256_packus_epi32(_mm256_srli_epi64(load(i), 48), _mm256_srli_epi64(load(i + 1), 48));
  };
  const __m256i alpha = _mm256_packus_epi32(alphas(0), alphas(2));
  // Four values to a 64-bit lane, read only as far as the registers go.
  const __m256i raw = Values<Registers>(v);
  const __m256i value = _mm256_permutevar8x32_epi32(raw, _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
  // Values past full scale and damaged alphas take the scalar route, whose arithmetic wraps
  // and goes negative in ways not worth copying here.
  const __m256i past = _mm256_subs_epu16(_mm256_max_epu16(value, alpha), one);
  if (!_mm256_testz_si256(past, past)) return {TStage::Damaged};
  const __m256i transparent = _mm256_cmpeq_epi16(alpha, zero);
  // No value leaves a visible pixel as it is (inside a group with other values, a weight of 0
  // does the same). Empty registers are transparent, so a short end without Skip blends.
  if (_mm256_testz_si256(value, value) && (Skip || !_mm256_movemask_epi8(transparent))) return {TStage::Keep};
  const __m256i take = _mm256_or_si256(_mm256_cmpeq_epi16(value, one), transparent);
  PaintCoreOverRunWeights::TWeights weights =
      PaintCoreOverRunWeights::Weigh<(Registers <= 2)>(value, alpha, _mm256_cmpeq_epi16(alpha, one), take, one, k.Unit);
  if constexpr (Skip) weights.Weight = _mm256_andnot_si256(_mm256_cmpeq_epi16(value, zero), weights.Weight);
  return {TStage::Blend, weights.Weight, weights.Alpha};
}

// The second step: each pixel's weight spread to its colour lanes beside its new alpha, the
// registers mixed and stored. Per 128-bit half, the interleaved weights and alphas hold
// pixels 0, 1, 4, 5 (low) and 8, 9, 12, 13 (high) in the first, 2, 3, 6, 7 and 10, 11, 14, 15
// in the second.
template <bool Skip, int32_t Registers = 4>
VELMIRA_AVX2 inline void Finish(__m256i colour, const TColorRGB16& color, const TStage& stage, TColorRGBA16* p,
                                const uint16_t* v, const TConstants& k) {
  if (stage.Kind == TStage::Keep) return;
  if (stage.Kind == TStage::Damaged) {
    if constexpr (Skip) ScalarSpan(color, p, v, 4 * Registers);
    else Scalar(color, p, v, 4 * Registers);
    return;
  }
  const __m256i low = _mm256_unpacklo_epi16(stage.Weight, stage.Alpha);
  const __m256i high = _mm256_unpackhi_epi16(stage.Weight, stage.Alpha);
  const __m256i firstPair = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 2, 3, 4, 5, 4, 5, 4, 5, 6, 7, 0, 1, 0, 1, 0, 1, 2, 3, 4,
                                             5, 4, 5, 4, 5, 6, 7);
  const __m256i secondPair = _mm256_add_epi8(firstPair, _mm256_set1_epi8(8));
  auto* q = reinterpret_cast<__m256i*>(p);
  const auto mix = [&](int i, __m256i weights) VELMIRA_AVX2 {
    if (i < Registers) _mm256_storeu_si256(q + i, Mix4(_mm256_loadu_si256(q + i), weights, colour, k));
  };
  mix(0, _mm256_shuffle_epi8(low, firstPair));
  mix(1, _mm256_shuffle_epi8(low, secondPair));
  mix(2, _mm256_shuffle_epi8(high, firstPair));
  mix(3, _mm256_shuffle_epi8(high, secondPair));
}

// Sixteen pixels at a time, the short end four at a time as one group, and its last few
// through the scalar routine.
template <bool Skip>
VELMIRA_AVX2 void RunAVX2(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values, int32_t count) {
  constexpr auto scalar = Skip ? &ScalarSpan : &Scalar;
  const __m256i colour = _mm256_set1_epi64x(int64_t(color.B) | int64_t(color.G) << 16 | int64_t(color.R) << 32);
  const TConstants k = Constants();
  const int32_t whole = count - count % 16;
  PaintCoreOverRunWeights::RunGroups(
      whole, [&](int32_t i) VELMIRA_AVX2 { return Weigh<Skip>(pixels + i, values + i, k); },
      [&](const TStage& stage, int32_t i) VELMIRA_AVX2 {
        Finish<Skip>(colour, color, stage, pixels + i, values + i, k);
      });
  const int32_t registers = (count - whole) / 4;
  TColorRGBA16* p = pixels + whole;
  const uint16_t* v = values + whole;
  if (registers == 1) Finish<Skip, 1>(colour, color, Weigh<Skip, 1>(p, v, k), p, v, k);
  if (registers == 2) Finish<Skip, 2>(colour, color, Weigh<Skip, 2>(p, v, k), p, v, k);
  if (registers == 3) Finish<Skip, 3>(colour, color, Weigh<Skip, 3>(p, v, k), p, v, k);
  const int32_t done = whole + 4 * registers;
  scalar(color, pixels + done, values + done, count - done);
}

#undef VELMIRA_AVX2

#define VELMIRA_AVX512 __attribute__((target("avx2,fma,avx512f,avx512bw,avx512vl")))

struct TWeights16 {
  __m512i Weight, Alpha;
};

// GCC 12's AVX-512 intrinsics start from a deliberately undefined register, which its own
// uninitialised-use warning then reports wherever they are inlined.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif

// The shared weights of sixteen pixels in 32-bit lanes, where the products fit without
// halves; the weights of the pixels in ignored may come out wrong.
VELMIRA_AVX512 inline TWeights16 Weigh16(__m512i alpha, __m512i value, __mmask16 ignored) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i one = _mm512_set1_epi32(0x8000);
  const __mmask16 take = _mm512_cmpeq_epi32_mask(value, one) | _mm512_cmpeq_epi32_mask(alpha, zero);
  const __mmask16 opaque = _mm512_cmpeq_epi32_mask(alpha, one);
  __m512i weight = value, newAlpha = one;
  // Where every pixel is opaque, takes the colour (a first dab on a transparent layer) or is
  // ignored, the division is not needed either.
  if ((opaque | take | ignored) != 0xFFFF) {
    const __m512i divisor = _mm512_max_epi32(
        _mm512_add_epi32(value, _mm512_srli_epi32(_mm512_mullo_epi32(_mm512_sub_epi32(one, value), alpha), 15)),
        _mm512_set1_epi32(1));
    const __m512i dividend = _mm512_slli_epi32(value, 15);
    __m512i quotient =
        _mm512_cvttps_epi32(_mm512_div_ps(_mm512_cvtepi32_ps(dividend), _mm512_cvtepi32_ps(divisor)));
    const __mmask16 over = _mm512_cmpgt_epi32_mask(_mm512_mullo_epi32(quotient, divisor), dividend);
    quotient = _mm512_mask_sub_epi32(quotient, over, quotient, _mm512_set1_epi32(1));
    weight = _mm512_mask_blend_epi32(opaque, quotient, value);
    const __m512i gained =
        _mm512_add_epi32(alpha, _mm512_srli_epi32(_mm512_mullo_epi32(_mm512_sub_epi32(one, alpha), value), 15));
    newAlpha = _mm512_mask_blend_epi32(opaque, gained, one);
  }
  return {_mm512_mask_blend_epi32(take, weight, one), _mm512_mask_blend_epi32(take, newAlpha, value)};
}

// Eight pixels of 16-bit channels mixed in 16-bit lanes, each weight and new alpha repeated in
// its pixel's four lanes: (p (One - w) + c w) >> 15, below 2^31, from the high and low halves
// of both products and the carry out of the low halves' sum; the alpha lane takes the new
// alpha.
VELMIRA_AVX512 inline __m512i Mix8(__m512i pixels, __m512i weight, __m512i newAlpha, __m512i colour) {
  const __m512i rest = _mm512_sub_epi16(_mm512_set1_epi16(int16_t(0x8000)), weight);
  const __m512i lowPixel = _mm512_mullo_epi16(pixels, rest);
  const __m512i low = _mm512_add_epi16(lowPixel, _mm512_mullo_epi16(colour, weight));
  __m512i high = _mm512_add_epi16(_mm512_mulhi_epu16(pixels, rest), _mm512_mulhi_epu16(colour, weight));
  high = _mm512_mask_sub_epi16(high, _mm512_cmplt_epu16_mask(low, lowPixel), high, _mm512_set1_epi16(-1));
  const __m512i mixed = _mm512_or_si512(_mm512_slli_epi16(high, 1), _mm512_srli_epi16(low, 15));
  return _mm512_mask_blend_epi16(0x88888888u, mixed, newAlpha);
}

// Sixteen pixels at a time, weighed in 32-bit lanes and mixed eight a register; a short end
// goes to the AVX2 routine.
template <bool Skip>
VELMIRA_AVX512 void RunAVX512(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values,
                              int32_t count) {
  constexpr auto scalar = Skip ? &ScalarSpan : &Scalar;
  const __m512i colour = _mm512_set1_epi64(int64_t(color.B) | int64_t(color.G) << 16 | int64_t(color.R) << 32);
  const __m512i full = _mm512_set1_epi32(0x8000);
  // The alpha of each pixel from the two halves' 64-bit lanes, in pixel order.
  const __m512i alphaOrder = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  // Word 4j + c of the first eight pixels picks the low word of 32-bit lane j, of the last
  // eight that of lane 8 + j.
  const __m512i firstLanes = _mm512_setr_epi64(0x0000000000000000, 0x0002000200020002, 0x0004000400040004,
                                               0x0006000600060006, 0x0008000800080008, 0x000A000A000A000A,
                                               0x000C000C000C000C, 0x000E000E000E000E);
  const __m512i secondLanes = _mm512_add_epi16(firstLanes, _mm512_set1_epi16(16));
  int32_t i = 0;
  for (; i + 16 <= count; i += 16) {
    auto* p = reinterpret_cast<__m512i*>(pixels + i);
    const __m512i low = _mm512_loadu_si512(p), high = _mm512_loadu_si512(p + 1);
    const __m512i value = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(values + i)));
    const __m512i alpha =
        _mm512_permutex2var_epi32(_mm512_srli_epi64(low, 48), alphaOrder, _mm512_srli_epi64(high, 48));
    // Values past full scale and damaged alphas take the scalar route, as in RunAVX2.
    if ((_mm512_cmpgt_epu32_mask(value, full) | _mm512_cmpgt_epu32_mask(alpha, full)) != 0) {
      scalar(color, pixels + i, values + i, 16);
      continue;
    }
    const __mmask16 zeros = _mm512_cmpeq_epi32_mask(value, _mm512_setzero_si512());
    if (Skip && zeros == 0xFFFF) continue;
    const TWeights16 weights = Weigh16(alpha, value, Skip ? zeros : 0);
    const auto mix = [&](__m512i eight, __m512i lanes) VELMIRA_AVX512 {
      return Mix8(eight, _mm512_permutexvar_epi16(lanes, weights.Weight),
                  _mm512_permutexvar_epi16(lanes, weights.Alpha), colour);
    };
    __m512i first = mix(low, firstLanes), second = mix(high, secondLanes);
    if constexpr (Skip) {
      first = _mm512_mask_blend_epi64(__mmask8(zeros), first, low);
      second = _mm512_mask_blend_epi64(__mmask8(zeros >> 8), second, high);
    }
    _mm512_storeu_si512(p, first);
    _mm512_storeu_si512(p + 1, second);
  }
  RunAVX2<Skip>(color, pixels + i, values + i, count - i);
}

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#undef VELMIRA_AVX512

}  // namespace

#endif

const TOverRunRoutines<TColorRGBA16>& Routines() {
#if VELMIRA_OVER_RUN_AVX2
  static const auto routines = TOverRunRoutines<TColorRGBA16>::Choose(
      &Scalar, &ScalarSpan, {&RunAVX2<false>, &RunAVX2<true>}, {&RunAVX512<false>, &RunAVX512<true>},
      true);
#else
  static const auto routines = TOverRunRoutines<TColorRGBA16>::Choose(&Scalar, &ScalarSpan, {}, {}, false);
#endif
  return routines;
}

void Run(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values, int32_t count) {
  Routines().Fastest(color, pixels, values, count);
}

void Span(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values, int32_t count) {
  Routines().FastestSpan(color, pixels, values, count);
}

}  // namespace PaintCoreOverRunRGBA16

#undef VELMIRA_OVER_RUN_AVX2
