#include "engine/composite/ZTK.CompositeHSLAVX2.h"

#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

using TChannels = std::array<uint16_t, 4>;  // B, G, R, A

// Channel values where the conversions branch, tie or round at an end: 0 and full, their
// neighbours, the middle; for 16-bit channels also values above full scale, among them a pair
// whose sum is twice full scale (the saturation's divisor 2 − max − min is then 0).
std::vector<uint16_t> EdgeValues(uint16_t full) {
  if (full == 255) return {0, 1, 2, 127, 128, 254, 255};
  return {0, 1, 16384, 25536, 32767, 32768, 32769, 40000, 65535};
}

// Random pixels of full scale full: channels edge values or anything in range (for 16-bit
// channels, now and then any 16-bit value); alphas at or next to the ends, the middle or random.
class TPixelSource {
public:
  TPixelSource(uint16_t full, std::mt19937& random) : FFull(full), FEdges(EdgeValues(full)), FRandom(random) {}
  uint16_t Edge() { return FEdges[FRandom() % FEdges.size()]; }
  uint16_t Channel() {
    const bool damaged = FFull == 32768 && FRandom() % 8 == 0;
    return uint16_t(FRandom() % (damaged ? 65536u : FFull + 1u));
  }
  uint16_t Alpha() {
    const uint16_t alphas[] = {0, 1, uint16_t(FFull / 2), uint16_t(FFull - 1), FFull};
    return FRandom() % 2 ? alphas[FRandom() % 5] : uint16_t(FRandom() % (FFull + 1u));
  }
  // An alpha that is 0 once narrowed to 8 bits.
  uint16_t Faint() { return FFull == 32768 ? uint16_t(FRandom() % 65) : 0; }
  const std::vector<uint16_t>& Edges() const { return FEdges; }

private:
  uint16_t FFull;
  std::vector<uint16_t> FEdges;
  std::mt19937& FRandom;
};

// Every source colour of edge values (greys, ties of the maximum and of the minimum, each
// channel the largest alone) over several destination colours of edge values, then random
// colours over random colours.
void MakeRuns(TPixelSource& source, TPixelSource& dest, std::vector<TChannels>& src, std::vector<TChannels>& dst) {
  for (uint16_t r : source.Edges())
    for (uint16_t g : source.Edges())
      for (uint16_t b : source.Edges())
        for (int k = 0; k < 6; ++k) {
          src.push_back({b, g, r, source.Alpha()});
          dst.push_back({dest.Edge(), dest.Edge(), dest.Edge(), dest.Alpha()});
        }
  // Stretches of sources that are transparent, or narrow to transparent, which runs skip.
  for (int k = 0; k < 6000; ++k) {
    const uint16_t alpha = k % 64 >= 40 ? uint16_t(k % 2 ? 0 : source.Faint()) : source.Alpha();
    src.push_back({source.Channel(), source.Channel(), source.Channel(), alpha});
    dst.push_back({dest.Channel(), dest.Channel(), dest.Channel(), dest.Alpha()});
  }
}

std::vector<uint8_t> Bytes(F format, const std::vector<TChannels>& pixels) {
  const int size = BytesPerPixel(format);
  const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
  const int channels = wide ? size / 2 : size;
  std::vector<uint8_t> bytes(pixels.size() * size);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    for (int c = 0; c < channels; ++c) {
      uint8_t* at = bytes.data() + i * size + c * (wide ? 2 : 1);
      if (wide) std::memcpy(at, &pixels[i][c], 2);
      else *at = static_cast<uint8_t>(pixels[i][c]);
    }
  return bytes;
}

struct TPair {
  F source, dest;
};

// Every pair with HSL line routines. The line routine over a long run (eight pixels at a time
// where the processor has AVX2) must give what it gives one pixel at a time (the scalar kernel).
TEST(CompositeHSL, LineRunsEqualTheScalarKernelOnEdgeAndRandomColours) {
  const TPair pairs[] = {{F::RGBA8, F::RGBA8},   {F::RGBA8, F::RGB8},   {F::RGBA16, F::RGBA16},
                         {F::RGBA16, F::RGB16}, {F::RGBA16, F::RGBA8}, {F::RGBA16, F::RGB8}};
  std::mt19937 random(11);
  for (const TPair& pair : pairs) {
    const uint16_t full = FullOf(pair.source);
    TPixelSource source(full, random), dest(FullOf(pair.dest), random);
    std::vector<TChannels> srcPixels, dstPixels;
    MakeRuns(source, dest, srcPixels, dstPixels);
    const std::vector<uint8_t> src = Bytes(pair.source, srcPixels);
    const std::vector<uint8_t> dst = Bytes(pair.dest, dstPixels);
    const int sSize = BytesPerPixel(pair.source), dSize = BytesPerPixel(pair.dest);
    for (int m = int(M::Color); m <= int(M::Luminance); ++m) {
      const TLineCombineEvent line = LineEntry(pair.source, pair.dest, M(m));
      for (uint16_t master : {full, uint16_t(full / 3), uint16_t(full == 255 ? 254 : 65535)}) {
        std::vector<uint8_t> byRun = dst, byPixel = dst;
        line(src.data(), byRun.data(), uint32_t(srcPixels.size()), master, nullptr);
        for (std::size_t i = 0; i < srcPixels.size(); ++i)
          line(src.data() + i * sSize, byPixel.data() + i * dSize, 1, master, nullptr);
        for (std::size_t i = 0; i < srcPixels.size(); ++i)
          ASSERT_EQ(0, std::memcmp(&byRun[i * dSize], &byPixel[i * dSize], dSize))
              << FormatName(pair.source) << " onto " << FormatName(pair.dest) << " mode " << m << " master " << master
              << " pixel " << i << " source " << srcPixels[i][2] << "," << srcPixels[i][1] << "," << srcPixels[i][0]
              << "," << srcPixels[i][3] << " dest " << dstPixels[i][2] << "," << dstPixels[i][1] << ","
              << dstPixels[i][0] << "," << dstPixels[i][3];
      }
    }
  }
}

// The vector conversions of every 8-bit colour, to HSL and straight back, against the scalar
// ones: the single-precision channels i / 255 included.
[[gnu::target("avx2")]] void ExpectEveryColourConvertsAsTheScalarCode(uint32_t red) {
  alignas(32) int32_t r[8], g[8], b[8];
  alignas(32) double h[8], s[8], l[8];
  alignas(32) int32_t backR[8], backG[8], backB[8];
  for (uint32_t i = 0; i < 65536; i += 8) {
    for (uint32_t k = 0; k < 8; ++k) r[k] = int32_t(red), g[k] = int32_t((i + k) >> 8), b[k] = int32_t((i + k) & 255);
    const THSL8 hsl = ToHSL8({Load32Bytes(r), Load32Bytes(g), Load32Bytes(b)});
    _mm256_store_pd(h, hsl.H.Lo), _mm256_store_pd(h + 4, hsl.H.Hi);
    _mm256_store_pd(s, hsl.S.Lo), _mm256_store_pd(s + 4, hsl.S.Hi);
    _mm256_store_pd(l, hsl.L.Lo), _mm256_store_pd(l + 4, hsl.L.Hi);
    const TColours8 back = FromHSL8(hsl, 255);
    Store32Bytes(backR, back.R), Store32Bytes(backG, back.G), Store32Bytes(backB, back.B);
    for (uint32_t k = 0; k < 8; ++k) {
      const TColorHSL expected = RGB8ToHSL({uint8_t(b[k]), uint8_t(g[k]), uint8_t(red)});
      const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
      ASSERT_EQ(bits(float(h[k])), bits(expected.H)) << red << " " << g[k] << " " << b[k];
      ASSERT_EQ(bits(float(s[k])), bits(expected.S)) << red << " " << g[k] << " " << b[k];
      ASSERT_EQ(bits(float(l[k])), bits(expected.L)) << red << " " << g[k] << " " << b[k];
      ASSERT_EQ((TColorRGB8{uint8_t(backB[k]), uint8_t(backG[k]), uint8_t(backR[k])}), HSLToRGB8(expected))
          << red << " " << g[k] << " " << b[k];
    }
  }
}

TEST(CompositeHSL, EveryEightBitColourConvertsAsTheScalarCode) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  for (uint32_t red = 0; red < 256; ++red) ASSERT_NO_FATAL_FAILURE(ExpectEveryColourConvertsAsTheScalarCode(red));
}

}  // namespace

// Sixteen-bit channels convert in single lanes (see ToHSL16 and FromHSL16): both ways bit for bit.
namespace CompositeHSL16Tests {

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

// Eight colours and eight HSL colours in and out of lanes.
using TColours16 = std::array<TColorRGB16, 8>;
using THSLColours = std::array<TColorHSL, 8>;

[[gnu::target("avx2")]] TColours8 Lanes(const TColours16& c) {
  alignas(32) int32_t r[8], g[8], b[8];
  for (int k = 0; k < 8; ++k) r[k] = c[k].R, g[k] = c[k].G, b[k] = c[k].B;
  return {Load32Bytes(r), Load32Bytes(g), Load32Bytes(b)};
}

[[gnu::target("avx2")]] TColours16 Colours(const TColours8& lanes) {
  alignas(32) int32_t r[8], g[8], b[8];
  Store32Bytes(r, lanes.R), Store32Bytes(g, lanes.G), Store32Bytes(b, lanes.B);
  TColours16 c;
  for (int k = 0; k < 8; ++k) c[k] = {uint16_t(b[k]), uint16_t(g[k]), uint16_t(r[k])};
  return c;
}

[[gnu::target("avx2")]] THSL16 Lanes(const THSLColours& hsl) {
  alignas(32) float h[8], s[8], l[8];
  for (int k = 0; k < 8; ++k) h[k] = hsl[k].H, s[k] = hsl[k].S, l[k] = hsl[k].L;
  return {_mm256_load_ps(h), _mm256_load_ps(s), _mm256_load_ps(l)};
}

[[gnu::target("avx2")]] THSLColours Colours(const THSL16& lanes) {
  alignas(32) float h[8], s[8], l[8];
  _mm256_store_ps(h, lanes.H), _mm256_store_ps(s, lanes.S), _mm256_store_ps(l, lanes.L);
  THSLColours hsl;
  for (int k = 0; k < 8; ++k) hsl[k] = {h[k], s[k], l[k]};
  return hsl;
}

// Eight HSL colours back to 16-bit channels, against HSLToRGB16.
[[gnu::target("avx2")]] void ExpectConversionsBackOfEightColours(const THSLColours& hsl) {
  const THSL16 lanes = Lanes(hsl);
  const TColours16 back = Colours(FromHSL16(lanes, ScalarQ16(lanes)));
  for (int k = 0; k < 8; ++k) {
    const TColorRGB16 expected = HSLToRGB16(hsl[k]);
    ASSERT_TRUE(back[k] == expected) << std::hexfloat << hsl[k].H << " " << hsl[k].S << " " << hsl[k].L
                                     << std::defaultfloat << ": " << back[k].R << "," << back[k].G << ","
                                     << back[k].B << " for " << expected.R << "," << expected.G << "," << expected.B;
  }
}

// Eight colours of 16-bit channels (any 16-bit value) to HSL against RGB16ToHSL, and those back.
[[gnu::target("avx2")]] void ExpectConversionsOfEightColours(const TColours16& colours) {
  const THSLColours hsl = Colours(ToHSL16(Lanes(colours)));
  THSLColours expected;
  for (int k = 0; k < 8; ++k) {
    expected[k] = RGB16ToHSL(colours[k]);
    const TColorRGB16& c = colours[k];
    ASSERT_EQ(Bits(hsl[k].H), Bits(expected[k].H)) << c.R << " " << c.G << " " << c.B;
    ASSERT_EQ(Bits(hsl[k].S), Bits(expected[k].S)) << c.R << " " << c.G << " " << c.B;
    ASSERT_EQ(Bits(hsl[k].L), Bits(expected[k].L)) << c.R << " " << c.G << " " << c.B;
  }
  ExpectConversionsBackOfEightColours(expected);
}

// Every colour of edge values (greys, ties of the largest and the smallest channel, damaged
// channels), then random colours, an eighth of them with any 16-bit value.
TEST(CompositeHSL16, ColoursConvertBothWaysAsTheScalarCode) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  const std::vector<uint16_t> edges = EdgeValues(32768);
  std::vector<TColorRGB16> colours;
  for (uint16_t r : edges)
    for (uint16_t g : edges)
      for (uint16_t b : edges) colours.push_back({b, g, r});
  std::mt19937 random(5);
  for (int i = 0; i < 1 << 19; ++i) {
    const uint32_t range = i % 8 == 0 ? 65536 : 32769;
    colours.push_back({uint16_t(random() % range), uint16_t(random() % range), uint16_t(random() % range)});
  }
  while (colours.size() % 8 != 0) colours.push_back({0, 0, 0});
  for (std::size_t i = 0; i < colours.size(); i += 8) {
    TColours16 eight;
    std::copy_n(colours.begin() + std::ptrdiff_t(i), 8, eight.begin());
    ASSERT_NO_FATAL_FAILURE(ExpectConversionsOfEightColours(eight));
  }
}

// q in single lanes against q in double lanes for every lightness of a 16-bit colour in range
// with one saturation.
[[gnu::target("avx2,fma")]] void ExpectFusedQOfEveryLightness(float saturation) {
  alignas(32) float l[8], s[8], fused[8], scalar[8];
  for (uint32_t i = 0; i <= 65536; i += 8) {
    for (uint32_t k = 0; k < 8; ++k) l[k] = float(std::min(i + k, 65536u)) * 0x1p-16f, s[k] = saturation;
    const THSL16 hsl{_mm256_setzero_ps(), _mm256_load_ps(s), _mm256_load_ps(l)};
    ASSERT_TRUE(FusesQ16(hsl)) << std::hexfloat << saturation;
    _mm256_store_ps(fused, FusedQ16(hsl)), _mm256_store_ps(scalar, ScalarQ16(hsl));
    for (int k = 0; k < 8; ++k) ASSERT_EQ(Bits(fused[k]), Bits(scalar[k])) << std::hexfloat << l[k] << " " << s[k];
  }
}

[[gnu::target("avx2,fma")]] bool Fuses(float saturation, float lightness) {
  return FusesQ16({_mm256_setzero_ps(), _mm256_set1_ps(saturation), _mm256_set1_ps(lightness)});
}

// Where the fused q serves, bit for bit: saturations at and next to the ends of its range,
// random ones of every binade there and those of random colours; the saturations and
// lightnesses just outside take the double lanes.
TEST(CompositeHSL16, FusedQEqualsTheScalarQWhereItServes) {
  if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) GTEST_SKIP() << "no AVX2 and FMA";
  std::vector<float> saturations = {0.0f, 0x1p-12f, std::nextafter(0x1p-12f, 1.0f), 0.5f,
                                    std::nextafter(0.5f, 0.0f), std::nextafter(1.0f, 0.0f), 1.0f};
  std::mt19937 random(11);
  std::uniform_real_distribution<float> significand(1.0f, 2.0f);
  for (int i = 0; i < 48; ++i) saturations.push_back(std::ldexp(significand(random), -1 - i % 12));
  while (saturations.size() < 96) {
    const uint32_t sum = 1 + random() % 65536, extent = random() % (std::min(sum, 65536 - sum) + 1);
    const float s = float(extent) / float(std::min(sum, 65536 - sum) == 0 ? 1 : std::min(sum, 65536 - sum));
    if (s >= 0x1p-12f && s <= 1) saturations.push_back(s);
  }
  for (const float s : saturations) ASSERT_NO_FATAL_FAILURE(ExpectFusedQOfEveryLightness(s));
  EXPECT_FALSE(Fuses(std::nextafter(0x1p-12f, 0.0f), 0.5f));
  EXPECT_FALSE(Fuses(std::nextafter(1.0f, 2.0f), 0.5f));
  EXPECT_FALSE(Fuses(0.5f, std::nextafter(1.0f, 2.0f)));
}

// A random hue, or (half the time) one on or up to four singles next to a sector end.
float RandomHue(std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  if (random() % 2) return unit(random);
  const float ends[] = {0.0f, 1.0f / 6, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6};
  float h = ends[random() % 6];
  for (int steps = int(random() % 9) - 4; steps != 0; steps += steps < 0 ? 1 : -1)
    h = std::nextafter(h, steps < 0 ? -1.0f : 2.0f);
  return h < 0 ? std::nextafter(1.0f, 0.0f) : h;
}

// Any HSL colour of components in 0..1, not only those of 16-bit colours: hues on and next to
// the sector ends, where the three hue positions may put two channels or none on a slope,
// greys, the ends of saturation and lightness and the middle lightness.
TEST(CompositeHSL16, AnyHSLColourConvertsBackAsTheScalarCode) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  std::mt19937 random(9);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const auto hue = [&] { return RandomHue(random); };
  const auto component = [&] {
    const float special[] = {0.0f, 1.0f, 0.5f, std::nextafter(0.5f, 0.0f), std::nextafter(0.5f, 1.0f)};
    return random() % 4 == 0 ? special[random() % 5] : unit(random);
  };
  for (int i = 0; i < 1 << 17; ++i) {
    THSLColours eight;
    for (TColorHSL& c : eight) c = {hue(), component(), component()};
    ASSERT_NO_FATAL_FAILURE(ExpectConversionsBackOfEightColours(eight));
  }
}

// The run's conversion back (fused q, no tests for negative values) where FusesQ16 holds, for
// lightnesses of 16-bit colours: hues on and next to the sector ends and random ones, the ends
// of saturation's range there and the middle and end lightnesses, bit for bit with the scalar code.
[[gnu::target("avx2,fma")]] void ExpectRunConversionsBackOfEightColours(const THSLColours& hsl) {
  const THSL16 lanes = Lanes(hsl);
  ASSERT_TRUE(FusesQ16(lanes));
  const TColours16 back = Colours(RunFromHSL16(lanes));
  for (int k = 0; k < 8; ++k)
    ASSERT_TRUE(back[k] == HSLToRGB16(hsl[k])) << std::hexfloat << hsl[k].H << " " << hsl[k].S << " " << hsl[k].L;
}

TEST(CompositeHSL16, RunConversionBackEqualsTheScalarCodeWhereTheFusedQServes) {
  if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) GTEST_SKIP() << "no AVX2 and FMA";
  std::mt19937 random(17);
  std::uniform_real_distribution<float> range(0x1p-12f, 1.0f);
  const auto hue = [&] { return RandomHue(random); };
  const float saturations[] = {0.0f, 0x1p-12f, std::nextafter(0x1p-12f, 1.0f), std::nextafter(1.0f, 0.0f), 1.0f};
  const uint32_t lightnesses[] = {0, 1, 32767, 32768, 32769, 65535, 65536};
  for (int i = 0; i < 1 << 17; ++i) {
    THSLColours eight;
    for (TColorHSL& c : eight) {
      const float s = random() % 3 == 0 ? saturations[random() % 5] : range(random);
      const uint32_t l = random() % 4 == 0 ? lightnesses[random() % 7] : random() % 65537;
      c = {hue(), s, float(l) * 0x1p-16f};
    }
    ASSERT_NO_FATAL_FAILURE(ExpectRunConversionsBackOfEightColours(eight));
  }
}

std::string BlockModeName(const ::testing::TestParamInfo<M>& info) {
  const char* const names[] = {"Color", "Hue", "Saturation", "Luminance"};
  return names[int(info.param) - int(M::Color)];
}

class CompositeHSLBlocks : public ::testing::TestWithParam<M> {};

// The pixels of a block of eight: anything, greys, black and white, every source transparent,
// opaque, (16-bit only) damaged channels, or about half of them transparent, whose lanes onto
// opaque destinations the mix itself must leave as they were.
void FillBlock(TChannels* block, int kind, uint16_t full, std::mt19937& random) {
  for (int k = 0; k < 8; ++k) {
    TChannels& px = block[k];
    for (uint16_t& c : px) c = uint16_t(random() % (full + 1u));
    switch (kind) {
      case 1: px[1] = px[2] = px[0]; break;
      case 2: px[0] = px[1] = px[2] = random() % 2 ? full : 0; break;
      case 3: px[3] = 0; break;
      case 4: px[3] = full; break;
      case 5:
        if (full == 32768) px[random() % 4] = uint16_t(32769 + random() % 32767);
        break;
      case 6:
        if (random() % 2) px[3] = 0;
        break;
      default: break;
    }
  }
}

// Every pair with HSL line routines, in long runs of blocks of each kind onto opaque
// destinations (three blocks in four: the common case, which needs no division) and onto
// destinations of random alpha, at full, partial, the least and no master alpha (and above
// full scale for 16-bit sources): the line routine gives what the scalar kernel gives pixel by
// pixel.
TEST_P(CompositeHSLBlocks, LineRunsEqualTheScalarKernelOverEveryKindOfBlock) {
  const TPair pairs[] = {{F::RGBA8, F::RGBA8},   {F::RGBA8, F::RGB8},   {F::RGBA16, F::RGBA16},
                         {F::RGBA16, F::RGB16}, {F::RGBA16, F::RGBA8}, {F::RGBA16, F::RGB8}};
  std::mt19937 random(13);
  constexpr std::size_t Blocks = 4096, Count = Blocks * 8 + 5;
  for (const TPair& pair : pairs) {
    const uint16_t sFull = FullOf(pair.source), dFull = FullOf(pair.dest);
    std::vector<TChannels> srcPixels(Count), dstPixels(Count);
    for (std::size_t i = 0; i < Blocks; ++i) {
      FillBlock(&srcPixels[i * 8], int(random() % 7), sFull, random);
      FillBlock(&dstPixels[i * 8], int(random() % 7), dFull, random);
      if (i % 4 != 0)
        for (int k = 0; k < 8; ++k) dstPixels[i * 8 + k][3] = dFull;
    }
    // The five pixels after the last block, which the scalar kernel does.
    for (std::size_t i = Blocks * 8; i < Count; ++i)
      for (int c = 0; c < 4; ++c) {
        srcPixels[i][c] = uint16_t(random() % (sFull + 1u));
        dstPixels[i][c] = uint16_t(random() % (dFull + 1u));
      }
    const std::vector<uint8_t> src = Bytes(pair.source, srcPixels), dst = Bytes(pair.dest, dstPixels);
    const int sSize = BytesPerPixel(pair.source), dSize = BytesPerPixel(pair.dest);
    const TLineCombineEvent line = LineEntry(pair.source, pair.dest, GetParam());
    const uint16_t masters[] = {sFull, uint16_t(sFull / 3), 1, 0, uint16_t(sFull == 255 ? 254 : 40000)};
    for (const uint16_t master : masters) {
      std::vector<uint8_t> byRun = dst, byPixel = dst;
      line(src.data(), byRun.data(), uint32_t(Count), master, nullptr);
      for (std::size_t i = 0; i < Count; ++i)
        line(src.data() + i * sSize, byPixel.data() + i * dSize, 1, master, nullptr);
      for (std::size_t i = 0; i < Count; ++i)
        ASSERT_EQ(0, std::memcmp(&byRun[i * dSize], &byPixel[i * dSize], dSize))
            << FormatName(pair.source) << " onto " << FormatName(pair.dest) << " master " << master << " pixel "
            << i << " source " << srcPixels[i][2] << "," << srcPixels[i][1] << "," << srcPixels[i][0] << ","
            << srcPixels[i][3] << " dest " << dstPixels[i][2] << "," << dstPixels[i][1] << "," << dstPixels[i][0]
            << "," << dstPixels[i][3];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CompositeHSLBlocks, ::testing::Values(M::Color, M::Hue, M::Saturation, M::Luminance),
                         BlockModeName);

}  // namespace CompositeHSL16Tests
