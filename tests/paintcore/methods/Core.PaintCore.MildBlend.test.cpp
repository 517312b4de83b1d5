#include "paintcore/methods/Core.PaintCore.MildBlend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Inputs that repeat and change one at a time: the memo must answer each exactly as Merge.
template <class P>
void ExpectMemoMatchesMerge(const std::vector<P>& befores, const std::vector<P>& pixels) {
  TPaintCoreMergeProcs procs;
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  const TColorRGB16 paint{20000, 5000, 32768};
  const uint32_t maxOpacity = 23000;
  PaintCoreMildBlend::TMergeMemo<P> memo(procs, paint, maxOpacity);
  int cases = 0;
  for (const P& before : befores)
    for (const P& start : pixels)
      for (uint16_t amount : {uint16_t(32768), uint16_t(32768), uint16_t(1), uint16_t(16000), uint16_t(16000)}) {
        P expected = start, actual = start;
        PaintCoreMildBlend::Merge(procs, paint, maxOpacity, before, expected, amount);
        memo.Merge(before, actual, amount);
        EXPECT_EQ(actual, expected) << cases;
        ++cases;
      }
}

TEST(PaintCoreMildBlendMemo, AnswersAsMergeForRepeatedAndChangedInputs) {
  ExpectMemoMatchesMerge<TColorRGBA8>({{0, 0, 0, 0}, {0, 0, 0, 0}, {10, 20, 30, 40}, {10, 20, 30, 41}},
                                      {{0, 0, 0, 0}, {0, 0, 0, 0}, {200, 100, 50, 255}, {200, 100, 51, 255}});
  ExpectMemoMatchesMerge<TColorRGBA16>({{0, 0, 0, 0}, {0, 0, 0, 0}, {100, 2000, 30000, 400}, {100, 2000, 30000, 401}},
                                       {{0, 0, 0, 0}, {9, 9, 9, 32768}, {9, 9, 10, 32768}});
  ExpectMemoMatchesMerge<TColorRGB8>({{0, 0, 0}, {255, 255, 255}, {255, 255, 254}}, {{7, 7, 7}, {7, 7, 7}, {7, 8, 7}});
  ExpectMemoMatchesMerge<TColorRGB16>({{0, 0, 0}, {32768, 0, 0}}, {{1, 2, 3}, {1, 2, 3}, {1, 2, 4}});
}

// A row merged in one call must end as merging its pixels one by one: rows that start alike,
// differ in one pixel, one channel or the amount, and rows of one pixel.
template <class P, bool Inline>
void ExpectRunMatchesPixels(const P& a, const P& b) {
  TPaintCoreMergeProcs procs;
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  const TColorRGB16 paint{20000, 5000, 32768};
  const uint32_t maxOpacity = 23000;
  const std::vector<std::vector<P>> befores = {{a, a, a, a, a, a, a, a, a}, {a, a, b, a, a, b, b, a, a}, {b}, {a, b}};
  const std::vector<std::vector<P>> starts = {{a, a, a, a, a, a, a, a, a}, {b, a, a, a, a, a, b, a, b}, {a}, {a, a}};
  for (std::size_t row = 0; row < befores.size(); ++row)
    for (const uint16_t amount : {uint16_t(32768), uint16_t(1), uint16_t(16000)}) {
      PaintCoreMildBlend::TMergeMemo<P, Inline> memo(procs, paint, maxOpacity);
      // Twice through the same memo: the second row starts as the first one ended.
      std::vector<P> expected = starts[row], actual = starts[row];
      for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < expected.size(); ++i)
          PaintCoreMildBlend::Merge(procs, paint, maxOpacity, befores[row][i], expected[i], amount);
        memo.MergeRun(befores[row].data(), actual.data(), int32_t(actual.size()), amount);
        EXPECT_EQ(actual, expected) << "row " << row << " amount " << amount << " pass " << pass;
      }
    }
}

TEST(PaintCoreMildBlendMemo, RunsMergeAsPixelByPixel) {
  ExpectRunMatchesPixels<TColorRGBA8, false>({10, 20, 30, 40}, {10, 20, 31, 40});
  ExpectRunMatchesPixels<TColorRGBA8, true>({0, 0, 0, 0}, {200, 100, 50, 255});
  ExpectRunMatchesPixels<TColorRGBA16, true>({100, 2000, 30000, 400}, {100, 2000, 30000, 401});
  ExpectRunMatchesPixels<TColorRGB8, true>({255, 255, 255}, {255, 254, 255});
  ExpectRunMatchesPixels<TColorRGB16, false>({32768, 0, 0}, {1, 2, 3});
}

// The kernels called inline must merge exactly as through the stroke's slots, for every
// format over a grid of pixels, ceilings and amounts; with a transparency lock the slots are
// not plain and the walks keep to them.
template <class P>
void ExpectInlineMatchesSlots(const std::vector<P>& pixels) {
  TPaintCoreMergeProcs procs;
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  ASSERT_TRUE(PaintCoreMildBlend::PlainKernels<P>(procs));
  const TColorRGB16 paint{20000, 5000, 32768};
  int cases = 0;
  for (const P& before : pixels)
    for (const P& start : pixels)
      for (const uint32_t maxOpacity : {0u, 1u, 9000u, 23000u, 32767u, 32768u})
        for (const uint16_t amount : {uint16_t(0), uint16_t(1), uint16_t(128), uint16_t(16000), uint16_t(32768)}) {
          P expected = start, actual = start;
          PaintCoreMildBlend::Merge(procs, paint, maxOpacity, before, expected, amount);
          PaintCoreMildBlend::MergeBy<true>(procs, paint, maxOpacity, before, actual, amount);
          EXPECT_EQ(actual, expected) << cases;
          ++cases;
        }
  procs.Select(true, TPaintCoreStrokeAttribute::None);
  constexpr bool alpha = requires(P p) { p.A; };
  EXPECT_EQ(PaintCoreMildBlend::PlainKernels<P>(procs), !alpha);
}

TEST(PaintCoreMildBlendInline, MergesAsTheSlots) {
  ExpectInlineMatchesSlots<TColorRGBA8>(
      {{0, 0, 0, 0}, {10, 20, 30, 40}, {200, 100, 50, 255}, {255, 255, 255, 255}, {1, 254, 128, 127}});
  ExpectInlineMatchesSlots<TColorRGBA16>(
      {{0, 0, 0, 0}, {100, 2000, 30000, 400}, {9, 9, 10, 32768}, {32768, 32768, 32768, 32768}, {1, 2, 3, 16385}});
  ExpectInlineMatchesSlots<TColorRGB8>({{0, 0, 0}, {255, 255, 255}, {7, 8, 7}, {128, 1, 254}});
  ExpectInlineMatchesSlots<TColorRGB16>({{0, 0, 0}, {32768, 0, 0}, {1, 2, 4}, {16384, 32767, 77}});
}

}  // namespace
