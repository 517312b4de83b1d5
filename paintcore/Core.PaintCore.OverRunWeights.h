#pragma once
// What the AVX2 run kernels of the plain blend share between the RGBA8 and RGBA16 layers: their
// first step, the weight of the colour and the new alpha of sixteen pixels, one 16-bit lane
// each, from their alphas and values, each the scalar kernel's integer arithmetic (32-bit
// products come as high halves of 16-bit ones, and the one division per pixel runs in single
// precision); and the loop that runs both steps over the groups of sixteen.

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstdint>

namespace PaintCoreOverRunWeights {

#define VELMIRA_AVX2 __attribute__((target("avx2,fma")))

// (a * b) >> 15 of two 16-bit numbers whose product stays below 2^31, from a and 2 b.
VELMIRA_AVX2 inline __m256i MulShift15(__m256i a, __m256i b2) { return _mm256_mulhi_epu16(a, b2); }

// (dividend << 15) / divisor, truncated, for 32-bit lanes up to 32768 (divisor at least 1).
// Both operands are exact in single precision and the rounded quotient is never below the true
// one, so one step down where the exact remainder is negative truncates it.
VELMIRA_AVX2 inline __m256i Divide8(__m256i dividend, __m256i divisor) {
  const __m256 n = _mm256_mul_ps(_mm256_cvtepi32_ps(dividend), _mm256_set1_ps(32768.0f));
  const __m256 d = _mm256_cvtepi32_ps(divisor);
  const __m256 q = _mm256_round_ps(_mm256_div_ps(n, d), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
  const __m256 below = _mm256_cmp_ps(_mm256_fnmadd_ps(q, d, n), _mm256_setzero_ps(), _CMP_LT_OQ);
  return _mm256_add_epi32(_mm256_cvttps_epi32(q), _mm256_castps_si256(below));
}

// With LowOnly only the low four lanes of each 128-bit half are divided, the others come out
// 0.
template <bool LowOnly = false>
VELMIRA_AVX2 inline __m256i Divide16(__m256i dividend, __m256i divisor) {
  const __m256i zero = _mm256_setzero_si256();
  // Widened by unpacking, narrowed by packing: the order of the lanes comes back.
  if constexpr (LowOnly)
    return _mm256_packus_epi32(
        Divide8(_mm256_unpacklo_epi16(dividend, zero), _mm256_unpacklo_epi16(divisor, zero)), zero);
  return _mm256_packus_epi32(
      Divide8(_mm256_unpacklo_epi16(dividend, zero), _mm256_unpacklo_epi16(divisor, zero)),
      Divide8(_mm256_unpackhi_epi16(dividend, zero), _mm256_unpackhi_epi16(divisor, zero)));
}

struct TWeights {
  __m256i Weight, Alpha;
};

// Values and alphas in 0..32768; opaque is all ones where the alpha is full, take where the
// value is full or the pixel transparent; one holds 32768 in every lane, unit 1. A pixel that takes the
// colour gets a weight of 32768 and the value as alpha; an opaque one blends by the value and
// stays opaque; another blends by value / (value + (1 - value) alpha) and its alpha grows by
// (1 - alpha) value. Where every pixel is opaque (inside a painted area, most of the time) or
// takes the colour (a first dab on a transparent layer) the division is not needed. With
// LowOnly the weights of the high four lanes of each 128-bit half are left out.
template <bool LowOnly = false>
VELMIRA_AVX2 inline TWeights Weigh(__m256i value, __m256i alpha, __m256i opaque, __m256i take, __m256i one,
                                   __m256i unit) {
  __m256i t = value, newAlpha = one;
  if (_mm256_movemask_epi8(_mm256_or_si256(opaque, take)) != -1) {
    // Twice an alpha of 32768 wraps, and so does twice a value of 32768; the lanes of both
    // are opaque or take the colour, and the blends below leave their results out.
    const __m256i divisor = _mm256_max_epu16(
        _mm256_add_epi16(value, MulShift15(_mm256_sub_epi16(one, value), _mm256_add_epi16(alpha, alpha))), unit);
    t = _mm256_blendv_epi8(Divide16<LowOnly>(value, divisor), value, opaque);
    const __m256i gained =
        _mm256_add_epi16(alpha, MulShift15(_mm256_sub_epi16(one, alpha), _mm256_add_epi16(value, value)));
    newAlpha = _mm256_blendv_epi8(gained, one, opaque);
  }
  return {_mm256_blendv_epi8(t, one, take), _mm256_blendv_epi8(newAlpha, value, take)};
}

// The groups of sixteen pixels from 0 up to whole (a multiple of sixteen) in two steps:
// weigh(i) gives the first step's stage of the group at i, finish(stage, i) the second, and
// each group is weighed before the one before it is finished, so that the division of one
// runs while the other is mixed.
template <class TWeighGroup, class TFinishGroup>
VELMIRA_AVX2 inline void RunGroups(int32_t whole, const TWeighGroup& weigh, const TFinishGroup& finish) {
  if (whole == 0) return;
  auto pending = weigh(0);
  for (int32_t i = 16; i < whole; i += 16) {
    const auto next = weigh(i);
    finish(pending, i - 16);
    pending = next;
  }
  finish(pending, whole - 16);
}

#undef VELMIRA_AVX2

}  // namespace PaintCoreOverRunWeights

#endif
