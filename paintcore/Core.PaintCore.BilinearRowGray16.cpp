#include "paintcore/Core.PaintCore.BilinearRowGray16.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMIRA_BILINEAR_ROW_AVX2 1
#endif

namespace PaintCoreBilinearRowGray16 {

namespace {

inline int64_t Lerp(int64_t a, int64_t b, int64_t f) { return a + ((f * (b - a)) >> 16); }

}  // namespace

void Scalar(const uint16_t* top, const uint16_t* bottom, const int32_t* index, const int32_t* frac, uint32_t fv,
            uint16_t* out, int32_t count) {
  for (int32_t k = 0; k < count; ++k) {
    const int32_t i = index[k];
    const int64_t fu = frac[k];
    const int64_t t = Lerp(top[i], top[i + 1], fu), b = Lerp(bottom[i], bottom[i + 1], fu);
    out[k] = static_cast<uint16_t>(std::clamp<int64_t>(Lerp(t, b, fv), 0, 32768));
  }
}

#if VELMIRA_BILINEAR_ROW_AVX2

namespace {

#define VELMIRA_AVX2 __attribute__((target("avx2")))

// Lerp(a, b, f) = floor((65536 a + f (b - a)) / 65536) = (a (65536 - f) + b f) >> 16: with a,
// b below 65536 and f in 0..65535 both products and their sum fit in 32 unsigned bits.
VELMIRA_AVX2 inline __m256i Lerp8(__m256i a, __m256i b, __m256i f) {
  const __m256i g = _mm256_sub_epi32(_mm256_set1_epi32(65536), f);
  return _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, g), _mm256_mullo_epi32(b, f)), 16);
}

// The pixel pairs (pixel, right neighbour) of eight columns, the first four within 14 pixels
// of the row's word low and the last four within 14 of high, from the sixteen words at each:
// the dword holding each column's pixel and the one after it, shifted together by a word where
// the pixel is the dword's high word.
VELMIRA_AVX2 inline __m256i WindowPairs(const uint16_t* row, int32_t low, int32_t high, __m256i half, __m256i next,
                                        __m256i right, __m256i left) {
  const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + low));
  __m256i pixel = _mm256_permutevar8x32_epi32(first, half), after = _mm256_permutevar8x32_epi32(first, next);
  if (high != low) {
    const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + high));
    pixel = _mm256_blend_epi32(pixel, _mm256_permutevar8x32_epi32(second, half), 0xF0);
    after = _mm256_blend_epi32(after, _mm256_permutevar8x32_epi32(second, next), 0xF0);
  }
  return _mm256_or_si256(_mm256_srlv_epi32(pixel, right), _mm256_sllv_epi32(after, left));
}

VELMIRA_AVX2 inline bool Within(__m256i offset, __m256i most) {
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_min_epu32(offset, most), offset)) == -1;
}

VELMIRA_AVX2 void RowAVX2(const uint16_t* top, const uint16_t* bottom, const int32_t* index, const int32_t* frac,
                          uint32_t fv, uint16_t* out, int32_t count) {
  const __m256i low = _mm256_set1_epi32(0xFFFF);
  const __m256i v = _mm256_set1_epi32(static_cast<int32_t>(fv));
  const __m256i full = _mm256_set1_epi32(32768);
  const __m256i most = _mm256_set1_epi32(14), one = _mm256_set1_epi32(1), dwordBits = _mm256_set1_epi32(32);
  // Every column's neighbour lies on both rows, the last column's too: sixteen words from a
  // base up to there are on them.
  const int32_t lastWindow = count > 0 ? index[count - 1] + 1 - 15 : -1;
  const auto group = [&](int32_t k) VELMIRA_AVX2 {
    const __m256i i = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(index + k));
    const __m256i f = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(frac + k));
    // Eight columns from one window (a mask scaled down by up to two), else four from each of
    // two (by up to four); else a gather.
    int32_t first = index[k], second = first;
    __m256i offset = _mm256_sub_epi32(i, _mm256_set1_epi32(first));
    bool windowed = first <= lastWindow && Within(offset, most);
    if (!windowed) {
      second = index[k + 4];
      offset = _mm256_sub_epi32(i, _mm256_setr_epi32(first, first, first, first, second, second, second, second));
      windowed = std::max(first, second) <= lastWindow && Within(offset, most);
    }
    __m256i t, b;
    if (windowed) {
      const __m256i half = _mm256_srli_epi32(offset, 1);
      const __m256i right = _mm256_slli_epi32(_mm256_and_si256(offset, one), 4);
      const __m256i next = _mm256_add_epi32(half, one), left = _mm256_sub_epi32(dwordBits, right);
      t = WindowPairs(top, first, second, half, next, right, left);
      b = WindowPairs(bottom, first, second, half, next, right, left);
    } else {
      // One 32-bit load per column holds the pixel and its right neighbour.
      t = _mm256_i32gather_epi32(reinterpret_cast<const int*>(top), i, 2);
      b = _mm256_i32gather_epi32(reinterpret_cast<const int*>(bottom), i, 2);
    }
    const __m256i ht = Lerp8(_mm256_and_si256(t, low), _mm256_srli_epi32(t, 16), f);
    const __m256i hb = Lerp8(_mm256_and_si256(b, low), _mm256_srli_epi32(b, 16), f);
    const __m256i r = _mm256_min_epu32(Lerp8(ht, hb, v), full);
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(r, r), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm256_castsi256_si128(packed));
  };
  if (count < 8) {
    Scalar(top, bottom, index, frac, fv, out, count);
    return;
  }
  for (int32_t k = 0; k + 8 <= count; k += 8) group(k);
  // The last eight again for the short end: the sources are only read, so the pixels done
  // twice come out the same.
  if (count % 8 != 0) group(count - 8);
}

#undef VELMIRA_AVX2

#define VELMIRA_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl,bmi2")))

// GCC 12's AVX-512 intrinsics start from a deliberately undefined register, which its own
// uninitialised-use warning then reports wherever they are inlined.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif

VELMIRA_AVX512 inline __m512i Lerp16(__m512i a, __m512i b, __m512i f) {
  const __m512i g = _mm512_sub_epi32(_mm512_set1_epi32(65536), f);
  return _mm512_srli_epi32(_mm512_add_epi32(_mm512_mullo_epi32(a, g), _mm512_mullo_epi32(b, f)), 16);
}

// The pixel pairs (pixel, right neighbour) of sixteen columns, one 32-bit lane each. The
// columns of a group mostly lie within 64 pixels of its first one (a mask scaled down by up to
// three and more): then the pairs come from that window of the row, read with a mask that
// stops at the group's last pair, through one word permute instead of a gather.
VELMIRA_AVX512 inline __m512i Pairs16(const uint16_t* row, const int32_t* index) {
  const __m512i i = _mm512_loadu_si512(index);
  const int32_t base = index[0];
  const uint32_t span = uint32_t(index[15] - base);
  const __m512i offset = _mm512_sub_epi32(i, _mm512_set1_epi32(base));
  if (span < 63 && _mm512_cmpgt_epu32_mask(offset, _mm512_set1_epi32(int32_t(span))) == 0) {
    // Word 2j of the pair of column j is its pixel, word 2j + 1 the neighbour.
    const __m512i pairs =
        _mm512_add_epi32(_mm512_or_si512(offset, _mm512_slli_epi32(offset, 16)), _mm512_set1_epi32(65536));
    const uint64_t window = _bzhi_u64(~uint64_t(0), span + 2);
    const uint16_t* from = row + base;
    const __m512i first = _mm512_maskz_loadu_epi16(__mmask32(window), from);
    const __m512i second = _mm512_maskz_loadu_epi16(__mmask32(window >> 32), from + 32);
    return _mm512_permutex2var_epi16(first, pairs, second);
  }
  return _mm512_i32gather_epi32(i, row, 2);
}

// Lerp of 16-bit numbers in 16-bit lanes, with g = 65536 - f (0 where f is): (a g + b f) >> 16,
// below 2^32, from the high halves of both products and the carry out of their low halves'
// sum; where f is 0 (as where) the result is a.
VELMIRA_AVX512 inline __m512i LerpWords(__m512i a, __m512i b, __m512i f, __m512i g, __mmask32 where) {
  const __m512i lowA = _mm512_mullo_epi16(a, g);
  const __m512i low = _mm512_add_epi16(lowA, _mm512_mullo_epi16(b, f));
  const __m512i high = _mm512_add_epi16(_mm512_mulhi_epu16(a, g), _mm512_mulhi_epu16(b, f));
  const __m512i carried =
      _mm512_mask_sub_epi16(high, _mm512_cmplt_epu16_mask(low, lowA), high, _mm512_set1_epi16(-1));
  return _mm512_mask_blend_epi16(where, carried, a);
}

VELMIRA_AVX512 void RowAVX512(const uint16_t* top, const uint16_t* bottom, const int32_t* index, const int32_t* frac,
                              uint32_t fv, uint16_t* out, int32_t count) {
  const __m512i low = _mm512_set1_epi32(0xFFFF);
  const __m512i v = _mm512_set1_epi32(static_cast<int32_t>(fv));
  const __m512i full = _mm512_set1_epi32(32768);
  const auto group = [&](int32_t k) VELMIRA_AVX512 {
    const __m512i f = _mm512_loadu_si512(frac + k);
    const __m512i t = Pairs16(top, index + k), b = Pairs16(bottom, index + k);
    const __m512i ht = Lerp16(_mm512_and_si512(t, low), _mm512_srli_epi32(t, 16), f);
    const __m512i hb = Lerp16(_mm512_and_si512(b, low), _mm512_srli_epi32(b, 16), f);
    const __m512i r = _mm512_min_epu32(Lerp16(ht, hb, v), full);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm512_cvtepi32_epi16(r));
  };
  // Thirty-two columns in 16-bit lanes where they lie within 64 pixels (a mask scaled down by
  // less than two): each row's pixels and right neighbours come from that window through one
  // word permute each.
  const __m512i zero = _mm512_setzero_si512();
  const __m512i evenWords = _mm512_setr_epi64(0x0006000400020000, 0x000E000C000A0008, 0x0016001400120010,
                                              0x001E001C001A0018, 0x0026002400220020, 0x002E002C002A0028,
                                              0x0036003400320030, 0x003E003C003A0038);
  const __m512i vWords = _mm512_set1_epi16(int16_t(fv)), gvWords = _mm512_set1_epi16(int16_t(65536 - fv));
  const __mmask32 vZero = fv == 0 ? ~__mmask32(0) : 0;
  const __m512i fullWords = _mm512_set1_epi16(int16_t(32768));
  const auto wide = [&](int32_t k) VELMIRA_AVX512 {
    const int32_t base = index[k];
    const uint32_t span = uint32_t(index[k + 31] - base);
    const __m512i spanLanes = _mm512_set1_epi32(int32_t(span));
    const __m512i first = _mm512_sub_epi32(_mm512_loadu_si512(index + k), _mm512_set1_epi32(base));
    const __m512i second = _mm512_sub_epi32(_mm512_loadu_si512(index + k + 16), _mm512_set1_epi32(base));
    if (span >= 63 ||
        (_mm512_cmpgt_epu32_mask(first, spanLanes) | _mm512_cmpgt_epu32_mask(second, spanLanes)) != 0) {
      group(k);
      group(k + 16);
      return;
    }
    const __m512i left = _mm512_permutex2var_epi16(first, evenWords, second);
    const __m512i right = _mm512_add_epi16(left, _mm512_set1_epi16(1));
    const __m512i f =
        _mm512_permutex2var_epi16(_mm512_loadu_si512(frac + k), evenWords, _mm512_loadu_si512(frac + k + 16));
    const __m512i g = _mm512_sub_epi16(zero, f);
    const __mmask32 fZero = _mm512_cmpeq_epi16_mask(f, zero);
    const uint64_t window = _bzhi_u64(~uint64_t(0), span + 2);
    const auto along = [&](const uint16_t* row) VELMIRA_AVX512 {
      const __m512i lowWords = _mm512_maskz_loadu_epi16(__mmask32(window), row + base);
      const __m512i highWords = _mm512_maskz_loadu_epi16(__mmask32(window >> 32), row + base + 32);
      return LerpWords(_mm512_permutex2var_epi16(lowWords, left, highWords),
                       _mm512_permutex2var_epi16(lowWords, right, highWords), f, g, fZero);
    };
    const __m512i r = LerpWords(along(top), along(bottom), vWords, gvWords, vZero);
    _mm512_storeu_si512(out + k, _mm512_min_epu16(r, fullWords));
  };
  if (count >= 32) {
    for (int32_t k = 0; k + 32 <= count; k += 32) wide(k);
    if (count % 32 != 0) wide(count - 32);
    return;
  }
  if (count < 16) {
    RowAVX2(top, bottom, index, frac, fv, out, count);
    return;
  }
  group(0);
  if (count != 16) group(count - 16);
}

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#undef VELMIRA_AVX512

bool HasBilinearAVX512() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("bmi2");
}

}  // namespace

TRowProc Vector() { return __builtin_cpu_supports("avx2") ? &RowAVX2 : nullptr; }

TRowProc VectorAVX512() { return HasBilinearAVX512() ? &RowAVX512 : nullptr; }

#else

TRowProc Vector() { return nullptr; }
TRowProc VectorAVX512() { return nullptr; }

#endif

void Row(const uint16_t* top, const uint16_t* bottom, const int32_t* index, const int32_t* frac, uint32_t fv,
         uint16_t* out, int32_t count) {
  static const TRowProc chosen = VectorAVX512() != nullptr ? VectorAVX512()
                                 : Vector() != nullptr     ? Vector()
                                                           : &Scalar;
  chosen(top, bottom, index, frac, fv, out, count);
}

}  // namespace PaintCoreBilinearRowGray16

#undef VELMIRA_BILINEAR_ROW_AVX2
