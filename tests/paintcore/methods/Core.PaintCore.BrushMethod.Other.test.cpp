/*
 * Checks the retouching effects from the inside out: first the lookup tables and per-colour
 * arithmetic, then single dabs on small layers, then whole strokes compared by hash, by undo and
 * between threading modes. The single-dab tests share a helper that fills a new layer, paints and
 * reads back one pixel, so their expected values can be worked out by hand. The stroke tests use a
 * patterned layer instead and compare whole results. The threading tests change process-wide walk
 * settings before each pass, so these must be set before the layer is painted and the mode put
 * back afterwards.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.h"

#include "tests/paintcore/Core.PaintCore.PatternStroke.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/global_control.h>
#pragma pop_macro("emit")

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

using TOther = TPaintCoreBrushMethodOther;

// Fixture for effects whose result can be read from one pixel. Dabs aim at (16, 16), and with a
// flat brush that pixel takes the effect at full cover.
class PaintCoreOtherTest : public TPaintCoreStrokeTest {
protected:
  // Copies the channels in the machine's own byte order, so the bytes can be compared directly
  // with what Pixel returns for a 16-bit layer.
  static std::vector<uint8_t> Bytes16(std::initializer_list<uint16_t> channels) {
    std::vector<uint8_t> bytes(channels.size() * 2);
    std::memcpy(bytes.data(), std::data(channels), bytes.size());
    return bytes;
  }
  // One flat dab of the category at (16, 16) over a layer filled with pixel.
  std::vector<uint8_t> FlatDab(TZTKColorFormat format, const std::vector<uint8_t>& pixel, TPaintCoreCategory category,
                               std::vector<TPoint> at = {{16, 16}}) {
    // A new layer for each call keeps results independent: two calls in one test start from the
    // same pixel, not from each other's paint.
    TPixelLayer* layer = FilledLayer(format, pixel);
    EXPECT_TRUE(Dabs(FlatBrush(TOther::MethodID, category), at));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    return Pixel(layer, 16, 16);
  }
};

// Pins the whole contrast table, index 32768 included, against a straight line through the middle
// with slope 1.39215087, rounded and clamped to 0..32768.
TEST(PaintCoreOtherTables, TheContrastCurve) {
  for (int32_t i = 0; i <= 32768; ++i) {
    const double v = std::nearbyint((i - 16384) * 1.39215087 + 16384);
    ASSERT_EQ(AddContrastTable[std::size_t(i)], uint16_t(std::clamp(v, 0.0, 32768.0))) << i;
    // The curve is symmetric about the middle, so darks lose exactly what the mirrored lights
    // gain. A change of rounding on one side only would break this.
    ASSERT_EQ(AddContrastTable[std::size_t(i)] + AddContrastTable[std::size_t(32768 - i)], 32768) << i;
  }
  // These are the points where clamping begins. For 4616 the line gives 16384 - 11768 * 1.39215087
  // = 1.17, so 1; for 4615 it gives -0.22, so 0. The upper pair mirrors them.
  EXPECT_EQ(AddContrastTable[4615], 0);
  EXPECT_EQ(AddContrastTable[4616], 1);
  EXPECT_EQ(AddContrastTable[28152], 32767);
  EXPECT_EQ(AddContrastTable[28153], 0x8000);
  EXPECT_EQ(AddContrastTable[0x4000], 0x4000);
}

// Calls the colour arithmetic without a layer. The third argument is the opacity, with 0x8000 as
// full, and the fourth is the brush colour.
TEST(PaintCoreOtherTables, TonalEffects) {
  const TColorRGB16 white{0x8000, 0x8000, 0x8000};
  // The three effects called below get an empty table, so they must find their result without
  // reading one. Darken and Lighten are checked through PowerTable instead.
  const std::vector<uint16_t> none;
  // Full opacity replaces the channels by one luminance. Pure blue gives 0.1 * 32768 = 3277 and
  // pure red 0.3 * 32768 = 9830; opacity 0 returns the colour as it was.
  EXPECT_EQ(TOther::Tonal(TOther::ReduceSaturation, {0, 0, 0x8000}, 0x8000, white, none), (TColorRGB16{3277, 3277, 3277}));
  EXPECT_EQ(TOther::Tonal(TOther::ReduceSaturation, {0x8000, 0, 0}, 0x8000, white, none), (TColorRGB16{9830, 9830, 9830}));
  EXPECT_EQ(TOther::Tonal(TOther::ReduceSaturation, {0x8000, 0, 0}, 0, white, none), (TColorRGB16{0x8000, 0, 0}));
  // White takes each channel to 0, not to its distance from white, which would leave 0x4000 as it
  // is and turn 100 into 32668. Half opacity goes half the way, so 100 becomes 50.
  EXPECT_EQ(TOther::Tonal(TOther::Difference, {0x8000, 0x4000, 100}, 0x8000, white, none), (TColorRGB16{0, 0, 0}));
  EXPECT_EQ(TOther::Tonal(TOther::Difference, {0x8000, 0x4000, 100}, 0x4000, white, none), (TColorRGB16{0x4000, 0x2000, 50}));
  // The inputs are the middle and the two clamping points of the contrast table, so the result
  // must be the middle, full and 0.
  EXPECT_EQ(TOther::Tonal(TOther::AddContrast, {0x4000, 28153, 4615}, 0x8000, white, none), (TColorRGB16{0x4000, 0x8000, 0}));
  for (TPaintCoreCategory category : {TOther::Darken, TOther::Lighten}) {
    // The opacity is built into the exponent of the table. Both ends stay fixed at any gamma, and
    // only the values between them move: down for Darken, up for Lighten.
    const std::vector<uint16_t> power = TOther::PowerTable(category, 0x8000);
    EXPECT_EQ(power[0], 0);
    EXPECT_EQ(power[0x8000], 0x8000);
    if (category == TOther::Darken) EXPECT_LT(power[0x4000], 0x4000);
    else EXPECT_GT(power[0x4000], 0x4000);
    // Opacity 0 makes the exponent 1, so the table maps the middle to itself.
    EXPECT_EQ(TOther::PowerTable(category, 0)[0x4000], 0x4000);
  }
  // Gamma 1 + 1/3 at full opacity.
  EXPECT_EQ(TOther::PowerTable(TOther::Darken, 0x8000)[0x4000],
            uint16_t(std::nearbyint(std::pow(0.5, double(1.0f + 0.333333f)) * 32768)));
}

TEST(PaintCoreOtherTables, PremultiplyAlpha) {
  TPaintCoreBuffer rgba8 = TPaintCoreBuffer::Create(1, 1, TZTKColorFormat::RGBA8);
  const uint8_t pixel8[4] = {200, 100, 50, 128};
  std::memcpy(rgba8.Data(), pixel8, 4);
  TOther::PremultiplyAlpha(rgba8);
  EXPECT_EQ(std::vector<uint8_t>(rgba8.Data(), rgba8.Data() + 4), (std::vector<uint8_t>{100, 50, 25, 128}));
  TPaintCoreBuffer rgba16 = TPaintCoreBuffer::Create(1, 1, TZTKColorFormat::RGBA16);
  // The 3 is there for the rounding: at half alpha it gives 1.5, which must come out as 2, so
  // truncating would fail here.
  const uint16_t pixel16[4] = {0x8000, 0x4000, 3, 0x4000};
  std::memcpy(rgba16.Data(), pixel16, 8);
  TOther::PremultiplyAlpha(rgba16);
  uint16_t out[4];
  std::memcpy(out, rgba16.Data(), 8);
  EXPECT_EQ(std::vector<uint16_t>(out, out + 4), (std::vector<uint16_t>{0x4000, 0x2000, 2, 0x4000}));
  // A format without alpha has nothing to scale by and must come back unchanged.
  TPaintCoreBuffer rgb8 = TPaintCoreBuffer::Create(1, 1, TZTKColorFormat::RGB8);
  rgb8.Fill(77);
  TOther::PremultiplyAlpha(rgb8);
  EXPECT_EQ(rgb8.Data()[0], 77);
}

// A dab-sized buffer, large enough for the pool, premultiplies each pixel as a buffer of that
// pixel alone does: opaque rows first, then rows with partial and zero alpha among opaque
// ones, to the end or followed by whole bands of opaque rows again, in both formats with
// alpha.
TEST(PaintCoreOtherTables, PremultiplyAlphaOfADabIsThatOfEachPixel) {
  constexpr int32_t Width = 90, Height = 120;
  // Translucent pixels start at row 37. They run either to the last row or stop before row 52,
  // which leaves 68 opaque rows after them.
  for (const int32_t lastTranslucent : {Height, 52})
    for (const TZTKColorFormat format : {TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA16}) {
      TPaintCoreBuffer dab = TPaintCoreBuffer::Create(Width, Height, format);
      const int32_t bpp = dab.Bpp();
      for (int32_t y = 0; y < Height; ++y)
        for (int32_t x = 0; x < Width; ++x) {
          uint8_t* p = dab.Pixel(x, y);
          // One pixel in nine, along diagonals, so opaque and translucent pixels alternate within
          // a row and a shortcut for opaque pixels has to stop and resume.
          const bool translucent = y >= 37 && y < lastTranslucent && (x + y) % 9 == 0;
          for (int32_t b = 0; b < bpp; ++b) p[b] = uint8_t(x * 5 + y * 3 + b * 71);
          if (format == TZTKColorFormat::RGBA8) {
            // The remainder stays within 0..254, so a translucent pixel is never opaque by chance.
            // Column 0 gives alpha 0.
            p[3] = translucent ? uint8_t((x * 7) % 255) : 255;
          } else {
            // Clearing the top bit of the high bytes keeps each 16-bit channel at 0x7FFF or less,
            // inside the 0..0x8000 scale. The alpha is written over its channel afterwards.
            for (int32_t b = 1; b < 8; b += 2) p[b] &= 0x7F;
            const auto alpha = uint16_t(translucent ? (x * 331) % 0x8000 : 0x8000);
            std::memcpy(p + 6, &alpha, 2);
          }
        }
      // The reference is built from the dab's pixels one by one, so it must be finished before the
      // dab itself is premultiplied in place.
      TPaintCoreBuffer expected = TPaintCoreBuffer::Create(Width, Height, format);
      for (int32_t y = 0; y < Height; ++y)
        for (int32_t x = 0; x < Width; ++x) {
          TPaintCoreBuffer one = TPaintCoreBuffer::Create(1, 1, format);
          std::memcpy(one.Data(), dab.Pixel(x, y), std::size_t(bpp));
          TOther::PremultiplyAlpha(one);
          std::memcpy(expected.Pixel(x, y), one.Data(), std::size_t(bpp));
        }
      TOther::PremultiplyAlpha(dab);
      EXPECT_EQ(std::memcmp(dab.Data(), expected.Data(), std::size_t(Width) * Height * bpp), 0)
          << int(format) << " translucent up to row " << lastTranslucent;
    }
}

// The same numbers as in the table test, now through a real dab: a full, flat dab must give the
// exact luminance, with no loss from merging into the layer.
TEST_F(PaintCoreOtherTest, ReduceSaturationMovesToTheLuminance) {
  EXPECT_EQ(FlatDab(TZTKColorFormat::RGB16, Bytes16({0, 0, 0x8000}), TOther::ReduceSaturation), Bytes16({3277, 3277, 3277}));
  EXPECT_EQ(FlatDab(TZTKColorFormat::RGB16, Bytes16({0x8000, 0, 0}), TOther::ReduceSaturation), Bytes16({9830, 9830, 9830}));
}

// The weights of both filters must add up to one. For Sharpen, a uniform 50 gives (16 * 50 - 8 *
// 50) / 8 = 50, so a flat area shows no drift in any of the three formats.
TEST_F(PaintCoreOtherTest, FiltersKeepAUniformArea) {
  for (TPaintCoreCategory category : {TOther::Sharpen, TOther::Blur}) {
    EXPECT_EQ(FlatDab(TZTKColorFormat::RGBA8, {50, 100, 150, 255}, category), (std::vector<uint8_t>{50, 100, 150, 255}));
    EXPECT_EQ(FlatDab(TZTKColorFormat::RGB8, {50, 100, 150}, category), (std::vector<uint8_t>{50, 100, 150}));
    EXPECT_EQ(FlatDab(TZTKColorFormat::RGB16, Bytes16({1000, 20000, 0x8000}), category), Bytes16({1000, 20000, 0x8000}));
  }
}

TEST_F(PaintCoreOtherTest, BlurDissolvesALonePixel) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
  const uint8_t lone[4] = {10, 20, 30, 255};
  // The rectangle includes both corners, so equal corners write a single pixel.
  layer->Pixel().TileManager()->WriteTileData(16, 16, 16, 16, lone, 4);
  TPaintCorePaintSettings settings = Brush(TOther::MethodID, TOther::Blur, 9);
  settings.BrushSettings.General_Profile = TPaintCoreBrushProfile::Soft;
  // The pixel lies at the soft edge of the dab.
  ASSERT_TRUE(Dabs(settings, {{19, 16}}));
  EXPECT_TRUE(Errors.isEmpty());
  // The lone pixel must vanish completely: with alpha 0 the colour is expected to be 0 as well,
  // not a leftover of 10, 20, 30.
  EXPECT_EQ(Pixel(layer, 16, 16), (std::vector<uint8_t>{0, 0, 0, 0}));
  // Its neighbours take some of it.
  EXPECT_GT(Pixel(layer, 17, 16)[3], 0);
}

TEST_F(PaintCoreOtherTest, SharpenRaisesTheContrastOfAnEdge) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {100, 100, 100});
  // The fill starts at column 16, so the edge runs between columns 15 and 16. Of the eight
  // neighbours of a pixel beside it, three lie on the other side.
  Fill(layer->Pixel(), {16, 0, 32, 32}, 150);
  ASSERT_TRUE(Dabs(FlatBrush(TOther::MethodID, TOther::Sharpen), {{16, 16}}));
  // (16 x 100 - 5 x 100 - 3 x 150) / 8 = 81.25 and (16 x 150 - 5 x 150 - 3 x 100) / 8 = 168.75,
  // both truncated.
  EXPECT_EQ(Pixel(layer, 15, 16), (std::vector<uint8_t>{81, 81, 81}));
  // The step across the edge has grown from 50 to 168 - 81 = 87.
  EXPECT_EQ(Pixel(layer, 16, 16), (std::vector<uint8_t>{168, 168, 168}));
}

// Black and full channels are fixed points of the power curve, so only the middle channel may
// move. All three share one pixel, which also shows that channels are treated separately.
TEST_F(PaintCoreOtherTest, DarkenAndLightenKeepTheEnds) {
  const auto ends = Bytes16({0, 0x8000, 0x4000});
  const auto dark = FlatDab(TZTKColorFormat::RGB16, ends, TOther::Darken);
  const auto light = FlatDab(TZTKColorFormat::RGB16, ends, TOther::Lighten);
  uint16_t d[3], l[3];
  std::memcpy(d, dark.data(), 6);
  std::memcpy(l, light.data(), 6);
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[1], 0x8000);
  EXPECT_LT(d[2], 0x4000);
  EXPECT_EQ(l[0], 0);
  EXPECT_EQ(l[1], 0x8000);
  EXPECT_GT(l[2], 0x4000);
}

// Repeated dabs in one stroke must give what a single dab gives. If a later dab took the painted
// pixel as its source, the contrast would be raised again and 90 would sink further.
TEST_F(PaintCoreOtherTest, DabsOfOneStrokeDoNotCompound) {
  const auto once = FlatDab(TZTKColorFormat::RGBA8, {90, 120, 200, 255}, TOther::AddContrast);
  // Makes sure the effect changes this colour at all; otherwise the comparison below would hold
  // even if nothing were painted.
  EXPECT_NE(once, (std::vector<uint8_t>{90, 120, 200, 255}));
  EXPECT_EQ(FlatDab(TZTKColorFormat::RGBA8, {90, 120, 200, 255}, TOther::AddContrast, {{16, 16}, {16, 16}, {16, 16}}),
            once);
}

// With alpha 0 the colour bytes must survive too, not just the alpha. The two filters are left out
// because they can bring in alpha from neighbours, as the lone pixel test shows.
TEST_F(PaintCoreOtherTest, TransparentPixelsStayTransparent) {
  for (TPaintCoreCategory category : {TOther::Darken, TOther::Lighten, TOther::Difference, TOther::ReduceSaturation,
                                      TOther::AddContrast})
    EXPECT_EQ(FlatDab(TZTKColorFormat::RGBA8, {90, 120, 200, 0}, category), (std::vector<uint8_t>{90, 120, 200, 0}))
        << category;
}

// Sets the brush colour explicitly, since the result depends on it, and checks that the layer path
// agrees with the arithmetic tested above.
TEST_F(PaintCoreOtherTest, DifferenceWithWhiteGoesToBlack) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {90, 120, 200});
  TPaintCorePaintSettings settings = FlatBrush(TOther::MethodID, TOther::Difference);
  settings.ForegroundColor = {255, 255, 255};
  ASSERT_TRUE(Dabs(settings, {{16, 16}}));
  EXPECT_EQ(Pixel(layer, 16, 16), (std::vector<uint8_t>{0, 0, 0}));
}

// The paper value decides how strongly the brush colour is applied. The results fit a strength of
// paper - 110, held at 0 below that.
TEST_F(PaintCoreOtherTest, AddGrainPaintsOnlyOnLightPaper) {
  const auto grain = [&](uint8_t paper) {
    TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {200, 200, 200});
    TPaintCorePaintSettings settings = FlatBrush(TOther::MethodID, TOther::AddGrain);
    settings.PaperData = Paper(paper);
    settings.BrushSettings.Grain_Grain = 100;
    EXPECT_TRUE(Dabs(settings, {{16, 16}}));
    return Pixel(layer, 16, 16);
  };
  EXPECT_EQ(grain(0), (std::vector<uint8_t>{200, 200, 200}));
  EXPECT_EQ(grain(110), (std::vector<uint8_t>{200, 200, 200}));
  // The first value above the threshold gives strength 1, and 200 * 254 / 255 = 199.2 already
  // falls below 200.
  EXPECT_LT(grain(111)[0], 200);
  // Paper 255: K = 145 widened, so the pixel keeps (255 - 145) / 255 of itself.
  EXPECT_EQ(grain(255)[0], Channel16To8[(Channel8To16[200] * (32768u - Channel8To16[145])) >> 15]);
}

// The message names the blend routine, not the category: both filters report Convolve, and
// AddGrain reports MergeBlendEx. FlatDab is not used here because it expects success and no
// errors.
TEST_F(PaintCoreOtherTest, OtherFormatsAreRefusedByName) {
  const std::pair<TPaintCoreCategory, const char*> cases[] = {
      {TOther::Darken, "Unsupported Darken: 1"},         {TOther::Lighten, "Unsupported Lighten: 1"},
      {TOther::Sharpen, "Unsupported Convolve: 1"},      {TOther::Blur, "Unsupported Convolve: 1"},
      {TOther::AddGrain, "Unsupported MergeBlendEx: 1"}, {TOther::Difference, "Unsupported Difference: 1"},
      {TOther::ReduceSaturation, "Unsupported Desaturate: 1"}, {TOther::AddContrast, "Unsupported Contrast: 1"}};
  for (const auto& [category, message] : cases) {
    // Errors pile up between dabs, so without clearing them the second case would find two
    // messages.
    Errors.clear();
    FilledLayer(TZTKColorFormat::Gray8, {7});
    Dabs(FlatBrush(TOther::MethodID, category), {{16, 16}});
    EXPECT_EQ(Errors, QStringList{QString::fromLatin1(message)});
  }
}

TEST_F(PaintCoreOtherTest, StrokesUndoBitExactly) {
  // Counts through the categories, which relies on their values being consecutive from Darken to
  // AddContrast.
  for (TPaintCoreCategory category = TOther::Darken; category <= TOther::AddContrast; ++category) {
    TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
    std::vector<uint8_t> pattern(32 * 32 * 4);
    // The bytes vary in all four channels, alpha included, so undo has to bring back partly
    // transparent pixels and their colours exactly.
    for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = uint8_t(i * 13 + i / 97);
    layer->Pixel().TileManager()->WriteTileData(0, 0, 31, 31, pattern.data(), 32 * 4);
    TPaintCorePaintSettings settings = Brush(TOther::MethodID, category, 11);
    settings.ForegroundColor = {30, 60, 90};
    settings.PaperData = Paper(220);
    ASSERT_TRUE(Stroke(settings, {At(6, 6), At(26, 20)}));
    const auto after = ReadAll(layer->Pixel());
    // A stroke that changed nothing would pass the undo check without testing it.
    EXPECT_NE(after, pattern) << category;
    ExpectUndoRedo(layer, pattern, after);
  }
}

// GetFeatures narrows the offered set by category. Blur gives up grain and stroke attributes but
// keeps the size, while AddGrain keeps grain and the attribute expression and gives up Resat.
TEST_F(PaintCoreOtherTest, FeaturesFollowTheEffect) {
  TOther method(*Engine);
  using enum TPaintCoreFeature;
  TPaintCoreFeatures all;
  for (TPaintCoreFeature f : {Grain, StrokeAttribute, StrokeAttributeExpression, Resat, Size}) all.Include(f);
  EXPECT_FALSE(method.GetFeatures(all, TOther::Blur).Contains(Grain));
  EXPECT_FALSE(method.GetFeatures(all, TOther::Blur).Contains(StrokeAttribute));
  EXPECT_TRUE(method.GetFeatures(all, TOther::Blur).Contains(Size));
  EXPECT_TRUE(method.GetFeatures(all, TOther::AddGrain).Contains(Grain));
  EXPECT_TRUE(method.GetFeatures(all, TOther::AddGrain).Contains(StrokeAttributeExpression));
  EXPECT_FALSE(method.GetFeatures(all, TOther::AddGrain).Contains(Resat));
  EXPECT_EQ(method.Categories().size(), 8u);
}

// Whole strokes over a busy layer, pinned by hash: both filters in every format, small dabs
// on one thread and large ones in bands, partial opacity from faint to full, soft and flat
// edges, transparent pixels, a locked transparency and a selection (its depth following the
// format's).
TEST_F(TPaintCorePatternStrokeTest, OtherFiltersKeepTheirExactPixels) {
  // Selected comes last with a default, so rows without a selection can leave it out.
  struct TCase {
    TPaintCorePatternBrush Brush;
    bool Locked;
    uint64_t Hash;
    bool Selected = false;
  };
  using enum TZTKColorFormat;
  using TPaintCoreBrushProfile::Flat;
  using TPaintCoreBrushProfile::Soft;
  // The rows mix sizes from 2 to 90 and opacities from 1 to 100. A hash covers the whole result,
  // so a change of one rounding step in either filter shows up here even where the hand-worked
  // tests still pass.
  const TCase cases[] = {
      {{TOther::Sharpen, RGB8, 20, 100, Soft}, false, 0xd2bc669b9ad8e7b5},
      {{TOther::Sharpen, RGBA8, 20, 60, Soft}, false, 0x51605921f2d2ad6e},
      {{TOther::Sharpen, RGB16, 20, 100, Flat}, false, 0x6c003cf34e8201de},
      {{TOther::Sharpen, RGBA16, 20, 100, Soft}, false, 0xe313c1c6da3673ba},
      {{TOther::Sharpen, RGB8, 90, 70, Flat}, false, 0xf5461b7ac6c25ed1},
      {{TOther::Sharpen, RGBA8, 90, 100, Soft}, false, 0xdae1882f5e74cf8f},
      {{TOther::Sharpen, RGB16, 90, 45, Soft}, false, 0xd3e5fb91da3b9ff},
      {{TOther::Sharpen, RGBA16, 90, 80, Flat}, false, 0x9dbdbc01393274f0},
      {{TOther::Sharpen, RGBA8, 90, 100, Flat}, true, 0x4b8c4b1ba70ce69},
      {{TOther::Blur, RGB8, 20, 100, Soft}, false, 0x23865ad580618a07},
      {{TOther::Blur, RGBA8, 20, 60, Soft}, false, 0x5645c5651e0c429b},
      {{TOther::Blur, RGB16, 20, 100, Flat}, false, 0x58385d9d8e8e2b58},
      {{TOther::Blur, RGBA16, 20, 100, Soft}, false, 0xb8d98648616aa41c},
      {{TOther::Blur, RGB8, 90, 70, Flat}, false, 0xb28601e75334f75f},
      {{TOther::Blur, RGBA8, 90, 100, Soft}, false, 0x76e91d4157c32ee0},
      {{TOther::Blur, RGB16, 90, 45, Soft}, false, 0x5b71333c5cc1864b},
      {{TOther::Blur, RGBA16, 90, 80, Flat}, false, 0xccfc05a040744379},
      {{TOther::Blur, RGBA8, 90, 100, Flat}, true, 0xb748b827b5575216},
      {{TOther::Blur, RGBA8, 3, 100, Flat}, false, 0x266b56420cbf84bb},
      {{TOther::Sharpen, RGBA16, 2, 100, Soft}, false, 0x68706662067a9356},
      {{TOther::Sharpen, RGBA8, 90, 100, Soft}, false, 0xb630a5d04042ccbf, true},
      {{TOther::Sharpen, RGBA8, 40, 3, Flat}, false, 0x22be3eb3c5fc53cd, true},
      {{TOther::Sharpen, RGBA8, 90, 55, Flat}, true, 0x9999927da8eb5c7c, true},
      {{TOther::Sharpen, RGB8, 70, 100, Flat}, false, 0x6419aae69d24b3f3, true},
      {{TOther::Sharpen, RGBA16, 90, 35, Soft}, true, 0x78ad4990fb80f535, true},
      {{TOther::Sharpen, RGB16, 30, 100, Soft}, false, 0x1bc299f53ff9aa74, true},
      {{TOther::Blur, RGBA8, 90, 100, Flat}, false, 0x29a1805259e38e6b, true},
      {{TOther::Blur, RGBA8, 60, 99, Soft}, true, 0x1f8d73f0c06ea472, true},
      {{TOther::Blur, RGBA8, 17, 1, Soft}, false, 0xc30f5fcd75df6303, true},
      {{TOther::Blur, RGB8, 90, 50, Soft}, false, 0xbf5955affef0c7c6, true},
      {{TOther::Blur, RGBA16, 45, 100, Flat}, false, 0xbcbdc9f4c16bd867, true},
      {{TOther::Blur, RGB16, 90, 75, Flat}, false, 0x82c2e29a34792814, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Brush.Category) << ", format " << int(c.Brush.Format)
                                    << ", size " << c.Brush.Size);
    TPixelLayer* layer = PatternLayer(c.Brush.Format);
    if (c.Selected) PatternSelection();
    // The lock belongs to the layer, so it can be set only once the layer for this case exists,
    // and it has to be in place before the stroke.
    if (c.Locked) layer->SetLocking({TLayerLock::Transparency});
    TPaintCorePaintSettings settings = PatternBrush(TOther::MethodID, c.Brush);
    const uint64_t hash = PatternStrokeHash(layer, settings);
    // On a mismatch the new hash is printed in the notation of the table, ready to be compared
    // with its row.
    EXPECT_EQ(hash, c.Hash) << std::hex << "0x" << hash;
  }
}

// Fixture for comparing threading modes. Its threshold is higher than any dab's pixel count, so
// the reference pass keeps each dab in one piece.
class PaintCoreOtherBandsStress : public TPaintCorePatternStrokeTest {
protected:
  // The least pixels of a dab cut into bands on one thread that keeps every dab whole there.
  static constexpr int64_t WholeDabs = INT64_MAX;
};

// Dabs large enough for the pool are filtered and merged band by band, each band reading its
// own stroke-start rows and the rows around them: the same pixels as the whole dab on one
// thread, for both filters in every format, under a selection and a locked transparency. A
// pass that may run on one thread only paints the dab's bands one after the other.
TEST_F(PaintCoreOtherBandsStress, FiltersInBandsPaintWhatOneThreadPaints) {
  struct TCase {
    TPaintCorePatternBrush Brush;
    bool Selected;
    bool Locked;
  };
  using enum TZTKColorFormat;
  using TPaintCoreBrushProfile::Flat;
  using TPaintCoreBrushProfile::Soft;
  const TCase cases[] = {
      {{TOther::Sharpen, RGBA8, 120, 100, Soft}, false, false}, {{TOther::Blur, RGBA8, 90, 60, Flat}, true, false},
      {{TOther::Sharpen, RGB8, 90, 80, Flat}, true, false},     {{TOther::Blur, RGB16, 120, 100, Soft}, false, false},
      {{TOther::Sharpen, RGBA16, 90, 45, Soft}, true, true},    {{TOther::Blur, RGBA8, 120, 100, Soft}, false, true},
  };
  // The mode is shared by the whole process, so the old value is kept and put back after the last
  // case.
  const TZTKParallelMode saved = PaintCoreDabWalk::ParallelMode.load();
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Brush.Category) << ", format " << int(c.Brush.Format)
                                    << ", size " << c.Brush.Size);
    uint64_t hashes[3];
    for (int32_t pass = 0; pass < 3; ++pass) {
      // Pass 0 is the reference, with whole dabs on one thread. Pass 1 cuts dabs into bands for
      // the pool, and pass 2 uses the same settings with the pool held to one thread.
      PaintCoreDabWalk::ParallelMode = pass == 0 ? TZTKParallelMode::SingleThreaded : TZTKParallelMode::MultiThreaded;
      PaintCoreDabWalk::PassBandPixels = pass == 0 ? WholeDabs : PaintCoreDabWalk::ParallelPixels;
      // The limit lasts as long as this object lives. It is created in pass 2 alone and ends with
      // the loop body, so the next case starts unlimited.
      std::optional<tbb::global_control> oneThread;
      if (pass == 2) oneThread.emplace(tbb::global_control::max_allowed_parallelism, 1);
      TPixelLayer* layer = PatternLayer(c.Brush.Format);
      if (c.Selected) PatternSelection();
      if (c.Locked) layer->SetLocking({TLayerLock::Transparency});
      hashes[pass] = PatternStrokeHash(layer, PatternBrush(TOther::MethodID, c.Brush));
    }
    // Both passes are compared with the reference rather than with each other, so a failure tells
    // whether bands differ with several threads or already with one.
    EXPECT_EQ(hashes[1], hashes[0]);
    EXPECT_EQ(hashes[2], hashes[0]);
  }
  PaintCoreDabWalk::ParallelMode = saved;
}

// Bands read their stroke-start rows from the saved tiles whether the stroke has written the
// layer's tiles under them yet or not: dabs over new tiles, over written ones, over a mix of
// both and at the layer's edges paint what the whole dab paints on one thread, in bands and in
// one band, and undo exactly.
TEST_F(PaintCoreOtherBandsStress, BandsOverNewAndWrittenTilesPaintWhatOneThreadPaints) {
  struct TCase {
    const char* Name;
    std::vector<TPoint> Dabs;
  };
  // What matters is which pixels earlier dabs have painted. With a brush of 90, the dab at (80,
  // 30) reaches down to about row 75 and the one at (80, 100) starts near row 55, so its upper
  // rows meet painted tiles and its lower ones new tiles.
  const TCase cases[] = {
      {"new tiles", {{80, 80}}},
      {"written tiles", {{80, 80}, {80, 80}, {81, 79}}},
      {"a mix", {{50, 50}, {110, 110}, {40, 120}}},
      {"new rows below written ones", {{80, 30}, {80, 100}}},
      {"layer edges", {{5, 5}, {155, 155}, {0, 159}, {159, 0}}},
  };
  using enum TZTKColorFormat;
  using TPaintCoreBrushProfile::Flat;
  using TPaintCoreBrushProfile::Soft;
  // Both filters, two formats and two sizes, so that the bands fall on different rows for the same
  // dab positions.
  const TPaintCorePatternBrush brushes[] = {
      {TOther::Sharpen, RGBA8, 90, 100, Soft}, {TOther::Blur, RGBA8, 70, 60, Flat}, {TOther::Sharpen, RGB16, 90, 80, Soft}};
  const TZTKParallelMode saved = PaintCoreDabWalk::ParallelMode.load();
  for (const TCase& c : cases)
    for (const TPaintCorePatternBrush& brush : brushes) {
      SCOPED_TRACE(testing::Message() << c.Name << ", category " << int(brush.Category) << ", format "
                                      << int(brush.Format));
      std::vector<uint8_t> results[3];
      for (int32_t pass = 0; pass < 3; ++pass) {
        PaintCoreDabWalk::ParallelMode =
            pass == 0 ? TZTKParallelMode::SingleThreaded : TZTKParallelMode::MultiThreaded;
        PaintCoreDabWalk::PassBandPixels = pass == 0 ? WholeDabs : PaintCoreDabWalk::ParallelPixels;
        std::optional<tbb::global_control> oneThread;
        if (pass == 2) oneThread.emplace(tbb::global_control::max_allowed_parallelism, 1);
        TPixelLayer* layer = PatternLayer(brush.Format);
        // Each pass paints a new layer, so the starting pixels are read again for its own undo
        // check.
        const std::vector<uint8_t> before = ReadAll(layer->Pixel());
        // Places the dabs exactly where the case lists them, because the overlap with earlier dabs
        // is what is being tested.
        ASSERT_TRUE(Dabs(PatternBrush(TOther::MethodID, brush), c.Dabs));
        results[pass] = ReadAll(layer->Pixel());
        EXPECT_NE(results[pass], before);
        // The result is copied before this call, since undo and redo change the layer.
        ExpectUndoRedo(layer, before, results[pass]);
      }
      EXPECT_EQ(results[1], results[0]);
      EXPECT_EQ(results[2], results[0]);
    }
  // The last pass has already set PassBandPixels to ParallelPixels, so only the mode is put back.
  PaintCoreDabWalk::ParallelMode = saved;
}

}  // namespace
