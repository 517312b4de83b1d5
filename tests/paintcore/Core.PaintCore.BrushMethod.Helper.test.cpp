/*
 * Checks pixel merging, brush mask values and the division table against numbers worked out by
 * hand or by a plainer formula. 16-bit channels and merge values run from 0 to 32768 (0x8000),
 * 8-bit ones from 0 to 255, and RGBA pixels are written blue, green, red, alpha. The merge
 * routines change the pixel passed to them, so several tests carry one pixel through successive
 * calls and each expectation builds on the last. Where the merge procedures are held in an object,
 * Select fills its slots before Merge runs one of them.
 */
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.BrushMaskValue.h"
#include "paintcore/Core.PaintCore.BrushMethod.HardContrastTable.h"

#include "core/base/Core.Exception.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Value 0x8000 replaces colour and alpha, and 0 leaves an opaque pixel as it was. A fully
// transparent pixel has no colour worth mixing, so it takes the source colour undiluted and the
// value as its alpha: 12345 gives alpha 12345, and 16448 on an 8-bit pixel gives 16448 * 255 /
// 32768, rounded to 128.
TEST(MergeKernels, SixteenBitColourOntoRGBA) {
  const TColorRGB16 colour{100, 200, 300};
  TColorRGBA16 pixel{5, 6, 7, 1000};
  BlendRGB16OnRGBA16(colour, pixel, 0x8000);
  EXPECT_EQ(pixel, (TColorRGBA16{100, 200, 300, 0x8000}));
  TColorRGBA16 opaque{5, 6, 7, 0x8000};
  BlendRGB16OnRGBA16(colour, opaque, 0);
  EXPECT_EQ(opaque, (TColorRGBA16{5, 6, 7, 0x8000}));
  TColorRGBA16 transparent{5, 6, 7, 0};
  BlendRGB16OnRGBA16(colour, transparent, 12345);
  EXPECT_EQ(transparent, (TColorRGBA16{100, 200, 300, 12345}));
  TColorRGBA8 transparent8{5, 6, 7, 0};
  BlendRGB16OnRGBA8({32768, 0, 16448}, transparent8, 16448);
  EXPECT_EQ(transparent8, (TColorRGBA8{255, 0, 128, 128}));
}

// Value 0 must be a true no-op on 8-bit pixels, since a rounding loss in widening and narrowing
// would change pixels that a stroke passes over without painting. The alpha c | 1 keeps the RGBA
// pixel from being fully transparent, a case with its own rule.
TEST(MergeKernels, EightBitPixelsRoundTripExactlyAtValueZero) {
  for (int v = 0; v < 256; ++v) {
    const auto c = uint8_t(v);
    EXPECT_EQ(Channel16To8[Channel8To16[c]], c);
    TColorRGB8 rgb{c, uint8_t(255 - c), c};
    BlendRGB16OnRGB8({32768, 32768, 0}, rgb, 0);
    EXPECT_EQ(rgb, (TColorRGB8{c, uint8_t(255 - c), c}));
    TColorRGBA8 rgba{c, uint8_t(255 - c), c, uint8_t(c | 1)};
    BlendRGB16OnRGBA8({32768, 32768, 0}, rgba, 0);
    EXPECT_EQ(rgba, (TColorRGBA8{c, uint8_t(255 - c), c, uint8_t(c | 1)}));
    TColorRGBA8 over{c, c, c, 255};
    BlendRGBA16OnRGBA8({0, 0, 0, 32768}, over, 0);
    EXPECT_EQ(over, (TColorRGBA8{c, c, c, 255}));
  }
}

// The 8-bit routine must give the bytes that come from widening the pixel to 16 bits, blending
// there and narrowing again. All 256 pixel alphas are crossed with values at and beside both ends
// of the range, where a shortcut is likeliest to differ.
TEST(MergeKernels, EightBitOverShortcutsMatchTheWidenedPath) {
  using namespace PaintCoreKernels;
  const TColorRGB16 colour{30000, 1234, 16448};
  for (int a = 0; a < 256; ++a)
    for (uint16_t v : {0, 1, 300, 16384, 32767, 32768}) {
      TColorRGBA8 pixel{17, 200, 99, uint8_t(a)};
      // Taken before the 8-bit blend, which overwrites pixel.
      TColorRGBA16 wide{To16(pixel.B), To16(pixel.G), To16(pixel.R), To16(pixel.A)};
      RGB16OnRGBA16Over(colour, wide, v);
      BlendRGB16OnRGBA8(colour, pixel, v);
      EXPECT_EQ(pixel, (TColorRGBA8{To8(wide.B), To8(wide.G), To8(wide.R), To8(wide.A)})) << a << " " << v;
    }
}

// A half value on black gives 127.5, which rounds up to 128. Where the source has its own alpha,
// that weighs in too: alpha 0 leaves the pixel alone even at full value, and alpha 16448 on a
// transparent pixel gives alpha 128 with the red still at 255.
TEST(MergeKernels, SixteenBitColourOntoEightBitPixels) {
  TColorRGB8 rgb{0, 0, 0};
  BlendRGB16OnRGB8({32768, 16448, 0}, rgb, 0x8000);
  EXPECT_EQ(rgb, (TColorRGB8{255, 128, 0}));
  rgb = {0, 0, 0};
  BlendRGB16OnRGB8({32768, 32768, 32768}, rgb, 16384);
  EXPECT_EQ(rgb, (TColorRGB8{128, 128, 128}));
  TColorRGB8 underRGBA{10, 10, 10};
  BlendRGBA16OnRGB8({32768, 32768, 32768, 0}, underRGBA, 0x8000);
  EXPECT_EQ(underRGBA, (TColorRGB8{10, 10, 10}));
  BlendRGBA16OnRGB8({32768, 32768, 32768, 0x8000}, underRGBA, 0x8000);
  EXPECT_EQ(underRGBA, (TColorRGB8{255, 255, 255}));
  TColorRGBA8 rgba{0, 0, 0, 0};
  BlendRGBA16OnRGBA8({32768, 0, 0, 16448}, rgba, 0x8000);
  EXPECT_EQ(rgba, (TColorRGBA8{255, 0, 0, 128}));
}

// With the first argument of Select true, a merge may change a pixel's colour but not its alpha. A
// transparent pixel therefore stays all zero, while one of alpha 100 turns fully red and keeps the
// 100.
TEST(MergeKernels, KeepAlphaLocksTransparency) {
  TPaintCoreMergeProcs procs;
  procs.Select(true, TPaintCoreStrokeAttribute::None);
  const TColorRGBA16 red{0, 0, 32768, 32768};
  TColorRGBA8 transparent{0, 0, 0, 0};
  procs.Merge(procs.MergeBlendRGBA16OnRGBA8, red, transparent, 0x8000);
  EXPECT_EQ(transparent, (TColorRGBA8{0, 0, 0, 0}));
  TColorRGBA8 partial{0, 0, 0, 100};
  procs.Merge(procs.MergeBlendRGBA16OnRGBA8, red, partial, 0x8000);
  EXPECT_EQ(partial, (TColorRGBA8{0, 0, 255, 100}));
  TColorRGBA16 partial16{0, 0, 0, 5000};
  procs.Merge(procs.MergeBlendExRGBA16, TColorRGB16{0, 0, 32768}, partial16, 0x8000);
  EXPECT_EQ(partial16, (TColorRGBA16{0, 0, 32768, 5000}));
  TColorRGBA8 mixed{0, 0, 0, 0};
  procs.Merge(procs.MergeMixRGBA16OnRGBA8, red, mixed, 0x8000);
  EXPECT_EQ(mixed, (TColorRGBA8{0, 0, 0, 0}));

  // Selecting again on the same object replaces the locked procedures, so the pixel that refused
  // the red above now takes it together with full alpha.
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  procs.Merge(procs.MergeBlendRGBA16OnRGBA8, red, transparent, 0x8000);
  EXPECT_EQ(transparent, (TColorRGBA8{0, 0, 255, 255}));
}

// Mixing moves alpha along with colour: at full value the 16-bit pixel goes from alpha 20000 to
// the source's 30000. A source of alpha 0 carries no paint and changes nothing at either depth.
TEST(MergeKernels, PaintMixing) {
  TColorRGBA16 pixel{100, 200, 300, 20000};
  MixRGBA16OnRGBA16({1, 2, 3, 0}, pixel, 0x8000);
  EXPECT_EQ(pixel, (TColorRGBA16{100, 200, 300, 20000}));
  MixRGBA16OnRGBA16({1000, 2000, 3000, 30000}, pixel, 0x8000);
  EXPECT_EQ(pixel, (TColorRGBA16{1000, 2000, 3000, 30000}));
  TColorRGBA16 halves{0, 0, 0, 32768};
  MixRGBA16OnRGBA16({32768, 32768, 32768, 32768}, halves, 16384);
  EXPECT_EQ(halves, (TColorRGBA16{16384, 16384, 16384, 32768}));
  // Weights 1 and 256: full value still keeps a trace of the pixel.
  TColorRGBA8 pixel8{0, 0, 0, 255};
  // The weights are 1 * 255 for the pixel and 256 * 255 for the source, 65535 together, so each
  // colour channel is 255 * 65280 / 65535, cut down to 254.
  MixRGBA16OnRGBA8({32768, 32768, 32768, 32768}, pixel8, 0x8000);
  EXPECT_EQ(pixel8, (TColorRGBA8{254, 254, 254, 255}));
  TColorRGBA8 untouched{9, 9, 9, 9};
  MixRGBA16OnRGBA8({32768, 0, 0, 0}, untouched, 0x8000);
  EXPECT_EQ(untouched, (TColorRGBA8{9, 9, 9, 9}));
}

// Opaque on opaque takes a shorter path: against the alpha-weighted formula for every 8-bit
// channel, values across the range and colours across the range, alphas near opaque included.
TEST(MergeKernels, PaintMixingOfOpaquePixelsFollowsTheWeightedFormula) {
  // The reference works in 8 bits and cuts fractions off. The pixel weighs (256 - q) times its
  // alpha and the source (q + 1) times its own. With both alphas at 255 the weights add up to 257
  // * 255 = 65535, so sum >> 8 is 255 and an opaque pixel stays opaque. The largest product, 255 *
  // 65535, fits in 32 bits.
  const auto formula = [](const TColorRGBA16& c, TColorRGBA8 p, uint16_t v) {
    const uint32_t a = Channel16To8[c.A], q = Channel16To8[v];
    const uint32_t wd = (256 - q) * p.A, ws = (q + 1) * a, sum = wd + ws;
    if (a == 0 || sum == 0) return p;
    return TColorRGBA8{uint8_t((p.B * wd + Channel16To8[c.B] * ws) / sum),
                       uint8_t((p.G * wd + Channel16To8[c.G] * ws) / sum),
                       uint8_t((p.R * wd + Channel16To8[c.R] * ws) / sum), uint8_t(sum >> 8)};
  };
  // On the 8-bit scale 32700 and 32640 lie at about 254.5 and 254.0, just under opaque, so they
  // test where the shorter path may begin. Values go one by one up to 300 and then in steps of
  // 257, to keep the run short.
  for (const uint16_t alpha : {uint16_t(32768), uint16_t(32700), uint16_t(32640)})
    for (int32_t p = 0; p < 256; ++p)
      for (uint32_t v = 0; v <= 32768; v += v < 300 ? 1 : 257)
        for (uint32_t c = 0; c <= 32768; c += 2047) {
          const TColorRGBA16 color{uint16_t(c), uint16_t(32768 - c), uint16_t(c / 2), alpha};
          for (const uint8_t pixelAlpha : {uint8_t(255), uint8_t(254)}) {
            TColorRGBA8 pixel{uint8_t(p), uint8_t(255 - p), uint8_t(p / 3), pixelAlpha};
            // Worked out first, because the routine under test overwrites pixel.
            const TColorRGBA8 expected = formula(color, pixel, uint16_t(v));
            MixRGBA16OnRGBA8(color, pixel, uint16_t(v));
            ASSERT_EQ(pixel, expected) << p << ", " << v << ", " << c << ", " << int(pixelAlpha);
          }
        }
}

// A source whose third field is 0 changes nothing. At full value the first two fields are replaced
// and the third stays. At half value all three move halfway, the third from 300 to 300 + (32768 -
// 300) / 2 = 16534. The 8-bit routine takes its value out of 255, so 51 is a fifth: 30 + 225 / 5 =
// 75.
TEST(MergeKernels, ImpastoMerge) {
  TColorImp16 p16{100, 200, 300};
  BlendImpasto16({1000, 2000, 3000}, p16, 0x8000);
  EXPECT_EQ(p16, (TColorImp16{1000, 2000, 300}));
  BlendImpasto16({0, 0, 32768}, p16, 16384);
  EXPECT_EQ(p16, (TColorImp16{500, 1000, 16534}));
  BlendImpasto16({5, 5, 0}, p16, 16384);
  EXPECT_EQ(p16, (TColorImp16{500, 1000, 16534}));
  TColorImp8 p8{10, 20, 30};
  BlendImpasto8({100, 110, 120}, p8, 255);
  EXPECT_EQ(p8, (TColorImp8{100, 110, 30}));
  BlendImpasto8({255, 255, 255}, p8, 51);
  EXPECT_EQ(p8, (TColorImp8{131, 139, 75}));
  BlendImpasto8({1, 1, 0}, p8, 200);
  EXPECT_EQ(p8, (TColorImp8{131, 139, 75}));
}

TEST(MergeKernels, UnsupportedFormatsAreNamed) {
  EXPECT_NO_THROW(CheckMergeBlendExFormat(TZTKColorFormat::RGBA16));
  try {
    CheckMergeBlendExFormat(TZTKColorFormat::Gray8);
    // Reached when no error was raised; it fails the test and leaves it.
    FAIL();
  } catch (const ENotImplementedError& error) {
    EXPECT_STREQ(error.what(), "Unsupported MergeBlendEx: 1");
  }
}

// Two objects with different selections must not share state. Multiplying by full white leaves
// 16384 as it is, where a plain blend at full value would give 32768. The fill's locked alpha
// keeps the transparent pixel empty, which an unlocked procedure would paint.
TEST(MergeKernels, OperationsKeepTheirOwnSlots) {
  TPaintCoreMergeProcs brush, fill;
  brush.Select(false, TPaintCoreStrokeAttribute::Multiply);
  fill.Select(true, TPaintCoreStrokeAttribute::None);
  TColorRGB16 pixel{16384, 16384, 16384};
  brush.Merge(brush.MergeBlendExRGB16, {32768, 32768, 32768}, pixel, 0x8000);
  EXPECT_EQ(pixel, (TColorRGB16{16384, 16384, 16384}));
  TColorRGBA8 transparent{0, 0, 0, 0};
  fill.Merge(fill.MergeBlendExRGBA8, {32768, 32768, 32768}, transparent, 0x8000);
  EXPECT_EQ(transparent, (TColorRGBA8{0, 0, 0, 0}));
}

// Get combines the mask with the selection value under the pointer and moves that pointer on by
// one element: one byte in RGB8 mode, two in RGB16. The calls share m and selection, so their
// order matters.
TEST(BrushMaskValue, MaskAloneOrWithSelection) {
  auto mask = TPaintCoreBrushMaskValue::Create();
  EXPECT_EQ(mask.FGetProc, nullptr);
  mask.Initialize(TZTKColorMode::RGB8, false);
  TColorGray16 m = 16384, value = 0;
  const uint8_t* selection = nullptr;
  EXPECT_TRUE(mask.Get(selection, &m, value));
  EXPECT_EQ(value, 16384);

  const uint8_t selection8[] = {255, 0};
  selection = selection8;
  mask.Initialize(TZTKColorMode::RGB8, true);
  EXPECT_TRUE(mask.Get(selection, &m, value));
  EXPECT_EQ(value, 16384);
  EXPECT_EQ(selection, selection8 + 1);
  value = 77;
  // An unselected pixel makes Get return false and clears the mask value itself, but leaves the
  // output untouched, hence the marker 77.
  EXPECT_FALSE(mask.Get(selection, &m, value));
  EXPECT_EQ(m, 0);
  EXPECT_EQ(value, 77);
  EXPECT_EQ(selection, selection8 + 2);

  const uint16_t selection16[] = {16384};
  selection = reinterpret_cast<const uint8_t*>(selection16);
  // The unselected pixel above set the mask to 0, so it needs a new value.
  m = 32768;
  mask.Initialize(TZTKColorMode::RGB16, true);
  EXPECT_TRUE(mask.Get(selection, &m, value));
  EXPECT_EQ(value, 16384);
  EXPECT_EQ(selection, reinterpret_cast<const uint8_t*>(selection16 + 1));
  // Mode None takes the mask alone even though a selection is announced. The pointer already
  // stands past the end of selection16 here, so it must not be read.
  mask.Initialize(TZTKColorMode::None, true);
  const uint8_t* unmoved = selection;
  EXPECT_TRUE(mask.Get(selection, &m, value));
  EXPECT_EQ(value, 32768);
  EXPECT_EQ(selection, unmoved);
}

// Entry i holds i * 32768 / divisor, rounded and capped at 32768. With 16384, entry 8192 is 16384,
// and Scale(1000, 8192) halves 1000. With 3, entry 1 is 10922.67, rounded to 10923. Divisor 0
// gives zeros instead of a division by zero.
TEST(DivisionTable, ScalesByTheDivisor) {
  TPaintCoreDivisionTable table;
  EXPECT_EQ(table.Divisor(), TPaintCoreDivisionTable::NoDivisor);
  table.Build(16384);
  EXPECT_EQ(table[16384], 32768);
  EXPECT_EQ(table[20000], 32768);
  EXPECT_EQ(table[8192], 16384);
  EXPECT_EQ(table[1], 2);
  EXPECT_EQ(table.Scale(1000, 8192), 500u);
  table.Build(0);
  for (int32_t i : {0, 1, 16384, 32768}) EXPECT_EQ(table[i], 0);
  table.Build(3);
  EXPECT_EQ(table[1], 10923);
  EXPECT_EQ(table.Divisor(), 3);
}

}  // namespace
