#include "paintcore/Core.PaintCore.BufferSubsample.h"

#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.RowBands.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

void TPaintCoreBufferSubsample::Subsample(TPaintCoreBuffer& mask, const TPaintCorePaintData& paintData,
                                          const TPaintCorePaintPoint& point) {
  if (!paintData.Features().Contains(TPaintCoreFeature::AntiAlias) || paintData.BrushSettings().General_AntiAlias == 0)
    return;
  Shift(mask, point.XFrac, point.YFrac);
}

void TPaintCoreBufferSubsample::Subsample(TPaintCoreBuffer& mask, float xPos, float yPos) {
  Shift(mask, std::fabs(xPos - std::trunc(xPos)), std::fabs(yPos - std::trunc(yPos)));
}

bool TPaintCoreBufferSubsample::Subsampled(const TPaintCorePaintData& paintData, const TPaintCorePaintPoint& point) {
  return paintData.Features().Contains(TPaintCoreFeature::AntiAlias) && paintData.BrushSettings().General_AntiAlias != 0 &&
         (point.XFrac > 0 || point.YFrac > 0);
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
// The same loops compiled for AVX2, whose 32-bit multiplies the baseline instruction set
// lacks.
[[gnu::target("avx2")]] void ShiftRowAVX2(const uint16_t* row, const uint16_t* above, uint16_t* out, int32_t width,
                                          const TPaintCoreShiftWeights& weights) {
  ShiftRowLoops(row, above, out, width, weights);
}

[[gnu::target("avx2")]] void ShiftRowsAVX2(const uint16_t* mask, uint16_t* out, int32_t width, int32_t first,
                                           int32_t last, const TPaintCoreShiftWeights& weights) {
  ShiftRowsLoops(mask, out, width, first, last, weights);
}

// And for AVX-512, twice as many pixels an instruction.
[[gnu::target("avx512f,avx512bw,prefer-vector-width=512")]] void ShiftRowAVX512(const uint16_t* row,
                                                                              const uint16_t* above, uint16_t* out,
                                                                              int32_t width,
                                                                              const TPaintCoreShiftWeights& weights) {
  ShiftRowLoops(row, above, out, width, weights);
}

[[gnu::target("avx512f,avx512bw,prefer-vector-width=512")]] void ShiftRowsAVX512(const uint16_t* mask, uint16_t* out,
                                                                               int32_t width, int32_t first,
                                                                               int32_t last,
                                                                               const TPaintCoreShiftWeights& weights) {
  ShiftRowsLoops(mask, out, width, first, last, weights);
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
