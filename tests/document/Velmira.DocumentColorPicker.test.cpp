/*
 * Reads the colour under a point from a whole document, a single layer or a bare bitmap. Each pick
 * fills a TDocumentColorPickerColor, whose Mode decides whether the 8-bit or the 16-bit
 * conversions may be used; the wrong one raises EInvalidOperation. A document pick succeeds even
 * where nothing is visible and then gives a transparent colour, while a layer pick outside the
 * layer or on a hidden one returns false.
 */
#include "document/Velmira.DocumentColorPicker.h"

#include "core/Core.InvalidOperation.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace {

using F = TZTKColorFormat;

class DocumentColorPicker : public TDocumentTest {};

TEST_F(DocumentColorPicker, RedBackgroundGivesOpaqueRed) {
  NewDocument(50, 50);
  // Red is the third member of the colour, so {0, 0, 255} comes back as {0, 0, 255, 255} with full
  // alpha.
  Layers().NewBackground(QStringLiteral("Background"), {0, 0, 255}, {});
  TDocumentColorPickerColor color;
  ASSERT_TRUE(PickDocumentColor(*Doc, 10, 10, color));
  EXPECT_EQ(color.Mode, TZTKColorMode::RGB8);
  EXPECT_EQ(color.ToColorRGBA8(), (TColorRGBA8{0, 0, 255, 255}));
  EXPECT_TRUE(color.IsVisible());
  ASSERT_TRUE(PickLayerColor(Layers().GetLayer(0), 10, 10, color));
  EXPECT_EQ(color.ToColorRGBA8(), (TColorRGBA8{0, 0, 255, 255}));
}

TEST_F(DocumentColorPicker, HalfOpaqueWhiteIsBlendedAtItsRealAlpha) {
  NewDocument(50, 50);
  TPixelLayer* layer = AddPixel(50, 50);
  TZTKBitmapHelper(layer->Pixel()).Clear(TColorRGBA8{255, 255, 255, 255});
  layer->SetOpacity(50);
  TColorRGBA8 expected{0, 0, 0, 0};
  const TColorRGBA8 white{255, 255, 255, 255};
  // The expected value comes from the engine's own line combiner, run for one pixel over a
  // transparent destination, so a pick has to match real blending exactly. An opacity of 50 is
  // 127.5 of 255, cut down to 127.
  LineCombineTable[CompositeIndex(F::RGBA8, F::RGBA8, TZTKBlendMode::Blend)](&white, &expected, 1, 127, nullptr);
  ASSERT_EQ(expected.A, 126);  // 255 x 127 >> 8: not opaque white
  TDocumentColorPickerColor color;
  ASSERT_TRUE(PickDocumentColor(*Doc, 5, 5, color));
  EXPECT_EQ(color.ToColorRGBA8(), expected);
  ASSERT_TRUE(PickLayerColor(layer, 5, 5, color));
  EXPECT_EQ(color.ToColorRGBA8(), expected);
}

TEST_F(DocumentColorPicker, HiddenLayersAndPointsOutsideGiveTransparent) {
  NewDocument(100, 100);
  TPixelLayer* layer = AddPixel(20, 20);
  TZTKBitmapHelper(layer->Pixel()).Clear(TColorRGBA8{1, 2, 3, 255});
  layer->SetLocation({30, 30, 50, 50});
  TDocumentColorPickerColor color;
  ASSERT_TRUE(PickLayerColor(layer, 35, 35, color));
  EXPECT_EQ(color.ToColorRGBA8(), (TColorRGBA8{1, 2, 3, 255}));
  // A failed pick also clears the colour left over from the pick before.
  EXPECT_FALSE(PickLayerColor(layer, 5, 5, color));
  EXPECT_EQ(color.ToColorRGBA8(), (TColorRGBA8{0, 0, 0, 0}));
  EXPECT_TRUE(PickDocumentColor(*Doc, 5, 5, color));
  EXPECT_FALSE(color.IsVisible());
  layer->SetVisible(false);
  EXPECT_FALSE(PickLayerColor(layer, 35, 35, color));
  EXPECT_TRUE(PickDocumentColor(*Doc, 35, 35, color));
  EXPECT_EQ(color.ToColorRGBA8(), (TColorRGBA8{0, 0, 0, 0}));
  // Shown again, so that the picks below fail because of their position and not because the layer
  // is hidden.
  layer->SetVisible(true);
  // INT32_MIN less the layer's offset of 30 does not fit 32 bits; such a point must not wrap round
  // into the layer.
  for (const auto& [x, y] : {std::pair{INT32_MIN, 35}, std::pair{35, INT32_MIN}, std::pair{INT32_MAX, INT32_MAX}}) {
    EXPECT_FALSE(PickLayerColor(layer, x, y, color)) << x << ", " << y;
    EXPECT_TRUE(PickDocumentColor(*Doc, x, y, color));
    EXPECT_FALSE(color.IsVisible());
  }
  EXPECT_FALSE(PickLayerColor(nullptr, 0, 0, color));
  EXPECT_FALSE(PickLayerColor(AddGroup(), 0, 0, color));
}

TEST_F(DocumentColorPicker, SixteenBitDocumentsPickSixteenBitColours) {
  NewDocument(50, 50, TZTKColorMode::RGB16);
  Layers().NewBackground(QStringLiteral("Background"), {0, 0, 255}, {});
  TDocumentColorPickerColor color;
  // (49, 49) is the last pixel of a 50 x 50 document.
  ASSERT_TRUE(PickDocumentColor(*Doc, 49, 49, color));
  EXPECT_EQ(color.Mode, TZTKColorMode::RGB16);
  // A full 16-bit channel is 32768 here, not 65535, so 255 in the background becomes 32768.
  EXPECT_EQ(color.ToColorRGBA16(), (TColorRGBA16{0, 0, 32768, 32768}));
  // A gray bitmap has no colour to pick, even at a point inside it.
  TZTKBitmap gray;
  gray.SetSize(4, 4, F::Gray8);
  TZTKBitmapHelper(gray).Clear(TColorGray8{9});
  EXPECT_FALSE(PickBitmapColor(gray, 1, 1, color));
}

TEST_F(DocumentColorPicker, WrongDepthRaisesItsMessage) {
  struct TCase {
    TZTKColorMode Mode;
    std::function<void(TDocumentColorPickerColor&)> Use;
    const char* Message;
  };
  const TCase cases[] = {
      {TZTKColorMode::RGB8, [](auto& c) { c.ToColorRGBA16(); }, "Cannot convert RGB16 to RGB8"},
      {TZTKColorMode::RGB16, [](auto& c) { c.ToColorRGBA8(); }, "Cannot convert RGB8 to RGB16"},
      {TZTKColorMode::RGB16, [](auto& c) { c.Assign(TColorRGBA8{}); }, "Cannot assign RGB8 to RGB16"},
      {TZTKColorMode::RGB8, [](auto& c) { c.Assign(TColorRGBA16{}); }, "Cannot assign RGB16 to RGB8"},
  };
  for (const TCase& c : cases) {
    auto color = TDocumentColorPickerColor::Create(c.Mode);
    try {
      c.Use(color);
      // Reached only if the call does not throw.
      ADD_FAILURE() << c.Message;
    } catch (const EInvalidOperation& error) {
      EXPECT_EQ(error.Message(), QString::fromLatin1(c.Message));
    }
  }
  auto color = TDocumentColorPickerColor::Create(TZTKColorMode::RGB16);
  color.Assign(TColorRGBA16{1, 2, 3, 4});
  EXPECT_TRUE(color.IsVisible());
  // Clear makes the colour transparent but keeps its Mode, so the value can be filled again at the
  // same depth.
  color.Clear();
  EXPECT_EQ(color.Mode, TZTKColorMode::RGB16);
  EXPECT_FALSE(color.IsVisible());
  EXPECT_FALSE(TDocumentColorPickerColor::Create(TZTKColorMode::None).IsVisible());
}

}  // namespace
