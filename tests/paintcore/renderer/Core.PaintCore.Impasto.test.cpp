/*
 * Paints one dab of brush depth into a layer's impasto buffer and checks the stored normal (X, Y)
 * and amount (M). Start builds the document, the layer and the paint data, then hooks the impasto
 * module into a renderer through the registry; Dab sends a height mask through that renderer, and
 * Pixel or ReadAll reads back the result. The steps share the fixture's PaintData, so a test that
 * calls Start twice clears it in between.
 */
#include "paintcore/renderer/Core.PaintCore.Impasto.h"

#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

class PaintCoreImpastoTest : public TPaintCoreTest {
protected:
  // The renderer finishes before the paint data it was set up with is cleared. It is null until
  // Start gets far enough to make it, so a test that stops earlier still tears down.
  void TearDown() override {
    if (Renderer) Renderer->Finish();
    PaintData.Clear();
    TPaintCoreTest::TearDown();
  }
  // A 20 x 20 layer with depth, every impasto byte at 200, and a depth stroke on it.
  TPixelLayer* Start(TZTKColorMode mode, const TPaintCoreBrushSettings& brush, TPaintCoreFeatures features) {
    NewDocument(20, 20, mode);
    Layers().NewPixel(QStringLiteral("Layer"), 20, 20,
                      mode == TZTKColorMode::RGB8 ? TZTKColorFormat::RGBA8 : TZTKColorFormat::RGBA16, {0, 0, 0, 0},
                      100, {}, TZTKBlendMode::Blend, false, -1);
    TPixelLayer* layer = Layers().Active();
    layer->AddImpasto();
    // 200 differs from every value the tests expect a dab to write, such as 128 for an upright
    // slope or 0 and 255 for the amount, so untouched bytes stand out.
    Fill(layer->Impasto(), {0, 0, 20, 20}, 200);
    TPaintCorePaintSettings settings = Settings({});
    settings.BrushSettings = brush;
    // Added for every caller, which then passes only the extra features it needs.
    features.Include(TPaintCoreFeature::Impasto);
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, features);
    PaintData.UpdateForPainting();
    Impasto.Setup({nullptr, nullptr, &PaintData}, {});
    Registry.Register(&Impasto);
    Renderer = std::make_unique<TPaintCoreRenderer>(Registry);
    Renderer->Initialize();
    Renderer->Setup({nullptr, nullptr, &PaintData});
    return layer;
  }
  static TPaintCoreBrushSettings Brush(uint8_t depth, bool invert = false) {
    TPaintCoreBrushSettings brush = TPaintCoreBrushSettings::Default();
    brush.Impasto_DrawTo = TPaintCoreImpastoDrawTo::Depth;
    brush.Impasto_Depth = depth;
    brush.Impasto_Invert = invert;
    return brush;
  }
  // A 9 x 9 dab at (10, 10): heights from value(x).
  template <class V>
  void Dab(V value) {
    // Centred on (10, 10), nine pixels cover 6 to 14 both ways: (6, 6) and (14, 14) are the dab's
    // corners, (5, 5) lies just outside.
    TPaintCoreBuffer mask = TPaintCoreBuffer::Create(9, 9, TZTKColorFormat::Gray16);
    for (int32_t y = 0; y < 9; ++y)
      for (int32_t x = 0; x < 9; ++x) {
        // The height depends on the column alone, so the field never slopes along Y.
        const uint16_t v = value(x);
        std::memcpy(mask.Pixel(x, y), &v, sizeof(v));
      }
    Renderer->RenderMask(1, mask, TPaintCorePaintPoint{10, 10});
  }
  // P must fit the layer's mode, TColorImp8 for RGB8 and TColorImp16 for RGB16, as the copy takes
  // sizeof(P) bytes without checking.
  template <class P>
  P Pixel(TPixelLayer* layer, int32_t x, int32_t y) {
    P p;
    const auto bytes = Read(layer->Impasto(), {x, y, x + 1, y + 1});
    std::memcpy(&p, bytes.data(), sizeof(p));
    return p;
  }

  // Members are destroyed in reverse order, so the renderer goes before the module and the
  // registry it was built on.
  TPaintCoreRegistry Registry;
  TPaintCoreImpasto Impasto;
  std::unique_ptr<TPaintCoreRenderer> Renderer;
};

constexpr auto Flat = [](int32_t) { return uint16_t(32768); };
// Rises to full height at the dab's centre column and stays there.
constexpr auto Ramp = [](int32_t x) { return uint16_t(std::min(32768, x * 8192)); };

TEST_F(PaintCoreImpastoTest, AFlatFieldGivesAnUprightNormal) {
  TPixelLayer* layer = Start(TZTKColorMode::RGB8, Brush(100), {});
  ASSERT_TRUE(Impasto.Enabled());
  Dab(Flat);
  // Full depth and coverage replace the slopes and keep the amount.
  for (auto [x, y] : {std::pair{10, 10}, {6, 6}, {14, 14}})
    EXPECT_EQ(Pixel<TColorImp8>(layer, x, y), (TColorImp8{128, 128, 200})) << x;
  EXPECT_EQ(Pixel<TColorImp8>(layer, 5, 5), (TColorImp8{200, 200, 200}));

  PaintData.Clear();
  layer = Start(TZTKColorMode::RGB16, Brush(100), {});
  Dab(Flat);
  const TColorImp16 p = Pixel<TColorImp16>(layer, 10, 10);
  // Zero slope is the middle of the range: 16384 of 32768 here, as 128 of 256 in 8 bits.
  EXPECT_EQ(p.X, 16384);
  EXPECT_EQ(p.Y, 16384);
}

TEST_F(PaintCoreImpastoTest, DepthZeroChangesNothing) {
  TPixelLayer* layer = Start(TZTKColorMode::RGB8, Brush(0), {});
  const auto before = ReadAll(layer->Impasto());
  // At depth 100 this same ramp moves X to 37, so an unchanged buffer comes from the zero depth.
  Dab(Ramp);
  EXPECT_EQ(ReadAll(layer->Impasto()), before);
}

TEST_F(PaintCoreImpastoTest, InvertFlipsTheNormal) {
  TPixelLayer* layer = Start(TZTKColorMode::RGB8, Brush(100), {});
  Dab(Ramp);
  const TColorImp8 plain = Pixel<TColorImp8>(layer, 10, 10);
  PaintData.Clear();
  layer = Start(TZTKColorMode::RGB8, Brush(100, true), {});
  Dab(Ramp);
  const TColorImp8 inverted = Pixel<TColorImp8>(layer, 10, 10);
  // A slope of 1: the normal leans by 45 degrees one way or the other.
  EXPECT_EQ(plain.X, 37);
  // At 45 degrees the normal's X part is 0.707, about 90.5 of the half range 128: 128 - 90.5 gives
  // 37 and 128 + 90.5 gives 218.
  EXPECT_EQ(inverted.X, 218);
  EXPECT_EQ(plain.Y, 128);
  EXPECT_EQ(inverted.Y, 128);
}

TEST_F(PaintCoreImpastoTest, BuiltInMaskSetupsChangeTheDepth) {
  struct TCase {
    TPaintCoreImpastoMethod Method;
    uint8_t M;
  };
  for (const TCase& c : {TCase{TPaintCoreImpastoMethod::Delete, 0}, TCase{TPaintCoreImpastoMethod::Uniform, 255}}) {
    TPaintCoreBrushSettings brush = Brush(100);
    brush.Impasto_Method = c.Method;
    PaintData.Clear();
    TPixelLayer* layer = Start(TZTKColorMode::RGB8, brush, {TPaintCoreFeature::ImpastoMethod});
    Dab(Flat);
    EXPECT_EQ(Pixel<TColorImp8>(layer, 10, 10).M, c.M) << int(c.Method);
    // Column 5 is one pixel left of the dab, so its amount stays as filled.
    EXPECT_EQ(Pixel<TColorImp8>(layer, 5, 10).M, 200);
  }
}

TEST_F(PaintCoreImpastoTest, ColourOnlyStrokesAndOtherMasksPaintNoDepth) {
  TPaintCoreBrushSettings brush = Brush(100);
  brush.Impasto_DrawTo = TPaintCoreImpastoDrawTo::Color;
  TPixelLayer* layer = Start(TZTKColorMode::RGB8, brush, {});
  EXPECT_FALSE(Impasto.Enabled());
  const auto before = ReadAll(layer->Impasto());
  Dab(Flat);
  EXPECT_EQ(ReadAll(layer->Impasto()), before);

  PaintData.Clear();
  Start(TZTKColorMode::RGB8, Brush(100), {});
  // Dab makes only Gray16 masks, so the Gray8 one is built by hand. The stroke paints depth again
  // here, as the colour-only one above leaves the module disabled.
  TPaintCoreBuffer gray8 = TPaintCoreBuffer::Create(3, 3, TZTKColorFormat::Gray8);
  gray8.Fill(255);
  EXPECT_THROW(Renderer->RenderMask(1, gray8, TPaintCorePaintPoint{10, 10}), EPaintCoreArgumentError);
}

}  // namespace
