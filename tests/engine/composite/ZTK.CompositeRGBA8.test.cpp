/*
 * Checks how RGBA8 source pixels are combined into destinations of several formats, in two ways.
 * Small cases compare a result with bytes worked out by hand, while sweeps run a line routine and
 * the matching pixel routine over copies of the same data and demand identical output. In the
 * sweeps the pixel routine is the reference, so a change of rounding has to be made in both
 * routines at once. Random values come from fixed seeds, which makes a failure repeatable, and the
 * sweeps derive their alphas from the loop index rather than leaving the combinations to chance.
 */
#include "engine/composite/ZTK.CompositeRGBA8.h"

#include "engine/composite/ZTK.CompositeHelper.h"
#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using M = TZTKBlendMode;

// Walks the enumerators by number, so it relies on Blend to BlendPreMult being consecutive with
// Raw outside that span. A mode added elsewhere in the enum would not reach the tests that loop
// over this list.
std::vector<M> AllModesButRaw() {
  std::vector<M> modes;
  for (int m = int(M::Blend); m <= int(M::BlendPreMult); ++m) modes.push_back(M(m));
  return modes;
}

// A range check on the enumerator order: moving a mode into or out of the span from Multiply to
// Substractive changes the alpha that the transparent-destination test expects of it.
bool IsSeparable(M mode) { return mode >= M::Multiply && mode <= M::Substractive; }

TEST(CompositeRGBA8, BlendOfAnOpaqueSourceAtFullMasterCopiesAllFourBytes) {
  std::mt19937 random(1);
  // The destination alpha is random while the source alpha stays 255, so equality with f also
  // shows that nothing of the destination, its alpha included, survives.
  for (int i = 0; i < 200; ++i) {
    const TColorRGBA8 f{uint8_t(random()), uint8_t(random()), uint8_t(random()), 255};
    const TColorRGBA8 b{uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random())};
    EXPECT_EQ(CombinedPixel(M::Blend, f, b, 255), f);
  }
}

TEST(CompositeRGBA8, BlendOfHalfAlphaOntoHalfAlpha) {
  // The alphas join to 128 + 128 - 128·128/255 = 191.75, rounded to 192. The source's share of
  // that is 128·255/192 = 170, and (170·200) >> 8 = 132, where exact division would give 133.
  EXPECT_EQ(CombinedPixel(M::Blend, TColorRGBA8{200, 200, 200, 128}, TColorRGBA8{0, 0, 0, 128}, 255),
            (TColorRGBA8{132, 132, 132, 192}));
}

TEST(CompositeRGBA8, SeparableModesAtFullMasterWeighTwoFiftyFour) {
  // The weight is (255·255) >> 8 = 254, so the pixel moves from 100 towards the sum 200 by
  // (254·100) >> 8 = 99 and stops one short, at 199.
  EXPECT_EQ(CombinedPixel(M::LinearDodge, TColorRGBA8{100, 100, 100, 255}, TColorRGBA8{100, 100, 100, 255}, 255),
            (TColorRGBA8{199, 199, 199, 255}));
  // Onto RGB8 the weight is floor(sa·M / 255) = 255.
  EXPECT_EQ(CombinedLine(M::LinearDodge, TColorRGBA8{100, 100, 100, 255}, TColorRGB8{100, 100, 100}, 255),
            (TColorRGB8{200, 200, 200}));
}

// Onto a transparent pixel every mode takes the source colour with its effective alpha: sa
// (Blend at full master), (sa·M) >> 8 (separable) or floor(sa·M / 255) (HSL).
TEST(CompositeRGBA8, EveryModeOntoTransparentCopiesTheColourWithTheEffectiveAlpha) {
  const TColorRGBA8 f{10, 20, 30, 255};
  for (M mode : AllModesButRaw()) {
    // The two roundings part even at full strength: (255·255) >> 8 = 254, but 255·255 / 255 = 255.
    const uint8_t alpha = IsSeparable(mode) ? 254 : 255;
    EXPECT_EQ(CombinedPixel(mode, f, TColorRGBA8{1, 2, 3, 0}, 255), (TColorRGBA8{10, 20, 30, alpha})) << int(mode);
    // At master 200 the product is 255·200 = 51000. Shifted right by 8 it gives 199, divided by
    // 255 it gives 200. Blend and BlendPreMult belong with the shifting modes here, although at
    // full master they keep the source alpha of 255.
    const uint8_t alphaAt200 = mode == M::Blend || mode == M::BlendPreMult || IsSeparable(mode) ? 199 : 200;
    EXPECT_EQ(CombinedPixel(mode, f, TColorRGBA8{1, 2, 3, 0}, 200).A, alphaAt200) << int(mode);
  }
}

TEST(CompositeRGBA8, TransparentSourceChangesNothingButRaw) {
  // The colour is deliberately not zero: if a routine let the colour through despite the alpha of
  // 0, the destination bytes would change and show it.
  const TColorRGBA8 f{10, 20, 30, 0};
  const TColorRGBA8 rgba{50, 60, 70, 80};
  const TColorRGB8 rgb{50, 60, 70};
  for (M mode : AllModesButRaw()) {
    EXPECT_EQ(CombinedPixel(mode, f, rgba, 255), rgba) << int(mode);
    EXPECT_EQ(CombinedLine(mode, f, rgb, 255), rgb) << int(mode);
  }
  EXPECT_EQ(CombinedLine(M::Blend, f, TColorGray8(9), 255), 9);
  EXPECT_EQ(CombinedLine(M::Blend, f, TColorRGBA16{1, 2, 3, 4}, 255), (TColorRGBA16{1, 2, 3, 4}));
  EXPECT_EQ(CombinedLine(M::Blend, f, TColorRGB16{1, 2, 3}, 255), (TColorRGB16{1, 2, 3}));

  // Raw does not weigh by alpha: the source replaces the destination even at alpha 0, and a
  // destination without alpha simply drops that channel.
  EXPECT_EQ(CombinedPixel(M::Raw, f, rgba, 255), f);
  EXPECT_EQ(CombinedPixel(M::Raw, f, rgb, 255), (TColorRGB8{10, 20, 30}));
  EXPECT_EQ(CombinedPixel(M::Raw, f, TColorRGBA16{}, 255),
            (TColorRGBA16{Channel8To16[10], Channel8To16[20], Channel8To16[30], 0}));
  // Gray has no alpha to store, so a wholly transparent source becomes 0 instead of its average.
  EXPECT_EQ(CombinedPixel(M::Raw, f, TColorGray8(9), 255), 0);
  // Alpha 1 already gives the full average (10 + 20 + 30) / 3 = 20, not scaled down by the alpha.
  EXPECT_EQ(CombinedPixel(M::Raw, TColorRGBA8{10, 20, 30, 1}, TColorGray8(9), 255), 20);
}

TEST(CompositeRGBA8, HSLModesAtFullStrengthGiveTheConvertedColour) {
  const TColorRGBA8 f{40, 200, 90, 255};
  const TColorRGBA8 b{180, 30, 60, 255};
  // Paired by position with the modes from Color upwards, as the loop computes the mode as Color +
  // i. The array and the enumerators must keep the same order.
  const TExchangeHSL exchanges[] = {ExchangeColor, ExchangeHue, ExchangeSaturation, ExchangeLuminance};
  for (int i = 0; i < 4; ++i) {
    // The expected colour is built with the same conversions and exchange functions: hsl starts as
    // the source's, the exchange mixes in the destination's, and what it leaves in hsl is
    // converted back. The test therefore pins the wiring of each mode, not the HSL arithmetic
    // itself.
    TColorHSL hsl = RGB8ToHSL({f.B, f.G, f.R});
    exchanges[i](RGB8ToHSL({b.B, b.G, b.R}), hsl);
    const TColorRGB8 c = HSLToRGB8(hsl);
    const M mode = M(int(M::Color) + i);
    EXPECT_EQ(CombinedPixel(mode, f, b, 255), (TColorRGBA8{c.B, c.G, c.R, 255})) << i;
    EXPECT_EQ(CombinedLine(mode, f, TColorRGB8{b.B, b.G, b.R}, 255), c) << i;
  }
}

TEST(CompositeRGBA8, ColorKeepsTheLightnessOfAGreyAndLuminanceTheHueOfAColour) {
  const TColorRGBA8 grey{100, 100, 100, 255};
  const TColorRGBA8 colour{30, 90, 220, 255};
  // The result has been rounded to bytes, so converting it to HSL again cannot return the exact
  // lightness, hue or saturation; the tolerances below allow for that.
  const TColorRGBA8 colored = CombinedPixel(M::Color, colour, grey, 255);
  EXPECT_NEAR(RGB8ToHSL({colored.B, colored.G, colored.R}).L, RGB8ToHSL({100, 100, 100}).L, 0.003);
  const TColorRGBA8 lit = CombinedPixel(M::Luminance, grey, colour, 255);
  const TColorHSL before = RGB8ToHSL({30, 90, 220}), after = RGB8ToHSL({lit.B, lit.G, lit.R});
  EXPECT_NEAR(after.H, before.H, 0.01);
  EXPECT_NEAR(after.S, before.S, 0.02);
}

TEST(CompositeRGBA8, BlendPreMultUnpremultipliesBeforeBlending) {
  // The index is channel · 256 + alpha. Channel 64 at alpha 127 stands for 64·255/127 = 128.5,
  // stored as 128.
  EXPECT_EQ(UnpremultiplyTable[64 * 256 + 127], 128);
  EXPECT_EQ(UnpremultiplyTable[255 * 256 + 0], 0);    // wraps
  // A channel above its alpha is no valid premultiplied colour. The table does not clamp such
  // entries to 255, so whatever replaces a lookup has to reproduce the wrapped bytes.
  EXPECT_EQ(UnpremultiplyTable[200 * 256 + 100], 250);  // wraps
  const TColorRGBA8 b{10, 220, 70, 140};
  // The second master shows that the colour is divided by the source's own alpha, 127, and not by
  // an alpha already reduced by the master.
  for (uint16_t master : {255, 100}) {
    EXPECT_EQ(CombinedPixel(M::BlendPreMult, TColorRGBA8{64, 64, 64, 127}, b, master),
              CombinedPixel(M::Blend, TColorRGBA8{128, 128, 128, 127}, b, master));
    EXPECT_EQ(CombinedPixel(M::BlendPreMult, TColorRGBA8{64, 64, 64, 127}, TColorGray8(3), master),
              CombinedPixel(M::Blend, TColorRGBA8{128, 128, 128, 127}, TColorGray8(3), master));
  }
}

TEST(CompositeRGBA8, BlendOntoGrayUsesTheAverage) {
  // The average is (30 + 60 + 90) / 3 = 60, an unweighted mean of the channels, and an opaque
  // source at full master replaces the 200 entirely.
  EXPECT_EQ(CombinedPixel(M::Blend, TColorRGBA8{30, 60, 90, 255}, TColorGray8(200), 255), 60);
  // B + ((w·(g − B)) >> 8) with a flooring shift: 200 + ((128·(60 − 200)) >> 8) = 130.
  EXPECT_EQ(CombinedPixel(M::Blend, TColorRGBA8{30, 60, 90, 128}, TColorGray8(200), 255), 130);
}

// Onto 16-bit destinations the source and the master alpha are widened first.
TEST(CompositeRGBA8, BlendOntoSixteenBitsIsTheSixteenBitBlendOfTheWidenedSource) {
  std::mt19937 random(8);
  for (int i = 0; i < 2000; ++i) {
    const std::vector<uint8_t> f8 = RandomPixels(TZTKColorFormat::RGBA8, 1, random);
    const std::vector<uint8_t> b16 = RandomPixels(TZTKColorFormat::RGBA16, 1, random);
    TColorRGBA8 f;
    TColorRGBA16 b;
    // RandomPixels returns raw bytes, so they are copied into the pixel structs instead of being
    // read through a cast pointer: 4 bytes for RGBA8, 8 for RGBA16.
    std::memcpy(&f, f8.data(), 4);
    std::memcpy(&b, b16.data(), 8);
    // Kept below 256 because the master also serves as an index into Channel8To16 below.
    const uint16_t master = uint16_t(random() % 256);
    const TColorRGBA16 wide{Channel8To16[f.B], Channel8To16[f.G], Channel8To16[f.R], Channel8To16[f.A]};
    ASSERT_EQ(CombinedPixel(M::Blend, f, b, master), CombinedPixel(M::Blend, wide, b, Channel8To16[master]));
    const TColorRGB16 rgb{b.B, b.G, b.R};
    ASSERT_EQ(CombinedPixel(M::Blend, f, rgb, master), CombinedPixel(M::Blend, wide, rgb, Channel8To16[master]));
  }
}

TEST(CompositeRGBA8, MasterAlphaIsTheLowByte) {
  const TColorRGBA8 f{200, 100, 50, 200};
  const TColorRGBA8 b{10, 20, 30, 128};
  // 0x1280 and 0x80 share the low byte 128. A routine that used all sixteen bits would weigh the
  // source by 4736 instead.
  EXPECT_EQ(CombinedPixel(M::Multiply, f, b, 0x1280), CombinedPixel(M::Multiply, f, b, 0x80));
  EXPECT_EQ(CombinedPixel(M::Luminance, f, b, 0xFFFF), CombinedPixel(M::Luminance, f, b, 0xFF));
}

}  // namespace

namespace {

// The Blend line routine may run eight pixels at a time (with a separate path for eight opaque
// destinations); it must match the scalar pixel routine for every pair of alphas.
TEST(CompositeRGBA8, BlendLineMatchesThePixelRoutineForEveryAlphaPair) {
  std::mt19937 random(12);
  std::vector<TColorRGBA8> src(65536), mixed(65536), opaque(65536);
  // 65536 is 256 · 256: the high byte of i is the source alpha and the low byte the destination
  // alpha, so each pair occurs once. Index 0x80FF, for example, puts alpha 128 over alpha 255.
  for (uint32_t i = 0; i < 65536; ++i) {
    src[i] = {uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(i >> 8)};
    mixed[i] = {uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(i)};
    opaque[i] = {uint8_t(random()), uint8_t(random()), uint8_t(random()), 255};
  }
  for (uint16_t master : {255, 254, 128, 1, 0}) {
    for (const std::vector<TColorRGBA8>* dest : {&mixed, &opaque}) {
      // Both routines write into their destination, so each gets a fresh copy; sharing one buffer
      // would blend the source in twice.
      std::vector<TColorRGBA8> byLine = *dest, byPixel = *dest;
      LineEntry(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, M::Blend)(src.data(), byLine.data(), 65536, master, nullptr);
      const TPixelCombineEvent pixel = PixelEntry(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, M::Blend);
      for (uint32_t i = 0; i < 65536; ++i) pixel(&src[i], &byPixel[i], master, nullptr);
      // The first mismatch ends the test, which avoids thousands of messages from a single
      // rounding error.
      for (uint32_t i = 0; i < 65536; ++i)
        ASSERT_EQ(byLine[i], byPixel[i]) << "sa " << int(src[i].A) << " da " << int((*dest)[i].A) << " master " << master;
    }
  }
}

}  // namespace

namespace {

// Line routine against pixel routine with every source alpha over every destination alpha (or
// over opaque destinations only, the vector routines' fast path), random colours, at the given
// master alphas.
void ExpectLineMatchesPixelForEveryAlphaPair(M mode, const std::vector<uint16_t>& masters, bool opaque = false) {
  std::mt19937 random(21);
  std::vector<TColorRGBA8> src(65536), dst(65536);
  // The high byte of i becomes the source alpha and, unless opaque is set, the low byte the
  // destination alpha. With opaque set, each source alpha instead meets 256 different colours.
  for (uint32_t i = 0; i < 65536; ++i) {
    src[i] = {uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(i >> 8)};
    dst[i] = {uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(opaque ? 255 : i)};
  }
  const TLineCombineEvent line = LineEntry(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, mode);
  const TPixelCombineEvent pixel = PixelEntry(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, mode);
  for (uint16_t master : masters) {
    std::vector<TColorRGBA8> byLine = dst, byPixel = dst;
    line(src.data(), byLine.data(), 65536, master, nullptr);
    for (uint32_t i = 0; i < 65536; ++i) pixel(&src[i], &byPixel[i], master, nullptr);
    // A failed ASSERT leaves only this helper, not the calling test, so a caller that loops over
    // modes still goes on to the next one.
    for (uint32_t i = 0; i < 65536; ++i)
      ASSERT_EQ(byLine[i], byPixel[i]) << "mode " << int(mode) << " sa " << int(src[i].A) << " da " << int(dst[i].A)
                                       << " master " << master;
  }
}

// The whole domain of the vector routine's weights and alphas, its division included.
TEST(CompositeRGBA8, BlendLineMatchesThePixelRoutineForEveryAlphaPairAndMaster) {
  // All 256 masters over 65536 pairs make about 16.8 million pixels, which is why the other modes
  // are swept with a few chosen masters.
  std::vector<uint16_t> masters(256);
  for (uint16_t m = 0; m < 256; ++m) masters[m] = m;
  ExpectLineMatchesPixelForEveryAlphaPair(M::Blend, masters);
}

// Onto RGB8 the line routine may run eight pixels at a time as well: every source alpha with
// every master, random colours, and a length that leaves a scalar tail.
TEST(CompositeRGBA8, BlendLineOntoRGB8MatchesThePixelRoutineForEveryAlphaAndMaster) {
  // Eight pixels for each of the 256 alphas, then five beyond a multiple of eight. Because of i /
  // 8 below, a group of eight shares one alpha: pixels 0 to 7 have alpha 0, pixels 2040 to 2047
  // alpha 255.
  constexpr uint32_t count = 256 * 8 + 5;
  std::mt19937 random(34);
  std::vector<TColorRGBA8> src(count);
  std::vector<TColorRGB8> dst(count);
  for (uint32_t i = 0; i < count; ++i) {
    src[i] = {uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(i / 8)};
    dst[i] = {uint8_t(random()), uint8_t(random()), uint8_t(random())};
  }
  const TLineCombineEvent line = LineEntry(TZTKColorFormat::RGBA8, TZTKColorFormat::RGB8, M::Blend);
  const TPixelCombineEvent pixel = PixelEntry(TZTKColorFormat::RGBA8, TZTKColorFormat::RGB8, M::Blend);
  // The counter must be wider than a byte: a uint8_t would wrap from 255 to 0 and the loop would
  // never end.
  for (uint16_t master = 0; master < 256; ++master) {
    std::vector<TColorRGB8> byLine = dst, byPixel = dst;
    line(src.data(), byLine.data(), count, master, nullptr);
    for (uint32_t i = 0; i < count; ++i) pixel(&src[i], &byPixel[i], master, nullptr);
    for (uint32_t i = 0; i < count; ++i)
      ASSERT_EQ(byLine[i], byPixel[i]) << "sa " << int(src[i].A) << " master " << master << " at " << i;
  }
}

TEST(CompositeRGBA8, BlendPreMultLineMatchesThePixelRoutineForEveryAlphaPair) {
  ExpectLineMatchesPixelForEveryAlphaPair(M::BlendPreMult, {255, 200, 1, 0});
}

// Every premultiplied channel with every alpha: onto a transparent destination the result is the
// straight colour itself.
TEST(CompositeRGBA8, BlendPreMultLineUnpremultipliesEveryChannelAndAlpha) {
  std::vector<TColorRGBA8> src(65536), byLine(65536, TColorRGBA8{1, 2, 3, 0});
  // B and R take the high byte of i, G its complement and A the low byte. Index 0x4080 gives B 64,
  // G 191, R 64 and A 128, so channels above their alpha occur too and the line routine must match
  // the pixel routine there as well.
  for (uint32_t i = 0; i < 65536; ++i) src[i] = {uint8_t(i >> 8), uint8_t(~i >> 8), uint8_t(i >> 8), uint8_t(i)};
  std::vector<TColorRGBA8> byPixel = byLine;
  LineEntry(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, M::BlendPreMult)(src.data(), byLine.data(), 65536, 255,
                                                                              nullptr);
  const TPixelCombineEvent pixel = PixelEntry(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, M::BlendPreMult);
  for (uint32_t i = 0; i < 65536; ++i) {
    pixel(&src[i], &byPixel[i], 255, nullptr);
    ASSERT_EQ(byLine[i], byPixel[i]) << "channel " << int(src[i].B) << " alpha " << int(src[i].A);
  }
}

// Every channel value in every channel position, through the vector loop and its scalar tail.
TEST(CompositeRGBA8, RawLineOntoRGBA16WidensEveryChannelThroughTheTable) {
  // 263 is 32 · 8 + 7, enough for each channel to pass through all 256 values and still leave a
  // remainder. The offsets of 64 keep the four channels of a pixel apart, so swapped channels
  // show: pixel 200 holds 200, 8, 72 and 136.
  std::vector<TColorRGBA8> src(263);
  for (uint32_t i = 0; i < src.size(); ++i) src[i] = {uint8_t(i), uint8_t(i + 64), uint8_t(i + 128), uint8_t(i + 192)};
  std::vector<TColorRGBA16> dst(src.size(), TColorRGBA16{1, 2, 3, 4});
  // The master is 0 and the pixels are still expected to be written, so Raw has to ignore it. The
  // fill of 1, 2, 3, 4 would reveal a pixel that was skipped.
  LineEntry(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA16, M::Raw)(src.data(), dst.data(), uint32_t(src.size()), 0,
                                                                      nullptr);
  for (uint32_t i = 0; i < src.size(); ++i)
    ASSERT_EQ(dst[i], (TColorRGBA16{Channel8To16[src[i].B], Channel8To16[src[i].G], Channel8To16[src[i].R],
                                    Channel8To16[src[i].A]}))
        << i;
}

TEST(CompositeRGBA8, SeparableLinesMatchThePixelRoutinesForEveryAlphaPair) {
  for (int m = int(M::Multiply); m <= int(M::Substractive); ++m) {
    // Mixed destination alphas and all-opaque ones are swept separately, since a group of
    // neighbouring opaque pixels hardly occurs in the mixed data.
    ExpectLineMatchesPixelForEveryAlphaPair(M(m), {255, 200, 1, 0});
    ExpectLineMatchesPixelForEveryAlphaPair(M(m), {255, 200, 1, 0}, true);
  }
}

// A layer at opacity 0 leaves the picture as it was under Darken and Lighten, as under every
// other mode, and over a translucent pixel a faint source moves the colour only as far as its
// weight: white of alpha 2 (of 255) on black of half alpha stays black under Darken, where taking
// the destination "as seen through its alpha" would give half grey. Pixel routine and line
// routine (long enough for its vector part) alike.
TEST(CompositeRGBA8, DarkenAndLightenMoveTheDestinationOnlyAsFarAsTheirWeight) {
  struct TCase {
    const char* name;
    M mode;
    TColorRGBA8 f, b;
    uint16_t master;
    TColorRGBA8 expected;
  };
  // Weights come from (sa·M) >> 8. Alpha 1 at master 255 gives 0, so nothing moves. Opaque black
  // gives 254: 200 + ((254·-200) >> 8) = 200 - 199 = 1, hence the last case ends at 1 and not at
  // 0. At master 3 the weight is 2, and the alphas 2 and 128 join to 129.
  const TCase cases[] = {
      {"Darken at master 0", M::Darken, {0, 0, 0, 128}, {200, 200, 200, 128}, 0, {200, 200, 200, 128}},
      {"Lighten at master 0", M::Lighten, {255, 255, 255, 128}, {50, 60, 70, 128}, 0, {50, 60, 70, 128}},
      {"Darken of a source too faint to count", M::Darken, {0, 0, 0, 1}, {200, 200, 200, 128}, 255, {200, 200, 200, 128}},
      {"Lighten onto a nearly transparent pixel", M::Lighten, {255, 255, 255, 200}, {50, 60, 70, 1}, 0, {50, 60, 70, 1}},
      {"Darken onto an opaque pixel", M::Darken, {0, 0, 0, 255}, {200, 100, 50, 255}, 0, {200, 100, 50, 255}},
      {"Darken of faint white on half black", M::Darken, {255, 255, 255, 2}, {0, 0, 0, 128}, 255, {0, 0, 0, 128}},
      {"Lighten of faint black on half white", M::Lighten, {0, 0, 0, 2}, {255, 255, 255, 128}, 255, {254, 254, 254, 128}},
      {"Darken of white at 1 % opacity", M::Darken, {255, 255, 255, 255}, {0, 0, 0, 128}, 3, {1, 1, 1, 129}},
      {"Lighten of black at 1 % opacity", M::Lighten, {0, 0, 0, 255}, {255, 255, 255, 128}, 3, {253, 253, 253, 129}},
      {"Darken of opaque black on half grey", M::Darken, {0, 0, 0, 255}, {200, 200, 200, 128}, 255, {1, 1, 1, 255}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CombinedPixel(c.mode, c.f, c.b, c.master), c.expected);
    // 19 pixels are two groups of eight and three over, so grouped and single pixels must both
    // give the expected value.
    EXPECT_EQ(CombinedRun(c.mode, c.f, c.b, c.master, 19), std::vector<TColorRGBA8>(19, c.expected));
  }
}

}  // namespace
