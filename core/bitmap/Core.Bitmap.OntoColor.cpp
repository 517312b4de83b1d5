#include "core/bitmap/Core.Bitmap.OntoColor.h"

#include "engine/composite/ZTK.Composite.h"
#include "engine/composite/ZTK.CompositeAVX2.h"

#include <cstddef>

namespace {

// Onto a destination without alpha, Blend gives each channel (256·d + (s − d)·w) >> 8 with the
// weight w = sa, 256 for sa = 255; sa = 0 leaves d. Modulo 2^16 the sum equals the engine's
// d·(256 − w) + s·w, and its true value lies in 0..65280, so 16-bit lanes give it exactly.
// Whole blocks of eight pixels; answers how many pixels it did.
[[gnu::target("avx2")]] uint32_t BlendOntoColorAVX2(const uint8_t* src, uint8_t* dst, uint32_t count,
                                                   const TColorRGB8& colour) {
  const __m256i d = _mm256_set1_epi32(int32_t(uint32_t(colour.B) | uint32_t(colour.G) << 8 | uint32_t(colour.R) << 16));
  const __m256i dEven = EvenChannels(d), dOdd = OddChannels(d);
  const __m256i baseEven = _mm256_slli_epi16(dEven, 8), baseOdd = _mm256_slli_epi16(dOdd, 8);
  const __m256i full = _mm256_set1_epi32(255);
  const __m256i high = _mm256_set1_epi16(int16_t(0xFF00));
  uint32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = Load32Bytes(src + std::size_t(i) * 4);
    const __m256i ca = _mm256_srli_epi32(s, 24);
    const __m256i w = SpreadLow16(_mm256_sub_epi32(ca, _mm256_cmpeq_epi32(ca, full)));
    const __m256i even = _mm256_add_epi16(baseEven, _mm256_mullo_epi16(_mm256_sub_epi16(EvenChannels(s), dEven), w));
    const __m256i odd = _mm256_add_epi16(baseOdd, _mm256_mullo_epi16(_mm256_sub_epi16(OddChannels(s), dOdd), w));
    StoreRGB8x8(dst + std::size_t(i) * 3, _mm256_or_si256(_mm256_srli_epi16(even, 8), _mm256_and_si256(odd, high)));
  }
  return i;
}

}  // namespace

void BlendOntoColorRGB8(const uint8_t* src, uint8_t* dst, uint32_t count, const TColorRGB8& colour) {
  static const bool vector = __builtin_cpu_supports("avx2");
  const uint32_t done = vector ? BlendOntoColorAVX2(src, dst, count, colour) : 0;
  // The rest through the engine's routine onto the colour itself.
  auto* rest = reinterpret_cast<TColorRGB8*>(dst) + done;
  for (uint32_t i = done; i < count; ++i) rest[i - done] = colour;
  LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGB8, TZTKBlendMode::Blend)](
      src + std::size_t(done) * 4, rest, count - done, 255, nullptr);
}
