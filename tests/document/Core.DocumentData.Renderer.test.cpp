/*
 * Renders documents through TDocumentDataRenderer and compares the pixels with a result obtained
 * another way: a composite computed pixel by pixel, known colours, or ProjectDocumentOnto. The
 * parameterized suites build a document from a case, make two destinations with one factory,
 * render onto the first, project onto the second and compare their bytes. Both destinations have
 * to start alike, because the image is blended onto what they hold. The case tables vary depth,
 * offset, opacity, fill and relief so that tiles are composited in different ways.
 */
#include "document/Core.DocumentData.Renderer.h"

#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/document/Core.DocumentProjection.h"
#include "tests/document/Core.DocumentState.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

// Doc comes from the base fixture, and ProjectOnto and ExpectAsProjected dereference it, so a test
// calls NewDocument before them. Target needs no document.
class DocumentRenderer : public TDocumentTest {
protected:
  // A transparent RGBA8 bitmap of the size.
  static std::unique_ptr<TZTKBitmap> Target(int32_t width, int32_t height) {
    auto bitmap = std::make_unique<TZTKBitmap>();
    bitmap->SetSize(width, height, F::RGBA8);
    TZTKBitmapHelper(*bitmap).Clear(TColorRGBA8{0, 0, 0, 0});
    return bitmap;
  }

  void ProjectOnto(const TRect& source, TZTKBitmap& destination, TRenderOptions options, uint8_t opacity) {
    ProjectDocumentOnto(*Doc, source, destination, options, opacity);
  }

  // The whole document rendered onto one destination and projected onto another made alike
  // give the same pixels.
  void ExpectAsProjected(const std::function<std::unique_ptr<TZTKBitmap>()>& destination, TRenderOptions options,
                         uint8_t opacity) {
    // The factory runs once for each side instead of one bitmap being shared, so that both start
    // with the same pixels and the same tiles written or unwritten. It therefore has to give the
    // same result on each call.
    auto rendered = destination();
    TDocumentDataRenderer(*Doc).RenderTo(*rendered, options, opacity);
    auto expected = destination();
    // The full bounds match the RenderTo overload above, which takes no area and renders the whole
    // document.
    ProjectOnto(Doc->Bounds(), *expected, options, opacity);
    EXPECT_EQ(BytesOf(*rendered), BytesOf(*expected));
  }

  // A layer at (x, y) of the size, every pixel set from its coordinates and the seed.
  TPixelLayer* Patterned(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t seed) {
    TPixelLayer* layer = AddPixel(width, height);
    std::vector<TColorRGBA8> pixels(size_t(width) * height);
    for (int32_t j = 0; j < height; ++j)
      for (int32_t i = 0; i < width; ++i)
        pixels[size_t(j) * width + i] = {uint8_t(i * 7 + seed), uint8_t(j * 5 + seed * 3), uint8_t((i ^ j) + seed),
                                         uint8_t((i * 3 + j * 11 + seed * 17) % 256)};
    // The buffer holds RGBA8 pixels with no gap between rows, so this helper suits documents of
    // 8-bit channels; the deep cases below write 16-bit channels instead.
    TZTKBitmapHelper(layer->Pixel()).WriteRect(0, 0, width, height, pixels.data());
    // The location is as large as the bitmap, so one layer pixel falls on one document pixel.
    // Negative corners are allowed and put part of the layer outside the document.
    layer->SetLocation({float(x), float(y), float(x + width), float(y + height)});
    return layer;
  }
};

TEST_F(DocumentRenderer, TenLayersInMixedModesMatchAPerPixelComposite) {
  NewDocument(150, 130);
  constexpr std::array<M, 10> modes{M::Blend,      M::Multiply, M::Screen,     M::Overlay, M::Difference,
                                    M::Darken,     M::Lighten,  M::ColorDodge, M::Hue,     M::SoftLight};
  // From layer 0 to layer 9 the corner moves from (-20, -10) to (61, 53), the size grows from 90 x
  // 80 to 135 x 107 and the opacity falls from 100 to 19. The layers thus overhang the left and
  // top edges as well as the right and bottom ones.
  for (int32_t i = 0; i < 10; ++i) {
    TPixelLayer* layer = Patterned(i * 9 - 20, i * 7 - 10, 90 + i * 5, 80 + i * 3, uint8_t(i * 23 + 1));
    layer->SetBlendMode(modes[size_t(i)]);
    layer->SetOpacity(100 - i * 9);
  }
  // The Difference layer in the middle of the stack has to drop out of the rendered image, as it
  // does from the reference loop through the Visible test.
  Layers().GetLayer(4)->SetVisible(false);
  auto target = Target(150, 130);
  TDocumentDataRenderer(*Doc).RenderTo(*target, TRenderOptions::AutoImpasto, 255);
  for (int32_t y = 0; y < 130; ++y)
    for (int32_t x = 0; x < 150; ++x) {
      TColorRGBA8 expected{0, 0, 0, 0};
      // Index 0 is the bottom layer. Each layer is combined onto the result of those below it, and
      // with these modes another order would give other colours.
      for (int32_t i = 0; i < Layers().Count(); ++i) {
        const TPixelLayer& layer = *Layers().GetLayer(i);
        const TRect r = layer.Bounds();
        // Right and Bottom are exclusive. Layer 0 spans x from -20 to 70, so at x = 69 its column
        // 89 is read and at x = 70 it is skipped; without this test the read would leave the
        // bitmap.
        if (!layer.Visible() || x < r.Left || y < r.Top || x >= r.Right || y >= r.Bottom) continue;
        const auto source = PixelOf<TColorRGBA8>(layer.Pixel(), x - r.Left, y - r.Top);
        // The layer's opacity has no other way into this reference than RealAlpha of its bitmap,
        // passed where the last blend passes a full 255.
        PixelCombineTable[CompositeIndex(F::RGBA8, F::RGBA8, layer.BlendMode())](&source, &expected,
                                                                                layer.Pixel().RealAlpha(), nullptr);
      }
      // The projection is then blended onto the transparent destination.
      TColorRGBA8 shown{0, 0, 0, 0};
      PixelCombineTable[CompositeIndex(F::RGBA8, F::RGBA8, M::Blend)](&expected, &shown, 255, nullptr);
      // ASSERT ends the test at the first wrong pixel, where EXPECT could report as many as 150 *
      // 130 = 19500 of them.
      ASSERT_EQ(PixelOf<TColorRGBA8>(*target, x, y), shown) << x << ", " << y;
    }
}

TEST_F(DocumentRenderer, AnAreaIntoASmallBitmapCopiesExactlyThatPart) {
  NewDocument(100, 80);
  Patterned(0, 0, 100, 80, 5);
  auto whole = Target(100, 80);
  auto part = Target(10, 10);
  TDocumentDataRenderer renderer(*Doc);
  renderer.RenderTo(*whole, TRenderOptions::NoImpasto, 255);
  // The area and the target are both 10 x 10, so nothing is scaled and target pixel (0, 0) is
  // document pixel (10, 10). The renderer is the one that has just drawn the whole document, so a
  // second render with it must not depend on the first.
  renderer.RenderTo({10, 10, 20, 20}, *part, TRenderOptions::NoImpasto, 255);
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 10; ++x)
      EXPECT_EQ(PixelOf<TColorRGBA8>(*part, x, y), PixelOf<TColorRGBA8>(*whole, x + 10, y + 10));
}

TEST_F(DocumentRenderer, HalfSizeDestinationShowsTheDocumentScaledDown) {
  NewDocument(128, 64);
  TPixelLayer* layer = AddPixel(128, 64);
  TZTKBitmapHelper(layer->Pixel()).FillRect(0, 0, 64, 64, TColorRGBA8{0, 0, 255, 255});
  TZTKBitmapHelper(layer->Pixel()).FillRect(64, 0, 128, 64, TColorRGBA8{255, 0, 0, 255});
  // Half the document's width and height puts the colour edge from x = 64 at x = 32, exactly
  // between two pixels. Columns 31 and 32 must therefore keep their pure colours, with no mixture
  // from across the edge.
  auto half = Target(64, 32);
  TDocumentDataRenderer(*Doc).RenderTo(*half, TRenderOptions::AutoImpasto, 255);
  EXPECT_EQ(PixelOf<TColorRGBA8>(*half, 0, 0), (TColorRGBA8{0, 0, 255, 255}));
  EXPECT_EQ(PixelOf<TColorRGBA8>(*half, 31, 31), (TColorRGBA8{0, 0, 255, 255}));
  EXPECT_EQ(PixelOf<TColorRGBA8>(*half, 32, 0), (TColorRGBA8{255, 0, 0, 255}));
  EXPECT_EQ(PixelOf<TColorRGBA8>(*half, 63, 31), (TColorRGBA8{255, 0, 0, 255}));
}

TEST_F(DocumentRenderer, OpacityZeroLeavesTheDestinationAndHalfOpacityBlends) {
  NewDocument(64, 64);
  TZTKBitmapHelper(AddPixel(64, 64)->Pixel()).Clear(TColorRGBA8{200, 100, 50, 255});
  auto target = Target(64, 64);
  // A start value other than zero tells untouched pixels from pixels that were cleared to
  // transparent.
  TZTKBitmapHelper(*target).Clear(TColorRGBA8{1, 2, 3, 4});
  TDocumentDataRenderer renderer(*Doc);
  renderer.RenderTo(*target, TRenderOptions::AutoImpasto, 0);
  EXPECT_EQ(PixelOf<TColorRGBA8>(*target, 10, 10), (TColorRGBA8{1, 2, 3, 4}));
  auto half = Target(64, 64);
  renderer.RenderTo(*half, TRenderOptions::AutoImpasto, 127);
  TColorRGBA8 expected{0, 0, 0, 0};
  const TColorRGBA8 source{200, 100, 50, 255};
  // The expected pixel comes from the blend function itself at strength 127, so the comparison is
  // exact, rounding included.
  PixelCombineTable[CompositeIndex(F::RGBA8, F::RGBA8, M::Blend)](&source, &expected, 127, nullptr);
  EXPECT_EQ(PixelOf<TColorRGBA8>(*half, 10, 10), expected);
}

TEST_F(DocumentRenderer, NoImpastoEqualsAutoImpastoWithoutImpasto) {
  NewDocument(90, 70);
  // Neither layer has relief, so both options must give the same bytes, even with layers that
  // overhang an edge, a mode other than Blend and a reduced opacity.
  Patterned(-5, 3, 80, 60, 9)->SetBlendMode(M::Multiply);
  Patterned(10, -8, 70, 70, 77)->SetOpacity(40);
  auto automatic = Target(90, 70);
  auto plain = Target(90, 70);
  TDocumentDataRenderer renderer(*Doc);
  renderer.RenderTo(*automatic, TRenderOptions::AutoImpasto, 255);
  renderer.RenderTo(*plain, TRenderOptions::NoImpasto, 255);
  EXPECT_EQ(BytesOf(*automatic), BytesOf(*plain));
}

TEST_F(DocumentRenderer, ImpastoModesLightOrShowTheRelief) {
  NewDocument(64, 64);
  TPixelLayer* layer = AddPixel(64, 64);
  TZTKBitmapHelper(layer->Pixel()).Clear(TColorRGBA8{128, 128, 128, 255});
  layer->AddImpasto();
  TZTKBitmapHelper(layer->Impasto()).Clear(TColorImp8{200, 60, 255});
  Doc->Data().Impasto().SetVisible(true);
  auto lit = Target(64, 64);
  auto plain = Target(64, 64);
  TDocumentDataRenderer renderer(*Doc);
  renderer.RenderTo(*lit, TRenderOptions::AutoImpasto, 255);
  renderer.RenderTo(*plain, TRenderOptions::NoImpasto, 255);
  EXPECT_EQ(PixelOf<TColorRGBA8>(*plain, 5, 5), (TColorRGBA8{128, 128, 128, 255}));
  // Only a difference is asserted, because the lit colours depend on light settings that this test
  // does not fix. The plain pixel above shows that the difference comes from the lit image.
  EXPECT_NE(BytesOf(*lit), BytesOf(*plain));
  TZTKBitmap relief;
  // ImpastoOnly yields relief instead of colour, so its destination has a relief format.
  relief.SetSize(64, 64, F::Impasto8);
  // M starts at 0, so the 255 read after the render can only have come from the layer's relief.
  TZTKBitmapHelper(relief).Clear(TColorImp8{128, 128, 0});
  renderer.RenderTo(relief, TRenderOptions::ImpastoOnly, 255);
  EXPECT_EQ(PixelOf<TColorImp8>(relief, 5, 5).M, 255);
}

// A destination of the source's size is composited tile by tile without an image of the
// whole document: its pixels equal those of the document's image projection stretched on.
struct TOneToOneCase {
  const char* Name;
  TZTKColorMode Mode;
  TRenderOptions Options;
  // An empty area stands for the whole document; otherwise its size is also the size of the
  // destination.
  TRect Area;
  // Strength of the finished image on a scale of 0 to 255, while the opacity of a layer runs from
  // 0 to 100.
  uint8_t Opacity;
};

class DocumentRendererOneToOne : public DocumentRenderer, public ::testing::WithParamInterface<TOneToOneCase> {};

TEST_P(DocumentRendererOneToOne, MatchesTheProjectionStretchedOntoTheDestination) {
  const TOneToOneCase& c = GetParam();
  NewDocument(150, 140, c.Mode);
  const bool deep = c.Mode == TZTKColorMode::RGB16;
  for (int32_t i = 0; i < 4; ++i) {
    // Every layer reaches past an edge of the document; two carry relief.
    TPixelLayer* layer = AddPixel(120, 110);
    std::vector<uint16_t> channels(size_t(120) * 110 * 4);
    // 37 is odd, so k * 37 % 256 passes through all 256 values before it repeats. The term with i
    // shifts the sequence, which gives each layer different pixels.
    for (size_t k = 0; k < channels.size(); ++k) channels[k] = uint16_t((k * 37 + size_t(i) * 101) % 256);
    if (deep) {
      // Spreads the byte values over 16-bit channels in steps of 128: 200 becomes 25600 and 255
      // becomes 32640.
      for (uint16_t& channel : channels) channel = uint16_t(channel * 128);
      TZTKBitmapHelper(layer->Pixel()).WriteRect(0, 0, 120, 110, channels.data());
    } else {
      // An 8-bit layer takes one byte per channel, so the values, all below 256, are narrowed
      // without loss before they are written.
      const std::vector<uint8_t> bytes(channels.begin(), channels.end());
      TZTKBitmapHelper(layer->Pixel()).WriteRect(0, 0, 120, 110, bytes.data());
    }
    const float x = float(i * 30 - 25), y = float(i * 20 - 15);
    layer->SetLocation({x, y, x + 120, y + 110});
    layer->SetBlendMode(i == 2 ? M::Multiply : M::Blend);
    layer->SetOpacity(100 - i * 15);
    // Layers 1 and 3 get uniform relief, {110, 160, 130} and {150, 160, 190}. They overlap with
    // the plain layer 2 between them, so relief has to be combined both with plain paint and with
    // other relief.
    if (i % 2 == 1) {
      layer->AddImpasto();
      const TColorImp8 relief{uint8_t(90 + i * 20), 160, uint8_t(100 + i * 30)};
      if (deep)
        TZTKBitmapHelper(layer->Impasto()).Clear(TColorImp16{uint16_t(relief.X * 128), uint16_t(relief.Y * 128),
                                                            uint16_t(relief.M * 128)});
      else
        TZTKBitmapHelper(layer->Impasto()).Clear(relief);
    }
  }
  // Confirms that the document's mode gave the layers the channel width which the raw writes above
  // rely on.
  ASSERT_EQ(Layers().GetLayer(0)->Pixel().ColorFormat(), deep ? F::RGBA16 : F::RGBA8);
  Doc->Data().Impasto().SetVisible(true);
  // RenderTo gets c.Area as it is, empty or not; the destination's size and the projection need
  // the rectangle spelled out.
  const TRect source = c.Area.IsEmpty() ? Doc->Bounds() : c.Area;
  // Relief is taken in the document's own depth. Colour goes into RGBA8 even from an RGB16
  // document, so the LitRGB16 case covers the change of depth as well.
  const F format = c.Options == TRenderOptions::ImpastoOnly ? Doc->ToColorFormat(F::Impasto8) : F::RGBA8;
  auto destination = [&] {
    auto bitmap = std::make_unique<TZTKBitmap>();
    bitmap->SetSize(source.Width(), source.Height(), format);
    // Something to blend onto.
    std::vector<uint8_t> bytes(size_t(source.Width()) * source.Height() * bitmap->Bpp());
    // Fills raw bytes whatever the format, starting 7, 20, 33, 46. The values mean nothing, but
    // both destinations get the same ones, and a tile that was overwritten instead of blended
    // would stand out.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 13 + 7);
    // The corners are inclusive, hence the - 1, and the last argument is the length of a row in
    // bytes.
    bitmap->TileManager()->WriteTileData(0, 0, source.Width() - 1, source.Height() - 1, bytes.data(),
                                         source.Width() * bitmap->Bpp());
    return bitmap;
  };
  auto tiled = destination();
  TDocumentDataRenderer(*Doc).RenderTo(c.Area, *tiled, c.Options, c.Opacity);

  auto expected = destination();
  ProjectOnto(source, *expected, c.Options, c.Opacity);
  EXPECT_EQ(BytesOf(*tiled), BytesOf(*expected));
}

// Empty braces leave the area empty, which selects the whole document. The last case renders 103 x
// 109 pixels from (37, 21), so the tiles of the destination do not line up with those of the
// document.
const TOneToOneCase OneToOneCases[] = {
    {"LitRGB8", TZTKColorMode::RGB8, TRenderOptions::AutoImpasto, {}, 255},
    {"PlainRGB8AtHalfOpacity", TZTKColorMode::RGB8, TRenderOptions::NoImpasto, {}, 128},
    {"ReliefRGB8", TZTKColorMode::RGB8, TRenderOptions::ImpastoOnly, {}, 255},
    {"LitRGB16", TZTKColorMode::RGB16, TRenderOptions::AutoImpasto, {}, 200},
    {"ReliefRGB16", TZTKColorMode::RGB16, TRenderOptions::ImpastoOnly, {}, 255},
    {"AreaAcrossTiles", TZTKColorMode::RGB8, TRenderOptions::AutoImpasto, {37, 21, 140, 130}, 255},
};

// The returned string ends the name of the test. GoogleTest requires it to be unique within the
// suite, not empty, and made of ASCII letters, digits and underscores, so a new row needs a Name
// of that kind.
INSTANTIATE_TEST_SUITE_P(Cases, DocumentRendererOneToOne, ::testing::ValuesIn(OneToOneCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The lowest visible layer goes straight into a tile's composite where it covers the tile from
// one tile of its own, instead of being blended onto a cleared one: the pixels are those of
// the projection, which always clears and blends. Two layers above it in other modes.
struct TLowestLayerCase {
  const char* Name;
  TZTKColorMode Mode;
  M BlendMode;
  // The layer's own opacity, 0 to 100; the image as a whole is rendered at 255 in this suite.
  int32_t Opacity;
  // The lowest layer's top-left corner; it is 256 x 256, enough to cover the document.
  int32_t X, Y;
  bool HiddenBelow;   // a hidden layer under it, which must be skipped
  bool Transformed;   // rotated by a quarter turn about its centre
  bool Impasto;       // with relief, rendered lit
  bool FillOnly;      // a cleared layer, whose tiles hold no pixels yet
};

class DocumentRendererLowestLayer : public DocumentRenderer,
                                    public ::testing::WithParamInterface<TLowestLayerCase> {};

TEST_P(DocumentRendererLowestLayer, MatchesClearingAndBlending) {
  const TLowestLayerCase& c = GetParam();
  NewDocument(150, 140, c.Mode);
  const bool deep = c.Mode == TZTKColorMode::RGB16;
  const auto write = [&](TPixelLayer& layer, int32_t width, int32_t height, uint32_t seed) {
    // Every alpha occurs, 0 and 255 among them.
    std::vector<uint16_t> channels(size_t(width) * height * 4);
    // The pixel index times 11 is what brings in every alpha. For pixel p alpha is (159 * p + 111
    // + seed) % 256, and since 159 is odd it takes all 256 values. Without that term it would be
    // 148 * p + 111 + seed, which takes only 64.
    for (size_t k = 0; k < channels.size(); ++k) channels[k] = uint16_t((k * 37 + k / 4 * 11 + seed) % 256);
    if (deep) {
      for (uint16_t& channel : channels) channel = uint16_t(channel * 128);
      TZTKBitmapHelper(layer.Pixel()).WriteRect(0, 0, width, height, channels.data());
    } else {
      const std::vector<uint8_t> bytes(channels.begin(), channels.end());
      TZTKBitmapHelper(layer.Pixel()).WriteRect(0, 0, width, height, bytes.data());
    }
  };
  // Added first, so it lies at the bottom. It covers the whole document with pixels of its own, so
  // taking it for the lowest painted layer would change the image.
  if (c.HiddenBelow) {
    TPixelLayer* hidden = AddPixel(150, 140);
    write(*hidden, 150, 140, 5);
    hidden->SetVisible(false);
  }
  TPixelLayer* lowest = AddPixel(256, 256);
  if (c.FillOnly) {
    if (deep) TZTKBitmapHelper(lowest->Pixel()).Clear(TColorRGBA16{3000, 9000, 20000, 16000});
    else TZTKBitmapHelper(lowest->Pixel()).Clear(TColorRGBA8{30, 90, 200, 160});
  } else {
    write(*lowest, 256, 256, 0);
  }
  lowest->SetLocation({float(c.X), float(c.Y), float(c.X + 256), float(c.Y + 256)});
  lowest->SetBlendMode(c.BlendMode);
  lowest->SetOpacity(c.Opacity);
  if (c.Transformed) {
    // A quarter turn about the centre maps the 256 x 256 square onto itself. Placed at (-50, -50)
    // the layer still covers the document, but each pixel comes from another place in the bitmap,
    // so an untransformed copy of a tile would be wrong.
    lowest->SetApplyTransformation(true);
    lowest->SetAngle(90);
  }
  if (c.Impasto) {
    lowest->AddImpasto();
    if (deep) TZTKBitmapHelper(lowest->Impasto()).Clear(TColorImp16{20000, 9000, 30000});
    else TZTKBitmapHelper(lowest->Impasto()).Clear(TColorImp8{150, 70, 230});
    Doc->Data().Impasto().SetVisible(true);
  }
  // The middle layer lies wholly inside the document and the top one overhangs the right edge by
  // 10 pixels. Below y = 120 the lowest layer is alone, so the suite sees it both covered and
  // bare.
  TPixelLayer* middle = AddPixel(100, 90);
  write(*middle, 100, 90, 77);
  middle->SetLocation({20, 30, 120, 120});
  middle->SetBlendMode(M::Multiply);
  TPixelLayer* top = AddPixel(90, 100);
  write(*top, 90, 100, 151);
  top->SetLocation({70, 10, 160, 110});
  top->SetOpacity(60);
  const TRenderOptions options = c.Impasto ? TRenderOptions::AutoImpasto : TRenderOptions::NoImpasto;
  const auto destination = [&] {
    auto bitmap = std::make_unique<TZTKBitmap>();
    bitmap->SetSize(150, 140, F::RGBA8);
    // A partly transparent tint under the image: a composite copied over it instead of blended
    // onto it would differ wherever it is not opaque.
    TZTKBitmapHelper(*bitmap).Clear(TColorRGBA8{40, 50, 60, 200});
    return bitmap;
  };
  ExpectAsProjected(destination, options, 255);
}

// The two numbers after the opacity are X and Y, and the flags follow in the order of the fields.
// At (-64, -64) the layer's tiles still line up with the document's; at (-10, -5) a document tile
// draws on more than one of the layer's; at X = 10 columns 0 to 9 of the document are left
// uncovered, so tiles there cannot be taken whole from the layer.
const TLowestLayerCase LowestLayerCases[] = {
    {"BlendFull", TZTKColorMode::RGB8, M::Blend, 100, 0, 0, false, false, false, false},
    {"BlendNinety", TZTKColorMode::RGB8, M::Blend, 90, 0, 0, false, false, false, false},
    {"BlendOne", TZTKColorMode::RGB8, M::Blend, 1, 0, 0, false, false, false, false},
    {"BlendZero", TZTKColorMode::RGB8, M::Blend, 0, 0, 0, false, false, false, false},
    {"Multiply", TZTKColorMode::RGB8, M::Multiply, 70, 0, 0, false, false, false, false},
    {"Screen", TZTKColorMode::RGB8, M::Screen, 100, 0, 0, false, false, false, false},
    {"Difference", TZTKColorMode::RGB8, M::Difference, 45, 0, 0, false, false, false, false},
    {"Hue", TZTKColorMode::RGB8, M::Hue, 80, 0, 0, false, false, false, false},
    {"Luminance", TZTKColorMode::RGB8, M::Luminance, 100, 0, 0, false, false, false, false},
    {"Raw", TZTKColorMode::RGB8, M::Raw, 100, 0, 0, false, false, false, false},
    {"OffsetByWholeTiles", TZTKColorMode::RGB8, M::Blend, 90, -64, -64, false, false, false, false},
    {"OffsetAcrossTiles", TZTKColorMode::RGB8, M::Blend, 90, -10, -5, false, false, false, false},
    {"NotCovering", TZTKColorMode::RGB8, M::Blend, 90, 10, 0, false, false, false, false},
    {"HiddenBelow", TZTKColorMode::RGB8, M::Overlay, 90, 0, 0, true, false, false, false},
    {"Transformed", TZTKColorMode::RGB8, M::Blend, 90, -50, -50, false, true, false, false},
    {"WithRelief", TZTKColorMode::RGB8, M::Blend, 90, 0, 0, false, false, true, false},
    {"FillOnly", TZTKColorMode::RGB8, M::Blend, 90, 0, 0, false, false, false, true},
    {"Deep", TZTKColorMode::RGB16, M::Blend, 90, 0, 0, false, false, false, false},
    {"DeepSoftLight", TZTKColorMode::RGB16, M::SoftLight, 100, -64, 0, false, false, false, false},
    {"DeepWithRelief", TZTKColorMode::RGB16, M::Color, 75, 0, 0, true, false, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, DocumentRendererLowestLayer, ::testing::ValuesIn(LowestLayerCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A destination whose tiles were never filled takes its fill colour under the composite. A
// fresh transparent RGBA8 tile at full opacity receives the composite itself; every other
// tile is blended onto. The lowest layer is so faint that much of the composite has colour
// without alpha, which the blend onto transparent pixels leaves at 0.
struct TFreshDestinationCase {
  const char* Name;
  F Format;
  // Given as RGBA8 for every format, RGB destinations included; the TintedRGB8 case sets its alpha
  // to 0 there.
  TColorRGBA8 Fill;
  TRenderOptions Options;
  uint8_t Opacity;
  bool PartlyWritten;  // some tiles hold pixels before the render
  int32_t BackgroundOpacity;  // a patterned background layer at the bottom; 0: none
};

class DocumentRendererFreshDestination : public DocumentRenderer,
                                         public ::testing::WithParamInterface<TFreshDestinationCase> {};

TEST_P(DocumentRendererFreshDestination, MatchesTheProjectionBlendedOntoTheFill) {
  const TFreshDestinationCase& c = GetParam();
  NewDocument(150, 140);
  if (c.BackgroundOpacity > 0) {
    Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{250, 240, 230}, {});
    TPixelLayer* background = Layers().GetLayer(0);
    // The rectangle's edges at x = 30 and 140 and y = 20 and 75 run through the middle of tiles,
    // so that single tiles of the background hold both colours.
    TZTKBitmapHelper(background->Pixel()).FillRect(30, 20, 140, 75, TColorRGB8{20, 140, 90});
    background->SetOpacity(c.BackgroundOpacity);
  }
  // At 1 of 100 even an alpha of 255 comes down to about 2 or 3 and weak ones to about 0, which
  // gives the colour without alpha that this suite is after. With no background this is the lowest
  // layer.
  Patterned(0, 0, 150, 140, 3)->SetOpacity(1);
  TPixelLayer* middle = Patterned(20, 30, 100, 90, 77);
  middle->SetBlendMode(M::Multiply);
  middle->SetOpacity(60);
  Patterned(-20, 60, 120, 70, 151)->SetBlendMode(M::Screen);
  if (c.Options == TRenderOptions::AutoImpasto) {
    middle->AddImpasto();
    TZTKBitmapHelper(middle->Impasto()).Clear(TColorImp8{150, 70, 230});
    Doc->Data().Impasto().SetVisible(true);
  }
  const auto destination = [&] {
    auto bitmap = std::make_unique<TZTKBitmap>();
    // The fill colour is set while the bitmap is still empty and SetSize follows, so the tiles
    // start without written pixels and only the colour says what they show.
    TZTKBitmapHelper(*bitmap).SetFillColor(c.Fill);
    bitmap->SetSize(150, 140, c.Format);
    // Only the tiles under this rectangle are written. Columns and rows from 128 on stay fresh, so
    // a single render meets both kinds of tile and has to decide for each one.
    if (c.PartlyWritten) TZTKBitmapHelper(*bitmap).FillRect(40, 10, 100, 80, TColorRGBA8{200, 100, 50, 90});
    return bitmap;
  };
  ExpectAsProjected(destination, c.Options, c.Opacity);
}

// The direct path needs RGBA8, a transparent fill, opacity 255 and an unwritten tile. Transparent,
// TransparentLit and the two TransparentOver rows meet this everywhere and
// TransparentPartlyWritten in some tiles; each remaining row breaks at least one condition, so its
// tiles have to be blended onto. A new row should keep both kinds represented.
const TFreshDestinationCase FreshDestinationCases[] = {
    {"Transparent", F::RGBA8, {0, 0, 0, 0}, TRenderOptions::NoImpasto, 255, false, 0},
    {"TransparentLit", F::RGBA8, {0, 0, 0, 0}, TRenderOptions::AutoImpasto, 255, false, 0},
    {"TransparentPartlyWritten", F::RGBA8, {0, 0, 0, 0}, TRenderOptions::NoImpasto, 255, true, 0},
    {"TransparentAtHalfOpacity", F::RGBA8, {0, 0, 0, 0}, TRenderOptions::NoImpasto, 128, false, 0},
    {"Tinted", F::RGBA8, {10, 20, 30, 40}, TRenderOptions::NoImpasto, 255, false, 0},
    {"White", F::RGB8, {255, 255, 255, 255}, TRenderOptions::NoImpasto, 255, false, 0},
    {"WhitePartlyWritten", F::RGB8, {255, 255, 255, 255}, TRenderOptions::NoImpasto, 255, true, 0},
    {"WhiteAtHalfOpacity", F::RGB8, {255, 255, 255, 255}, TRenderOptions::NoImpasto, 128, false, 0},
    {"WhiteDeep", F::RGB16, {255, 255, 255, 255}, TRenderOptions::NoImpasto, 255, false, 0},
    {"TintedRGB8", F::RGB8, {10, 200, 70, 0}, TRenderOptions::NoImpasto, 255, true, 0},
    {"TintedRGB8OverBackground", F::RGB8, {230, 20, 140, 255}, TRenderOptions::AutoImpasto, 255, false, 100},
    {"TintedLit", F::RGBA8, {10, 20, 30, 40}, TRenderOptions::AutoImpasto, 200, true, 0},
    {"WhiteOverBackground", F::RGB8, {255, 255, 255, 255}, TRenderOptions::NoImpasto, 255, false, 100},
    {"TransparentOverBackground", F::RGBA8, {0, 0, 0, 0}, TRenderOptions::AutoImpasto, 255, false, 100},
    {"TransparentOverFaintBackground", F::RGBA8, {0, 0, 0, 0}, TRenderOptions::NoImpasto, 255, false, 35},
};

INSTANTIATE_TEST_SUITE_P(Cases, DocumentRendererFreshDestination, ::testing::ValuesIn(FreshDestinationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Plain layers are combined into each tile's composite straight from their own tiles where
// one of their tiles covers it, and paint themselves elsewhere: at offsets of whole tiles or
// of odd ones, reaching past the document or covering part of it, hidden, at no opacity,
// transformed, or never written. The pixels are those of the projection, which has every
// layer paint itself.
struct TPlainLayersCase {
  const char* Name;
  TZTKColorMode Mode;
  // Shared by the document and the destination, so nothing is scaled. A size such as 131 x 77 ends
  // inside the tiles at the right and bottom edges.
  int32_t Width, Height;
  F Format;           // the destination's
  TColorRGBA8 Fill;   // the destination's fill colour
  bool Written;       // the destination holds pixels before the render
  bool Lit;           // a layer with relief, rendered lit
  bool LowestHidden;  // the lowest layer hidden, so that the next one is the lowest painted
};

class DocumentRendererPlainLayers : public DocumentRenderer, public ::testing::WithParamInterface<TPlainLayersCase> {};

TEST_P(DocumentRendererPlainLayers, MatchTheProjection) {
  const TPlainLayersCase& c = GetParam();
  NewDocument(c.Width, c.Height, c.Mode);
  const bool deep = c.Mode == TZTKColorMode::RGB16;
  AddPatterned(0, 0, c.Width, c.Height, 1, M::Blend, 90)->SetVisible(!c.LowestHidden);
  // Reaches from -64 to 192 in both directions and so covers every document size in the table. It
  // becomes the lowest painted layer when the one before it is hidden, which puts a Multiply layer
  // in that place.
  AddPatterned(-64, -64, 256, 256, 40, M::Multiply, 70);
  AddPatterned(64, 0, 100, 64, 80, M::Screen, 100);
  // At (13, 7) the layer's tiles do not line up with the document's, so it has to paint itself.
  // The Screen layer before it starts at (64, 0), on a tile corner, and can be combined directly.
  AddPatterned(13, 7, 80, 90, 120, M::Blend, 60);
  AddPatterned(0, 0, c.Width, c.Height, 160, M::Blend, 100)->SetVisible(false);
  // Visible but at opacity 0: unlike the hidden layer before it, it passes a test for visibility
  // and still must not change a pixel.
  AddPatterned(0, 0, c.Width, c.Height, 200, M::Difference, 0);
  TPixelLayer* turned = AddPatterned(0, 0, 96, 96, 9, M::Blend, 80);
  // The turn maps the 96 x 96 square onto itself, so its outline gives no sign of it. Only the
  // transformation setting tells that its tiles cannot be used as they lie.
  turned->SetApplyTransformation(true);
  turned->SetAngle(90);
  TPixelLayer* cleared = AddPixel(c.Width, c.Height);
  cleared->SetOpacity(50);
  TPixelLayer* relief = AddPatterned(-64, 0, 192, 128, 99, M::Hue, 80);
  // The Hue layer carries relief only in the lit cases; in the others it is one more plain layer,
  // aligned to tiles and overhanging the left edge.
  if (c.Lit) {
    relief->AddImpasto();
    if (deep) TZTKBitmapHelper(relief->Impasto()).Clear(TColorImp16{20000, 9000, 30000});
    else TZTKBitmapHelper(relief->Impasto()).Clear(TColorImp8{150, 70, 230});
    Doc->Data().Impasto().SetVisible(true);
  }
  // Lies over the layer with relief and covers the square from (0, 64) to (64, 128). In the lit
  // cases a plain layer is thus combined after one with relief in the same tile.
  AddPatterned(0, 64, 64, 64, 33, M::Blend, 100);
  const TRenderOptions options = c.Lit ? TRenderOptions::AutoImpasto : TRenderOptions::NoImpasto;
  const auto destination = [&] {
    auto bitmap = std::make_unique<TZTKBitmap>();
    TZTKBitmapHelper(*bitmap).SetFillColor(c.Fill);
    bitmap->SetSize(c.Width, c.Height, c.Format);
    // In a destination of 131 x 77 the last three rows of the rectangle, 77 to 79, fall outside
    // the bitmap.
    if (c.Written) TZTKBitmapHelper(*bitmap).FillRect(40, 10, 100, 80, TColorRGBA8{200, 100, 50, 90});
    return bitmap;
  };
  ExpectAsProjected(destination, options, 255);
}

// The three flags are Written, Lit and LowestHidden. The last row sets them all together with a
// 16-bit document and an 8-bit destination, so the special cases also meet each other.
const TPlainLayersCase PlainLayersCases[] = {
    {"OntoTransparent", TZTKColorMode::RGB8, 150, 140, F::RGBA8, {0, 0, 0, 0}, false, false, false},
    {"OntoWhite", TZTKColorMode::RGB8, 150, 140, F::RGB8, {255, 255, 255, 255}, false, false, false},
    {"OntoWritten", TZTKColorMode::RGB8, 150, 140, F::RGBA8, {0, 0, 0, 0}, true, false, false},
    {"LowestHidden", TZTKColorMode::RGB8, 150, 140, F::RGB8, {255, 255, 255, 255}, false, false, true},
    {"OddSize", TZTKColorMode::RGB8, 131, 77, F::RGB8, {255, 255, 255, 255}, false, false, false},
    {"Lit", TZTKColorMode::RGB8, 150, 140, F::RGBA8, {0, 0, 0, 0}, false, true, false},
    {"DeepOntoWhite", TZTKColorMode::RGB16, 150, 140, F::RGB16, {255, 255, 255, 255}, false, false, false},
    {"DeepLowestHiddenLit", TZTKColorMode::RGB16, 131, 77, F::RGBA8, {0, 0, 0, 0}, true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, DocumentRendererPlainLayers, ::testing::ValuesIn(PlainLayersCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A fresh transparent layer of the document itself, visible on top, is read by every
// composite: rendering into it blends the image onto it as into any other bitmap.
TEST_F(DocumentRenderer, AVisibleLayerOfTheDocumentAsDestinationIsBlendedOnto) {
  NewDocument(150, 140);
  Patterned(0, 0, 150, 140, 3);
  Patterned(20, 30, 100, 90, 77)->SetOpacity(60);
  TPixelLayer* own = AddPixel(150, 140);
  // Rendered without the layer, which adds nothing to the image but must stay untouched.
  own->SetVisible(false);
  // The reference goes into a separate bitmap of the same size and format while the layer is
  // hidden, so it shows the image of the other two layers alone.
  auto expected = std::make_unique<TZTKBitmap>();
  expected->SetSize(150, 140, F::RGBA8);
  TDocumentDataRenderer(*Doc).RenderTo(*expected, TRenderOptions::NoImpasto, 255);
  own->SetVisible(true);
  // The destination is also a source here. The layer starts transparent and adds nothing, so the
  // result must equal the reference; if a tile were written before the composite had read it, its
  // share of the image would go in twice.
  TDocumentDataRenderer(*Doc).RenderTo(own->Pixel(), TRenderOptions::NoImpasto, 255);
  EXPECT_EQ(BytesOf(own->Pixel()), BytesOf(*expected));
}

// Many tiles at once on the pool: each destination tile is composited and written by one
// worker, on the direct path into fresh transparent tiles and on the blending one.
class DocumentRendererThreads : public DocumentRenderer {};

TEST_F(DocumentRendererThreads, ManyTilesRenderedAtOnceMatchTheProjection) {
  NewDocument(520, 400);
  Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{250, 240, 230}, {});
  // Corners run from (-30, -20) to (150, 100) and opacities from 40 to 100. With a size of 400 x
  // 330 the last layer ends at (550, 430), past the right and bottom edges.
  for (int32_t i = 0; i < 4; ++i)
    Patterned(i * 60 - 30, i * 40 - 20, 400, 330, uint8_t(i * 50))->SetOpacity(40 + i * 20);
  // Fresh transparent RGBA8 tiles at full opacity take the direct path, while the white RGB8 ones
  // have to be blended onto.
  for (const auto& [format, fill] : {std::pair{F::RGBA8, TColorRGBA8{0, 0, 0, 0}},
                                     std::pair{F::RGB8, TColorRGBA8{255, 255, 255, 255}}}) {
    // The lambda captures the structured bindings format and fill by reference, which standard C++
    // allows from C++20 on.
    const auto destination = [&] {
      auto bitmap = std::make_unique<TZTKBitmap>();
      TZTKBitmapHelper(*bitmap).SetFillColor(fill);
      bitmap->SetSize(520, 400, format);
      return bitmap;
    };
    auto rendered = destination();
    TDocumentDataRenderer(*Doc).RenderTo(*rendered, TRenderOptions::NoImpasto, 255);
    auto expected = destination();
    ProjectOnto(Doc->Bounds(), *expected, TRenderOptions::NoImpasto, 255);
    EXPECT_EQ(BytesOf(*rendered), BytesOf(*expected)) << "format " << int(format);
  }
}

TEST_F(DocumentRenderer, HiddenLayersAndEmptyDestinationsRenderNothing) {
  NewDocument(64, 64);
  TPixelLayer* layer = AddPixel(64, 64);
  // Opaque pixels, so that painting the hidden layer by mistake would show in the target.
  TZTKBitmapHelper(layer->Pixel()).Clear(TColorRGBA8{9, 9, 9, 255});
  layer->SetVisible(false);
  auto target = Target(64, 64);
  TDocumentDataRenderer renderer(*Doc);
  renderer.RenderTo(*target, TRenderOptions::AutoImpasto, 255);
  EXPECT_EQ(PixelOf<TColorRGBA8>(*target, 30, 30), (TColorRGBA8{0, 0, 0, 0}));
  // A bitmap that was never given a size: the render has to accept it and leave it empty.
  TZTKBitmap empty;
  renderer.RenderTo(empty, TRenderOptions::AutoImpasto, 255);
  EXPECT_TRUE(empty.Empty());
}

TEST_F(DocumentRenderer, BackBufferReceivesTheImage) {
  NewDocument(64, 48);
  TZTKBitmapHelper(AddPixel(64, 48)->Pixel()).Clear(TColorRGBA8{10, 20, 30, 255});
  TZTKBackBuffer buffer;
  buffer.SetSize(32, 24, F::RGBA8);
  // The image is blended onto what the buffer holds, so the buffer needs defined content first.
  TZTKBufferHelper(buffer).Clear();
  TDocumentDataRenderer(*Doc).RenderTo({0, 0, 32, 24}, buffer, TRenderOptions::AutoImpasto, 255);
  // (31, 23) is the last pixel of the 32 x 24 buffer, so the image has to reach the far corner.
  // Reading the bytes as TColorRGBA8 relies on the format passed to SetSize above.
  EXPECT_EQ(*reinterpret_cast<const TColorRGBA8*>(buffer.GetPixelPtr(31, 23)), (TColorRGBA8{10, 20, 30, 255}));
}

}  // namespace
