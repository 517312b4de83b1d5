#include "paintcore/Core.PaintCore.OpacityAmounts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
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

}  // namespace

void Fill(uint16_t* values, uint16_t* amounts, int32_t count, uint16_t opacity, bool harden) {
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
