#include "paintcore/Core.PaintCore.OverRunRGBA8.h"

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMIRA_OVER_RUN_AVX2 1
#endif

namespace PaintCoreOverRunRGBA8 {

void Scalar(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i) BlendRGB16OnRGBA8(color, pixels[i], values[i]);
}

#if VELMIRA_OVER_RUN_AVX2

namespace {

// Eight pixels in eight 32-bit lanes, each step the scalar kernel's integer arithmetic (the
// products wrap as its unsigned ones do, the shifts are logical).
#define VELMIRA_AVX2 __attribute__((target("avx2")))

// Channel16To8 of the low 16 bits: (x * 255 + 16384) >> 15 up to 32768, else 255.
VELMIRA_AVX2 inline __m256i To8(__m256i x) {
  const __m256i low = _mm256_and_si256(x, _mm256_set1_epi32(0xFFFF));
  const __m256i scaled = _mm256_srli_epi32(
      _mm256_add_epi32(_mm256_mullo_epi32(low, _mm256_set1_epi32(255)), _mm256_set1_epi32(16384)), 15);
  return _mm256_blendv_epi8(scaled, _mm256_set1_epi32(255), _mm256_cmpgt_epi32(low, _mm256_set1_epi32(32768)));
}

// Channel8To16 of a byte: (a * 32768 + 127) / 255 = 128 a + (128 a + 127) / 255, and below
// 32768 the division by 255 is a product with 0x8081 shifted by 23.
VELMIRA_AVX2 inline __m256i To16(__m256i a) {
  const __m256i a128 = _mm256_slli_epi32(a, 7);
  const __m256i rest = _mm256_add_epi32(a128, _mm256_set1_epi32(127));
  return _mm256_add_epi32(a128, _mm256_srli_epi32(_mm256_mullo_epi32(rest, _mm256_set1_epi32(0x8081)), 23));
}

// The channel at shift moved towards c by t: (ch * 32768 + (c - ch) * t) >> 15, narrowed.
VELMIRA_AVX2 inline __m256i Channel(__m256i pixels, int shift, __m256i c, __m256i t) {
  const __m256i ch = To16(_mm256_and_si256(_mm256_srl_epi32(pixels, _mm_cvtsi32_si128(shift)), _mm256_set1_epi32(0xFF)));
  const __m256i mixed = _mm256_add_epi32(_mm256_slli_epi32(ch, 15), _mm256_mullo_epi32(_mm256_sub_epi32(c, ch), t));
  return To8(_mm256_srli_epi32(mixed, 15));
}

// Eight pixels whose values are all at most 32768.
VELMIRA_AVX2 inline __m256i Blend8(const __m256i colour[3], __m256i full, const TColorRGBA8* p, __m256i value) {
  const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i one = _mm256_set1_epi32(0x8000);
  const __m256i alpha = _mm256_srli_epi32(pixels, 24);
  const __m256i alphaZero = _mm256_cmpeq_epi32(alpha, zero);
  // No value leaves a visible pixel alone; a full value or a transparent pixel takes the colour.
  const __m256i keep = _mm256_andnot_si256(alphaZero, _mm256_cmpeq_epi32(value, zero));
  const __m256i take = _mm256_or_si256(_mm256_cmpeq_epi32(value, one), alphaZero);
  // Otherwise the colour over the widened pixel: an opaque one blends by the value, another
  // by value / (value + (1 - value) alpha) and gains alpha.
  const __m256i wideAlpha = To16(alpha);
  const __m256i opaque = _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(0xFF));
  // Where every pixel is opaque (inside a painted area, most of the time) the division is
  // not needed.
  __m256i t = value, newAlpha = one;
  if (_mm256_movemask_epi8(opaque) != -1) {
    const __m256i divisor = _mm256_max_epi32(
        _mm256_add_epi32(value, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(one, value), wideAlpha), 15)),
        _mm256_set1_epi32(1));
    const __m256i dividend = _mm256_slli_epi32(value, 15);
    // Both operands are exact in single precision and the rounded quotient is never below the
    // true one, so one step down where quotient x divisor exceeds the dividend truncates it.
    __m256i quotient =
        _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(dividend), _mm256_cvtepi32_ps(divisor)));
    quotient = _mm256_add_epi32(quotient, _mm256_cmpgt_epi32(_mm256_mullo_epi32(quotient, divisor), dividend));
    t = _mm256_blendv_epi8(quotient, value, opaque);
    const __m256i gained = _mm256_add_epi32(
        wideAlpha, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(one, wideAlpha), value), 15));
    newAlpha = _mm256_blendv_epi8(gained, one, opaque);
  }
  const __m256i blended = _mm256_or_si256(
      _mm256_or_si256(Channel(pixels, 0, colour[0], t), _mm256_slli_epi32(Channel(pixels, 8, colour[1], t), 8)),
      _mm256_or_si256(_mm256_slli_epi32(Channel(pixels, 16, colour[2], t), 16), _mm256_slli_epi32(To8(newAlpha), 24)));
  const __m256i taken = _mm256_or_si256(full, _mm256_slli_epi32(To8(value), 24));
  const __m256i result = _mm256_blendv_epi8(_mm256_blendv_epi8(blended, taken, take), pixels, keep);
  return result;
}

VELMIRA_AVX2 void RunAVX2(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count) {
  const __m256i colour[3] = {_mm256_set1_epi32(color.B), _mm256_set1_epi32(color.G), _mm256_set1_epi32(color.R)};
  const uint32_t b = PaintCoreKernels::To8(color.B), g = PaintCoreKernels::To8(color.G),
                 r = PaintCoreKernels::To8(color.R);
  const __m256i full = _mm256_set1_epi32(int32_t(b | g << 8 | r << 16));
  const auto values8 = [&](int32_t i) VELMIRA_AVX2 {
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i)));
  };
  // Values past full scale (a damaged mask) take the scalar route, whose unsigned arithmetic
  // wraps in ways not worth copying here.
  const auto damaged = [](__m256i value) VELMIRA_AVX2 {
    return _mm256_movemask_epi8(_mm256_cmpgt_epi32(value, _mm256_set1_epi32(0x8000))) != 0;
  };
  const auto store = [&](int32_t i, __m256i result) VELMIRA_AVX2 {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i), result);
  };
  // The short end of a run of eight or more is its last eight pixels, blended before the
  // groups ahead of them are stored and stored after them: the pixels done twice come out
  // the same.
  const int32_t whole = count - count % 8;
  const bool overlap = whole != count && count >= 8 && !damaged(values8(count - 8));
  const __m256i last = overlap ? Blend8(colour, full, pixels + count - 8, values8(count - 8)) : __m256i{};
  for (int32_t i = 0; i < whole; i += 8) {
    const __m256i value = values8(i);
    if (damaged(value)) Scalar(color, pixels + i, values + i, 8);
    else store(i, Blend8(colour, full, pixels + i, value));
  }
  if (overlap) store(count - 8, last);
  else Scalar(color, pixels + whole, values + whole, count - whole);
}

#undef VELMIRA_AVX2

}  // namespace

TRunProc Vector() { return __builtin_cpu_supports("avx2") ? &RunAVX2 : nullptr; }

#else

TRunProc Vector() { return nullptr; }

#endif

void Run(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count) {
  static const TRunProc chosen = Vector() != nullptr ? Vector() : &Scalar;
  chosen(color, pixels, values, count);
}

}  // namespace PaintCoreOverRunRGBA8
