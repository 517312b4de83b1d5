#include "engine/composite/ZTK.CompositeRGBA8.h"

#include "engine/composite/ZTK.CompositeKernels.h"

#include <immintrin.h>

namespace {

using TBlendOntoRGBA8 = TBlendKernel<TRGBA8Format, TRGBA8Format>;

// (b·(256 − w) + f·w) >> 8 on sixteen 16-bit channels; the sum stays below 2^16.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i LerpAVX2(__m256i b, __m256i f, __m256i w) {
  const __m256i one = _mm256_set1_epi16(256);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(b, _mm256_sub_epi16(one, w)), _mm256_mullo_epi16(f, w)), 8);
}

// Each pixel's weight (32-bit lanes) spread over its four channels (16-bit lanes), in the order
// in which the pixels unpack; then the new alpha in the top byte.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i LerpColourAVX2(__m256i s, __m256i d, __m256i w,
                                                                         __m256i alpha) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i w2 = _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
  const __m256i lo = LerpAVX2(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi32(w2, w2));
  const __m256i hi = LerpAVX2(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi32(w2, w2));
  const __m256i colour = _mm256_and_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(0x00FFFFFF));
  return _mm256_or_si256(colour, _mm256_slli_epi32(alpha, 24));
}

// Blend onto RGBA8, eight pixels at a time, bit for bit as the scalar kernel. Its branches are
// cases of its general formula: with da = 255 the weight is ca (256 when ca = 255) and the alpha
// stays 255, with da = 0 the weight is 256 and the alpha ca; only ca = da = 0 (a zero
// denominator) needs its own weight. w = (ca·256) div den runs in single precision, exact since
// ca·256 < 2^16 and den < 2^9. Eight opaque destinations, the common case, skip the division.
template <bool FullMaster>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendEightAVX2(__m256i s, __m256i d, __m256i master) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i one = _mm256_set1_epi32(256);
  const __m256i full = _mm256_set1_epi32(255);
  const __m256i sa = _mm256_srli_epi32(s, 24);
  const __m256i da = _mm256_srli_epi32(d, 24);
  // Products below 2^16 in 32-bit lanes: the 16-bit multiply is exact and cheaper.
  const __m256i ca = FullMaster ? sa : _mm256_srli_epi32(_mm256_mullo_epi16(sa, master), 8);
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(da, full)) == -1)
    return LerpColourAVX2(s, d, _mm256_sub_epi32(ca, _mm256_cmpeq_epi32(ca, full)), full);
  const __m256i den = _mm256_add_epi32(ca, _mm256_srli_epi32(_mm256_mullo_epi16(_mm256_sub_epi32(one, ca), da), 8));
  const __m256i alpha = _mm256_add_epi32(da, _mm256_srli_epi32(_mm256_mullo_epi16(_mm256_sub_epi32(one, da), ca), 8));
  const __m256 quotient = _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_slli_epi32(ca, 8)), _mm256_cvtepi32_ps(den));
  // ca = da = 0: the source colour with alpha 0, or nothing for a transparent source.
  const __m256i copyWeight = _mm256_andnot_si256(_mm256_cmpeq_epi32(sa, zero), one);
  const __m256i w = _mm256_blendv_epi8(_mm256_cvttps_epi32(quotient), copyWeight, _mm256_cmpeq_epi32(den, zero));
  return LerpColourAVX2(s, d, w, alpha);
}

template <bool FullMaster>
[[gnu::target("avx2")]] uint32_t BlendRunAVX2(const TColorRGBA8* src, TColorRGBA8* dst, uint32_t count, int master) {
  const __m256i m = _mm256_set1_epi32(master);
  uint32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), BlendEightAVX2<FullMaster>(s, d, m));
  }
  return i;
}

// The line routine of Blend RGBA8 onto RGBA8 where the processor has AVX2; the scalar kernel
// finishes the run.
[[gnu::target("avx2")]] void BlendRGBA8LineAVX2(const void* Src, void* Dst, uint32_t Count, uint16_t M,
                                              const TZTKImpasto*) {
  const auto* src = static_cast<const TColorRGBA8*>(Src);
  auto* dst = static_cast<TColorRGBA8*>(Dst);
  const int master = M & 0xFF;
  const uint32_t done =
      master == 255 ? BlendRunAVX2<true>(src, dst, Count, master) : BlendRunAVX2<false>(src, dst, Count, master);
  CombineRun<TBlendOntoRGBA8>(src + done, dst + done, Count - done, master);
}

}  // namespace

void RegisterCompositeRGBA8(TZTKCompositeRegistrar& registrar) {
  using S = TRGBA8Format;
  constexpr auto lineOnly = TCombineForms::LineOnly;
  constexpr auto both = TCombineForms::PixelAndLine;

  RegisterKernel<TRawKernel<S, TRGBA8Format>>(registrar);
  RegisterKernel<TBlendOntoRGBA8>(registrar);
  if (__builtin_cpu_supports("avx2")) registrar.SetLine(TZTKColorFormat::RGBA8, TZTKBlendMode::Blend, &BlendRGBA8LineAVX2);
  RegisterSeparableAndHSLModes<S, TRGBA8Format>(registrar, both);
  RegisterKernel<TBlendPreMultKernel<S, TRGBA8Format>>(registrar);

  // Onto RGB8 the separable and HSL modes exist as line routines only.
  RegisterRawAndBlend<S, TRGB8Format>(registrar);
  RegisterSeparableAndHSLModes<S, TRGB8Format>(registrar, lineOnly);
  RegisterKernel<TBlendPreMultKernel<S, TRGB8Format>>(registrar);

  RegisterRawAndBlend<S, TGray8Format>(registrar);
  RegisterKernel<TBlendPreMultKernel<S, TGray8Format>>(registrar);

  RegisterRawAndBlend<S, TRGBA16Format>(registrar);
  RegisterKernel<TBlendKernel<S, TRGB16Format>>(registrar);
}
