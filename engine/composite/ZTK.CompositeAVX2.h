#pragma once
// Building blocks of the AVX2 line routines for 8-bit BGRA pixels, eight pixels to a register.
// The routines using them are compiled for AVX2 only and chosen at registration when the
// processor has it; each one matches its scalar kernel bit for bit.
//
// Layout: a pixel's four channels split into its even bytes (B, R) and its odd bytes (G, A),
// each widened to a 16-bit lane, so that a per-pixel value in both 16-bit halves of the pixel's
// 32-bit lane applies to every channel without shuffling pixels apart.

#include <immintrin.h>

#include <cstdint>

#define ZTK_AVX2_INLINE [[gnu::target("avx2"), gnu::always_inline]] inline

ZTK_AVX2_INLINE __m256i Load32Bytes(const void* at) { return _mm256_loadu_si256(static_cast<const __m256i*>(at)); }

ZTK_AVX2_INLINE void Store32Bytes(void* at, __m256i pixels) {
  _mm256_storeu_si256(static_cast<__m256i*>(at), pixels);
}

// B and R of each pixel in 16-bit lanes.
ZTK_AVX2_INLINE __m256i EvenChannels(__m256i pixels) { return _mm256_and_si256(pixels, _mm256_set1_epi16(0x00FF)); }

// G and A of each pixel in 16-bit lanes: the alpha lands in the high half of the pixel's lane.
ZTK_AVX2_INLINE __m256i OddChannels(__m256i pixels) { return _mm256_srli_epi16(pixels, 8); }

// The low 16 bits of each 32-bit lane copied into its high 16 bits.
ZTK_AVX2_INLINE __m256i SpreadLow16(__m256i v) {
  const __m256i spread = _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13, 0, 1, 0, 1, 4, 5, 4, 5, 8,
                                          9, 8, 9, 12, 13, 12, 13);
  return _mm256_shuffle_epi8(v, spread);
}

// The high 16 bits of each 32-bit lane copied into its low 16 bits.
ZTK_AVX2_INLINE __m256i SpreadHigh16(__m256i v) {
  const __m256i spread = _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15, 2, 3, 2, 3, 6, 7, 6,
                                          7, 10, 11, 10, 11, 14, 15, 14, 15);
  return _mm256_shuffle_epi8(v, spread);
}

// All eight pixels are opaque: every alpha bit is set.
ZTK_AVX2_INLINE bool AllOpaque(__m256i pixels) {
  return _mm256_testc_si256(pixels, _mm256_set1_epi32(int(0xFF000000)));
}

// Reassembles pixels from even and odd channel lanes holding 8-bit values, the odd lanes'
// alphas replaced by the high 16-bit lanes of alpha8 (each the new alpha times 256).
ZTK_AVX2_INLINE __m256i JoinChannels(__m256i even, __m256i odd, __m256i alpha8) {
  const __m256i green = _mm256_slli_epi16(odd, 8);
  return _mm256_or_si256(even, _mm256_blend_epi16(green, alpha8, 0xAA));
}

// floor((x·(256 − w) + y·w) / 256) per 16-bit lane, for x, y in 0..255 and w in 0..256: the sum
// stays below 2^16. The result is left in the high byte of each lane.
ZTK_AVX2_INLINE __m256i LerpHigh(__m256i x, __m256i y, __m256i w) {
  const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
  return _mm256_add_epi16(_mm256_mullo_epi16(x, rest), _mm256_mullo_epi16(y, w));
}

// Source-over colour of eight pixels: each colour channel becomes lerp8(d, s, w) with the
// pixel's weight w (0..256) in the low 16 bits of its lane; sOdd and dOdd are the pixels' odd
// channels, alpha8 as for JoinChannels.
ZTK_AVX2_INLINE __m256i LerpPixels8(__m256i s, __m256i d, __m256i sOdd, __m256i dOdd, __m256i w, __m256i alpha8) {
  const __m256i w2 = SpreadLow16(w);
  const __m256i even = _mm256_srli_epi16(LerpHigh(EvenChannels(d), EvenChannels(s), w2), 8);
  const __m256i odd = LerpHigh(dOdd, sOdd, w2);
  return _mm256_or_si256(even, _mm256_blend_epi16(_mm256_andnot_si256(_mm256_set1_epi16(0x00FF), odd), alpha8, 0xAA));
}

// floor(256·ca / den) per 32-bit lane, for ca and den in the high 16-bit halves of their lanes
// (the low halves are ignored), ca <= den <= 255 and den > 0. The quotient is below 2^9 and its
// distance to the next integer at least 1/255, far above the rounding error of one
// single-precision division, so truncating the rounded quotient is exact.
ZTK_AVX2_INLINE __m256i WeightQuotient(__m256i caHigh, __m256i denHigh) {
  const __m256 numerator = _mm256_cvtepi32_ps(_mm256_madd_epi16(caHigh, _mm256_set1_epi32(256 << 16)));
  const __m256 denominator = _mm256_cvtepi32_ps(_mm256_madd_epi16(denHigh, _mm256_set1_epi32(1 << 16)));
  return _mm256_cvttps_epi32(_mm256_div_ps(numerator, denominator));
}

// The alpha of a source of coverage ca over a destination of alpha da, ca + ((256 − ca)·da >> 8),
// per high 16-bit lane. It equals da + ((256 − da)·ca >> 8): both are floor((256·ca + 256·da −
// ca·da) / 256). It is also the denominator of the source's weight, 256·ca / alpha.
ZTK_AVX2_INLINE __m256i OverAlphaHigh(__m256i caHigh, __m256i daHigh) {
  const __m256i c256 = _mm256_set1_epi16(256);
  const __m256i product = _mm256_mullo_epi16(_mm256_sub_epi16(c256, caHigh), daHigh);
  return _mm256_add_epi16(caHigh, _mm256_mulhi_epu16(product, c256));
}

// One colour channel c (times 512, plus 1, in a 32-bit lane) unpremultiplied: the low eight bits
// of (c·256) div (a + 1) (the UnpremultiplyTable entry), with half close to 1 / (2·(a + 1)).
// The exact (c·256 + 1/2) / (a + 1) lies at least 1/(2·(a + 1)) from an integer, that is at
// least 7.6e-6 of itself; half's relative error and the product's rounding stay below 5e-7.
ZTK_AVX2_INLINE __m256i UnpremultiplyChannel(__m256i c512, __m256 half) {
  const __m256 numerator = _mm256_cvtepi32_ps(_mm256_or_si256(c512, _mm256_set1_epi32(1)));
  return _mm256_and_si256(_mm256_cvttps_epi32(_mm256_mul_ps(numerator, half)), _mm256_set1_epi32(0xFF));
}

// 1 / x to within 4e-7 relative: the approximate reciprocal (within 1.5·2^-12) refined by one
// Newton step, which squares its error, plus three roundings. No division, whose unit the
// Blend weights already keep busy.
ZTK_AVX2_INLINE __m256 Reciprocal(__m256 x) {
  const __m256 r = _mm256_rcp_ps(x);
  return _mm256_mul_ps(r, _mm256_sub_ps(_mm256_set1_ps(2.0f), _mm256_mul_ps(x, r)));
}

// BlendPreMult's source: each colour channel replaced by its UnpremultiplyTable entry for the
// pixel's alpha, the alpha kept.
ZTK_AVX2_INLINE __m256i UnpremultiplyPixels8(__m256i s) {
  const __m256i alpha = _mm256_srli_epi32(s, 24);
  const __m256i twiceAlpha1 = _mm256_add_epi32(_mm256_add_epi32(alpha, alpha), _mm256_set1_epi32(2));
  const __m256 half = Reciprocal(_mm256_cvtepi32_ps(twiceAlpha1));
  const __m256i even = EvenChannels(s), odd = OddChannels(s);
  const __m256i b = UnpremultiplyChannel(_mm256_madd_epi16(even, _mm256_set1_epi32(512)), half);
  const __m256i g = UnpremultiplyChannel(_mm256_madd_epi16(odd, _mm256_set1_epi32(512)), half);
  const __m256i r = UnpremultiplyChannel(_mm256_madd_epi16(even, _mm256_set1_epi32(512 << 16)), half);
  const __m256i colour = _mm256_or_si256(b, _mm256_or_si256(_mm256_slli_epi32(g, 8), _mm256_slli_epi32(r, 16)));
  return _mm256_or_si256(colour, _mm256_slli_epi32(alpha, 24));
}

// floor(x / 255) for x in 0..65025 per 16-bit lane, as (x + (x >> 8) + 1) >> 8 (the
// MulDiv255Table entry).
ZTK_AVX2_INLINE __m256i DivideBy255x16(__m256i x) {
  const __m256i rounded = _mm256_add_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), _mm256_set1_epi16(1));
  return _mm256_srli_epi16(rounded, 8);
}

// Channel8To16 of 8-bit values in 16-bit lanes: (c·32768 + 127) div 255, which is
// 128·c + (128·c + 127) div 255 since 32768 = 128·255 + 128.
ZTK_AVX2_INLINE __m256i WidenChannels8To16(__m256i c) {
  const __m256i c128 = _mm256_slli_epi16(c, 7);
  return _mm256_add_epi16(c128, DivideBy255x16(_mm256_add_epi16(c128, _mm256_set1_epi16(127))));
}

// Channel16To8 of 16-bit values in 16-bit lanes: (v·255 + 16384) >> 15, which is the high word
// of v·510 plus the top bit of its low word, and 255 for the values above 32768.
ZTK_AVX2_INLINE __m256i NarrowChannels16To8(__m256i v) {
  const __m256i factor = _mm256_set1_epi16(510);
  const __m256i carry = _mm256_srli_epi16(_mm256_mullo_epi16(v, factor), 15);
  const __m256i rounded = _mm256_add_epi16(_mm256_mulhi_epu16(v, factor), carry);
  return _mm256_min_epu16(rounded, _mm256_set1_epi16(255));
}

// Eight RGBA16 pixels (64 bytes) narrowed through Channel16To8 to eight RGBA8 pixels.
ZTK_AVX2_INLINE __m256i NarrowPixels16To8(const void* p) {
  const auto* bytes = static_cast<const uint8_t*>(p);
  const __m256i first = NarrowChannels16To8(Load32Bytes(bytes)), second = NarrowChannels16To8(Load32Bytes(bytes + 32));
  // packus interleaves the halves of its operands: pixels 0, 1, 4, 5 | 2, 3, 6, 7.
  return _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
}

// Eight packed RGB8 pixels (24 bytes) as RGBA8 lanes with alpha 255, and back.
ZTK_AVX2_INLINE __m256i LoadRGB8x8(const void* p) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(p);
  const __m256i packed = _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes))),
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + 16)), 1);
  // Pixels 0-3 (dwords 0-2) to the low lane, pixels 4-7 (dwords 3-5) to the high lane.
  const __m256i lanes = _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 1, 2, 2, 3, 4, 5, 5));
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4, 5,
                                          -1, 6, 7, 8, -1, 9, 10, 11, -1);
  return _mm256_or_si256(_mm256_shuffle_epi8(lanes, spread), _mm256_set1_epi32(int(0xFF000000)));
}

ZTK_AVX2_INLINE void StoreRGB8x8(void* p, __m256i pixels) {
  const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8, 9,
                                        10, 12, 13, 14, -1, -1, -1, -1);
  const __m256i packed =
      _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(pixels, pack), _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
  auto* bytes = reinterpret_cast<uint8_t*>(p);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), _mm256_castsi256_si128(packed));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + 16), _mm256_extracti128_si256(packed, 1));
}
