// The one-layer operations: background conversion, flipping and impasto removal.
#include "core/Core.InvalidOperation.h"
#include "document/Core.Layer.Converter.h"
#include "document/Core.Layer.ImpastoRemover.h"
#include "document/Core.Layer.Mirror.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Selection.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/document/Core.RecordedChange.h"

#include <gtest/gtest.h>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

class LayerOperations : public TDocumentTest {
protected:
  // The location spans exactly width by height, so bitmap pixel (0, 0) lies at canvas point (x, y)
  // and a test can pass from one to the other by subtraction. The explicit float casts are needed
  // because brace initialisation rejects the narrowing from int32_t.
  TPixelLayer* Placed(int32_t x, int32_t y, int32_t width, int32_t height) {
    TPixelLayer* layer = AddPixel(width, height);
    layer->SetLocation({float(x), float(y), float(x + width), float(y + height)});
    return layer;
  }
};

// Goes to RecordAndCheck with the conversions in both directions. MirrorKinds below adds
// SelectionDeletion and SelectionData, since a flip also drops the selection.
const std::vector<K> ConverterKinds{K::LayerProperties, K::ActiveLayer, K::PixelLayerData, K::TextLayerData};
const std::vector<K> MirrorKinds{K::LayerProperties, K::ActiveLayer,       K::PixelLayerData,
                                 K::TextLayerData,   K::SelectionDeletion, K::SelectionData};

TEST_F(LayerOperations, BackgroundBecomesAnUnlockedLayerWithAlpha) {
  NewDocument(80, 60);
  Layers().NewBackground(QStringLiteral("Background"), {10, 20, 30}, {});
  AddPixel(10, 10);
  // Index 1 is the ordinary pixel layer and index 7 lies beyond the two layers. Both calls return
  // false and leave the background at index 0 for the conversion below.
  EXPECT_FALSE(TLayerConverter(*Doc, 1).BackgroundToNormal(QStringLiteral("x"), 50, M::Screen, {}));
  EXPECT_FALSE(TLayerConverter(*Doc, 7).BackgroundToNormal(QStringLiteral("x"), 50, M::Screen, {}));
  const TLayerColor tag = TLayerColor::Create(1, 2, 3);
  ASSERT_TRUE(RecordAndCheck<bool>(*Doc, ConverterKinds, [&] {
    return TLayerConverter(*Doc, 0).BackgroundToNormal(QStringLiteral("Layer 0"), 40, M::Multiply, tag);
  }));
  TPixelLayer* layer = Layers().GetLayer(0);
  EXPECT_FALSE(layer->IsBackground());
  EXPECT_EQ(layer->Pixel().ColorFormat(), F::RGBA8);
  EXPECT_EQ(layer->Pixel().FillColor(), (TColorRGBA16{0, 0, 0, 0}));
  EXPECT_TRUE(layer->Locking().IsEmpty());
  EXPECT_EQ(layer->Name(), QStringLiteral("Layer 0"));
  EXPECT_EQ(layer->Opacity(), 40);
  EXPECT_EQ(layer->BlendMode(), M::Multiply);
  EXPECT_EQ(layer->Color(), tag);
  // The pixel keeps its colour and gains alpha 255, not 40 percent of it: opacity stays a property
  // of the layer and is not worked into the bitmap.
  EXPECT_EQ(PixelOf<TColorRGBA8>(layer->Pixel(), 5, 5), (TColorRGBA8{10, 20, 30, 255}));
}

// Four reasons for refusal: index 0 already is the background, index 1 is not the bottom layer,
// and a text layer and a group are not pixel layers. NewDocument starts over for the last two, so
// the layer under test sits at index 0 and its position cannot be what makes the call return
// false.
TEST_F(LayerOperations, OnlyAnOrdinaryBottomPixelLayerBecomesTheBackground) {
  NewDocument(100, 80);
  Layers().NewBackground(QStringLiteral("Background"), {0, 0, 0}, {});
  AddPixel(10, 10);
  EXPECT_FALSE(TLayerConverter(*Doc, 0).NormalToBackground(QStringLiteral("b"), {255, 255, 255}));
  EXPECT_FALSE(TLayerConverter(*Doc, 1).NormalToBackground(QStringLiteral("b"), {255, 255, 255}));
  NewDocument(100, 80);
  Layers().NewText(QStringLiteral("t"), 100, {}, M::Blend, false, -1);
  EXPECT_FALSE(TLayerConverter(*Doc, 0).NormalToBackground(QStringLiteral("b"), {255, 255, 255}));
  NewDocument(100, 80);
  AddGroup();
  EXPECT_FALSE(TLayerConverter(*Doc, 0).NormalToBackground(QStringLiteral("b"), {255, 255, 255}));
  EXPECT_EQ(Layers().GetLayer(0)->Style(), TLayerStyle::Group);
}

TEST_F(LayerOperations, PartlyTransparentBottomLayerIsFlattenedOntoTheColourAndCoversTheCanvas) {
  NewDocument(100, 80);
  TPixelLayer* layer = Placed(10, 10, 50, 40);
  // The layer covers canvas columns 10 to 59. Bitmap columns 0 to 24 (canvas 10 to 34) become
  // opaque, columns 25 to 49 (canvas 35 to 59) get alpha 128. Colours are listed blue, green, red,
  // so {0, 0, 255} is red, which is why half.R is checked below.
  TZTKBitmapHelper(layer->Pixel()).FillRect(0, 0, 25, 40, TColorRGBA8{0, 0, 255, 255});
  TZTKBitmapHelper(layer->Pixel()).FillRect(25, 0, 50, 40, TColorRGBA8{0, 0, 255, 128});
  ASSERT_TRUE(RecordAndCheck<bool>(*Doc, ConverterKinds, [&] {
    return TLayerConverter(*Doc, 0).NormalToBackground(QStringLiteral("Background"), {0, 255, 0});
  }));
  EXPECT_TRUE(layer->IsBackground());
  EXPECT_TRUE(Layers().HasBackground());
  const TRect bounds = layer->Bounds();
  // The background may reach past the canvas but has to cover it, so the test asks for containment
  // and not for equal rectangles.
  EXPECT_TRUE(bounds.Left <= 0 && bounds.Top <= 0 && bounds.Right >= 100 && bounds.Bottom >= 80);
  EXPECT_EQ(layer->Opacity(), 100);
  EXPECT_EQ(layer->BlendMode(), M::Blend);
  EXPECT_EQ(layer->Locking(), (TLayerLocking{TLayerLock::Position, TLayerLock::Transparency, TLayerLock::All}));
  // The byte 255 widens to 32768, which is the full value of a 16-bit channel here, not 65535.
  EXPECT_EQ(layer->Pixel().FillColor(), (TColorRGBA16{0, 32768, 0, 32768}));
  // Converts canvas coordinates with the bounds read after the conversion. The bitmap has grown by
  // then, so the old origin (10, 10) no longer applies.
  auto at = [&](int32_t x, int32_t y) { return PixelOf<TColorRGB8>(layer->Pixel(), x - bounds.Left, y - bounds.Top); };
  EXPECT_EQ(at(0, 0), (TColorRGB8{0, 255, 0}));
  EXPECT_EQ(at(99, 79), (TColorRGB8{0, 255, 0}));
  EXPECT_EQ(at(20, 20), (TColorRGB8{0, 0, 255}));
  // Canvas column 50 was bitmap column 40, inside the half transparent part. Alpha 128 over green
  // gives about 128 in R and 127 in G, so both pass 100 with room for rounding.
  const TColorRGB8 half = at(50, 20);
  EXPECT_GT(half.R, 100);
  EXPECT_GT(half.G, 100);
}

// A flip mirrors the layer about the middle of the canvas, not in place. Horizontally, on a width
// of 400, the edges 10 and 110 become 400 - 110 = 290 and 400 - 10 = 390. Vertically, on a height
// of 300, 20 and 70 become 230 and 280.
TEST_F(LayerOperations, FlipsMirrorThePlaceOnTheCanvas) {
  for (const auto& [kind, expected] : {std::pair{TBitmapMirrorKind::Horizontal, TFloatRect{290, 20, 390, 70}},
                                       std::pair{TBitmapMirrorKind::Vertical, TFloatRect{10, 230, 110, 280}}}) {
    NewDocument(400, 300);
    TPixelLayer* layer = Placed(10, 20, 100, 50);
    // Marks the single pixel (0, 0), as the right and bottom edges are exclusive. After the flip
    // it must turn up at (99, 0) or (0, 49), which shows that the bitmap was mirrored along with
    // the location.
    TZTKBitmapHelper(layer->Pixel()).FillRect(0, 0, 1, 1, TColorRGBA8{1, 2, 3, 255});
    layer->AddImpasto();
    Doc->Data().Selection().CreateMask(20, 20);
    std::vector<uint8_t> percents;
    ASSERT_TRUE(RecordAndCheck<bool>(*Doc, MirrorKinds, [&] {
      TLayerMirror mirror(*Doc, 0);
      mirror.OnProgress = [&](uint8_t percent) { percents.push_back(percent); };
      return mirror.Mirror(kind);
    }));
    EXPECT_EQ(layer->Location(), expected);
    const int32_t x = kind == TBitmapMirrorKind::Horizontal ? 99 : 0, y = kind == TBitmapMirrorKind::Vertical ? 49 : 0;
    EXPECT_EQ(PixelOf<TColorRGBA8>(layer->Pixel(), x, y), (TColorRGBA8{1, 2, 3, 255}));
    EXPECT_FALSE(Doc->Data().Selection().Valid());
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    // Percentages may repeat but must not go back, and the last one reported is 100.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  }
}

TEST_F(LayerOperations, FlippingAGroupOnlyReleasesTheSelectionAndATextLayerBecomesPixels) {
  NewDocument(100, 100);
  AddGroup();
  Doc->Data().Selection().CreateMask(20, 20);
  // A group has no pixels to flip, so the result is false, yet the selection is released all the
  // same. Callers must not read false as "nothing changed".
  EXPECT_FALSE(TLayerMirror(*Doc, 0).Mirror(TBitmapMirrorKind::Vertical));
  EXPECT_FALSE(Doc->Data().Selection().Valid());
  EXPECT_FALSE(TLayerMirror(*Doc, 9).Mirror(TBitmapMirrorKind::Vertical));
  Layers().NewText(QStringLiteral("t"), 100, {}, M::Blend, false, -1);
  TPixelLayer* text = Layers().Active();
  // Sizes the bitmap directly instead of rendering the text, so this test needs no font engine.
  text->Pixel().SetSize(10, 10, F::RGBA8);
  text->SetLocation({0, 0, 10, 10});
  EXPECT_TRUE(TLayerMirror(*Doc, text->Index()).Mirror(TBitmapMirrorKind::Horizontal));
  // The conversion happens in place: the pointer taken before the flip still leads to the layer,
  // which now reports another style.
  EXPECT_EQ(text->Style(), TLayerStyle::Pixel);
  EXPECT_EQ(text->Location(), (TFloatRect{90, 0, 100, 10}));
}

TEST_F(LayerOperations, RemovingImpastoKeepsOrBakesTheColours) {
  NewDocument(100, 70);
  TPixelLayer* layer = Placed(0, 0, 100, 70);
  const TColorRGBA8 grey{128, 128, 128, 255};
  TZTKBitmapHelper(layer->Pixel()).Clear(grey);
  layer->AddImpasto();
  const TColorImp8 relief{190, 70, 255};
  TZTKBitmapHelper(layer->Impasto()).Clear(relief);
  const std::vector<K> kinds{K::LayerProperties, K::ActiveLayer, K::PixelLayerData, K::TextLayerData};
  const auto plain = BytesOf(layer->Pixel());
  ASSERT_TRUE(RecordAndCheck<bool>(*Doc, kinds, [&] { return TLayerImpastoRemover(*Doc, 0).RemoveImpasto(false); }));
  EXPECT_FALSE(layer->HasImpasto());
  EXPECT_EQ(BytesOf(layer->Pixel()), plain);
  // The relief went with the call above, so there is nothing left to bake and the result is false.
  EXPECT_FALSE(TLayerImpastoRemover(*Doc, 0).RemoveImpasto(true));

  layer->AddImpasto();
  TZTKBitmapHelper(layer->Impasto()).Clear(relief);
  int32_t steps = 0, last = -1;
  ASSERT_TRUE(RecordAndCheck<bool>(*Doc, kinds, [&] {
    TLayerImpastoRemover remover(*Doc, 0);
    remover.OnInitProgress = [&](int32_t value) { steps = value; };
    remover.OnUpdateProgress = [&](int32_t value) { last = value; };
    return remover.RemoveImpasto(true);
  }));
  EXPECT_EQ(steps, 100);
  EXPECT_EQ(last, 100);
  EXPECT_FALSE(layer->HasImpasto());
  // Computes the expected colour by sending one grey pixel through the combine routine for Merge
  // with the document's impasto settings. The ASSERT_NE matters: if the relief left grey
  // unchanged, the last check would pass without baking. Pixel (99, 69) is the final one, so the
  // work must reach the end of the last row.
  TColorRGBA8 lit = grey;
  LineCombineTable[CompositeIndex(F::Impasto8, F::RGBA8, M::Merge)](&relief, &lit, 1, 0, &Doc->Data().Impasto());
  ASSERT_NE(lit, grey);
  EXPECT_EQ(PixelOf<TColorRGBA8>(layer->Pixel(), 99, 69), lit);
}

TEST_F(LayerOperations, ImpastoStaysWithoutPixels) {
  NewDocument(100, 70);
  TPixelLayer* layer = AddPixel(0, 0);
  // Gives the layer a relief although its own bitmap is 0 x 0. With no pixels to bake into,
  // removal is refused and the relief has to survive.
  layer->Impasto().SetSize(10, 10, F::Impasto8);
  EXPECT_FALSE(TLayerImpastoRemover(*Doc, 0).RemoveImpasto(true));
  EXPECT_TRUE(layer->HasImpasto());
  EXPECT_FALSE(TLayerImpastoRemover(*Doc, 3).RemoveImpasto(false));
}

}  // namespace
