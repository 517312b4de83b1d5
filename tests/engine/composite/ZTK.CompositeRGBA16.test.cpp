#include "engine/composite/ZTK.CompositeRGBA16.h"

#include "engine/composite/ZTK.CompositeHelper.h"
#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using M = TZTKBlendMode;

std::vector<M> BlendAndLaterModes() {
  std::vector<M> modes;
  for (int m = int(M::Blend); m <= int(M::Luminance); ++m) modes.push_back(M(m));
  return modes;
}

uint16_t Lerp16(int x, int y, int t) { return uint16_t((x * 32768 + (y - x) * t) >> 15); }

TEST(CompositeRGBA16, TransparentSourceChangesNothingButRaw) {
  const TColorRGBA16 f{100, 200, 300, 0};
  const TColorRGBA16 rgba{5, 6, 7, 8};
  for (M mode : BlendAndLaterModes()) {
    EXPECT_EQ(CombinedLine(mode, f, rgba, 32768), rgba) << int(mode);
    EXPECT_EQ(CombinedLine(mode, f, TColorRGB16{5, 6, 7}, 32768), (TColorRGB16{5, 6, 7})) << int(mode);
    EXPECT_EQ(CombinedLine(mode, f, TColorRGBA8{5, 6, 7, 8}, 32768), (TColorRGBA8{5, 6, 7, 8})) << int(mode);
    EXPECT_EQ(CombinedLine(mode, f, TColorRGB8{5, 6, 7}, 32768), (TColorRGB8{5, 6, 7})) << int(mode);
  }
  EXPECT_EQ(CombinedLine(M::Blend, f, TColorGray8(9), 32768), 9);
  EXPECT_EQ(CombinedPixel(M::Raw, f, rgba, 32768), f);
  EXPECT_EQ(CombinedPixel(M::Raw, f, TColorRGBA8{}, 32768), (TColorRGBA8{1, 2, 2, 0}));
  EXPECT_EQ(CombinedPixel(M::Raw, f, TColorGray8(9), 32768), 0);
}

TEST(CompositeRGBA16, EveryModeOntoTransparentStoresTheSourceWithItsEffectiveAlpha) {
  const TColorRGBA16 f{100, 20000, 32768, 20000};
  for (M mode : BlendAndLaterModes()) {
    EXPECT_EQ(CombinedPixel(mode, f, TColorRGBA16{1, 2, 3, 0}, 16384), (TColorRGBA16{100, 20000, 32768, 10000}))
        << int(mode);
    EXPECT_EQ(CombinedPixel(mode, f, TColorRGBA16{1, 2, 3, 0}, 1), (TColorRGBA16{100, 20000, 32768, 0})) << int(mode);
  }
}

TEST(CompositeRGBA16, BlendOfHalfAlphaOntoHalfAlpha) {
  const TColorRGBA16 f{32768, 0, 10000, 16384};
  const TColorRGBA16 b{0, 32768, 20000, 16384};
  const uint16_t w = 21845;
  EXPECT_EQ(CombinedPixel(M::Blend, f, b, 32768),
            (TColorRGBA16{Lerp16(0, 32768, w), Lerp16(32768, 0, w), Lerp16(20000, 10000, w), 24576}));
}

TEST(CompositeRGBA16, OpaqueSourceAtFullMaster) {
  const TColorRGBA16 f{1000, 20000, 32768, 32768};
  const TColorRGBA16 b{30000, 5000, 32768, 32768};
  EXPECT_EQ(CombinedPixel(M::Blend, f, TColorRGBA16{3, 4, 5, 6}, 32768), f);
  // Weight 32768: each channel is the blend value; ColorDodge of 32768 does not blend.
  EXPECT_EQ(CombinedPixel(M::Multiply, f, b, 32768), (TColorRGBA16{915, 3051, 32768, 32768}));
  EXPECT_EQ(CombinedPixel(M::ColorDodge, f, b, 32768).R, 32768);
}

// 12851 narrows to 100: onto RGBA8 the separable weight is (255·255) >> 8 = 254, onto RGB8 255.
TEST(CompositeRGBA16, NarrowedSeparableWeights) {
  ASSERT_EQ(Channel16To8[12851], 100);
  const TColorRGBA16 f{12851, 12851, 12851, 32768};
  EXPECT_EQ(CombinedPixel(M::LinearDodge, f, TColorRGBA8{100, 100, 100, 255}, 32768), (TColorRGBA8{199, 199, 199, 255}));
  EXPECT_EQ(CombinedLine(M::LinearDodge, f, TColorRGB8{100, 100, 100}, 32768), (TColorRGB8{200, 200, 200}));
}

TEST(CompositeRGBA16, HSLModesAtFullStrengthGiveTheConvertedColour) {
  const TColorRGBA16 f{4000, 30000, 12000, 32768};
  const TColorRGBA16 b{25000, 3000, 9000, 32768};
  const TExchangeHSL exchanges[] = {ExchangeColor, ExchangeHue, ExchangeSaturation, ExchangeLuminance};
  for (int i = 0; i < 4; ++i) {
    TColorHSL hsl = RGB16ToHSL({f.B, f.G, f.R});
    exchanges[i](RGB16ToHSL({b.B, b.G, b.R}), hsl);
    const TColorRGB16 c = HSLToRGB16(hsl);
    const M mode = M(int(M::Color) + i);
    EXPECT_EQ(CombinedPixel(mode, f, b, 32768), (TColorRGBA16{c.B, c.G, c.R, 32768})) << i;
    EXPECT_EQ(CombinedLine(mode, f, TColorRGB16{b.B, b.G, b.R}, 32768), c) << i;
    EXPECT_EQ(CombinedPixel(mode, f, TColorRGBA16{b.B, b.G, b.R, 0}, 32768), f) << i;
  }
}

TEST(CompositeRGBA16, NarrowingOntoRGBA8) {
  EXPECT_EQ(CombinedPixel(M::Raw, TColorRGBA16{16384, 32768, 64, 65}, TColorRGBA8{}, 0), (TColorRGBA8{128, 255, 0, 1}));
}

TEST(CompositeRGBA16, GrayAveragesBeforeNarrowingUnderRawAndAfterUnderBlend) {
  const TColorRGBA16 f{129, 129, 0, 32768};
  EXPECT_EQ(CombinedPixel(M::Raw, f, TColorGray8(77), 32768), 1);
  EXPECT_EQ(CombinedPixel(M::Blend, f, TColorGray8(77), 32768), 0);
  const TColorRGBA16 red{0, 0, 32768, 32768};
  EXPECT_EQ(CombinedPixel(M::Raw, red, TColorGray8(77), 32768), 85);
  EXPECT_EQ(CombinedPixel(M::Blend, red, TColorGray8(77), 32768), 85);
}

// Channels above 32768 come from damaged files or plug-ins; the narrowing table covers them.
TEST(CompositeRGBA16, NarrowsChannelsAboveFullScaleTo255) {
  EXPECT_EQ(CombinedPixel(M::Raw, TColorRGBA16{32769, 40000, 65535, 50000}, TColorRGBA8{}, 0),
            (TColorRGBA8{255, 255, 255, 255}));
  EXPECT_EQ(CombinedPixel(M::Blend, TColorRGBA16{65535, 65535, 65535, 65535}, TColorRGBA8{1, 2, 3, 4}, 65535),
            (TColorRGBA8{255, 255, 255, 255}));
}

}  // namespace

namespace {

// Line routine against pixel routine for Blend onto RGBA16 (a vector loop where the processor
// has one): every source alpha over chosen destination alphas and every destination alpha under
// chosen source alphas, random colours, at chosen masters.
TEST(CompositeRGBA16, BlendLineMatchesThePixelRoutineOverEveryAlpha) {
  const uint16_t chosen[] = {0, 1, 2, 255, 16384, 21845, 32767, 32768};
  std::mt19937 random(31);
  std::vector<TColorRGBA16> src, dst;
  const auto colour = [&] { return uint16_t(random() % 32769); };
  for (uint32_t a = 0; a <= 32768; ++a)
    for (uint16_t b : chosen) {
      src.push_back({colour(), colour(), colour(), uint16_t(a)});
      dst.push_back({colour(), colour(), colour(), b});
      src.push_back({colour(), colour(), colour(), b});
      dst.push_back({colour(), colour(), colour(), uint16_t(a)});
    }
  const TLineCombineEvent line = LineEntry(TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA16, M::Blend);
  const TPixelCombineEvent pixel = PixelEntry(TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA16, M::Blend);
  for (uint16_t master : {32768, 32767, 16384, 1, 0, 40000}) {
    std::vector<TColorRGBA16> byLine = dst, byPixel = dst;
    line(src.data(), byLine.data(), uint32_t(src.size()), master, nullptr);
    for (std::size_t i = 0; i < src.size(); ++i) {
      pixel(&src[i], &byPixel[i], master, nullptr);
      ASSERT_EQ(byLine[i], byPixel[i]) << "sa " << src[i].A << " da " << dst[i].A << " master " << master;
    }
  }
}

// Channels above 32768 (damaged pixels) go through the scalar arithmetic, so the line routine
// still does what the pixel routine does.
TEST(CompositeRGBA16, BlendLineMatchesThePixelRoutineOnOutOfRangePixels) {
  std::mt19937 random(32);
  std::vector<TColorRGBA16> src(4099), dst(4099);
  for (std::size_t i = 0; i < src.size(); ++i) {
    const bool damaged = random() % 8 == 0;
    const auto channel = [&] { return uint16_t(damaged ? random() : random() % 32769); };
    src[i] = {channel(), channel(), channel(), channel()};
    dst[i] = {channel(), channel(), channel(), channel()};
  }
  for (uint16_t master : {32768, 12345}) {
    std::vector<TColorRGBA16> byLine = dst, byPixel = dst;
    LineEntry(TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA16, M::Blend)(src.data(), byLine.data(),
                                                                          uint32_t(src.size()), master, nullptr);
    for (std::size_t i = 0; i < src.size(); ++i)
      PixelEntry(TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA16, M::Blend)(&src[i], &byPixel[i], master, nullptr);
    ASSERT_EQ(byLine, byPixel) << "master " << master;
  }
}

// Line routine against pixel routine for Blend onto opaque RGBA16 pixels, the vector loop's
// common case: every pair of edge values for a source and a destination channel under every
// edge alpha, then random colours and alphas; now and then a block of eight holds one pixel
// that is translucent or damaged, which sends that block another way.
TEST(CompositeRGBA16, BlendLineOntoOpaquePixelsMatchesThePixelRoutine) {
  const uint16_t edges[] = {0, 1, 2, 255, 16383, 16384, 16385, 21845, 32767, 32768};
  std::mt19937 random(33);
  const auto colour = [&] { return uint16_t(random() % 32769); };
  std::vector<TColorRGBA16> src, dst;
  for (uint16_t f : edges)
    for (uint16_t b : edges)
      for (uint16_t a : edges) {
        src.push_back({f, colour(), b, a});
        dst.push_back({b, colour(), f, 32768});
      }
  for (int k = 0; k < 4000; ++k) {
    src.push_back({colour(), colour(), colour(), k % 3 ? colour() : edges[random() % std::size(edges)]});
    dst.push_back({colour(), colour(), colour(), 32768});
  }
  for (std::size_t i = 37; i < src.size(); i += 301) dst[i].A = uint16_t(random() % 32768);
  for (std::size_t i = 113; i < src.size(); i += 397) src[i].R = uint16_t(32769 + random() % 32767);
  src.resize(src.size() + 5, TColorRGBA16{7, 8, 9, 20000});
  dst.resize(src.size(), TColorRGBA16{1, 2, 3, 32768});
  const TLineCombineEvent line = LineEntry(TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA16, M::Blend);
  const TPixelCombineEvent pixel = PixelEntry(TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA16, M::Blend);
  for (uint16_t master : {32768, 32767, 16384, 12345, 1, 0, 40000}) {
    std::vector<TColorRGBA16> byLine = dst, byPixel = dst;
    line(src.data(), byLine.data(), uint32_t(src.size()), master, nullptr);
    for (std::size_t i = 0; i < src.size(); ++i) {
      pixel(&src[i], &byPixel[i], master, nullptr);
      ASSERT_EQ(byLine[i], byPixel[i]) << "pixel " << i << " source " << src[i].B << "," << src[i].G << ","
                                       << src[i].R << "," << src[i].A << " dest " << dst[i].B << "," << dst[i].G
                                       << "," << dst[i].R << "," << dst[i].A << " master " << master;
    }
  }
}

// A layer at opacity 0 leaves the picture as it was under Darken and Lighten, as under every
// other mode, and over a translucent pixel a faint source moves the colour only as far as its
// weight: white of alpha 2 (of 255) on black of half alpha stays black under Darken, where taking
// the destination "as seen through its alpha" would give half grey. Pixel routine and line
// routine (long enough for its vector part) alike.
TEST(CompositeRGBA16, DarkenAndLightenMoveTheDestinationOnlyAsFarAsTheirWeight) {
  struct TCase {
    const char* name;
    M mode;
    TColorRGBA16 f, b;
    uint16_t master;
    TColorRGBA16 expected;
  };
  constexpr uint16_t F = 32768;
  const TCase cases[] = {
      {"Darken at master 0", M::Darken, {0, 0, 0, 16384}, {25700, 25700, 25700, 16384}, 0, {25700, 25700, 25700, 16384}},
      {"Lighten at master 0", M::Lighten, {32768, 32768, 32768, 16384}, {6000, 7000, 8000, 16384}, 0, {6000, 7000, 8000, 16384}},
      {"Lighten onto a nearly transparent pixel", M::Lighten, {32768, 32768, 32768, 20000}, {6000, 7000, 8000, 1}, 0, {6000, 7000, 8000, 1}},
      {"Darken onto an opaque pixel", M::Darken, {0, 0, 0, 32768}, {25700, 100, 50, 32768}, 0, {25700, 100, 50, 32768}},
      {"Darken of faint white on half black", M::Darken, {F, F, F, 257}, {0, 0, 0, 16384}, F, {255, 255, 255, 16512}},
      {"Lighten of faint black on half white", M::Lighten, {0, 0, 0, 257}, {F, F, F, 16384}, F,
       {F - 255, F - 255, F - 255, 16512}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CombinedPixel(c.mode, c.f, c.b, c.master), c.expected);
    EXPECT_EQ(CombinedRun(c.mode, c.f, c.b, c.master, 19), std::vector<TColorRGBA16>(19, c.expected));
  }
}

}  // namespace
