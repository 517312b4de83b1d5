#pragma once
// The 8-bit channel operations of the separable blend modes on sixteen channels at a time:
// 8-bit values in 16-bit lanes. Each is the scalar operation of ZTK.ChannelOperations.h bit for
// bit: products of two channels fit a 16-bit lane, divisions by 255 and square roots are
// computed exactly instead of looked up, and the run-time quotients are single-precision
// divisions, truncated (exact below 2^16 with divisors up to 256: the quotient's distance to the
// next integer, at least 1/256, exceeds half a unit in its last place).

#include "engine/composite/ZTK.Composite.h"
#include "engine/composite/ZTK.CompositeAVX2.h"

// An interpolation weight (0..255 per lane) with the mask of the lanes where it is 255.
struct TMixWeight16 {
  __m256i T;
  __m256i Full;
};

ZTK_AVX2_INLINE TMixWeight16 MixWeight16(__m256i t) {
  return {t, _mm256_cmpeq_epi16(t, _mm256_set1_epi16(255))};
}

// mix8(x, y, t): x at t = 0, y at t = 255, else (x·256 + (y − x)·t) >> 8. The sum lies in
// 0..65280, so 16-bit arithmetic modulo 2^16 gives it exactly.
ZTK_AVX2_INLINE __m256i Mix16(__m256i x, __m256i y, const TMixWeight16& t) {
  const __m256i sum = _mm256_add_epi16(_mm256_slli_epi16(x, 8), _mm256_mullo_epi16(_mm256_sub_epi16(y, x), t.T));
  return _mm256_blendv_epi8(_mm256_srli_epi16(sum, 8), y, t.Full);
}

ZTK_AVX2_INLINE __m256i MulDiv255x16(__m256i a, __m256i b) { return DivideBy255x16(_mm256_mullo_epi16(a, b)); }

ZTK_AVX2_INLINE __m256i DivideFloor32(__m256i n, __m256i d) {
  return _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(n), _mm256_cvtepi32_ps(d)));
}

// floor(n / d) for n in 0..65535 and d in 1..256 per 16-bit lane; lanes with d = 0 give junk.
ZTK_AVX2_INLINE __m256i DivideFloor16(__m256i n, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = DivideFloor32(_mm256_unpacklo_epi16(n, zero), _mm256_unpacklo_epi16(d, zero));
  const __m256i high = DivideFloor32(_mm256_unpackhi_epi16(n, zero), _mm256_unpackhi_epi16(d, zero));
  return _mm256_packus_epi32(low, high);
}

// The nearest integer to sqrt(x) for x in 0..65025 (the SqrtTable entry). sqrt(x) lies at least
// 1/2048 from a half, far beyond the rounding of the single-precision root; the conversion
// rounds to nearest under the default rounding mode.
ZTK_AVX2_INLINE __m256i RoundedSqrt32(__m256i v) { return _mm256_cvtps_epi32(_mm256_sqrt_ps(_mm256_cvtepi32_ps(v))); }

ZTK_AVX2_INLINE __m256i Sqrt16(__m256i x) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = RoundedSqrt32(_mm256_unpacklo_epi16(x, zero));
  return _mm256_packus_epi32(low, RoundedSqrt32(_mm256_unpackhi_epi16(x, zero)));
}

// A blend value and the lanes of the mode's "no blend" case.
struct TBlendValue16 {
  __m256i Value;
  __m256i NoBlend;
};

ZTK_AVX2_INLINE __m256i Equal16(__m256i v, int value) { return _mm256_cmpeq_epi16(v, _mm256_set1_epi16(short(value))); }

ZTK_AVX2_INLINE __m256i Select16(__m256i mask, __m256i ifSet, __m256i otherwise) {
  return _mm256_blendv_epi8(otherwise, ifSet, mask);
}

// The quotient q of a mode limited to 255 from above (min(255, q)) or below (max(0, 255 − q)).
ZTK_AVX2_INLINE __m256i AtMost255(__m256i q) { return _mm256_min_epu16(q, _mm256_set1_epi16(255)); }
ZTK_AVX2_INLINE __m256i FullLess(__m256i q) { return _mm256_subs_epu16(_mm256_set1_epi16(255), q); }

// B(D, S) of a separable mode, as BlendValue<TChannel8, Mode>.
template <TZTKBlendMode Mode>
ZTK_AVX2_INLINE TBlendValue16 BlendValue8x16(__m256i d, __m256i s) {
  using M = TZTKBlendMode;
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i none = _mm256_setzero_si256();
  const __m256i dInv = _mm256_sub_epi16(full, d), sInv = _mm256_sub_epi16(full, s);
  const __m256i sum = _mm256_add_epi16(d, s);
  if constexpr (Mode == M::Multiply) return {MulDiv255x16(d, s), none};
  else if constexpr (Mode == M::ColorBurn)
    return {FullLess(DivideFloor16(_mm256_slli_epi16(dInv, 8), s)), Equal16(s, 0)};
  else if constexpr (Mode == M::LinearBurn) return {_mm256_subs_epu16(sum, full), none};
  else if constexpr (Mode == M::Screen) return {_mm256_sub_epi16(full, MulDiv255x16(dInv, sInv)), none};
  else if constexpr (Mode == M::ColorDodge)
    return {AtMost255(DivideFloor16(_mm256_slli_epi16(d, 8), sInv)), Equal16(s, 255)};
  else if constexpr (Mode == M::LinearDodge || Mode == M::Additive) return {_mm256_min_epu16(sum, full), none};
  else if constexpr (Mode == M::Overlay || Mode == M::HardLight) {
    const __m256i low = _mm256_cmpgt_epi16(_mm256_set1_epi16(128), Mode == M::Overlay ? d : s);
    const __m256i multiplied = _mm256_srli_epi16(_mm256_mullo_epi16(d, s), 7);
    const __m256i screened = _mm256_sub_epi16(full, _mm256_srli_epi16(_mm256_mullo_epi16(dInv, sInv), 7));
    return {Select16(low, multiplied, screened), none};
  } else if constexpr (Mode == M::SoftLight) {
    const __m256i t = MulDiv255x16(s, d), u = MulDiv255x16(dInv, sInv);
    return {_mm256_add_epi16(MulDiv255x16(dInv, t), MulDiv255x16(d, _mm256_sub_epi16(full, u))), none};
  } else if constexpr (Mode == M::VividLight) {
    const __m256i reflect = DivideFloor16(_mm256_mullo_epi16(d, d), sInv);
    const __m256i glow = DivideFloor16(_mm256_mullo_epi16(s, s), dInv);
    // A saturated sum of at least 2^16 − 1 halves to more than 255 all the same.
    const __m256i mean = _mm256_srli_epi16(_mm256_adds_epu16(reflect, glow), 1);
    return {AtMost255(mean), _mm256_or_si256(Equal16(s, 255), Equal16(d, 255))};
  } else if constexpr (Mode == M::LinearLight || Mode == M::Glow)
    return {Select16(Equal16(d, 255), full, AtMost255(DivideFloor16(_mm256_mullo_epi16(s, s), dInv))), none};
  else if constexpr (Mode == M::PinLight) {
    const __m256i upper = _mm256_max_epi16(d, _mm256_sub_epi16(_mm256_add_epi16(s, s), _mm256_set1_epi16(256)));
    const __m256i lower = _mm256_min_epi16(d, _mm256_add_epi16(s, s));
    return {Select16(_mm256_cmpgt_epi16(_mm256_set1_epi16(128), s), lower, upper), none};
  } else if constexpr (Mode == M::HardMix) return {_mm256_and_si256(_mm256_cmpgt_epi16(sum, full), full), none};
  else if constexpr (Mode == M::Difference) return {_mm256_abs_epi16(_mm256_sub_epi16(d, s)), none};
  else if constexpr (Mode == M::Exclusion)
    return {_mm256_sub_epi16(sum, _mm256_srli_epi16(_mm256_mullo_epi16(d, s), 7)), none};
  else if constexpr (Mode == M::Reflect)
    return {AtMost255(DivideFloor16(_mm256_mullo_epi16(d, d), sInv)), Equal16(s, 255)};
  else if constexpr (Mode == M::Heat)
    return {_mm256_andnot_si256(Equal16(d, 0), FullLess(DivideFloor16(_mm256_mullo_epi16(sInv, sInv), d))), none};
  else if constexpr (Mode == M::Freeze)
    return {_mm256_andnot_si256(Equal16(s, 0), FullLess(DivideFloor16(_mm256_mullo_epi16(dInv, dInv), s))), none};
  else if constexpr (Mode == M::Average) return {_mm256_srli_epi16(sum, 1), none};
  else if constexpr (Mode == M::BrightLight) return {Sqrt16(_mm256_mullo_epi16(d, s)), none};
  else if constexpr (Mode == M::Negation)
    return {_mm256_sub_epi16(full, _mm256_abs_epi16(_mm256_sub_epi16(full, sum))), none};
  else if constexpr (Mode == M::Substractive) return {_mm256_subs_epu16(sum, _mm256_set1_epi16(256)), none};
  else static_assert(Mode != Mode, "not a separable blend mode");
}

// The channel operation of a separable mode, as ChannelOperation<TChannel8, Mode>, with the
// destination channel d, the source channel s, the weight w and the destination alpha da.
// OpaqueDest states that da is 255 in every lane, which leaves mix(s, B, da) = B and, for
// Darken and Lighten, the destination as seen through its alpha equal to d.
template <TZTKBlendMode Mode, bool OpaqueDest = false>
ZTK_AVX2_INLINE __m256i ChannelOperation8x16(__m256i d, __m256i s, const TMixWeight16& w, const TMixWeight16& da) {
  if constexpr (Mode == TZTKBlendMode::Darken || Mode == TZTKBlendMode::Lighten) {
    const __m256i x = OpaqueDest ? d : Mix16(s, d, da);
    const __m256i keep = Mode == TZTKBlendMode::Darken ? _mm256_cmpgt_epi16(s, x) : _mm256_cmpgt_epi16(x, s);
    const __m256i result = Mix16(d, Select16(keep, x, s), w);
    if constexpr (OpaqueDest)
      return result;
    // A transparent destination takes the source.
    return Select16(Equal16(da.T, 0), s, result);
  } else {
    // mix(s, B, da) is s where da = 0; a "no blend" lane blends s with itself.
    const TBlendValue16 b = BlendValue8x16<Mode>(d, s);
    const __m256i blended = Select16(b.NoBlend, s, b.Value);
    return Mix16(d, OpaqueDest ? blended : Mix16(s, blended, da), w);
  }
}
