#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.Run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using TRowPixel = PaintCoreCloneRun::TRowPixel;

uint32_t Next(uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return seed >> 8;
}

struct TStretch {
  int32_t First, Count;
};

// Stretches of a row of size pixels: every length up to 40 from starts that put the eight
// pixel blocks at every offset, and one long stretch.
std::vector<TStretch> Stretches(int32_t size) {
  std::vector<TStretch> stretches{{1, size - 1}};
  for (int32_t first = 0; first < 8; ++first)
    for (int32_t count = 0; count <= 40; ++count) stretches.push_back({first, count});
  return stretches;
}

// Source pixels all read and opaque, or now and then missing, kept, translucent or transparent.
enum class TSource { Opaque, Mixed };

// The vector routine of RGBA8 against the scalar one: opaque and mixed sources and layers,
// locked and open transparency, every stretch length up to 40 from starts that put the eight
// pixel blocks at every offset, and a long stretch with every 8-bit channel value beside
// amounts from 1 to full.
TEST(PaintCoreCloneRun, TheVectorRunMergesWhatTheScalarRunMerges) {
  const PaintCoreCloneRun::TRunRGBA8 vector = PaintCoreCloneRun::VectorRGBA8();
  if (vector == nullptr) GTEST_SKIP() << "the CPU lacks AVX2";
  constexpr int32_t Size = 4096;
  for (const TSource source : {TSource::Opaque, TSource::Mixed})
    for (const bool opaqueLayer : {true, false})
      for (const bool locked : {false, true}) {
        uint32_t seed = uint32_t(source) * 7 + (opaqueLayer ? 1 : 2) + (locked ? 10 : 20);
        std::vector<TColorRGBA16> colors(std::size_t{Size});
        std::vector<TRowPixel> kinds(std::size_t{Size});
        std::vector<TColorRGBA8> pixels(std::size_t{Size});
        std::vector<uint16_t> amounts(std::size_t{Size});
        for (std::size_t i = 0; i < std::size_t{Size}; ++i) {
          const uint32_t pick = Next(seed) % 10;
          const bool odd = source == TSource::Mixed && pick < 4;
          kinds[i] = !odd ? (pick % 2 == 0 ? TRowPixel::Opaque : TRowPixel::Translucent)
                          : pick == 0 ? TRowPixel::None : pick == 1 ? TRowPixel::Keep : TRowPixel::Translucent;
          const auto alpha = uint16_t(!odd ? 0x8000 : pick == 2 ? 0 : Next(seed) % 0x8000);
          colors[i] = {uint16_t(Next(seed) % 0x8001), uint16_t(Next(seed) % 0x8001), uint16_t(Next(seed) % 0x8001),
                       alpha};
          if (i % 9 == 0) colors[i].B = 0x8000;
          pixels[i] = {uint8_t(i), uint8_t(Next(seed)), uint8_t(i * 7 / 3),
                       opaqueLayer || i % 5 != 0 ? uint8_t(255) : uint8_t(Next(seed) % 3 == 0 ? 0 : Next(seed))};
          amounts[i] = i % 7 == 0 ? 0x8000 : i % 11 == 0 ? 1 : uint16_t(1 + Next(seed) % 0x8000);
        }
        TPaintCoreMergeProcs procs;
        procs.Select(locked, TPaintCoreStrokeAttribute::None);
        for (const auto [first, count] : Stretches(Size)) {
            std::vector<TColorRGBA8> expected = pixels, actual = pixels;
            PaintCoreCloneRun::Scalar<TColorRGBA8>(procs, colors.data() + first, kinds.data() + first,
                                                   expected.data() + first, amounts.data() + first, count);
            vector(procs, colors.data() + first, kinds.data() + first, actual.data() + first, amounts.data() + first,
                   count);
            ASSERT_TRUE(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(TColorRGBA8)) == 0)
                << "source " << int(source) << " opaque layer " << opaqueLayer << " locked " << locked << " first "
                << first << " count " << count;
        }
      }
}

// Merging straight from RGBA8 source pixels against the route through the colours ReadRow
// makes of them (widened, kind Translucent), both the scalar and the AVX2 routine: opaque
// sources and layers and ones with transparent and partial alpha between, locked and open
// transparency, stretches of every length up to 40 from every offset and one long stretch.
TEST(PaintCoreCloneRun, MergingFromRGBA8SourcesMergesWhatTheirColoursMerge) {
  constexpr int32_t Size = 4096;
  std::vector<PaintCoreCloneRun::TRunFromRGBA8> routines{&PaintCoreCloneRun::ScalarFromRGBA8};
  if (PaintCoreCloneRun::VectorFromRGBA8() != nullptr) routines.push_back(PaintCoreCloneRun::VectorFromRGBA8());
  for (const bool opaqueSource : {true, false})
    for (const bool opaqueLayer : {true, false})
      for (const bool locked : {false, true}) {
        uint32_t seed = (opaqueSource ? 3 : 5) + (opaqueLayer ? 1 : 2) + (locked ? 10 : 20);
        const auto alpha = [&](bool opaque, std::size_t i) {
          if (opaque || i % 5 != 0) return uint8_t(255);
          return uint8_t(Next(seed) % 3 == 0 ? 0 : Next(seed));
        };
        std::vector<TColorRGBA8> sources(std::size_t{Size}), pixels(std::size_t{Size});
        std::vector<TColorRGBA16> colors(std::size_t{Size});
        std::vector<uint16_t> amounts(std::size_t{Size});
        for (std::size_t i = 0; i < std::size_t{Size}; ++i) {
          sources[i] = {uint8_t(i * 3), uint8_t(Next(seed)), uint8_t(i / 16), alpha(opaqueSource, i)};
          // The far ends of a channel against each other.
          if (i % 13 == 0) sources[i] = {255, 0, 255, sources[i].A};
          colors[i] = {Channel8To16[sources[i].B], Channel8To16[sources[i].G], Channel8To16[sources[i].R],
                       Channel8To16[sources[i].A]};
          pixels[i] = {uint8_t(i / 16), uint8_t(Next(seed)), uint8_t(i * 7 / 3), alpha(opaqueLayer, i)};
          if (i % 13 == 0 || i % 17 == 0) pixels[i] = {0, 255, 0, pixels[i].A};
          amounts[i] = i % 7 == 0 ? 0x8000 : i % 11 == 0 ? 1 : uint16_t(1 + Next(seed) % 0x8000);
        }
        const std::vector<TRowPixel> kinds(std::size_t{Size}, TRowPixel::Translucent);
        TPaintCoreMergeProcs procs;
        procs.Select(locked, TPaintCoreStrokeAttribute::None);
        for (const auto routine : routines)
          for (const auto [first, count] : Stretches(Size)) {
            std::vector<TColorRGBA8> expected = pixels, actual = pixels;
            PaintCoreCloneRun::Scalar<TColorRGBA8>(procs, colors.data() + first, kinds.data() + first,
                                                   expected.data() + first, amounts.data() + first, count);
            routine(procs, sources.data() + first, actual.data() + first, amounts.data() + first, count);
            ASSERT_TRUE(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(TColorRGBA8)) == 0)
                << "opaque source " << opaqueSource << " opaque layer " << opaqueLayer << " locked " << locked
                << " first " << first << " count " << count;
          }
      }
}

// The row routine, which finds the amounts itself, against the scalar merge of each stretch of
// amounts that are not 0: opaque and mixed sources and layers, locked and open transparency,
// masks with runs of 0 and values up to 0xFFFF, full, partial and no opacity, hardened and
// soft, rows of every length up to 40 from every offset and one long row; a hardened mask is
// stored hardened.
TEST(PaintCoreCloneRun, TheRowRoutineMergesWhatItsStretchesMerge) {
  const PaintCoreCloneRun::TRowFromRGBA8 row = PaintCoreCloneRun::RowVectorFromRGBA8();
  if (row == nullptr) GTEST_SKIP() << "the CPU lacks AVX2";
  constexpr int32_t Size = 4096;
  for (const bool opaque : {true, false})
    for (const bool locked : {false, true})
      for (const uint32_t opacity : {0x8000u, 0x5A5Bu, 1u, 0u})
        for (const bool harden : {false, true}) {
          uint32_t seed = (opaque ? 3 : 5) + (locked ? 10 : 20) + opacity;
          const auto alpha = [&](std::size_t i) {
            if (opaque || i % 5 != 0) return uint8_t(255);
            return uint8_t(Next(seed) % 3 == 0 ? 0 : Next(seed));
          };
          std::vector<TColorRGBA8> sources(std::size_t{Size}), pixels(std::size_t{Size});
          std::vector<uint16_t> mask(std::size_t{Size});
          for (std::size_t i = 0; i < std::size_t{Size}; ++i) {
            sources[i] = {uint8_t(i * 3), uint8_t(Next(seed)), uint8_t(i / 16), alpha(i)};
            pixels[i] = {uint8_t(i / 16), uint8_t(Next(seed)), uint8_t(i * 7 / 3), alpha(i + 1)};
            const uint32_t pick = Next(seed) % 8;
            mask[i] = (i / 24) % 3 == 0 || pick == 0 ? 0
                      : pick == 1                    ? uint16_t(0x8000 + Next(seed) % 0x8000)
                      : pick == 2                    ? 1
                                                     : uint16_t(Next(seed) % 0x8001);
          }
          const std::vector<TColorRGBA16> colors = [&] {
            std::vector<TColorRGBA16> c(std::size_t{Size});
            for (std::size_t i = 0; i < c.size(); ++i)
              c[i] = {Channel8To16[sources[i].B], Channel8To16[sources[i].G], Channel8To16[sources[i].R],
                      Channel8To16[sources[i].A]};
            return c;
          }();
          const std::vector<TRowPixel> kinds(std::size_t{Size}, TRowPixel::Translucent);
          TPaintCoreMergeProcs procs;
          procs.Select(locked, TPaintCoreStrokeAttribute::None);
          for (const auto [first, count] : Stretches(Size)) {
            std::vector<TColorRGBA8> expected = pixels, actual = pixels;
            std::vector<uint16_t> expectedMask = mask, actualMask = mask;
            std::vector<uint16_t> amounts(std::size_t{Size}, 0);
            for (int32_t i = first; i < first + count; ++i) {
              uint16_t& v = expectedMask[std::size_t(i)];
              if (harden) v = v > 0 ? 0x8000 : 0;
              amounts[std::size_t(i)] = uint16_t((uint32_t(v) * opacity) >> 15);
            }
            for (int32_t i = first; i < first + count;) {
              if (amounts[std::size_t(i)] == 0) {
                ++i;
                continue;
              }
              int32_t j = i;
              while (j < first + count && amounts[std::size_t(j)] != 0) ++j;
              PaintCoreCloneRun::Scalar<TColorRGBA8>(procs, colors.data() + i, kinds.data() + i, expected.data() + i,
                                                     amounts.data() + i, j - i);
              i = j;
            }
            row(procs, sources.data() + first, actual.data() + first, actualMask.data() + first, opacity, harden,
                count);
            ASSERT_TRUE(std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(TColorRGBA8)) == 0)
                << "opaque " << opaque << " locked " << locked << " opacity " << opacity << " harden " << harden
                << " first " << first << " count " << count;
            ASSERT_EQ(expectedMask, actualMask) << "harden " << harden << " first " << first << " count " << count;
          }
        }
}

}  // namespace
