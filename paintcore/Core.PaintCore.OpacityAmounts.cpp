#include "paintcore/Core.PaintCore.OpacityAmounts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <climits>

namespace PaintCoreOpacityAmounts {

namespace {

inline uint16_t OpacityAmountOf(uint16_t& value, uint32_t opacity, bool harden) {
  if (harden) value = value > 0 ? 0x8000 : 0;
  return static_cast<uint16_t>((uint32_t(value) * opacity) >> 15);
}

// Widens covered by the amounts from at whose bits are set in nonZero, bit i for amount at + i.
inline void Cover(TCovered& covered, int32_t at, uint32_t nonZero) {
  if (nonZero == 0) return;
  covered.From = std::min(covered.From, at + std::countr_zero(nonZero));
  covered.To = std::max(covered.To, at + 32 - std::countl_zero(nonZero));
}

#if defined(__SSE2__)
// Eight values: the 32-bit product's bits 15 to 30 from its high and low halves. Running it
// twice over a value gives the same answer, so the last eight may overlap the ones before.
// Answers a bit for each amount that is not 0.
inline uint32_t OpacityAmounts8(uint16_t* values, uint16_t* amounts, __m128i opacity, bool harden) {
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values));
  if (harden) {
    v = _mm_andnot_si128(_mm_cmpeq_epi16(v, _mm_setzero_si128()), _mm_set1_epi16(int16_t(0x8000)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(values), v);
  }
  const __m128i high = _mm_mulhi_epu16(v, opacity), low = _mm_mullo_epi16(v, opacity);
  const __m128i a = _mm_or_si128(_mm_slli_epi16(high, 1), _mm_srli_epi16(low, 15));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(amounts), a);
  // Two bits for each 16-bit lane that is 0, packed to one for each lane that is not.
  const auto zero = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(a, _mm_setzero_si128()),
                                                                            _mm_setzero_si128())));
  return ~zero & 0xFFu;
}
#endif

#if defined(__x86_64__) || defined(__i386__)
// The same for 32 values at once, for a dab of at least 32 values; the last 32 overlap the ones
// before, as OpacityAmounts8's do. No masked store: the walk reads the amounts back at once,
// and a masked store cannot hand its bytes on to those loads.
[[gnu::target("avx512f,avx512bw")]] TCovered FillAVX512(uint16_t* values, uint16_t* amounts, int32_t count,
                                                        uint16_t opacity, bool harden) {
  TCovered covered{INT32_MAX, 0};
  const __m512i o = _mm512_set1_epi16(int16_t(opacity));
  const __m512i full = _mm512_set1_epi16(int16_t(0x8000));
  const auto fill32 = [&](int32_t at) __attribute__((target("avx512f,avx512bw"))) {
    __m512i v = _mm512_loadu_si512(values + at);
    if (harden) {
      v = _mm512_maskz_mov_epi16(_mm512_test_epi16_mask(v, v), full);
      _mm512_storeu_si512(values + at, v);
    }
    const __m512i high = _mm512_mulhi_epu16(v, o), low = _mm512_mullo_epi16(v, o);
    const __m512i a = _mm512_or_si512(_mm512_slli_epi16(high, 1), _mm512_srli_epi16(low, 15));
    _mm512_storeu_si512(amounts + at, a);
    Cover(covered, at, _mm512_test_epi16_mask(a, a));
  };
  int32_t i = 0;
  for (; i + 32 <= count; i += 32) fill32(i);
  if (i < count) fill32(count - 32);
  return covered.To == 0 ? TCovered{} : covered;
}

bool FillWithAVX512() { return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"); }

// The same for 16 values at once, for a dab of at least 16 values on a processor without the
// 64-byte steps; the last 16 overlap the ones before.
[[gnu::target("avx2")]] TCovered FillAVX2(uint16_t* values, uint16_t* amounts, int32_t count, uint16_t opacity,
                                          bool harden) {
  TCovered covered{INT32_MAX, 0};
  const __m256i o = _mm256_set1_epi16(int16_t(opacity));
  const __m256i full = _mm256_set1_epi16(int16_t(0x8000));
  const __m256i zero = _mm256_setzero_si256();
  const auto fill16 = [&](int32_t at) __attribute__((target("avx2"))) {
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values + at));
    if (harden) {
      v = _mm256_andnot_si256(_mm256_cmpeq_epi16(v, zero), full);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(values + at), v);
    }
    const __m256i high = _mm256_mulhi_epu16(v, o), low = _mm256_mullo_epi16(v, o);
    const __m256i a = _mm256_or_si256(_mm256_slli_epi16(high, 1), _mm256_srli_epi16(low, 15));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(amounts + at), a);
    // Packed within each 128-bit half: the bits of amounts 0 to 7 come in bits 0 to 7, those
    // of 8 to 15 in bits 16 to 23.
    const auto zeros =
        static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_packs_epi16(_mm256_cmpeq_epi16(a, zero), zero)));
    Cover(covered, at, ~((zeros & 0xFFu) | ((zeros >> 8) & 0xFF00u)) & 0xFFFFu);
  };
  int32_t i = 0;
  for (; i + 16 <= count; i += 16) fill16(i);
  if (i < count) fill16(count - 16);
  return covered.To == 0 ? TCovered{} : covered;
}

bool FillWithAVX2() { return __builtin_cpu_supports("avx2"); }
#endif

}  // namespace

TCovered Fill(uint16_t* values, uint16_t* amounts, int32_t count, uint16_t opacity, bool harden) {
#if defined(__x86_64__) || defined(__i386__)
  static const bool wide = FillWithAVX512();
  if (wide && count >= 32) return FillAVX512(values, amounts, count, opacity, harden);
  static const bool avx2 = FillWithAVX2();
  if (avx2 && count >= 16) return FillAVX2(values, amounts, count, opacity, harden);
#endif
  TCovered covered{INT32_MAX, 0};
#if defined(__SSE2__)
  if (count >= 8) {
    const __m128i o = _mm_set1_epi16(int16_t(opacity));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) Cover(covered, i, OpacityAmounts8(values + i, amounts + i, o, harden));
    if (i < count) Cover(covered, count - 8, OpacityAmounts8(values + count - 8, amounts + count - 8, o, harden));
    return covered.To == 0 ? TCovered{} : covered;
  }
#endif
  for (int32_t i = 0; i < count; ++i) {
    amounts[i] = OpacityAmountOf(values[i], opacity, harden);
    if (amounts[i] != 0) covered = {std::min(covered.From, i), i + 1};
  }
  return covered.To == 0 ? TCovered{} : covered;
}

}  // namespace PaintCoreOpacityAmounts
