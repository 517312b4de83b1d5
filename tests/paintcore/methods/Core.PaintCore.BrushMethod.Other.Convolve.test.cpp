#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.Convolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

uint32_t Lcg(uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return seed >> 8;
}

// Alpha of stroke-start or layer pixels: all opaque, or opaque with stretches of transparent
// and partial alpha between.
enum class TAlpha { Opaque, Mixed };

uint8_t AlphaAt(TAlpha alpha, int32_t i, uint32_t& seed) {
  if (alpha == TAlpha::Opaque) return 255;
  switch ((i / 3) % 4) {
    case 0:
      return 0;
    case 1:
      return uint8_t(1 + Lcg(seed) % 254);
    default:
      return 255;
  }
}

// Three rows of premultiplied RGBA8 pixels with line art: channels never above alpha.
std::vector<uint8_t> StartRows(int32_t width, TAlpha alpha, uint32_t seed) {
  std::vector<uint8_t> bytes(std::size_t(width) * 12);
  for (int32_t i = 0; i < width * 3; ++i) {
    const uint8_t a = AlphaAt(alpha, i, seed);
    const bool line = i % 7 == 3;
    for (int32_t ch = 0; ch < 3; ++ch) bytes[std::size_t(i) * 4 + std::size_t(ch)] = line ? 0 : uint8_t(Lcg(seed) % (a + 1));
    bytes[std::size_t(i) * 4 + 3] = a;
  }
  return bytes;
}

// The vector routine of RGBA8 against the scalar one, run by run: both filters, opacities
// from none through the ends of the 8-bit scale to full, locked and open transparency,
// opaque and mixed stroke-start and layer pixels, every row width up to 13 and wider ones,
// and stretches from many starts, short and long (longer than the walk's), with amounts from
// 1 to full and beyond.
TEST(PaintCoreConvolve, TheVectorRunMergesWhatTheScalarRunMerges) {
  const PaintCoreConvolve::TRunRGBA8 vector = PaintCoreConvolve::VectorRGBA8();
  if (vector == nullptr) GTEST_SKIP() << "the CPU lacks AVX2";
  std::vector<int32_t> widths;
  for (int32_t width = 1; width <= 13; ++width) widths.push_back(width);
  widths.push_back(41);
  // Longer than the walk's stretches.
  widths.push_back(300);
  int64_t compared = 0;
  for (const bool sharpening : {true, false})
    for (const uint32_t opacity : {0u, 1u, 64u, 129u, 16384u, 32639u, 32767u, 32768u})
      for (const bool locked : {false, true})
        for (const TAlpha start : {TAlpha::Opaque, TAlpha::Mixed})
          for (const TAlpha layer : {TAlpha::Opaque, TAlpha::Mixed})
            for (const int32_t width : widths) {
              uint32_t seed = opacity * 31 + uint32_t(width);
              const std::vector<uint8_t> rows = StartRows(width, start, seed);
              const std::size_t stride = std::size_t(width) * 4;
              const PaintCoreConvolve::TRows at{rows.data(), rows.data() + stride, rows.data() + 2 * stride, width};
              std::vector<TColorRGBA8> pixels(static_cast<std::size_t>(width));
              std::vector<uint16_t> amounts(static_cast<std::size_t>(width));
              for (int32_t i = 0; i < width; ++i) {
                pixels[std::size_t(i)] = {uint8_t(Lcg(seed)), uint8_t(Lcg(seed)), uint8_t(Lcg(seed)),
                                          AlphaAt(layer, i + 1, seed)};
                amounts[std::size_t(i)] = i % 5 == 0 ? 32768 : i % 13 == 0 ? 65535 : uint16_t(1 + Lcg(seed) % 32768);
              }
              TPaintCoreMergeProcs procs;
              procs.Select(locked, TPaintCoreStrokeAttribute::None);
              const PaintCoreConvolve::TSetup setup{sharpening, opacity, locked, &procs};
              for (int32_t first = 0; first < std::min(width, 45); ++first)
                for (int32_t count = 1; first + count <= width; count += count < 45 ? 1 : 61) {
                  std::vector<TColorRGBA8> expected = pixels, actual = pixels;
                  PaintCoreConvolve::Scalar<TColorRGBA8>(setup, at, first, expected.data() + first,
                                                          amounts.data() + first, count);
                  vector(setup, at, first, actual.data() + first, amounts.data() + first, count);
                  ++compared;
                  ASSERT_TRUE(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(TColorRGBA8)) == 0)
                      << "sharpening " << sharpening << " opacity " << opacity << " locked " << locked << " start "
                      << int(start) << " layer " << int(layer) << " width " << width << " first " << first
                      << " count " << count;
                }
            }
  EXPECT_GT(compared, 0);
}

// A mask row of the kind dabs make: uncovered ends, a covered middle with single uncovered
// pixels and values so small that the opacity turns them into amount 0, and values past full.
std::vector<uint16_t> MaskRow(int32_t width, uint32_t& seed) {
  std::vector<uint16_t> mask(static_cast<std::size_t>(width));
  for (int32_t i = 0; i < width; ++i) {
    const bool end = i < width / 5 || i >= width - width / 6;
    const uint32_t pick = Lcg(seed) % 10;
    mask[std::size_t(i)] = end || pick == 0 ? 0
                           : pick == 1    ? uint16_t(1 + Lcg(seed) % 3)
                           : pick == 2    ? 65535
                           : pick == 3    ? 32768
                                          : uint16_t(1 + Lcg(seed) % 32768);
  }
  return mask;
}

// The row routine that finds the amounts from the mask against the scalar run over each
// stretch of amounts that are not 0: pixels of amount 0 keep their value, also inside the
// vector's groups of four and beside pixels the scalar path takes.
TEST(PaintCoreConvolve, TheVectorMaskRowMergesWhatTheScalarRunsMerge) {
  const std::vector<PaintCoreConvolve::TRunMaskRowRGBA8> routines = PaintCoreConvolve::VectorMaskRowsRGBA8();
  if (routines.empty()) GTEST_SKIP() << "the CPU lacks AVX2";
  EXPECT_EQ(PaintCoreConvolve::VectorMaskRowRGBA8(), routines.front());
  std::vector<int32_t> widths;
  // Up to two of the widest routine's groups and their rests.
  for (int32_t width = 1; width <= 20; ++width) widths.push_back(width);
  // Wider than the walk's stretches, and than the routine takes at once.
  for (const int32_t width : {41, 300, 1100}) widths.push_back(width);
  int64_t compared = 0;
  for (const bool sharpening : {true, false})
    for (const uint32_t opacity : {0u, 1u, 129u, 16384u, 32767u, 32768u})
      for (const bool locked : {false, true})
        for (const TAlpha start : {TAlpha::Opaque, TAlpha::Mixed})
          for (const TAlpha layer : {TAlpha::Opaque, TAlpha::Mixed})
            for (const int32_t width : widths)
              for (uint32_t round = 0; round < 4; ++round) {
                uint32_t seed = opacity * 17 + uint32_t(width) * 5 + round;
                const std::vector<uint8_t> rows = StartRows(width, start, seed);
                const std::size_t stride = std::size_t(width) * 4;
                const PaintCoreConvolve::TRows at{rows.data(), rows.data() + stride, rows.data() + 2 * stride,
                                                  width};
                const std::vector<uint16_t> mask = MaskRow(width, seed);
                std::vector<TColorRGBA8> pixels(static_cast<std::size_t>(width));
                for (int32_t i = 0; i < width; ++i)
                  pixels[std::size_t(i)] = {uint8_t(Lcg(seed)), uint8_t(Lcg(seed)), uint8_t(Lcg(seed)),
                                            AlphaAt(layer, i + 2, seed)};
                TPaintCoreMergeProcs procs;
                procs.Select(locked, TPaintCoreStrokeAttribute::None);
                const PaintCoreConvolve::TSetup setup{sharpening, opacity, locked, &procs};
                std::vector<uint16_t> amounts(static_cast<std::size_t>(width));
                for (int32_t i = 0; i < width; ++i)
                  amounts[std::size_t(i)] = static_cast<uint16_t>((uint32_t(mask[std::size_t(i)]) * opacity) >> 15);
                std::vector<TColorRGBA8> expected = pixels;
                for (int32_t i = 0; i < width;) {
                  if (amounts[std::size_t(i)] == 0) {
                    ++i;
                    continue;
                  }
                  int32_t j = i;
                  while (j < width && amounts[std::size_t(j)] != 0) ++j;
                  PaintCoreConvolve::Scalar<TColorRGBA8>(setup, at, i, expected.data() + i, amounts.data() + i,
                                                          j - i);
                  i = j;
                }
                for (std::size_t r = 0; r < routines.size(); ++r) {
                  std::vector<TColorRGBA8> actual = pixels;
                  routines[r](setup, at, mask.data(), actual.data());
                  ++compared;
                  ASSERT_TRUE(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(TColorRGBA8)) ==
                              0)
                      << "routine " << r << " sharpening " << sharpening << " opacity " << opacity << " locked "
                      << locked << " start " << int(start) << " layer " << int(layer) << " width " << width
                      << " round " << round;
                }
              }
  EXPECT_GT(compared, 0);
}

// The mask row routine's search for the covered part of a row: rows whose ends hold the last
// mask value that the opacity turns into amount 0 and the first it does not, in the vector's
// sixteens and in the rest, for opacities whose thresholds differ; the routine's pixels are
// the scalar run's over the covered part, and the ends keep theirs.
TEST(PaintCoreConvolve, TheMaskRowPaintsFromTheFirstToTheLastCoveredPixel) {
  const std::vector<PaintCoreConvolve::TRunMaskRowRGBA8> routines = PaintCoreConvolve::VectorMaskRowsRGBA8();
  if (routines.empty()) GTEST_SKIP() << "the CPU lacks AVX2";
  TPaintCoreMergeProcs procs;
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  int64_t compared = 0;
  for (const uint32_t opacity : {1u, 3u, 129u, 20000u, 32768u})
    for (const int32_t width : {5, 16, 17, 40, 70})
      for (int32_t left = 0; left < width; left += 3)
        for (int32_t right = 0; left + right < width; right += 5) {
          uint32_t seed = opacity + uint32_t(width * 7 + left * 3 + right);
          const std::vector<uint8_t> rows = StartRows(width, TAlpha::Opaque, seed);
          const std::size_t stride = std::size_t(width) * 4;
          const PaintCoreConvolve::TRows at{rows.data(), rows.data() + stride, rows.data() + 2 * stride, width};
          // The smallest mask value whose amount is not 0.
          const auto least = static_cast<uint16_t>((32768 + opacity - 1) / opacity);
          std::vector<uint16_t> mask(static_cast<std::size_t>(width), uint16_t(least - 1));
          for (int32_t i = left; i < width - right; ++i)
            mask[std::size_t(i)] = i == left || i == width - right - 1 ? least : uint16_t(least + Lcg(seed) % 64);
          std::vector<TColorRGBA8> pixels(static_cast<std::size_t>(width));
          for (TColorRGBA8& p : pixels) p = {uint8_t(Lcg(seed)), uint8_t(Lcg(seed)), uint8_t(Lcg(seed)), 255};
          const PaintCoreConvolve::TSetup setup{opacity % 2 == 1, opacity, false, &procs};
          std::vector<uint16_t> amounts(static_cast<std::size_t>(width));
          for (int32_t i = 0; i < width; ++i)
            amounts[std::size_t(i)] = static_cast<uint16_t>((uint32_t(mask[std::size_t(i)]) * opacity) >> 15);
          std::vector<TColorRGBA8> expected = pixels;
          PaintCoreConvolve::Scalar<TColorRGBA8>(setup, at, left, expected.data() + left, amounts.data() + left,
                                                  width - left - right);
          for (std::size_t r = 0; r < routines.size(); ++r) {
            std::vector<TColorRGBA8> actual = pixels;
            routines[r](setup, at, mask.data(), actual.data());
            ++compared;
            ASSERT_TRUE(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(TColorRGBA8)) == 0)
                << "routine " << r << " opacity " << opacity << " width " << width << " left " << left << " right "
                << right;
          }
        }
  EXPECT_GT(compared, 0);
}

}  // namespace
