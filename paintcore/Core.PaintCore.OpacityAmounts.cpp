#include "paintcore/Core.PaintCore.OpacityAmounts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace PaintCoreOpacityAmounts {

namespace {

inline uint16_t OpacityAmountOf(uint16_t& value, uint32_t opacity, bool harden) {
  if (harden) value = value > 0 ? 0x8000 : 0;
  return static_cast<uint16_t>((uint32_t(value) * opacity) >> 15);
}

#if defined(__SSE2__)
// Eight values: the 32-bit product's bits 15 to 30 from its high and low halves. Running it
// twice over a value gives the same answer, so the last eight may overlap the ones before.
inline void OpacityAmounts8(uint16_t* values, uint16_t* amounts, __m128i opacity, bool harden) {
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values));
  if (harden) {
    v = _mm_andnot_si128(_mm_cmpeq_epi16(v, _mm_setzero_si128()), _mm_set1_epi16(int16_t(0x8000)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(values), v);
  }
  const __m128i high = _mm_mulhi_epu16(v, opacity), low = _mm_mullo_epi16(v, opacity);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(amounts), _mm_or_si128(_mm_slli_epi16(high, 1), _mm_srli_epi16(low, 15)));
}
#endif

#if defined(__x86_64__) || defined(__i386__)
// The same for 32 values at once, for a dab of at least 32 values; the last 32 overlap the ones
// before, as OpacityAmounts8's do. No masked store: the walk reads the amounts back at once,
// and a masked store cannot hand its bytes on to those loads.
[[gnu::target("avx512f,avx512bw")]] void FillAVX512(uint16_t* values, uint16_t* amounts, int32_t count,
                                                    uint16_t opacity, bool harden) {
  const __m512i o = _mm512_set1_epi16(int16_t(opacity));
  const __m512i full = _mm512_set1_epi16(int16_t(0x8000));
  const auto fill32 = [&](int32_t at) __attribute__((target("avx512f,avx512bw"))) {
    __m512i v = _mm512_loadu_si512(values + at);
    if (harden) {
      v = _mm512_maskz_mov_epi16(_mm512_test_epi16_mask(v, v), full);
      _mm512_storeu_si512(values + at, v);
    }
    const __m512i high = _mm512_mulhi_epu16(v, o), low = _mm512_mullo_epi16(v, o);
    _mm512_storeu_si512(amounts + at, _mm512_or_si512(_mm512_slli_epi16(high, 1), _mm512_srli_epi16(low, 15)));
  };
  int32_t i = 0;
  for (; i + 32 <= count; i += 32) fill32(i);
  if (i < count) fill32(count - 32);
}

bool FillWithAVX512() { return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"); }
#endif

}  // namespace

void Fill(uint16_t* values, uint16_t* amounts, int32_t count, uint16_t opacity, bool harden) {
#if defined(__x86_64__) || defined(__i386__)
  static const bool wide = FillWithAVX512();
  if (wide && count >= 32) return FillAVX512(values, amounts, count, opacity, harden);
#endif
#if defined(__SSE2__)
  if (count >= 8) {
    const __m128i o = _mm_set1_epi16(int16_t(opacity));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) OpacityAmounts8(values + i, amounts + i, o, harden);
    if (i < count) OpacityAmounts8(values + count - 8, amounts + count - 8, o, harden);
    return;
  }
#endif
  for (int32_t i = 0; i < count; ++i) amounts[i] = OpacityAmountOf(values[i], opacity, harden);
}

}  // namespace PaintCoreOpacityAmounts
