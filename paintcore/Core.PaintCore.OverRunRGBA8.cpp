#include "paintcore/Core.PaintCore.OverRunRGBA8.h"

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.HeldVector.h"
#include "paintcore/Core.PaintCore.OverRunWeights.h"

#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMIRA_OVER_RUN_AVX2 1
#endif

namespace PaintCoreOverRunRGBA8 {

void Scalar(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i) BlendRGB16OnRGBA8(color, pixels[i], values[i]);
}

void ScalarSpan(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (values[i] != 0) BlendRGB16OnRGBA8(color, pixels[i], values[i]);
}

#if VELMIRA_OVER_RUN_AVX2

namespace {

// Sixteen pixels in 16-bit lanes, one register per channel, each step the scalar kernel's
// integer arithmetic: 32-bit products come as high and low halves, and the one division per
// pixel runs in single precision.
#define VELMIRA_AVX2 __attribute__((target("avx2,fma")))

// The loop's constants in 16-bit lanes: 1, 0x7FFF and 255, built once.
struct TConstants {
  __m256i Unit, Low15, Max8;
};

VELMIRA_AVX2 inline TConstants Constants() {
  return {PaintCoreHeldVector(_mm256_set1_epi16(1)), PaintCoreHeldVector(_mm256_set1_epi16(0x7FFF)),
          PaintCoreHeldVector(_mm256_set1_epi16(255))};
}

// Channel16To8 below 65536: (x * 255 + 16384) >> 15 up to 32767, and 255 from there on (the
// rounded product is 255 at 32767 already).
VELMIRA_AVX2 inline __m256i To8(__m256i x, const TConstants& k) {
  return _mm256_mulhrs_epi16(_mm256_min_epu16(x, k.Low15), k.Max8);
}

// One channel c of the colour in every lane: Full is c, Low its low 15 bits, and Wide has all
// bits set where c is 32768 or more.
struct TColourChannel {
  __m256i Full, Low, Wide;
};

// ch + (((c - ch) * t) >> 15) with the shift arithmetic, from the high and low halves of the
// signed product. Past 32767, (c - ch) * t is (c - 32768 - ch) * t + 32768 t, the part that
// fits and t. A weight of 32768, read as negative, gives the colour itself.
VELMIRA_AVX2 inline __m256i Mix(__m256i ch, const TColourChannel& c, __m256i t, __m256i full) {
  const __m256i d = _mm256_sub_epi16(c.Low, ch);
  const __m256i shifted = _mm256_add_epi16(_mm256_slli_epi16(_mm256_mulhi_epi16(d, t), 1),
                                           _mm256_srli_epi16(_mm256_mullo_epi16(d, t), 15));
  const __m256i mixed = _mm256_add_epi16(_mm256_add_epi16(ch, _mm256_and_si256(t, c.Wide)), shifted);
  return _mm256_blendv_epi8(mixed, c.Full, full);
}

struct TColourLanes {
  TColourChannel Channel[3];
};

// Sixteen pixels in two steps, so that the division of one group runs while the channels of
// the one before it are mixed. The channels are spread into 16-bit lanes as byte * 257 (each
// byte twice), from which Channel8To16 is (x + 1) >> 1; the lanes hold the pixels in the order
// 0-3, 8-11, 4-7, 12-15, which the values are permuted to, and the final interleave restores.
struct TStage {
  enum TKind { Blend, Keep, Damaged };
  TKind Kind;
  __m256i Blue{}, Green{}, Red{}, Weight{}, Alpha{};
};

// The first step: the weight of the colour and the alpha for every pixel. With Skip a value
// of 0 leaves its pixel as it is (Finish puts it back).
template <bool Skip>
VELMIRA_AVX2 inline TStage Weigh(const TColorRGBA8* p, const uint16_t* v, const TConstants& k) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i one = _mm256_set1_epi16(int16_t(0x8000));
  __m256i value = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v));
  // Values past full scale (a damaged mask) take the scalar route, whose unsigned arithmetic
  // wraps in ways not worth copying here.
  if (!_mm256_testz_si256(_mm256_subs_epu16(value, one), _mm256_set1_epi16(-1))) return {TStage::Damaged};
  const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 8));
  const __m256i lowPair = _mm256_setr_epi8(0, 0, 4, 4, 8, 8, 12, 12, 1, 1, 5, 5, 9, 9, 13, 13, 0, 0, 4, 4, 8, 8, 12,
                                           12, 1, 1, 5, 5, 9, 9, 13, 13);
  const __m256i highPair = _mm256_add_epi8(lowPair, _mm256_set1_epi8(2));
  // Per 128-bit half: four pixels' first channel, then their second.
  const auto spread = [&](__m256i control) VELMIRA_AVX2 {
    const __m256i a = _mm256_shuffle_epi8(first, control), b = _mm256_shuffle_epi8(second, control);
    return std::pair{_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b)};
  };
  const auto [blue, green] = spread(lowPair);
  const auto [red, alphaBytes] = spread(highPair);
  value = _mm256_permute4x64_epi64(value, 0xD8);
  // No value leaves a visible pixel as it is (inside a group with other values, a weight of 0
  // does the same).
  if (_mm256_testz_si256(value, value) && (Skip || !_mm256_movemask_epi8(_mm256_cmpeq_epi16(alphaBytes, zero))))
    return {TStage::Keep};

  const __m256i alpha = _mm256_avg_epu16(alphaBytes, zero);
  const __m256i opaque = _mm256_cmpeq_epi16(alphaBytes, _mm256_set1_epi16(-1));
  // A full value or a transparent pixel takes the colour and the value as alpha.
  const __m256i take = _mm256_or_si256(_mm256_cmpeq_epi16(value, one), _mm256_cmpeq_epi16(alphaBytes, zero));
  const PaintCoreOverRunWeights::TWeights weights =
      PaintCoreOverRunWeights::Weigh(value, alpha, opaque, take, one, k.Unit);
  return {TStage::Blend, blue, green, red, weights.Weight, weights.Alpha};
}

// The second step: the channels mixed, narrowed and stored.
template <bool Skip>
VELMIRA_AVX2 inline void Finish(const TColourLanes& colour, const TColorRGB16& color, const TStage& stage,
                                TColorRGBA8* p, const uint16_t* v, const TConstants& k) {
  if (stage.Kind == TStage::Keep) return;
  if (stage.Kind == TStage::Damaged) {
    if constexpr (Skip) ScalarSpan(color, p, v, 16);
    else Scalar(color, p, v, 16);
    return;
  }
  const __m256i full = _mm256_cmpeq_epi16(stage.Weight, _mm256_set1_epi16(int16_t(0x8000)));
  const auto channel = [&](__m256i bytes, int i) VELMIRA_AVX2 {
    return To8(Mix(_mm256_avg_epu16(bytes, _mm256_setzero_si256()), colour.Channel[i], stage.Weight, full), k);
  };
  const __m256i blueGreen = _mm256_or_si256(channel(stage.Blue, 0), _mm256_slli_epi16(channel(stage.Green, 1), 8));
  const __m256i redAlpha = _mm256_or_si256(channel(stage.Red, 2), _mm256_slli_epi16(To8(stage.Alpha, k), 8));
  __m256i first = _mm256_unpacklo_epi16(blueGreen, redAlpha), second = _mm256_unpackhi_epi16(blueGreen, redAlpha);
  if constexpr (Skip) {
    const auto kept = [&](__m256i blended, int i) VELMIRA_AVX2 {
      const __m256i value = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i)));
      return _mm256_blendv_epi8(blended, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)),
                                _mm256_cmpeq_epi32(value, _mm256_setzero_si256()));
    };
    first = kept(first, 0);
    second = kept(second, 8);
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), first);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 8), second);
}

template <bool Skip>
VELMIRA_AVX2 void RunAVX2(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count) {
  const auto lanes = [](uint16_t c) VELMIRA_AVX2 {
    return TColourChannel{_mm256_set1_epi16(int16_t(c)), _mm256_set1_epi16(int16_t(c & 0x7FFF)),
                          _mm256_set1_epi16(c >= 0x8000 ? -1 : 0)};
  };
  const TColourLanes colour{{lanes(color.B), lanes(color.G), lanes(color.R)}};
  const TConstants k = Constants();
  const int32_t whole = count - count % 16;
  PaintCoreOverRunWeights::RunGroups(
      whole, [&](int32_t i) VELMIRA_AVX2 { return Weigh<Skip>(pixels + i, values + i, k); },
      [&](const TStage& stage, int32_t i) VELMIRA_AVX2 {
        Finish<Skip>(colour, color, stage, pixels + i, values + i, k);
      });
  const int32_t rest = count - whole;
  if (rest == 0) return;
  if (Skip && whole != 0) {
    // The last sixteen pixels again, those done already with the value 0 that keeps them.
    uint16_t tailValues[16] = {};
    std::memcpy(tailValues + 16 - rest, values + whole, std::size_t(rest) * sizeof(uint16_t));
    TColorRGBA8* tail = pixels + count - 16;
    Finish<Skip>(colour, color, Weigh<Skip>(tail, tailValues, k), tail, tailValues, k);
    return;
  }
  // The short end goes through a padded copy.
  TColorRGBA8 tailPixels[16] = {};
  uint16_t tailValues[16] = {};
  std::memcpy(tailPixels, pixels + whole, std::size_t(rest) * sizeof(TColorRGBA8));
  std::memcpy(tailValues, values + whole, std::size_t(rest) * sizeof(uint16_t));
  Finish<Skip>(colour, color, Weigh<Skip>(tailPixels, tailValues, k), tailPixels, tailValues, k);
  std::memcpy(pixels + whole, tailPixels, std::size_t(rest) * sizeof(TColorRGBA8));
}

#undef VELMIRA_AVX2

// The same steps for thirty-two pixels in the 16-bit lanes of AVX-512 registers. The byte and
// word permutes of AVX-512 VBMI and BW spread the channels in pixel order and put the pixels
// back together, so the values need no permuting.
#define VELMIRA_AVX512 __attribute__((target("avx2,fma,avx512f,avx512bw,avx512vl,avx512vbmi")))

// GCC 12's AVX-512 intrinsics start from a deliberately undefined register, which its own
// uninitialised-use warning then reports wherever they are inlined.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif

// To8 and Mix above, and the divisions of the shared weights, on AVX-512 registers.
VELMIRA_AVX512 inline __m512i To8x32(__m512i x) {
  return _mm512_mulhrs_epi16(_mm512_min_epu16(x, _mm512_set1_epi16(0x7FFF)), _mm512_set1_epi16(255));
}

struct TColourChannel32 {
  __m512i Full, Low, Wide;
};

VELMIRA_AVX512 inline __m512i Mix32(__m512i ch, const TColourChannel32& c, __m512i t, __mmask32 full) {
  const __m512i d = _mm512_sub_epi16(c.Low, ch);
  const __m512i shifted = _mm512_add_epi16(_mm512_slli_epi16(_mm512_mulhi_epi16(d, t), 1),
                                           _mm512_srli_epi16(_mm512_mullo_epi16(d, t), 15));
  const __m512i mixed = _mm512_add_epi16(_mm512_add_epi16(ch, _mm512_and_si512(t, c.Wide)), shifted);
  return _mm512_mask_blend_epi16(full, mixed, c.Full);
}

VELMIRA_AVX512 inline __m512i Divide16x16(__m512i dividend, __m512i divisor) {
  const __m512 n = _mm512_mul_ps(_mm512_cvtepi32_ps(dividend), _mm512_set1_ps(32768.0f));
  const __m512 d = _mm512_cvtepi32_ps(divisor);
  const __m512 q = _mm512_roundscale_ps(_mm512_div_ps(n, d), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
  const __mmask16 below = _mm512_cmp_ps_mask(_mm512_fnmadd_ps(q, d, n), _mm512_setzero_ps(), _CMP_LT_OQ);
  const __m512i quotient = _mm512_cvttps_epi32(q);
  return _mm512_mask_sub_epi32(quotient, below, quotient, _mm512_set1_epi32(1));
}

VELMIRA_AVX512 inline __m512i Divide16x32(__m512i dividend, __m512i divisor) {
  const __m512i zero = _mm512_setzero_si512();
  return _mm512_packus_epi32(
      Divide16x16(_mm512_unpacklo_epi16(dividend, zero), _mm512_unpacklo_epi16(divisor, zero)),
      Divide16x16(_mm512_unpackhi_epi16(dividend, zero), _mm512_unpackhi_epi16(divisor, zero)));
}

struct TStage32 {
  TStage::TKind Kind;
  __m512i Blue{}, Green{}, Red{}, Weight{}, Alpha{};
};

// Byte c of every pixel of the 128 bytes twice in a 16-bit lane: word j of control c picks
// byte 4 j + c.
struct TChannelControls {
  alignas(64) uint8_t Bytes[4][64];
};

constexpr TChannelControls ChannelControls = [] {
  TChannelControls controls{};
  for (int c = 0; c < 4; ++c)
    for (int j = 0; j < 32; ++j) controls.Bytes[c][2 * j] = controls.Bytes[c][2 * j + 1] = uint8_t(4 * j + c);
  return controls;
}();

template <bool Skip>
VELMIRA_AVX512 inline TStage32 Weigh32(const TColorRGBA8* p, const uint16_t* v, const __m512i* controls) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i one = _mm512_set1_epi16(int16_t(0x8000));
  const __m512i value = _mm512_loadu_si512(v);
  if (_mm512_cmpgt_epu16_mask(value, one) != 0) return {TStage::Damaged};
  const __m512i first = _mm512_loadu_si512(p), second = _mm512_loadu_si512(p + 16);
  const __m512i alphaBytes = _mm512_permutex2var_epi8(first, controls[3], second);
  const __mmask32 transparent = _mm512_cmpeq_epi16_mask(alphaBytes, zero);
  if (_mm512_test_epi16_mask(value, value) == 0 && (Skip || transparent == 0)) return {TStage::Keep};
  const __m512i blue = _mm512_permutex2var_epi8(first, controls[0], second);
  const __m512i green = _mm512_permutex2var_epi8(first, controls[1], second);
  const __m512i red = _mm512_permutex2var_epi8(first, controls[2], second);

  const __m512i alpha = _mm512_avg_epu16(alphaBytes, zero);
  const __mmask32 opaque = _mm512_cmpeq_epi16_mask(alphaBytes, _mm512_set1_epi16(-1));
  const __mmask32 take = _mm512_cmpeq_epi16_mask(value, one) | transparent;
  __m512i t = value, newAlpha = one;
  // Where every pixel is opaque, takes the colour (a first dab on a transparent layer) or, with
  // Skip, is kept, the division is not needed.
  const __mmask32 kept = Skip ? ~_mm512_test_epi16_mask(value, value) : 0;
  if ((opaque | take | kept) != 0xFFFFFFFFu) {
    const __m512i divisor = _mm512_max_epu16(
        _mm512_add_epi16(value, _mm512_mulhi_epu16(_mm512_sub_epi16(one, value), _mm512_add_epi16(alpha, alpha))),
        _mm512_set1_epi16(1));
    t = _mm512_mask_blend_epi16(opaque, Divide16x32(value, divisor), value);
    const __m512i gained =
        _mm512_add_epi16(alpha, _mm512_mulhi_epu16(_mm512_sub_epi16(one, alpha), _mm512_add_epi16(value, value)));
    newAlpha = _mm512_mask_blend_epi16(opaque, gained, one);
  }
  return {TStage::Blend, blue, green, red, _mm512_mask_blend_epi16(take, t, one),
          _mm512_mask_blend_epi16(take, newAlpha, value)};
}

template <bool Skip>
VELMIRA_AVX512 inline void Finish32(const TColourChannel32* colour, const TColorRGB16& color, const TStage32& stage,
                                    TColorRGBA8* p, const uint16_t* v) {
  if (stage.Kind == TStage::Keep) return;
  if (stage.Kind == TStage::Damaged) {
    if constexpr (Skip) ScalarSpan(color, p, v, 32);
    else Scalar(color, p, v, 32);
    return;
  }
  const __mmask32 full = _mm512_cmpeq_epi16_mask(stage.Weight, _mm512_set1_epi16(int16_t(0x8000)));
  const auto channel = [&](__m512i bytes, int i) VELMIRA_AVX512 {
    return To8x32(Mix32(_mm512_avg_epu16(bytes, _mm512_setzero_si512()), colour[i], stage.Weight, full));
  };
  const __m512i blueGreen = _mm512_or_si512(channel(stage.Blue, 0), _mm512_slli_epi16(channel(stage.Green, 1), 8));
  const __m512i redAlpha = _mm512_or_si512(channel(stage.Red, 2), _mm512_slli_epi16(To8x32(stage.Alpha), 8));
  // Word 2 j of the pixels is word j of blueGreen, word 2 j + 1 word j of redAlpha.
  const __m512i lowPixels = _mm512_setr_epi32(0x200000, 0x210001, 0x220002, 0x230003, 0x240004, 0x250005, 0x260006,
                                              0x270007, 0x280008, 0x290009, 0x2A000A, 0x2B000B, 0x2C000C, 0x2D000D,
                                              0x2E000E, 0x2F000F);
  const __m512i highPixels = _mm512_add_epi16(lowPixels, _mm512_set1_epi16(16));
  __m512i first = _mm512_permutex2var_epi16(blueGreen, lowPixels, redAlpha);
  __m512i second = _mm512_permutex2var_epi16(blueGreen, highPixels, redAlpha);
  if constexpr (Skip) {
    const __mmask32 zeros = _mm512_cmpeq_epi16_mask(_mm512_loadu_si512(v), _mm512_setzero_si512());
    first = _mm512_mask_blend_epi32(__mmask16(zeros), first, _mm512_loadu_si512(p));
    second = _mm512_mask_blend_epi32(__mmask16(zeros >> 16), second, _mm512_loadu_si512(p + 16));
  }
  _mm512_storeu_si512(p, first);
  _mm512_storeu_si512(p + 16, second);
}

template <bool Skip>
VELMIRA_AVX512 void RunAVX512(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count) {
  if (count < 32) {
    RunAVX2<Skip>(color, pixels, values, count);
    return;
  }
  TColourChannel32 colour[3];
  const uint16_t channels[3] = {color.B, color.G, color.R};
  for (int i = 0; i < 3; ++i)
    colour[i] = {_mm512_set1_epi16(int16_t(channels[i])), _mm512_set1_epi16(int16_t(channels[i] & 0x7FFF)),
                 _mm512_set1_epi16(channels[i] >= 0x8000 ? -1 : 0)};
  const __m512i controls[4] = {
      _mm512_load_si512(ChannelControls.Bytes[0]), _mm512_load_si512(ChannelControls.Bytes[1]),
      _mm512_load_si512(ChannelControls.Bytes[2]), _mm512_load_si512(ChannelControls.Bytes[3])};
  const int32_t whole = count - count % 32;
  TStage32 pending = Weigh32<Skip>(pixels, values, controls);
  for (int32_t i = 32; i < whole; i += 32) {
    const TStage32 next = Weigh32<Skip>(pixels + i, values + i, controls);
    Finish32<Skip>(colour, color, pending, pixels + i - 32, values + i - 32);
    pending = next;
  }
  Finish32<Skip>(colour, color, pending, pixels + whole - 32, values + whole - 32);
  if (whole != count) RunAVX2<Skip>(color, pixels + whole, values + whole, count - whole);
}

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#undef VELMIRA_AVX512

}  // namespace

#endif

const TOverRunRoutines<TColorRGBA8>& Routines() {
#if VELMIRA_OVER_RUN_AVX2
  static const auto routines = TOverRunRoutines<TColorRGBA8>::Choose(
      &Scalar, &ScalarSpan, {&RunAVX2<false>, &RunAVX2<true>}, {&RunAVX512<false>, &RunAVX512<true>},
      __builtin_cpu_supports("avx512vbmi"));
#else
  static const auto routines = TOverRunRoutines<TColorRGBA8>::Choose(&Scalar, &ScalarSpan, {}, {}, false);
#endif
  return routines;
}

void Run(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count) {
  Routines().Fastest(color, pixels, values, count);
}

void Span(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count) {
  Routines().FastestSpan(color, pixels, values, count);
}

}  // namespace PaintCoreOverRunRGBA8

#undef VELMIRA_OVER_RUN_AVX2
