#include "paintcore/Core.PaintCore.BufferSubsample.h"

#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.RowBands.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

void TPaintCoreBufferSubsample::Subsample(TPaintCoreBuffer& mask, const TPaintCorePaintData& paintData,
                                          const TPaintCorePaintPoint& point) {
  if (!paintData.Features().Contains(TPaintCoreFeature::AntiAlias) || paintData.BrushSettings().General_AntiAlias == 0)
    return;
  Shift(mask, point.XFrac, point.YFrac);
}

void TPaintCoreBufferSubsample::Subsample(TPaintCoreBuffer& mask, float xPos, float yPos) {
  Shift(mask, std::fabs(xPos - std::trunc(xPos)), std::fabs(yPos - std::trunc(yPos)));
}

TPaintCoreShiftWeights TPaintCoreBufferSubsample::Weights(float fx, float fy) {
  // The products are never negative, so truncating is their floor, without the library call.
  auto weight = [](double product) { return static_cast<uint32_t>(product * 32768); };
  TPaintCoreShiftWeights w;
  w.W11 = weight(double(fx) * fy);
  w.W01 = weight((1.0 - fx) * fy);
  w.W10 = weight(fx * (1.0 - fy));
  w.W00 = weight((1.0 - fx) * (1.0 - fy));
  return w;
}

namespace {

using TShiftRowProc = void (*)(const uint16_t* row, const uint16_t* above, uint16_t* out, int32_t width,
                               const TPaintCoreShiftWeights& weights);

[[gnu::always_inline]] inline void ShiftRowLoops(const uint16_t* row, const uint16_t* above, uint16_t* out,
                                                 int32_t width, const TPaintCoreShiftWeights& weights) {
  if (width <= 0) return;
  const uint32_t w00 = weights.W00, w10 = weights.W10, w01 = weights.W01, w11 = weights.W11;
  // The first row and column have no neighbour above or to the left; the rest is one
  // branch-free loop the compiler vectorises.
  if (above == nullptr) {
    out[0] = static_cast<uint16_t>((uint32_t(row[0]) * w00) >> 15);
    for (int32_t x = 1; x < width; ++x)
      out[x] = static_cast<uint16_t>((uint32_t(row[x]) * w00 + uint32_t(row[x - 1]) * w10) >> 15);
    return;
  }
  out[0] = static_cast<uint16_t>((uint32_t(row[0]) * w00 + uint32_t(above[0]) * w01) >> 15);
  for (int32_t x = 1; x < width; ++x)
    out[x] = static_cast<uint16_t>((uint32_t(row[x]) * w00 + uint32_t(row[x - 1]) * w10 + uint32_t(above[x]) * w01 +
                                    uint32_t(above[x - 1]) * w11) >> 15);
}

using TShiftRowsProc = void (*)(const uint16_t* mask, uint16_t* out, int32_t width, int32_t first, int32_t last,
                                const TPaintCoreShiftWeights& weights);

// ShiftRowLoops for rows of a mask that follow one another: the rows below the first make one
// run, in which every pixel takes the inner columns' sum and the first column of each row is
// put right after, so a small mask is one loop rather than a call and a short loop per row.
[[gnu::always_inline]] inline void ShiftRowsLoops(const uint16_t* mask, uint16_t* __restrict out, int32_t width,
                                                  int32_t first, int32_t last, const TPaintCoreShiftWeights& weights) {
  if (width <= 0 || first >= last) return;
  if (first == 0) {
    ShiftRowLoops(mask, nullptr, out, width, weights);
    if (++first == last) return;
  }
  const uint32_t w00 = weights.W00, w10 = weights.W10, w01 = weights.W01, w11 = weights.W11;
  const std::ptrdiff_t start = std::ptrdiff_t(first) * width, end = std::ptrdiff_t(last) * width;
  for (std::ptrdiff_t i = start + 1; i < end; ++i)
    out[i] = static_cast<uint16_t>((uint32_t(mask[i]) * w00 + uint32_t(mask[i - 1]) * w10 +
                                    uint32_t(mask[i - width]) * w01 + uint32_t(mask[i - width - 1]) * w11) >> 15);
  for (std::ptrdiff_t i = start; i < end; i += width)
    out[i] = static_cast<uint16_t>((uint32_t(mask[i]) * w00 + uint32_t(mask[i - width]) * w01) >> 15);
}

void ShiftRowPlain(const uint16_t* row, const uint16_t* above, uint16_t* out, int32_t width,
                   const TPaintCoreShiftWeights& weights) {
  ShiftRowLoops(row, above, out, width, weights);
}

void ShiftRowsPlain(const uint16_t* mask, uint16_t* out, int32_t width, int32_t first, int32_t last,
                    const TPaintCoreShiftWeights& weights) {
  ShiftRowsLoops(mask, out, width, first, last, weights);
}

#if defined(__x86_64__) || defined(__i386__)
// The weights as paired 16-bit multipliers: those of a pixel and its left neighbour, those of
// the two above, and the 32768 x w terms the flip takes out, added back once (with above
// false the row above counts nothing).
struct TPairedShift {
  __m256i Flip, Row, Above, Back;
};

[[gnu::target("avx2")]] inline TPairedShift PairedShiftOf(const TPaintCoreShiftWeights& weights, bool above) {
  const uint32_t sum = weights.W00 + weights.W10 + (above ? weights.W01 + weights.W11 : 0);
  return {_mm256_set1_epi16(int16_t(0x8000)), _mm256_set1_epi32(int32_t(weights.W00 | (weights.W10 << 16))),
          _mm256_set1_epi32(int32_t(weights.W01 | (weights.W11 << 16))), _mm256_set1_epi32(int32_t(32768u * sum))};
}

// Sixteen shifted pixels from row and their left neighbours, with Above also from up and
// theirs. Unpacking and packing keep to 128-bit lanes alike, so the pixels come back in order.
template <bool Above>
[[gnu::target("avx2")]] inline __m256i PairedShift16(const uint16_t* row, const uint16_t* up, const TPairedShift& p) {
  const auto load = [&p](const uint16_t* at) __attribute__((target("avx2"))) {
    return _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), p.Flip);
  };
  const __m256i m = load(row), left = load(row - 1);
  __m256i low = _mm256_madd_epi16(_mm256_unpacklo_epi16(m, left), p.Row);
  __m256i high = _mm256_madd_epi16(_mm256_unpackhi_epi16(m, left), p.Row);
  if constexpr (Above) {
    const __m256i above = load(up), aboveLeft = load(up - 1);
    low = _mm256_add_epi32(low, _mm256_madd_epi16(_mm256_unpacklo_epi16(above, aboveLeft), p.Above));
    high = _mm256_add_epi32(high, _mm256_madd_epi16(_mm256_unpackhi_epi16(above, aboveLeft), p.Above));
  }
  return _mm256_packus_epi32(_mm256_srli_epi32(_mm256_add_epi32(low, p.Back), 15),
                             _mm256_srli_epi32(_mm256_add_epi32(high, p.Back), 15));
}

// ShiftRowLoops for weights below 32768 in 16-bit multiplies that add pairs, sixteen pixels a
// step, as ShiftRunPairedAVX512 below (which tells why the sums are exact) does whole runs:
// each pixel's two products along the row and the two along the row above from one multiply-
// add each. A row's end shorter than a step is done again with the step that ends there,
// which gives the same pixels; a row of sixteen pixels or fewer takes the loops.
template <bool Above>
[[gnu::target("avx2")]] void ShiftRowPairedAVX2(const uint16_t* row, const uint16_t* above, uint16_t* out,
                                                int32_t width, const TPaintCoreShiftWeights& weights) {
  const TPairedShift paired = PairedShiftOf(weights, Above);
  const auto step = [&](int32_t x) __attribute__((target("avx2"))) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        PairedShift16<Above>(row + x, Above ? above + x : nullptr, paired));
  };
  const uint32_t first = uint32_t(row[0]) * weights.W00 + (Above ? uint32_t(above[0]) * weights.W01 : 0);
  out[0] = static_cast<uint16_t>(first >> 15);
  int32_t x = 1;
  for (; x + 16 <= width; x += 16) step(x);
  if (x < width) step(width - 16);
}

bool PairedWeights(const TPaintCoreShiftWeights& weights) {
  return std::max({weights.W00, weights.W10, weights.W01, weights.W11}) < 32768;
}

[[gnu::target("avx2")]] void ShiftRowAVX2(const uint16_t* row, const uint16_t* above, uint16_t* out, int32_t width,
                                          const TPaintCoreShiftWeights& weights) {
  if (width <= 16 || !PairedWeights(weights)) return ShiftRowLoops(row, above, out, width, weights);
  if (above != nullptr) ShiftRowPairedAVX2<true>(row, above, out, width, weights);
  else ShiftRowPairedAVX2<false>(row, nullptr, out, width, weights);
}

// The rows below the first of a mask as one run, as ShiftRowsLoops takes them, sixteen
// pixels a step in the paired multiplies: every pixel from the row's neighbours and those
// above, then the first pixel of each row again without the left ones (which the run took
// from the row before). The run's short end is done again by the step ending there.
[[gnu::target("avx2")]] void ShiftRunPairedAVX2(const uint16_t* mask, uint16_t* out, int32_t width, int32_t first,
                                                int32_t last, const TPaintCoreShiftWeights& weights) {
  const TPairedShift paired = PairedShiftOf(weights, true);
  const auto step = [&](std::ptrdiff_t i) __attribute__((target("avx2"))) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), PairedShift16<true>(mask + i, mask + i - width, paired));
  };
  const std::ptrdiff_t start = std::ptrdiff_t(first) * width, end = std::ptrdiff_t(last) * width;
  std::ptrdiff_t i = start + 1;
  for (; i + 16 <= end; i += 16) step(i);
  if (i < end) step(end - 16);
  for (std::ptrdiff_t row = start; row < end; row += width)
    out[row] = static_cast<uint16_t>((uint32_t(mask[row]) * weights.W00 + uint32_t(mask[row - width]) * weights.W01) >> 15);
}

// The rows below the first in one run: a row's end shorter than a step costs no step of its
// own, which for masks a little wider than a step is a third of the steps.
[[gnu::target("avx2")]] void ShiftRowsAVX2(const uint16_t* mask, uint16_t* out, int32_t width, int32_t first,
                                           int32_t last, const TPaintCoreShiftWeights& weights) {
  first = std::max(first, 0);
  if (width <= 0 || first >= last) return;
  if (!PairedWeights(weights)) return ShiftRowsLoops(mask, out, width, first, last, weights);
  // The first row has no row above.
  if (first == 0) {
    if (width <= 16) ShiftRowLoops(mask, nullptr, out, width, weights);
    else ShiftRowPairedAVX2<false>(mask, nullptr, out, width, weights);
    if (++first == last) return;
  }
  // The run's last step starts past its first pixel, whose left and upper-left neighbours
  // come before the row above: a run of one step or less takes the loops.
  if (std::ptrdiff_t(last - first) * width <= 16) return ShiftRowsLoops(mask, out, width, first, last, weights);
  ShiftRunPairedAVX2(mask, out, width, first, last, weights);
}

// And for AVX-512, twice as many pixels an instruction.
[[gnu::target("avx512f,avx512bw,prefer-vector-width=512")]] void ShiftRowAVX512(const uint16_t* row,
                                                                              const uint16_t* above, uint16_t* out,
                                                                              int32_t width,
                                                                              const TPaintCoreShiftWeights& weights) {
  ShiftRowLoops(row, above, out, width, weights);
}

// ShiftRowsLoops in 16-bit multiplies that add pairs, for weights below 32768: m x w is
// (m - 32768) x w + 32768 x w, and m - 32768 fits a signed 16-bit lane, so a pixel's two
// products along a row, and their sum, come from one multiply-add exactly; the 32768 x w terms
// are added back once. The sums may wrap in between and end as the exact total, which the
// weights, summing to at most 32768, keep below 2^31. A neighbour that is not there (above the
// mask's first row, left of a row's first pixel) is a lane left out of its load, which then
// holds -32768 after the flip and so adds nothing: the edges take the same steps as the inside,
// and the rows of a small mask are one loop without a pass of their own over its first row and
// column.
[[gnu::target("avx512f,avx512bw")]] void ShiftRunPairedAVX512(const uint16_t* mask, uint16_t* out, int32_t width,
                                                            std::ptrdiff_t from, std::ptrdiff_t to,
                                                            const TPaintCoreShiftWeights& weights) {
  const __m512i flip = _mm512_set1_epi16(int16_t(0x8000));
  const __m512i row = _mm512_set1_epi32(int32_t(weights.W00 | (weights.W10 << 16)));
  const __m512i above = _mm512_set1_epi32(int32_t(weights.W01 | (weights.W11 << 16)));
  const __m512i back = _mm512_set1_epi32(int32_t(32768u * (weights.W00 + weights.W10 + weights.W01 + weights.W11)));
  // The next first pixel of a row: from is one.
  std::ptrdiff_t rowStart = from;
  for (std::ptrdiff_t i = from; i < to; i += 32) {
    const __mmask32 keep = to - i >= 32 ? ~__mmask32(0) : __mmask32((uint64_t(1) << (to - i)) - 1);
    // The lanes below the mask's first row.
    const __mmask32 below = i >= width       ? keep
                            : i + 32 <= width ? __mmask32(0)
                                              : keep & ~__mmask32((uint64_t(1) << (width - i)) - 1);
    __mmask32 starts = 0;
    for (; rowStart < i + 32; rowStart += width) starts |= __mmask32(uint64_t(1) << (rowStart - i));
    const __mmask32 right = keep & ~starts;
    const auto load = [flip](__mmask32 lanes, const uint16_t* at) __attribute__((target("avx512f,avx512bw"))) {
      return _mm512_xor_si512(_mm512_maskz_loadu_epi16(lanes, at), flip);
    };
    const __m512i m = load(keep, mask + i), left = load(right, mask + i - 1);
    const __m512i up = load(below, mask + i - width), upLeft = load(below & right, mask + i - width - 1);
    // Unpacking and packing keep to 128-bit lanes alike, so the pixels come back in order.
    const auto half = [&](__m512i rowPairs, __m512i abovePairs) __attribute__((target("avx512f,avx512bw"))) {
      const __m512i sum = _mm512_add_epi32(
          _mm512_add_epi32(_mm512_madd_epi16(rowPairs, row), _mm512_madd_epi16(abovePairs, above)), back);
      // Under a full mask: the plain form leaves a register undefined, which the compiler
      // warns of.
      return _mm512_maskz_srli_epi32(__mmask16(0xFFFF), sum, 15);
    };
    const __m512i low = half(_mm512_unpacklo_epi16(m, left), _mm512_unpacklo_epi16(up, upLeft));
    const __m512i high = half(_mm512_unpackhi_epi16(m, left), _mm512_unpackhi_epi16(up, upLeft));
    _mm512_mask_storeu_epi16(out + i, keep, _mm512_packus_epi32(low, high));
  }
}

[[gnu::target("avx512f,avx512bw,prefer-vector-width=512")]] void ShiftRowsAVX512(const uint16_t* mask, uint16_t* out,
                                                                               int32_t width, int32_t first,
                                                                               int32_t last,
                                                                               const TPaintCoreShiftWeights& weights) {
  // A weight of 32768 (a whole pixel's share) does not fit a signed lane.
  if (!PairedWeights(weights))
    return ShiftRowsLoops(mask, out, width, first, last, weights);
  if (width <= 0 || first >= last) return;
  ShiftRunPairedAVX512(mask, out, width, std::ptrdiff_t(first) * width, std::ptrdiff_t(last) * width, weights);
}

bool ShiftWithAVX512() { return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"); }

TShiftRowProc ChosenShiftRow() {
  return ShiftWithAVX512() ? &ShiftRowAVX512 : __builtin_cpu_supports("avx2") ? &ShiftRowAVX2 : &ShiftRowPlain;
}
TShiftRowsProc ChosenShiftRows() {
  return ShiftWithAVX512() ? &ShiftRowsAVX512 : __builtin_cpu_supports("avx2") ? &ShiftRowsAVX2 : &ShiftRowsPlain;
}
#else
TShiftRowProc ChosenShiftRow() { return &ShiftRowPlain; }
TShiftRowsProc ChosenShiftRows() { return &ShiftRowsPlain; }
#endif

}  // namespace

void TPaintCoreBufferSubsample::ShiftRow(const uint16_t* row, const uint16_t* above, uint16_t* out, int32_t width,
                                         const TPaintCoreShiftWeights& weights) {
  static const TShiftRowProc chosen = ChosenShiftRow();
  chosen(row, above, out, width, weights);
}

void TPaintCoreBufferSubsample::ShiftRows(const uint16_t* mask, uint16_t* out, int32_t width, int32_t first,
                                          int32_t last, const TPaintCoreShiftWeights& weights) {
  static const TShiftRowsProc chosen = ChosenShiftRows();
  chosen(mask, out, width, first, last, weights);
}

void TPaintCoreBufferSubsample::Shift(TPaintCoreBuffer& mask, float fx, float fy) {
  if (mask.Format() != TZTKColorFormat::Gray16 || mask.IsEmpty() || (fx <= 0 && fy <= 0)) return;
  const TPaintCoreShiftWeights weights = Weights(fx, fy);
  const int32_t width = mask.Width(), height = mask.Height();
  // Each painting thread keeps its shifted copy's memory from dab to dab.
  thread_local TPaintCoreBuffer out;
  out.Reshape(width, height, mask.Format());
  const auto* m = reinterpret_cast<const uint16_t*>(mask.Data());
  auto* o = reinterpret_cast<uint16_t*>(out.Data());
  PaintCoreDabWalk::ForEachRowBand(
      width, height, [&](int32_t first, int32_t last) { ShiftRows(m, o, width, first, last, weights); });
  std::swap(mask, out);
}
