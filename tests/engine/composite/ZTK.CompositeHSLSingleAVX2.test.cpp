#include "engine/composite/ZTK.CompositeHSLSingleAVX2.h"

#include "engine/composite/ZTK.CompositeHelper.h"
#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

// The bounds the tie margin rests on: how far the single-precision components of an 8-bit
// colour may lie from the scalar conversion's.
constexpr double HueBound = 2.1e-6, SaturationBound = 6e-8, LightnessBound = 6e-8;

// The largest differences of the components of the colours red, green (i >> 8) and blue
// (i & 255) for i in 0..65535, against the scalar conversion's; the hue's as sector positions,
// around the circle.
[[gnu::target("avx2")]] std::array<double, 3> ComponentDifferences(uint32_t red) {
  alignas(32) int32_t r[8], g[8], b[8];
  alignas(32) float u[8], s[8], l[8];
  std::array<double, 3> largest{};
  for (uint32_t i = 0; i < 65536; i += 8) {
    for (uint32_t k = 0; k < 8; ++k) r[k] = int32_t(red), g[k] = int32_t((i + k) >> 8), b[k] = int32_t((i + k) & 255);
    const TColours8 c{Load32Bytes(r), Load32Bytes(g), Load32Bytes(b)};
    _mm256_store_ps(u, HueSector8(c));
    _mm256_store_ps(s, Saturation8(c));
    _mm256_store_ps(l, Lightness8(c));
    for (uint32_t k = 0; k < 8; ++k) {
      const TColorHSL expected = RGB8ToHSL({uint8_t(b[k]), uint8_t(g[k]), uint8_t(red)});
      EXPECT_TRUE(u[k] >= 0 && u[k] <= 6) << red << " " << g[k] << " " << b[k];
      const double hue = std::fabs(double(u[k]) - 6.0 * expected.H);
      largest[0] = std::max(largest[0], std::min(hue, 6 - hue));
      largest[1] = std::max(largest[1], std::fabs(double(s[k]) - expected.S));
      largest[2] = std::max(largest[2], std::fabs(double(l[k]) - expected.L));
    }
  }
  return largest;
}

TEST(CompositeHSLSingle, ComponentsOfEveryEightBitColourLieWithinTheBoundsOfTheTieMargin) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  std::array<double, 3> largest{};
  for (uint32_t red = 0; red < 256; ++red) {
    const std::array<double, 3> differences = ComponentDifferences(red);
    for (int k = 0; k < 3; ++k) largest[k] = std::max(largest[k], differences[k]);
  }
  EXPECT_LE(largest[0], HueBound);
  EXPECT_LE(largest[1], SaturationBound);
  EXPECT_LE(largest[2], LightnessBound);
  // The scalar channels themselves are rounded: these are not exact copies.
  EXPECT_GT(largest[0], 0);
}

// The share of the extent in the tie margin covers the hue's bound, checked above over every
// colour (a channel moves by 2k per sector), and the roundings of the hue positions after it:
// the scalar's to a single below 2 (2^-24 of a turn, six sectors) and ours of 2U less a
// constant (2^-23). The part of its own covers the saturation's and the lightness's bounds (a
// channel moves by at most 127.5 and 510 times them) and the other roundings of either route:
// three of the scalar's to singles below 1 (255·2^-25 of a unit each) and four of ours, of
// values below 256 (2^-17 each).
TEST(CompositeHSLSingle, TieMarginsCoverTheBoundsOfTheComponentsAndTheRoundingsAfterThem) {
  EXPECT_GT(double(HSLTieMarginPerExtent), 2 * HueBound + 2 * 6 * 0x1p-24 + 0x1p-23);
  EXPECT_GT(double(HSLTieMargin), 127.5 * SaturationBound + 510 * LightnessBound + 7 * 0x1p-17);
}

[[gnu::target("avx2")]] void ScalarGreys(uint32_t largest, int32_t (&greys)[256]) {
  alignas(32) int32_t max[8], min[8];
  for (uint32_t i = 0; i < 256; i += 8) {
    for (uint32_t k = 0; k < 8; ++k) max[k] = int32_t(largest), min[k] = int32_t(std::min(i + k, largest));
    Store32Bytes(greys + i, ScalarGrey8(Load32Bytes(max), Load32Bytes(min)));
  }
}

// The grey of every lightness an 8-bit colour has, as the scalar conversion back rounds it.
TEST(CompositeHSLSingle, GreysAreTheScalarGreysOfEveryLightness) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  for (uint32_t max = 0; max < 256; ++max) {
    int32_t greys[256];
    ScalarGreys(max, greys);
    for (uint32_t min = 0; min <= max; ++min) {
      const TColorHSL hsl = RGB8ToHSL({uint8_t(min), uint8_t(min), uint8_t(max)});
      ASSERT_EQ(greys[min], HSLToRGB8({0, 0, hsl.L}).R) << max << " " << min;
    }
  }
}

TColorRGB8 ScalarColour(M mode, const TColorRGB8& f, const TColorRGB8& b) {
  const TColour<TChannel8> source{f.B, f.G, f.R, 255};
  const TColorRGBA8 dest{b.B, b.G, b.R, 255};
  TColour<TChannel8> c{};
  switch (mode) {
    case M::Color: c = BlendHSL<TChannel8, &ExchangeColor>(dest, source); break;
    case M::Hue: c = BlendHSL<TChannel8, &ExchangeHue>(dest, source); break;
    case M::Saturation: c = BlendHSL<TChannel8, &ExchangeSaturation>(dest, source); break;
    default: c = BlendHSL<TChannel8, &ExchangeLuminance>(dest, source); break;
  }
  return {uint8_t(c.B), uint8_t(c.G), uint8_t(c.R)};
}

// One channel of eight colours in 32-bit lanes.
[[gnu::target("avx2")]] __m256i Lanes(const TColorRGB8 (&p)[8], uint8_t TColorRGB8::*channel) {
  alignas(32) int32_t v[8];
  for (int k = 0; k < 8; ++k) v[k] = p[k].*channel;
  return Load32Bytes(v);
}

// The single-precision colours of eight pairs; returns the lanes near a tie (lane k in bit k).
template <M Mode>
[[gnu::target("avx2,fma")]] int SingleColours(const TColorRGB8 (&f)[8], const TColorRGB8 (&b)[8], TColorRGB8 (&c)[8]) {
  const TColours8 source{Lanes(f, &TColorRGB8::R), Lanes(f, &TColorRGB8::G), Lanes(f, &TColorRGB8::B)};
  const TColours8 dest{Lanes(b, &TColorRGB8::R), Lanes(b, &TColorRGB8::G), Lanes(b, &TColorRGB8::B)};
  TColours8 out;
  const int nearTies = ColoursFromHSLSingle8(ExchangedHSLSingle8<Mode>(source, dest), out);
  alignas(32) int32_t r[8], g[8], bl[8];
  Store32Bytes(r, out.R), Store32Bytes(g, out.G), Store32Bytes(bl, out.B);
  for (int k = 0; k < 8; ++k) c[k] = {uint8_t(bl[k]), uint8_t(g[k]), uint8_t(r[k])};
  return nearTies;
}

template <M Mode>
[[gnu::target("avx2")]] void ExpectEverySourceColourGivesTheScalarColours(uint32_t& nearTies) {
  std::mt19937 random{uint32_t(Mode)};
  TColorRGB8 f[8], b[8], c[8];
  for (uint32_t i = 0; i < (1u << 24); i += 8) {
    for (uint32_t k = 0; k < 8; ++k) {
      const uint32_t v = i + k, d = random();
      f[k] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16)};
      // Now and then a grey destination, whose hue and saturation are 0.
      const uint8_t grey = uint8_t(d >> 24);
      b[k] = d % 16 == 0 ? TColorRGB8{grey, grey, grey} : TColorRGB8{uint8_t(d), uint8_t(d >> 8), uint8_t(d >> 16)};
    }
    const int lanes = SingleColours<Mode>(f, b, c);
    for (uint32_t k = 0; k < 8; ++k) {
      if (lanes & (1 << k)) {
        ++nearTies;
        continue;
      }
      const TColorRGB8 expected = ScalarColour(Mode, f[k], b[k]);
      ASSERT_EQ(0, std::memcmp(&c[k], &expected, sizeof expected))
          << "source " << int(f[k].R) << "," << int(f[k].G) << "," << int(f[k].B) << " dest " << int(b[k].R) << ","
          << int(b[k].G) << "," << int(b[k].B);
    }
  }
}

std::string ModeName(const ::testing::TestParamInfo<M>& info) {
  const char* const names[] = {"Color", "Hue", "Saturation", "Luminance"};
  return names[int(info.param) - int(M::Color)];
}

class CompositeHSLSingleMode : public ::testing::TestWithParam<M> {
protected:
  void SetUp() override {
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) GTEST_SKIP() << "no AVX2 and FMA";
  }
};

// Every 8-bit source colour over random destination colours: where no channel lies near a tie
// the single-precision colours are the scalar ones. Ties turn up in a small share of pixels.
TEST_P(CompositeHSLSingleMode, EverySourceColourGivesTheScalarColoursUnlessNearATie) {
  uint32_t nearTies = 0;
  switch (GetParam()) {
    case M::Color: ExpectEverySourceColourGivesTheScalarColours<M::Color>(nearTies); break;
    case M::Hue: ExpectEverySourceColourGivesTheScalarColours<M::Hue>(nearTies); break;
    case M::Saturation: ExpectEverySourceColourGivesTheScalarColours<M::Saturation>(nearTies); break;
    default: ExpectEverySourceColourGivesTheScalarColours<M::Luminance>(nearTies); break;
  }
  EXPECT_GT(nearTies, 0u);
  EXPECT_LT(nearTies, (1u << 24) / 20);
}

// Runs long enough for the vector paths, over random and opaque destinations, with the master
// alphas full and partial: the line routine gives what the scalar kernel gives pixel by pixel,
// the pixels taking the exact route and the greys included.
TEST_P(CompositeHSLSingleMode, LineRunsEqualTheScalarKernelOnRandomColours) {
  std::mt19937 random(7);
  constexpr std::size_t Count = 1 << 16;
  for (const F source : {F::RGBA8, F::RGBA16})
    for (const F dest : {F::RGBA8, F::RGB8}) {
      std::vector<uint8_t> src = RandomPixels(source, Count + 5, random);
      std::vector<uint8_t> dst = RandomPixels(dest, Count + 5, random);
      const int sSize = BytesPerPixel(source), dSize = BytesPerPixel(dest);
      // Half the destinations opaque, the common case.
      if (dest == F::RGBA8)
        for (std::size_t i = 0; i < Count / 2; ++i) dst[i * 4 + 3] = 255;
      // Greys among both, whose lightness often lies on a tie: a fifth of the sources, a sixth of
      // the destinations.
      const int sChannel = sSize / 4;
      for (std::size_t i = 0; i < Count; i += 5)
        for (int c = 1; c < 3; ++c) std::memcpy(&src[i * sSize + c * sChannel], &src[i * sSize], sChannel);
      for (std::size_t i = 0; i < Count; i += 6) dst[i * dSize + 1] = dst[i * dSize + 2] = dst[i * dSize];
      const TLineCombineEvent line = LineEntry(source, dest, GetParam());
      const uint16_t full = FullOf(source);
      for (const uint16_t master : {full, uint16_t(full / 3)}) {
        std::vector<uint8_t> byRun = dst, byRow = dst, byPixel = dst;
        line(src.data(), byRun.data(), uint32_t(Count + 5), master, nullptr);
        // Rows of a tile, whose ends leave a few pixels for the exact route.
        for (std::size_t i = 0; i < Count + 5; i += 64)
          line(src.data() + i * sSize, byRow.data() + i * dSize, uint32_t(std::min<std::size_t>(64, Count + 5 - i)),
               master, nullptr);
        for (std::size_t i = 0; i < Count + 5; ++i)
          line(src.data() + i * sSize, byPixel.data() + i * dSize, 1, master, nullptr);
        for (std::size_t i = 0; i < Count + 5; ++i) {
          ASSERT_EQ(0, std::memcmp(&byRun[i * dSize], &byPixel[i * dSize], dSize))
              << FormatName(source) << " onto " << FormatName(dest) << " master " << master << " pixel " << i;
          ASSERT_EQ(0, std::memcmp(&byRow[i * dSize], &byPixel[i * dSize], dSize))
              << FormatName(source) << " onto " << FormatName(dest) << " master " << master << " pixel " << i;
        }
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CompositeHSLSingleMode,
                         ::testing::Values(M::Color, M::Hue, M::Saturation, M::Luminance), ModeName);

}  // namespace
