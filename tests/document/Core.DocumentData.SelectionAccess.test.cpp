/*
 * The active selection is a mask plus a location in document coordinates, and these tests cover
 * how it is created, combined and mapped onto other objects. The mapping methods intersect the
 * selection with a layer or saved selection and then subtract that object's origin, while
 * GetSelectedData works relative to the selection's own origin. Most cases use small offset
 * rectangles, so a result in the wrong coordinate space would differ.
 */
#include "document/Core.DocumentData.SelectionAccess.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

namespace {

class SelectionAccess : public TDocumentTest {
protected:
  TSelectionAccess& Selection() { return Doc->Selection(); }
};

// Coordinates are relative to the mask, not the document. The one-byte buffer suits Gray8 masks
// only. The const is cast away because the helper wants a mutable bitmap, though only GetPixel is
// called on it.
uint8_t MaskAt(const TZTKBitmap& mask, int32_t x, int32_t y) {
  uint8_t value = 0;
  TZTKBitmapHelper(const_cast<TZTKBitmap&>(mask)).GetPixel(x, y, &value);
  return value;
}

}  // namespace

TEST_F(SelectionAccess, CreateMaskFillsTheAreaAtTheDocumentDepth) {
  NewDocument(100, 80);
  Selection().CreateMask(TRect{10, 20, 40, 30}, 16384);
  EXPECT_TRUE(Selection().IsPresent());
  EXPECT_EQ(Selection().Location(), (TFloatRect{10, 20, 40, 30}));
  EXPECT_EQ(Selection().Mask().ColorFormat(), TZTKColorFormat::Gray8);
  // Strength runs up to 32768, so 16384 is half: 127.5 of 255, stored as 128. Pixel (29, 9) is the
  // last one of the 30 x 10 mask.
  EXPECT_EQ(MaskAt(Selection().Mask(), 29, 9), 128);
  // Without a rectangle the mask covers the whole canvas.
  Selection().CreateMask(32768);
  EXPECT_EQ(Selection().Location(), (TFloatRect{0, 0, 100, 80}));
  EXPECT_EQ(MaskAt(Selection().Mask(), 99, 79), 255);
  Selection().ReleaseMask();
  EXPECT_FALSE(Selection().IsPresent());
  EXPECT_EQ(Doc->Data().Selection().UpdateCount(), 0);
}

TEST_F(SelectionAccess, AddMaskTrimsByMode) {
  struct Case {
    TZTKSelectionAddMode mode;
    TSelectionTrimMode trim;
    bool trimmed;
  };
  // Auto trims after Subtract but not after Normal; Never and Always override that choice.
  const Case cases[] = {{TZTKSelectionAddMode::Normal, TSelectionTrimMode::Auto, false},
                        {TZTKSelectionAddMode::Subtract, TSelectionTrimMode::Auto, true},
                        {TZTKSelectionAddMode::Subtract, TSelectionTrimMode::Never, false},
                        {TZTKSelectionAddMode::Normal, TSelectionTrimMode::Always, true}};
  for (const Case& c : cases) {
    NewDocument(100, 100);
    Selection().CreateMask(TRect{0, 0, 50, 50}, 32768);
    TZTKBitmap cut;
    cut.SetSize(50, 25, TZTKColorFormat::Gray8);
    TZTKBitmapHelper(cut).Clear(TColorGray8(255));
    Selection().AddMask({0, 0, 50, 25}, cut, c.mode, c.trim);
    // Subtracting the upper 25 rows leaves them empty, and trimming moves the top to 25. Normal
    // with Always still expects 0, since filling the upper half empties no row.
    const float expected = c.trimmed && c.mode == TZTKSelectionAddMode::Subtract ? 25.0f : 0.0f;
    EXPECT_EQ(Selection().Location().Top, expected) << int(c.mode) << " " << int(c.trim);
  }
}

TEST_F(SelectionAccess, LocationToLayerClipsToTheLayer) {
  NewDocument(100, 100);
  TPixelLayer* layer = AddPixel(5, 5);
  layer->SetLocation({10, 10, 15, 15});
  // With no selection present the whole layer counts as selected.
  EXPECT_EQ(Selection().LocationToLayer(layer), (TFloatRect{0, 0, 5, 5}));
  EXPECT_EQ(Selection().LocationToLayer(nullptr), (TFloatRect{}));
  EXPECT_EQ(Selection().LocationToLayer(AddGroup()), (TFloatRect{}));
  Selection().CreateMask(TRect{10, 10, 20, 20}, 32768);
  Selection().SetLocation({10.5f, 10.5f, 20.5f, 20.5f});
  // The fraction survives: 10.5 - 10 = 0.5, while the far edge 20.5 - 10 = 10.5 is clipped to the
  // layer's size of 5.
  EXPECT_EQ(Selection().LocationToLayer(layer), (TFloatRect{0.5f, 0.5f, 5, 5}));
  Selection().SetLocation({50, 50, 60, 60});
  EXPECT_EQ(Selection().LocationToLayer(layer), (TFloatRect{}));
}

TEST_F(SelectionAccess, LocationToSelectionItemClipsToTheMask) {
  NewDocument(100, 100);
  TSelectionItem* item = Doc->Selections().Add(QStringLiteral("S"), TRect{20, 20, 40, 30});
  EXPECT_EQ(Selection().LocationToSelectionItem(nullptr), (TRect{}));
  EXPECT_EQ(Selection().LocationToSelectionItem(item), (TRect{0, 0, 20, 10}));
  Selection().CreateMask(TRect{30, 10, 60, 25}, 32768);
  // The overlap in the document is {30, 20, 40, 25}; less the item's origin (20, 20) that is {10,
  // 0, 20, 5}.
  EXPECT_EQ(Selection().LocationToSelectionItem(item), (TRect{10, 0, 20, 5}));
  Selection().CreateMask(TRect{70, 70, 80, 80}, 32768);
  EXPECT_EQ(Selection().LocationToSelectionItem(item), (TRect{}));
}

TEST_F(SelectionAccess, GetSelectedDataCopiesTheOverlapAndZerosTheRest) {
  NewDocument(100, 100);
  TPixelLayer* layer = AddPixel(4, 3);
  layer->SetLocation({12, 11, 16, 14});
  TZTKBitmapHelper(layer->Pixel()).Clear(TColorRGBA8{1, 2, 3, 4});
  // Null is the answer both without a selection and for a group layer.
  EXPECT_EQ(Selection().GetSelectedData(layer), nullptr);
  Selection().CreateMask(TRect{10, 10, 20, 15}, 32768);
  EXPECT_EQ(Selection().GetSelectedData(AddGroup()), nullptr);
  const std::unique_ptr<TZTKBuffer> buffer = Selection().GetSelectedData(layer);
  ASSERT_NE(buffer, nullptr);
  // The buffer has the size of the selection, not of the layer or the overlap.
  ASSERT_EQ(buffer->Width(), 10);
  ASSERT_EQ(buffer->Height(), 5);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 10; ++x) {
      // The layer begins at (12, 11) and the selection at (10, 10), so its 4 x 3 pixels fill
      // columns 2 to 5 and rows 1 to 3. The rest must be zero.
      const bool inside = x >= 2 && x < 6 && y >= 1 && y < 4;
      const auto* pixel = reinterpret_cast<const TColorRGBA8*>(buffer->GetPixelPtr(x, y));
      const TColorRGBA8 expected = inside ? TColorRGBA8{1, 2, 3, 4} : TColorRGBA8{0, 0, 0, 0};
      EXPECT_EQ(*pixel, expected) << x << "," << y;
    }
}
