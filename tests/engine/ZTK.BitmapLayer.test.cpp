/*
 * Checks how layers place, transform and paint their pixels, and how a bitmap layer manages its
 * optional impasto map. Painting takes a target buffer and the rectangle of the document it shows,
 * so the tests paint a gradient whose colours encode their own coordinates and look up which layer
 * pixel arrived. With the transformation switched off a layer is placed by its rounded location;
 * with it switched on, a matrix maps each destination point back to a layer pixel. The remaining
 * tests cover state: location against position, resets, notifications, assignment and the
 * document's lighting.
 */
#include "engine/ZTK.BitmapLayer.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/ZTK.Document.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using F = TZTKColorFormat;

class BitmapLayer : public TEngineTest {};

// A layer of width x height RGBA8 pixels whose pixel (x, y) is (x, y, 7, 255).
std::unique_ptr<TZTKBitmapLayer> GradientLayer(int32_t width, int32_t height) {
  auto layer = std::make_unique<TZTKBitmapLayer>();
  layer->SetSize(width, height, F::RGBA8, {});
  // Collected row by row, the order WriteRect reads them in. The casts keep x and y distinct up to
  // 255, so larger layers would repeat colours.
  std::vector<TColorRGBA8> pixels;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) pixels.push_back({uint8_t(x), uint8_t(y), 7, 255});
  TZTKBitmapHelper(layer->Pixel()).WriteRect(0, 0, width, height, pixels.data());
  return layer;
}

// Joins a paint target with the memory behind it: Paint writes through Buffer, At reads the result
// from Pixels. Pixels must stay declared before Buffer, because members are initialised in
// declaration order and Buffer is built from Pixels.data().
struct TRGBA8Buffer {
  std::vector<TColorRGBA8> Pixels;
  TZTKBuffer Buffer;
  TRGBA8Buffer(int32_t w, int32_t h)
      : Pixels(std::size_t(w) * h, TColorRGBA8{0, 0, 0, 0}), Buffer(w, h, F::RGBA8, Pixels.data()) {}
  TColorRGBA8 At(int32_t x, int32_t y) const { return Pixels[std::size_t(y) * Buffer.Width() + x]; }
};

}  // namespace

TEST_F(BitmapLayer, ARotationAboutThePivotMapsDestinationToLayerPixels) {
  TZTKTransformationLayer layer;
  layer.SetApplyTransformation(true);
  layer.SetPivotPoint({50, 50});
  layer.SetAngle(90);
  int32_t sx = 0, sy = 0;
  // The transformation runs from destination to layer. The point (50, 40) lies at (0, -10) from
  // the pivot; turned by 90 degrees this becomes (10, 0), hence the layer pixel (60, 50).
  layer.Transformation().Transform(50, 40, sx, sy);
  EXPECT_EQ(sx, 60);
  EXPECT_EQ(sy, 50);
}

TEST_F(BitmapLayer, TransformedPaintShowsTheMappedLayerPixel) {
  auto layer = GradientLayer(100, 100);
  layer->Pixel().SetBlendMode(TZTKBlendMode::Raw);
  layer->SetApplyTransformation(true);
  layer->SetPivotPoint({50, 50});
  layer->SetAngle(90);
  TRGBA8Buffer tile(64, 64);
  layer->Paint(&tile.Buffer, nullptr, {0, 0, 64, 64});
  EXPECT_EQ(tile.At(50, 40), (TColorRGBA8{60, 50, 7, 255}));
  TRGBA8Buffer shifted(64, 64);
  layer->Paint(&shifted.Buffer, nullptr, {40, 30, 104, 94});
  // The view now starts at (40, 30), so buffer pixel (10, 10) is document point (50, 40) again and
  // must show the same layer pixel as before.
  EXPECT_EQ(shifted.At(10, 10), (TColorRGBA8{60, 50, 7, 255}));
}

TEST_F(BitmapLayer, UntransformedPaintPlacesTheLayerAtItsRoundedLocation) {
  auto layer = GradientLayer(20, 20);
  // The corner (10.4, 5.6) rounds to (10, 6), so the 20 x 20 layer covers x 10..29 and y 6..25.
  layer->SetLocation({10.4f, 5.6f, 30.4f, 25.6f});
  TRGBA8Buffer tile(64, 64);
  layer->Paint(&tile.Buffer, nullptr, {0, 0, 64, 64});
  EXPECT_EQ(tile.At(10, 6), (TColorRGBA8{0, 0, 7, 255}));
  EXPECT_EQ(tile.At(29, 25), (TColorRGBA8{19, 19, 7, 255}));
  EXPECT_EQ(tile.At(9, 6), (TColorRGBA8{0, 0, 0, 0}));
  TRGBA8Buffer far(8, 8);
  layer->Paint(&far.Buffer, nullptr, {25, 20, 33, 28});
  // Buffer pixel (0, 0) is document point (25, 20), which is layer pixel (25 - 10, 20 - 6) = (15,
  // 14). Five pixels further right is layer column 20, just past the last one.
  EXPECT_EQ(far.At(0, 0), (TColorRGBA8{15, 14, 7, 255}));
  EXPECT_EQ(far.At(5, 0), (TColorRGBA8{0, 0, 0, 0}));
}

TEST_F(BitmapLayer, ZeroMasterAlphaPaintsNothingOnlyWhenUntransformed) {
  auto layer = GradientLayer(8, 8);
  layer->Pixel().SetBlendMode(TZTKBlendMode::Raw);
  layer->Pixel().SetMasterAlpha(0);
  TRGBA8Buffer plain(8, 8);
  layer->Paint(&plain.Buffer, nullptr, {0, 0, 8, 8});
  EXPECT_EQ(plain.At(3, 3), (TColorRGBA8{0, 0, 0, 0}));
  // Angle, scaling and position are still at their defaults, so the mapping is the identity and
  // pixel (3, 3) shows itself. Only the choice of paint path differs from the first half.
  layer->SetApplyTransformation(true);
  TRGBA8Buffer transformed(8, 8);
  layer->Paint(&transformed.Buffer, nullptr, {0, 0, 8, 8});
  EXPECT_EQ(transformed.At(3, 3), (TColorRGBA8{3, 3, 7, 255}));  // Raw ignores M
}

TEST_F(BitmapLayer, SetLocationMovesPositionButNotTheMatrix) {
  TZTKTransformationLayer layer;
  layer.SetApplyTransformation(true);
  layer.SetLocation({30, 20, 10, 5});
  // The corners were given in reverse; the rectangle is put in order first, and the position
  // follows its top left corner.
  EXPECT_EQ(layer.Location(), (TFloatRect{10, 5, 30, 20}));
  EXPECT_EQ(layer.Position(), (TFloatPoint{10, 5}));
  // Moving the layer leaves the matrix stale until PrepareTransformation builds the new position
  // into it.
  EXPECT_EQ(layer.Transformation().Matrix, IdentityMatrix);
  layer.PrepareTransformation();
  EXPECT_EQ(layer.Transformation().TransformPoint({0, 0}), (TFloatPoint{10, 5}));
}

TEST_F(BitmapLayer, ResetTransformationKeepsPivotOrPositionByClass) {
  TZTKTransformationLayer plain;
  plain.SetPivotPoint({3, 4});
  plain.SetPosition({7, 8});
  plain.SetAngle(30);
  plain.ResetTransformation();
  // The plain layer loses its pivot and keeps its position. The bitmap layer below does the
  // opposite: it keeps the pivot and returns from (7, 8) to (5, 6), the corner set by SetLocation.
  EXPECT_EQ(plain.PivotPoint(), (TFloatPoint{0, 0}));
  EXPECT_EQ(plain.Position(), (TFloatPoint{7, 8}));
  EXPECT_EQ(plain.Angle(), 0);

  TZTKBitmapLayer bitmap;
  bitmap.SetLocation({5, 6, 10, 10});
  bitmap.SetPivotPoint({3, 4});
  bitmap.SetPosition({7, 8});
  bitmap.SetScaling({2, 2});
  bitmap.ResetTransformation();
  EXPECT_EQ(bitmap.PivotPoint(), (TFloatPoint{3, 4}));
  EXPECT_EQ(bitmap.Position(), (TFloatPoint{5, 6}));
  EXPECT_EQ(bitmap.Scaling(), (TFloatPoint{1, 1}));
}

TEST_F(BitmapLayer, SwitchingTheTransformationOnPreparesWithoutNotifying) {
  TZTKLayerCollection layers;
  auto* layer = layers.Add<TZTKBitmapLayer>();
  int changes = 0, layerChanges = 0;
  layers.OnChange = [&](TZTKLayerCollection&) { ++changes; };
  layer->OnChange = [&](TZTKCustomLayer&) { ++layerChanges; };
  layer->SetAngle(45);
  // While the transformation is off, a new angle is stored silently. Both counters only grow, so a
  // sum of zero means that neither handler ran.
  EXPECT_EQ(changes + layerChanges, 0);
  layer->SetApplyTransformation(true);
  EXPECT_TRUE(layer->Transformation().TransformValid);
  EXPECT_EQ(changes + layerChanges, 0);
  // With the transformation on, one property change reaches both the layer's handler and the
  // collection's, once each.
  layer->SetSkew({0.5f, 0});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(layerChanges, 1);
}

TEST_F(BitmapLayer, ImpastoFormatFollowsThePixelDepth) {
  struct TCase { F pixel, impasto; };
  for (const TCase c : {TCase{F::RGB16, F::Impasto16}, TCase{F::RGBA8, F::Impasto8}, TCase{F::RGBA16, F::Impasto16}}) {
    TZTKBitmapLayer layer;
    layer.SetSize(30, 20, c.pixel, {TZTKBitmapLayerOption::Impasto});
    EXPECT_EQ(layer.Impasto().ColorFormat(), c.impasto);
    EXPECT_EQ(layer.Impasto().Width(), 30);
    EXPECT_TRUE(layer.HasImpasto());
    EXPECT_EQ(layer.Location(), (TFloatRect{0, 0, 30, 20}));
    EXPECT_EQ(layer.GetNativeSize(), (TSize{30, 20}));
  }
  TZTKBitmapLayer none;
  // Without a pixel format the size alone creates no pixels.
  none.SetSize(30, 20, F::None, {});
  EXPECT_TRUE(none.Pixel().Empty());
}

TEST_F(BitmapLayer, NewImpastoReadsAsTheNeutralRelief) {
  TZTKBitmapLayer layer;
  layer.SetSize(10, 10, F::RGBA8, {TZTKBitmapLayerOption::Impasto});
  TColorImp8 relief{};
  // Asserted rather than expected, because the comparison below means nothing unless the pixel was
  // read.
  ASSERT_TRUE(TZTKBitmapHelper(layer.Impasto()).GetPixel(5, 5, &relief));
  // A new impasto map is not zero filled: its first two channels rest at 128, the middle of the
  // 8-bit range.
  EXPECT_EQ(relief, (TColorImp8{128, 128, 0}));
}

TEST_F(BitmapLayer, AssignKeepsOwnImpastoWhenTheSourceHasNone) {
  TZTKBitmapLayer source, target;
  source.SetSize(4, 4, F::RGBA8, {});
  target.SetSize(8, 8, F::RGBA8, {TZTKBitmapLayerOption::Impasto});
  source.SetTag(3);
  target.Assign(&source);
  EXPECT_EQ(target.Pixel().Width(), 4);
  EXPECT_TRUE(target.HasImpasto());
  // Only the pixel map is taken over, so the target ends with 4 pixel columns beside its own
  // impasto of width 8.
  EXPECT_EQ(target.Impasto().Width(), 8);
  EXPECT_EQ(target.Tag(), 3);
  EXPECT_EQ(target.UpdateCount(), 0);
}

TEST_F(BitmapLayer, TheFirstImpastoInitialisesTheDocumentsLighting) {
  TZTKDocument document(nullptr, 50, 50, 72, TZTKColorMode::RGB8);
  auto* first = document.Layers().Add<TZTKBitmapLayer>();
  auto* second = document.Layers().Add<TZTKBitmapLayer>();
  first->SetSize(50, 50, F::RGBA8, {});
  second->SetSize(50, 50, F::RGBA8, {});
  EXPECT_FALSE(document.HasImpasto());
  // Neither layer asked for impasto in SetSize. Adding it to the second layer is enough to
  // initialise the document's lighting, so the layer's place in the collection does not matter.
  second->AddImpasto();
  EXPECT_TRUE(document.Impasto().Initialized());
  EXPECT_TRUE(document.HasImpasto());
  EXPECT_EQ(second->Impasto().ColorFormat(), F::Impasto8);
}
