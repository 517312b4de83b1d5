#include "engine/composite/ZTK.CompositeOntoClear.h"

#include <immintrin.h>

#include <cstring>

namespace {

using M = TZTKBlendMode;

// Onto a transparent pixel, a source pixel of alpha 0 leaves it as it is (all 0); any other
// takes the source's colour with the coverage as alpha: sa when Blend's master is full, else
// (sa·m) >> 8, which the separable modes use at every master.
template <bool FullMasterCopies>
uint32_t OntoClearPixel(uint32_t pixel, uint32_t m) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  const uint32_t coverage = FullMasterCopies && m == 255 ? alpha : (alpha * m) >> 8;
  return (pixel & 0x00FFFFFFu) | (coverage << 24);
}

template <bool FullMasterCopies>
void OntoClearTail(const uint8_t* src, uint8_t* dst, uint32_t count, uint32_t m) {
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t pixel;
    std::memcpy(&pixel, src + std::size_t(i) * 4, 4);
    pixel = OntoClearPixel<FullMasterCopies>(pixel, m);
    std::memcpy(dst + std::size_t(i) * 4, &pixel, 4);
  }
}

// Eight pixels at a time; the product sa·m fits the low 16 bits of each 32-bit lane.
template <bool FullMasterCopies>
[[gnu::target("avx2")]] void OntoClearLineAVX2(const void* Src, void* Dst, uint32_t Count, uint16_t M,
                                                const TZTKImpastoLight*) {
  const auto* src = static_cast<const uint8_t*>(Src);
  auto* dst = static_cast<uint8_t*>(Dst);
  const uint32_t m = M & 0xFF;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i colour = _mm256_set1_epi32(0x00FFFFFF);
  const __m256i master = _mm256_set1_epi32(int32_t(m));
  uint32_t i = 0;
  if (FullMasterCopies && m == 255) {
    for (; i + 8 <= Count; i += 8) {
      const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + std::size_t(i) * 4));
      const __m256i transparent = _mm256_cmpeq_epi32(_mm256_srli_epi32(p, 24), zero);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + std::size_t(i) * 4), _mm256_andnot_si256(transparent, p));
    }
  } else {
    for (; i + 8 <= Count; i += 8) {
      const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + std::size_t(i) * 4));
      const __m256i alpha = _mm256_srli_epi32(p, 24);
      const __m256i transparent = _mm256_cmpeq_epi32(alpha, zero);
      const __m256i coverage = _mm256_srli_epi32(_mm256_mullo_epi16(alpha, master), 8);
      const __m256i pixel = _mm256_or_si256(_mm256_and_si256(p, colour), _mm256_slli_epi32(coverage, 24));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + std::size_t(i) * 4),
                          _mm256_andnot_si256(transparent, pixel));
    }
  }
  OntoClearTail<FullMasterCopies>(src + std::size_t(i) * 4, dst + std::size_t(i) * 4, Count - i, m);
}

template <bool FullMasterCopies>
void OntoClearLine(const void* Src, void* Dst, uint32_t Count, uint16_t M, const TZTKImpastoLight*) {
  OntoClearTail<FullMasterCopies>(static_cast<const uint8_t*>(Src), static_cast<uint8_t*>(Dst), Count, M & 0xFF);
}

// A source without alpha covers every pixel with the master itself: its colour with m as
// alpha, whatever m is.
void OpaqueOntoClearTail(const uint8_t* src, uint8_t* dst, uint32_t count, uint32_t m) {
  for (uint32_t i = 0; i < count; ++i, src += 3, dst += 4) {
    const uint32_t pixel = uint32_t(src[0]) | uint32_t(src[1]) << 8 | uint32_t(src[2]) << 16 | m << 24;
    std::memcpy(dst, &pixel, 4);
  }
}

// Eight RGB8 pixels (24 bytes) at a time, spread to RGBA8 lanes by one shuffle in each half.
[[gnu::target("avx2")]] void OpaqueOntoClearLineAVX2(const void* Src, void* Dst, uint32_t Count, uint16_t M,
                                                      const TZTKImpastoLight*) {
  const auto* src = static_cast<const uint8_t*>(Src);
  auto* dst = static_cast<uint8_t*>(Dst);
  const uint32_t m = M & 0xFF;
  const __m256i alpha = _mm256_set1_epi32(int32_t(m << 24));
  // Pixels 0-3 come from bytes 0-11 of the low half, pixels 4-7 from bytes 12-23, which the
  // permutation below brings to the start of the high half.
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6);
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4, 5,
                                          -1, 6, 7, 8, -1, 9, 10, 11, -1);
  uint32_t i = 0;
  // Reads 32 bytes for 24: the last block of eight is left to the tail when fewer remain.
  for (; i + 11 <= Count; i += 8) {
    const __m256i packed = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + std::size_t(i) * 3));
    const __m256i pixels = _mm256_shuffle_epi8(_mm256_permutevar8x32_epi32(packed, lanes), spread);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + std::size_t(i) * 4), _mm256_or_si256(pixels, alpha));
  }
  OpaqueOntoClearTail(src + std::size_t(i) * 3, dst + std::size_t(i) * 4, Count - i, m);
}

void OpaqueOntoClearLine(const void* Src, void* Dst, uint32_t Count, uint16_t M, const TZTKImpastoLight*) {
  OpaqueOntoClearTail(static_cast<const uint8_t*>(Src), static_cast<uint8_t*>(Dst), Count, M & 0xFF);
}

template <bool FullMasterCopies>
TLineCombineEvent Routine() {
  static const TLineCombineEvent routine = __builtin_cpu_supports("avx2") ? &OntoClearLineAVX2<FullMasterCopies>
                                                                           : &OntoClearLine<FullMasterCopies>;
  return routine;
}

}  // namespace

TLineCombineEvent OntoClearLineCombine(TZTKColorFormat source, TZTKColorFormat dest, TZTKBlendMode mode) {
  if (dest != TZTKColorFormat::RGBA8) return nullptr;
  if (source == TZTKColorFormat::RGB8 && mode == M::Blend) {
    static const TLineCombineEvent opaque =
        __builtin_cpu_supports("avx2") ? &OpaqueOntoClearLineAVX2 : &OpaqueOntoClearLine;
    return opaque;
  }
  if (source != TZTKColorFormat::RGBA8) return nullptr;
  if (mode == M::Blend) return Routine<true>();
  if (mode >= M::Multiply && mode <= M::Substractive) return Routine<false>();
  return nullptr;
}
