#include "paintcore/types/Core.PaintCore.PixelMergePairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Rows merged in runs through one object must end as merging their pixels one by one: rows
// whose stretches alternate between two kinds, bring a third kind, differ in one channel,
// or are one pixel long; each row twice, so that the second pass starts from the first's
// results and the remembered pairs.
template <class P, bool Inline>
void ExpectPairsMergeAsPixelByPixel(const P& a, const P& b, const P& c) {
  TPaintCoreMergeProcs procs;
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  const TColorRGB16 paint{20000, 5000, 32768};
  const uint32_t maxOpacity = 23000;
  const std::vector<std::vector<P>> befores = {
      {a, a, a, a, a, a, a, a, a}, {a, a, b, a, a, b, b, a, a}, {a, b, c, a, b, c, c, b, a}, {b}, {a, b}};
  const std::vector<std::vector<P>> starts = {
      {a, a, a, a, a, a, a, a, a}, {b, b, a, a, b, b, a, a, b}, {c, a, b, c, a, b, a, c, c}, {a}, {a, a}};
  // Runs of the rows: whole, in pieces, pixel by pixel.
  const std::vector<std::vector<int32_t>> cuts = {{9}, {2, 3, 4}, {1, 1, 1, 1, 1, 1, 1, 1, 1}};
  for (std::size_t row = 0; row < befores.size(); ++row)
    for (const std::vector<int32_t>& cut : cuts)
      for (const uint16_t amount : {uint16_t(32768), uint16_t(1), uint16_t(16000)}) {
        TPaintCorePixelMergePairs<P, Inline> pairs(procs, paint, maxOpacity, amount);
        std::vector<P> expected = starts[row], actual = starts[row];
        const auto size = int32_t(actual.size());
        for (int pass = 0; pass < 2; ++pass) {
          for (std::size_t i = 0; i < expected.size(); ++i)
            PaintCoreMildBlend::Merge(procs, paint, maxOpacity, befores[row][i], expected[i], amount);
          int32_t at = 0;
          for (std::size_t k = 0; k < cut.size() && at < size; ++k) {
            const int32_t count = std::min(cut[k], size - at);
            pairs.MergeRun(befores[row].data() + at, actual.data() + at, count);
            at += count;
          }
          EXPECT_EQ(actual, expected) << "row " << row << " pieces " << cut.size() << " amount " << amount << " pass "
                                      << pass;
        }
      }
}

TEST(PaintCorePixelMergePairs, RunsMergeAsPixelByPixel) {
  ExpectPairsMergeAsPixelByPixel<TColorRGBA8, false>({0, 0, 0, 0}, {200, 100, 50, 255}, {200, 100, 51, 255});
  ExpectPairsMergeAsPixelByPixel<TColorRGBA8, true>({0, 0, 0, 0}, {10, 20, 30, 40}, {10, 20, 31, 40});
  ExpectPairsMergeAsPixelByPixel<TColorRGBA16, true>({0, 0, 0, 0}, {100, 2000, 30000, 400},
                                                     {100, 2000, 30000, 401});
  ExpectPairsMergeAsPixelByPixel<TColorRGB8, true>({255, 255, 255}, {255, 254, 255}, {0, 0, 0});
  ExpectPairsMergeAsPixelByPixel<TColorRGB16, false>({32768, 0, 0}, {1, 2, 3}, {1, 2, 4});
}

}  // namespace
