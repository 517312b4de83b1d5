#include "engine/composite/ZTK.CompositeRGBA8.h"

#include "engine/composite/ZTK.ChannelOperationsAVX2.h"
#include "engine/composite/ZTK.CompositeAVX2.h"
#include "engine/composite/ZTK.CompositeHSLAVX2.h"
#include "engine/composite/ZTK.CompositeKernels.h"

#include <type_traits>
#include <utility>

namespace {

using TBlendOntoRGBA8 = TBlendKernel<TRGBA8Format, TRGBA8Format>;

// ==== Blend onto RGBA8, eight pixels at a time with AVX2 ====

// Eight pixels under way: the source and destination, their odd channels, and the weights (in
// the low 16 bits of each pixel's lane) and new alphas (times 256, in the high 16 bits).
struct TBlendBlock8 {
  __m256i S, D, SOdd, DOdd;
  __m256i W, Alpha8;
};

// The weights and new alphas of eight pixels as Over computes them; master8 holds m << 8 in
// every 16-bit lane, so that a high multiply gives (sa·m) >> 8. Over's cases are cases of its
// general formula (da = 255 gives the weight ca, 256 for ca = 255, with the alpha kept; da = 0
// gives the weight 256 with the alpha ca), bar ca = da = 0, where the alpha is 0 and the pixel
// takes the source colour if sa > 0 and is left alone otherwise. Eight opaque destinations, the
// common case, skip the division.
template <bool FullMaster>
ZTK_AVX2_INLINE void BlendWeights8(TBlendBlock8& block, __m256i master8) {
  const __m256i zero = _mm256_setzero_si256();
  if (AllOpaque(block.D)) {
    __m256i ca = _mm256_srli_epi32(block.S, 24);
    if (!FullMaster) ca = _mm256_mulhi_epu16(ca, master8);
    block.W = _mm256_sub_epi32(ca, _mm256_cmpeq_epi32(ca, _mm256_set1_epi32(255)));
    block.Alpha8 = _mm256_set1_epi32(int(0xFF000000));
    return;
  }
  const __m256i ca = FullMaster ? block.SOdd : _mm256_mulhi_epu16(block.SOdd, master8);
  const __m256i alpha = OverAlphaHigh(ca, block.DOdd);
  block.W = WeightQuotient(ca, _mm256_max_epi16(alpha, _mm256_set1_epi32(1 << 16)));
  block.Alpha8 = _mm256_slli_epi16(alpha, 8);
  if (!FullMaster) {
    const __m256i transparent = _mm256_cmpeq_epi32(_mm256_srli_epi32(block.S, 24), zero);
    const __m256i visible = _mm256_xor_si256(transparent, _mm256_set1_epi32(-1));
    const __m256i copy = _mm256_and_si256(visible, _mm256_cmpeq_epi32(_mm256_srli_epi32(alpha, 16), zero));
    block.W = _mm256_or_si256(block.W, _mm256_and_si256(copy, _mm256_set1_epi32(256)));
  }
}

// Loads eight pixels and computes their weights; BlendPreMult's colour is unpremultiplied first.
template <bool FullMaster, bool PreMultiplied>
ZTK_AVX2_INLINE TBlendBlock8 PrepareBlend8(const TColorRGBA8* src, const TColorRGBA8* dst, __m256i master8) {
  TBlendBlock8 block;
  block.S = PreMultiplied ? UnpremultiplyPixels8(Load32Bytes(src)) : Load32Bytes(src);
  block.D = Load32Bytes(dst);
  block.SOdd = OddChannels(block.S);
  block.DOdd = OddChannels(block.D);
  BlendWeights8<FullMaster>(block, master8);
  return block;
}

ZTK_AVX2_INLINE __m256i FinishBlend8(const TBlendBlock8& block) {
  return LerpPixels8(block.S, block.D, block.SOdd, block.DOdd, block.W, block.Alpha8);
}

// Blends all whole blocks of eight pixels and returns how many pixels it did. The weights of
// the next block are computed while the current one is blended, so that the division's latency
// overlaps other work.
template <bool FullMaster, bool PreMultiplied>
[[gnu::target("avx2")]] uint32_t BlendRunAVX2(const TColorRGBA8* src, TColorRGBA8* dst, uint32_t count, int master) {
  if (count < 8) return 0;
  const __m256i master8 = _mm256_set1_epi16(static_cast<short>(master << 8));
  TBlendBlock8 block = PrepareBlend8<FullMaster, PreMultiplied>(src, dst, master8);
  uint32_t i = 0;
  for (; i + 16 <= count; i += 8) {
    const TBlendBlock8 next = PrepareBlend8<FullMaster, PreMultiplied>(src + i + 8, dst + i + 8, master8);
    Store32Bytes(dst + i, FinishBlend8(block));
    block = next;
  }
  Store32Bytes(dst + i, FinishBlend8(block));
  return i + 8;
}

// Blend at full strength of a straight-alpha source: eight opaque source pixels replace the
// destination and eight transparent ones leave it alone, as the general formula does for
// them, so a mostly opaque or mostly empty layer costs little more than a copy. Returns how
// many pixels it did.
[[gnu::target("avx2")]] uint32_t BlendFullRunAVX2(const TColorRGBA8* src, TColorRGBA8* dst, uint32_t count) {
  const __m256i alphas = _mm256_set1_epi32(int(0xFF000000));
  const __m256i master8 = _mm256_set1_epi16(static_cast<short>(255 << 8));
  uint32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = Load32Bytes(src + i);
    if (_mm256_testc_si256(s, alphas)) {
      Store32Bytes(dst + i, s);
    } else if (!_mm256_testz_si256(s, alphas)) {
      Store32Bytes(dst + i, FinishBlend8(PrepareBlend8<true, false>(src + i, dst + i, master8)));
    }
  }
  return i;
}

// The line routines of Blend and BlendPreMult onto RGBA8 where the processor has AVX2; the
// scalar kernel finishes the run.
template <bool PreMultiplied>
[[gnu::target("avx2")]] void BlendRGBA8LineAVX2(const void* Src, void* Dst, uint32_t Count, uint16_t M,
                                              const TZTKImpastoLight*) {
  using TKernel = std::conditional_t<PreMultiplied, TBlendPreMultKernel<TRGBA8Format, TRGBA8Format>, TBlendOntoRGBA8>;
  const auto* src = static_cast<const TColorRGBA8*>(Src);
  auto* dst = static_cast<TColorRGBA8*>(Dst);
  const int master = M & 0xFF;
  uint32_t done = 0;
  if (master != 255) {
    done = BlendRunAVX2<false, PreMultiplied>(src, dst, Count, master);
  } else if constexpr (PreMultiplied) {
    done = BlendRunAVX2<true, true>(src, dst, Count, master);
  } else {
    done = BlendFullRunAVX2(src, dst, Count);
  }
  CombineRun<TKernel>(src + done, dst + done, Count - done, master);
}

// ==== Blend onto RGB8, eight pixels at a time with AVX2 ====

// Blend onto a destination without alpha is Blend onto an opaque one: the weight is the
// coverage ca, with 255 taken as 256 so that a full coverage copies the colour, as the scalar
// kernel does. A transparent source has the weight 0 and leaves the pixel as it was.
[[gnu::target("avx2")]] void BlendRGB8LineAVX2(const void* Src, void* Dst, uint32_t Count, uint16_t M,
                                             const TZTKImpastoLight*) {
  const auto* src = static_cast<const TColorRGBA8*>(Src);
  auto* dst = static_cast<TColorRGB8*>(Dst);
  const int master = M & 0xFF;
  const __m256i master8 = _mm256_set1_epi16(static_cast<short>(master << 8));
  const __m256i full = _mm256_set1_epi32(255);
  uint32_t i = 0;
  for (; i + 8 <= Count; i += 8) {
    const __m256i s = Load32Bytes(src + i);
    const __m256i d = LoadRGB8x8(dst + i);
    __m256i ca = _mm256_srli_epi32(s, 24);
    if (master != 255) ca = _mm256_mulhi_epu16(ca, master8);
    const __m256i w = _mm256_sub_epi32(ca, _mm256_cmpeq_epi32(ca, full));
    StoreRGB8x8(dst + i, LerpPixels8(s, d, OddChannels(s), OddChannels(d), w, _mm256_set1_epi32(int(0xFF000000))));
  }
  CombineLine<TBlendKernel<TRGBA8Format, TRGB8Format>>(src + i, dst + i, Count - i, M, nullptr);
}

// ==== Raw onto RGBA16 with AVX2 ====

// Every channel widened through Channel8To16, eight pixels (32 bytes in, 64 out) at a time.
[[gnu::target("avx2")]] void RawRGBA16LineAVX2(const void* Src, void* Dst, uint32_t Count, uint16_t,
                                             const TZTKImpastoLight*) {
  const auto* src = static_cast<const TColorRGBA8*>(Src);
  auto* dst = static_cast<TColorRGBA16*>(Dst);
  uint32_t i = 0;
  for (; i + 8 <= Count; i += 8) {
    const __m256i s = Load32Bytes(src + i);
    Store32Bytes(dst + i, WidenChannels8To16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(s))));
    Store32Bytes(dst + i + 4, WidenChannels8To16(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(s, 1))));
  }
  CombineRun<TRawKernel<TRGBA8Format, TRGBA16Format>>(src + i, dst + i, Count - i, 0);
}

// ==== Separable modes onto RGBA8, eight pixels at a time with AVX2 ====

// SeparableOver of eight pixels with the coverage ca = (sa·m) >> 8. Its cases are cases of the
// general formula: the weight min(256·ca / alpha, 255) is 255 over a transparent destination,
// where every operation then gives the source channel, and ca over an opaque one. ca = da = 0
// (alpha 0) takes the source colour as well, so its quotient is made 1 / 1; a transparent
// source leaves the pixel as it was, Darken and Lighten included.
template <TZTKBlendMode Mode>
ZTK_AVX2_INLINE __m256i SeparableOver8(__m256i s, __m256i d, __m256i master8) {
  const __m256i sOdd = OddChannels(s), dOdd = OddChannels(d);
  const __m256i ca = _mm256_mulhi_epu16(sOdd, master8);
  const __m256i alpha = OverAlphaHigh(ca, dOdd);
  const __m256i empty = _mm256_cmpeq_epi16(alpha, _mm256_setzero_si256());
  const __m256i quotient = WeightQuotient(_mm256_sub_epi16(ca, empty), _mm256_sub_epi16(alpha, empty));
  const TMixWeight16 w = MixWeight16(SpreadLow16(_mm256_min_epi32(quotient, _mm256_set1_epi32(255))));
  const TMixWeight16 da = MixWeight16(SpreadHigh16(dOdd));
  const __m256i even = ChannelOperation8x16<Mode>(EvenChannels(d), EvenChannels(s), w, da);
  const __m256i odd = ChannelOperation8x16<Mode>(dOdd, sOdd, w, da);
  const __m256i transparent = _mm256_cmpeq_epi32(_mm256_srli_epi32(s, 24), _mm256_setzero_si256());
  return _mm256_blendv_epi8(JoinChannels(even, odd, _mm256_slli_epi16(alpha, 8)), d, transparent);
}

// The same onto eight opaque destinations, the common case: the weight is ca and the alpha
// stays 255. A transparent source has the weight 0, which leaves every channel as it was.
template <TZTKBlendMode Mode>
ZTK_AVX2_INLINE __m256i SeparableOverOpaque8(__m256i s, __m256i d, __m256i master8) {
  const TMixWeight16 w = MixWeight16(SpreadLow16(_mm256_mulhi_epu16(_mm256_srli_epi32(s, 24), master8)));
  const TMixWeight16 da = {_mm256_set1_epi16(255), _mm256_set1_epi16(-1)};
  const __m256i even = ChannelOperation8x16<Mode, true>(EvenChannels(d), EvenChannels(s), w, da);
  const __m256i odd = ChannelOperation8x16<Mode, true>(OddChannels(d), OddChannels(s), w, da);
  return JoinChannels(even, odd, _mm256_set1_epi32(int(0xFF000000)));
}

template <TZTKBlendMode Mode>
[[gnu::target("avx2")]] void SeparableRGBA8LineAVX2(const void* Src, void* Dst, uint32_t Count, uint16_t M,
                                                  const TZTKImpastoLight*) {
  const auto* src = static_cast<const TColorRGBA8*>(Src);
  auto* dst = static_cast<TColorRGBA8*>(Dst);
  const int master = M & 0xFF;
  const __m256i master8 = _mm256_set1_epi16(static_cast<short>(master << 8));
  uint32_t i = 0;
  for (; i + 8 <= Count; i += 8) {
    const __m256i s = Load32Bytes(src + i), d = Load32Bytes(dst + i);
    Store32Bytes(dst + i, AllOpaque(d) ? SeparableOverOpaque8<Mode>(s, d, master8)
                                              : SeparableOver8<Mode>(s, d, master8));
  }
  CombineRun<TSeparableKernel<TRGBA8Format, TRGBA8Format, Mode>>(src + i, dst + i, Count - i, master);
}

template <std::size_t... I>
void RegisterSeparableRGBA8AVX2(TZTKCompositeRegistrar& registrar, std::index_sequence<I...>) {
  constexpr auto first = static_cast<std::size_t>(TZTKBlendMode::Multiply);
  (registrar.SetLine(TZTKColorFormat::RGBA8, static_cast<TZTKBlendMode>(first + I),
                     &SeparableRGBA8LineAVX2<static_cast<TZTKBlendMode>(first + I)>),
   ...);
}

// The line routines that have AVX2 forms, in place of the scalar ones.
void RegisterLinesAVX2(TZTKCompositeRegistrar& registrar) {
  registrar.SetLine(TZTKColorFormat::RGBA8, TZTKBlendMode::Blend, &BlendRGBA8LineAVX2<false>);
  registrar.SetLine(TZTKColorFormat::RGBA8, TZTKBlendMode::BlendPreMult, &BlendRGBA8LineAVX2<true>);
  registrar.SetLine(TZTKColorFormat::RGB8, TZTKBlendMode::Blend, &BlendRGB8LineAVX2);
  RegisterSeparableRGBA8AVX2(registrar, std::make_index_sequence<26>());
  registrar.SetLine(TZTKColorFormat::RGBA16, TZTKBlendMode::Raw, &RawRGBA16LineAVX2);
  if (__builtin_cpu_supports("fma")) {
    RegisterHSLModesAVX2<TRGBA8Format, TRGBA8Format>(registrar);
    RegisterHSLModesAVX2<TRGBA8Format, TRGB8Format>(registrar);
  }
}

}  // namespace

void RegisterCompositeRGBA8(TZTKCompositeRegistrar& registrar) {
  using S = TRGBA8Format;
  constexpr auto lineOnly = TCombineForms::LineOnly;
  constexpr auto both = TCombineForms::PixelAndLine;

  RegisterKernel<TRawKernel<S, TRGBA8Format>>(registrar);
  RegisterKernel<TBlendOntoRGBA8>(registrar);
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

  if (__builtin_cpu_supports("avx2")) RegisterLinesAVX2(registrar);
}
