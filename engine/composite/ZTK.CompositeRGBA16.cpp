#include "engine/composite/ZTK.CompositeRGBA16.h"

#include "engine/composite/ZTK.CompositeAVX2.h"
#include "engine/composite/ZTK.CompositeHSLAVX2.h"
#include "engine/composite/ZTK.CompositeKernels.h"

namespace {

using TBlendOntoRGBA16 = TBlendKernel<TRGBA16Format, TRGBA16Format>;

// ==== Blend onto RGBA16, four pixels at a time with AVX2 ====

// Some channel of the four pixels lies above 32768: a damaged pixel, left to the scalar kernel,
// whose 64-bit arithmetic the vector code does not reproduce.
ZTK_AVX2_INLINE bool OutOfRange16(__m256i s, __m256i d) {
  const __m256i full = _mm256_set1_epi16(short(32768));
  const __m256i excess = _mm256_or_si256(_mm256_subs_epu16(s, full), _mm256_subs_epu16(d, full));
  return !_mm256_testz_si256(excess, excess);
}

// The low 32 bits of each 64-bit lane, as four 32-bit integers.
ZTK_AVX2_INLINE __m128i LowHalves(__m256i v) {
  return _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
}

// The weights of four pixels as Over computes them (one per 32-bit lane), with the new alphas in
// the alpha channels of alpha64 (zero elsewhere). As with 8-bit pixels the alpha
// ca + ((32768 − ca)·da >> 15) equals da + ((32768 − da)·ca >> 15) and is the weight's
// denominator; Over's cases are cases of the general formula bar ca = da = 0. The quotient,
// below 2^16 and at least 2^-15 from the next integer, is exact in double precision.
template <bool FullMaster>
ZTK_AVX2_INLINE __m128i BlendWeights16(__m256i s, __m256i d, __m256i master, __m256i& alpha64) {
  const __m256i sa = _mm256_srli_epi64(s, 48), da = _mm256_srli_epi64(d, 48);
  const __m256i ca = FullMaster ? sa : _mm256_srli_epi64(_mm256_mul_epu32(sa, master), 15);
  const __m256i full = _mm256_set1_epi64x(32768);
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi64(da, full)) == -1) {
    alpha64 = _mm256_slli_epi64(full, 48);
    return LowHalves(ca);
  }
  const __m256i alpha = _mm256_add_epi64(ca, _mm256_srli_epi64(_mm256_mul_epu32(_mm256_sub_epi64(full, ca), da), 15));
  alpha64 = _mm256_slli_epi64(alpha, 48);
  const __m128i ca32 = LowHalves(ca), alpha32 = LowHalves(alpha);
  const __m256d numerator = _mm256_cvtepi32_pd(_mm_slli_epi32(ca32, 15));
  const __m256d denominator = _mm256_cvtepi32_pd(_mm_max_epi32(alpha32, _mm_set1_epi32(1)));
  const __m128i w = _mm256_cvttpd_epi32(_mm256_div_pd(numerator, denominator));
  if (FullMaster) return w;
  // ca = da = 0 with a visible source takes the source colour.
  const __m128i visible = _mm_xor_si128(_mm_cmpeq_epi32(LowHalves(sa), _mm_setzero_si128()), _mm_set1_epi32(-1));
  const __m128i copy = _mm_and_si128(visible, _mm_cmpeq_epi32(alpha32, _mm_setzero_si128()));
  return _mm_or_si128(w, _mm_and_si128(copy, _mm_set1_epi32(32768)));
}

// (b·(32768 − w) + f·w) >> 15 on the channels of two pixels in 32-bit lanes (below 2^31).
ZTK_AVX2_INLINE __m256i Lerp16(__m256i b, __m256i f, __m256i w) {
  const __m256i rest = _mm256_sub_epi32(_mm256_set1_epi32(32768), w);
  return _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(b, rest), _mm256_mullo_epi32(f, w)), 15);
}

template <bool FullMaster>
ZTK_AVX2_INLINE __m256i BlendFour16(__m256i s, __m256i d, __m256i master) {
  __m256i alpha64;
  const __m256i w = _mm256_castsi128_si256(BlendWeights16<FullMaster>(s, d, master, alpha64));
  const __m256i w01 = _mm256_permutevar8x32_epi32(w, _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1));
  const __m256i w23 = _mm256_permutevar8x32_epi32(w, _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3));
  const __m256i low = Lerp16(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(d)),
                             _mm256_cvtepu16_epi32(_mm256_castsi256_si128(s)), w01);
  const __m256i high = Lerp16(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(d, 1)),
                              _mm256_cvtepu16_epi32(_mm256_extracti128_si256(s, 1)), w23);
  const __m256i colour = _mm256_permute4x64_epi64(_mm256_packus_epi32(low, high), 0xD8);
  return _mm256_blend_epi16(colour, alpha64, 0x88);
}

// The weights of the multiply-add below for the pixel whose coverage (in its alpha word) the
// byte pattern pick repeats in every 32-bit lane: −ca in the low word, ca − 32768 in the high.
ZTK_AVX2_INLINE __m256i SignedWeights16(__m256i ca, __m256i pick) {
  const __m256i negated = _mm256_sign_epi16(_mm256_shuffle_epi8(ca, pick), _mm256_set1_epi32(int(0x0001FFFF)));
  return _mm256_xor_si256(negated, _mm256_set1_epi32(int(0x80000000)));
}

// Blend onto four opaque pixels: each colour channel becomes Lerp(b, f, ca) with the source's
// coverage ca, the alpha stays 32768. With f' = f − 16384 and b' = b − 16384, both 16-bit
// signed values, b·(32768 − ca) + f·ca = 2^29 + f'·ca + b'·(32768 − ca); one multiply-add per
// channel gives the products' negated sum from the weights −ca and ca − 32768, which (unlike
// ca and 32768 − ca) fit signed 16-bit lanes at full coverage. ca holds each pixel's coverage in
// its alpha word. unpacklo and unpackhi take the first and the second pixel of each 128-bit half,
// and packus puts them back in order.
ZTK_AVX2_INLINE __m256i BlendOpaqueFour16(__m256i s, __m256i d, __m256i ca) {
  const __m256i first = _mm256_set1_epi16(0x0706), second = _mm256_set1_epi16(0x0F0E);
  const __m256i middle = _mm256_set1_epi16(16384), bias = _mm256_set1_epi32(1 << 29);
  const __m256i f = _mm256_sub_epi16(s, middle), b = _mm256_sub_epi16(d, middle);
  const __m256i low = _mm256_madd_epi16(_mm256_unpacklo_epi16(f, b), SignedWeights16(ca, first));
  const __m256i high = _mm256_madd_epi16(_mm256_unpackhi_epi16(f, b), SignedWeights16(ca, second));
  const __m256i colour = _mm256_packus_epi32(_mm256_srli_epi32(_mm256_sub_epi32(bias, low), 15),
                                             _mm256_srli_epi32(_mm256_sub_epi32(bias, high), 15));
  return _mm256_blend_epi16(colour, _mm256_set1_epi64x(int64_t(0x8000) << 48), 0x88);
}

// Blend onto four opaque pixels as above, for colour channels whose difference D = f − b is
// not ±32768: b + floor(D·ca / 32768), from the high and low words of the signed products
// D·ca. A full coverage reads as −32768 and gives −D, which the sign of ca turns back into D.
// ca holds each pixel's coverage in its alpha word.
ZTK_AVX2_INLINE __m256i BlendOpaqueFourNear16(__m256i d, __m256i difference, __m256i ca) {
  const __m256i spread = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                                          7, 14, 15, 14, 15, 14, 15, 14, 15);
  const __m256i w = _mm256_shuffle_epi8(ca, spread);
  const __m256i high = _mm256_mulhi_epi16(difference, w), low = _mm256_mullo_epi16(difference, w);
  const __m256i step = _mm256_sign_epi16(_mm256_or_si256(_mm256_slli_epi16(high, 1), _mm256_srli_epi16(low, 15)), w);
  return _mm256_blend_epi16(_mm256_add_epi16(d, step), _mm256_set1_epi64x(int64_t(0x8000) << 48), 0x88);
}

// Eight pixels at a time: in range and onto opaque pixels (the common case of a layer over an
// opaque one) with the products above, or with the multiply-add where a colour difference is
// ±32768, otherwise four at a time with the general weights, and damaged pixels with the scalar
// kernel. In range, an alpha word with its top bit set is 32768, so eight opaque destinations
// are eight alphas with that bit.
template <bool FullMaster>
[[gnu::target("avx2")]] void BlendRun16AVX2(const TColorRGBA16* src, TColorRGBA16* dst, uint32_t count, uint16_t m) {
  const __m256i master = _mm256_set1_epi64x(m);
  // (sa·m) >> 15 is the high word of sa·2m, for m below 32768.
  const __m256i twiceMaster = _mm256_set1_epi16(short(2 * m));
  const __m256i opaqueBit = _mm256_set1_epi64x(int64_t(0x8000) << 48);
  const __m256i full = _mm256_set1_epi16(short(32768));
  // ±32768 in a colour word; an alpha word's difference sa − 32768 is never 32767.
  const __m256i farApart = _mm256_set1_epi64x(int64_t(0x7FFF800080008000));
  uint32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s0 = Load32Bytes(src + i), s1 = Load32Bytes(src + i + 4);
    const __m256i d0 = Load32Bytes(dst + i), d1 = Load32Bytes(dst + i + 4);
    const __m256i largest = _mm256_max_epu16(_mm256_max_epu16(s0, s1), _mm256_max_epu16(d0, d1));
    const __m256i excess = _mm256_subs_epu16(largest, full);
    if (_mm256_testz_si256(excess, excess) && _mm256_testc_si256(_mm256_and_si256(d0, d1), opaqueBit)) {
      const __m256i ca0 = FullMaster ? s0 : _mm256_mulhi_epu16(s0, twiceMaster);
      const __m256i ca1 = FullMaster ? s1 : _mm256_mulhi_epu16(s1, twiceMaster);
      const __m256i difference0 = _mm256_sub_epi16(s0, d0), difference1 = _mm256_sub_epi16(s1, d1);
      const __m256i far = _mm256_or_si256(_mm256_cmpeq_epi16(difference0, farApart),
                                          _mm256_cmpeq_epi16(difference1, farApart));
      if (_mm256_testz_si256(far, far)) {
        Store32Bytes(dst + i, BlendOpaqueFourNear16(d0, difference0, ca0));
        Store32Bytes(dst + i + 4, BlendOpaqueFourNear16(d1, difference1, ca1));
      } else {
        Store32Bytes(dst + i, BlendOpaqueFour16(s0, d0, ca0));
        Store32Bytes(dst + i + 4, BlendOpaqueFour16(s1, d1, ca1));
      }
      continue;
    }
    for (uint32_t k = i; k < i + 8; k += 4) {
      const __m256i s = Load32Bytes(src + k), d = Load32Bytes(dst + k);
      if (OutOfRange16(s, d)) CombineRun<TBlendOntoRGBA16>(src + k, dst + k, 4, int64_t(m));
      else Store32Bytes(dst + k, BlendFour16<FullMaster>(s, d, master));
    }
  }
  CombineRun<TBlendOntoRGBA16>(src + i, dst + i, count - i, int64_t(m));
}

// The line routine of Blend RGBA16 onto RGBA16 where the processor has AVX2. A master alpha
// above 32768 is out of range and left to the scalar kernel.
[[gnu::target("avx2")]] void BlendRGBA16LineAVX2(const void* Src, void* Dst, uint32_t Count, uint16_t M,
                                               const TZTKImpastoLight* Data) {
  const auto* src = static_cast<const TColorRGBA16*>(Src);
  auto* dst = static_cast<TColorRGBA16*>(Dst);
  if (M > 32768) CombineLine<TBlendOntoRGBA16>(Src, Dst, Count, M, Data);
  else if (M == 32768) BlendRun16AVX2<true>(src, dst, Count, M);
  else BlendRun16AVX2<false>(src, dst, Count, M);
}

}  // namespace

void RegisterCompositeRGBA16(TZTKCompositeRegistrar& registrar) {
  using S = TRGBA16Format;
  constexpr auto lineOnly = TCombineForms::LineOnly;
  constexpr auto both = TCombineForms::PixelAndLine;

  RegisterRawAndBlend<S, TRGBA16Format>(registrar);
  if (__builtin_cpu_supports("avx2"))
    registrar.SetLine(TZTKColorFormat::RGBA16, TZTKBlendMode::Blend, &BlendRGBA16LineAVX2);
  RegisterSeparableAndHSLModes<S, TRGBA16Format>(registrar, both);

  RegisterKernel<TBlendKernel<S, TRGB16Format>>(registrar);
  RegisterSeparableAndHSLModes<S, TRGB16Format>(registrar, lineOnly);

  RegisterRawAndBlend<S, TRGBA8Format>(registrar);
  RegisterSeparableAndHSLModes<S, TRGBA8Format>(registrar, both);

  RegisterKernel<TBlendKernel<S, TRGB8Format>>(registrar);
  RegisterSeparableAndHSLModes<S, TRGB8Format>(registrar, lineOnly);

  // Raw onto Gray8 averages the 16-bit channels before narrowing.
  RegisterRawAndBlend<S, TGray8Format>(registrar);

  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
    RegisterHSLModesAVX2<S, TRGBA16Format>(registrar);
    RegisterHSLModesAVX2<S, TRGB16Format>(registrar);
    RegisterHSLModesAVX2<S, TRGBA8Format>(registrar);
    RegisterHSLModesAVX2<S, TRGB8Format>(registrar);
  }
}
