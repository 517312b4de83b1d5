/*
 * Checks how a pixel layer's bitmap and location grow together when an area outside it is needed.
 * The fixture places a layer with one marked pixel, and finding that pixel again at its shifted
 * place proves that growth moves the content along. Layers of other kinds, an empty layer and the
 * static geometry helpers are covered too.
 */
#include "document/Core.Layer.Extender.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

namespace {

class LayerExtender : public TDocumentTest {
protected:
  // A 50 x 50 layer at (100, 100) with one painted pixel at its top-left corner.
  TPixelLayer* PlacedLayer() {
    NewDocument(400, 300);
    TPixelLayer* layer = AddPixel(50, 50);
    layer->SetLocation({100, 100, 150, 150});
    TZTKBitmapHelper(layer->Pixel()).FillRect(0, 0, 1, 1, TColorRGBA8{1, 2, 3, 255});
    return layer;
  }
};

TColorRGBA8 PixelAt(TPixelLayer& layer, int32_t x, int32_t y) {
  TColorRGBA8 pixel{};
  TZTKBitmapHelper(layer.Pixel()).GetPixel(x, y, &pixel);
  return pixel;
}

}  // namespace

TEST_F(LayerExtender, ExtendGrowsByWholeTilesAndKeepsThePixels) {
  TPixelLayer* layer = PlacedLayer();
  TLayerExtender extender(*Doc, layer->Index());
  EXPECT_FALSE(extender.Extend({110, 110, 120, 120}));
  EXPECT_FALSE(extender.Extend({0, 0, 0, 0}));
  EXPECT_EQ(layer->Pixel().Width(), 50);

  EXPECT_TRUE(extender.Extend({90, 100, 100, 150}));
  // The area lacks 10 pixels on the left, but growth is by 64: left goes from 100 to 36, the width
  // to 114, and the marked pixel to x = 64.
  EXPECT_EQ(layer->Location(), (TFloatRect{36, 100, 150, 150}));
  EXPECT_EQ(layer->Pixel().Width(), 114);
  EXPECT_EQ(layer->Pixel().Height(), 50);
  EXPECT_EQ(PixelAt(*layer, 64, 0), (TColorRGBA8{1, 2, 3, 255}));
  EXPECT_EQ(layer->UpdateCount() + Doc->Data().UpdateCount(), 0);
}

TEST_F(LayerExtender, ExtendToDocumentCoversTheDocument) {
  TPixelLayer* layer = PlacedLayer();
  layer->AddImpasto();
  TLayerExtender extender(*Doc, layer->Index());
  EXPECT_TRUE(extender.ExtendToDocument());
  const TRect bounds = layer->Bounds();
  EXPECT_LE(bounds.Left, 0);
  EXPECT_LE(bounds.Top, 0);
  EXPECT_GE(bounds.Right, 400);
  EXPECT_GE(bounds.Bottom, 300);
  EXPECT_EQ(layer->Impasto().Width(), layer->Pixel().Width());
  EXPECT_EQ(PixelAt(*layer, 100 - bounds.Left, 100 - bounds.Top), (TColorRGBA8{1, 2, 3, 255}));
  EXPECT_FALSE(extender.ExtendToDocument());
}

TEST_F(LayerExtender, OnlyPixelLayersOtherThanTheBackgroundGrow) {
  NewDocument(100, 100);
  Layers().NewBackground({}, {0, 0, 0}, {});
  Layers().NewText({}, 100, {}, TZTKBlendMode::Blend, false, -1);
  AddGroup();
  for (int32_t index = 0; index < 3; ++index) {
    EXPECT_FALSE(TLayerExtender(*Doc, index).Extend({-10, -10, 0, 0})) << index;
    EXPECT_FALSE(TLayerExtender(*Doc, index).ExtendToDocument()) << index;
  }
}

TEST_F(LayerExtender, AnEmptyLayerIsSizedToTheArea) {
  NewDocument(100, 100);
  TPixelLayer* layer = AddPixel(0, 0);
  // With no pixels to keep, the size is taken exactly, not rounded to tiles.
  EXPECT_TRUE(TLayerExtender(*Doc, layer->Index()).Extend({0, 0, 30, 20}));
  EXPECT_EQ(layer->Pixel().Width(), 30);
  EXPECT_EQ(layer->Pixel().ColorFormat(), TZTKColorFormat::RGBA8);
  EXPECT_EQ(layer->Location(), (TFloatRect{0, 0, 30, 20}));
}

TEST_F(LayerExtender, GeometryHelpers) {
  NewDocument(100, 50);
  struct Case {
    TPoint pos;
    TSize size;
    bool needed;
  };
  // Extension is needed as soon as the rectangle leaves part of the 100 x 50 document uncovered:
  // one starting at x = 1 misses column 0.
  const Case cases[] = {{{0, 0}, {100, 50}, false}, {{-5, -5}, {110, 60}, false}, {{1, 0}, {100, 50}, true},
                        {{0, 0}, {99, 50}, true}};
  for (const Case& c : cases) EXPECT_EQ(TLayerExtender::IsExtensionNeeded(*Doc, c.pos, c.size), c.needed);
  // The rectangle lies 10 from the left, 5 from the top, 100 - 40 = 60 from the right and 50 - 25
  // = 25 from the bottom; sides beyond the document give 0.
  EXPECT_EQ(TLayerExtender::GetExpansion(*Doc, {10, 5, 40, 25}), (TRect{10, 5, 60, 25}));
  EXPECT_EQ(TLayerExtender::GetExpansion(*Doc, {-10, -5, 120, 60}), (TRect{0, 0, 0, 0}));
  // 100 - 64 = 36 is the new left, and 36 + 114 = 150 the right.
  EXPECT_EQ(TLayerExtender::GetLocation({64, 0}, {100, 100}, {114, 50}), (TRect{36, 100, 150, 150}));
}
