/*
 * Resizes layers of a small document by seam carving and checks bitmaps, location, selection and
 * update count afterwards. The fixture builds a new 100 x 100 document for each test, so index 0
 * is the layer the test has just added. One test follows a successful carve, one goes through the
 * refusals, and one lets the calculation fail after part of it has succeeded.
 */
#include "document/Core.Layer.SeamCarve.h"

#include "document/Core.DocumentData.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LayerSeamCarve : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Doc = std::make_unique<TDocumentData>(QString(), 100, 100, 72, TZTKColorMode::RGB8, false, QString());
  }
  // Releases the document before the base teardown, the reverse of SetUp, so it does not outlive
  // what TEngineTest prepared.
  void TearDown() override {
    Doc.reset();
    TEngineTest::TearDown();
  }

  // A layer of Width x Height opaque pixels of one colour, placed at (5, 7), on top.
  template <class TLayer = TPixelLayer>
  TLayer* AddLayer(int32_t width, int32_t height, bool impasto = false) {
    auto* layer = Doc->Data().Layers().template Add<TLayer>();
    layer->SetSize(width, height, TZTKColorFormat::RGBA8, {});
    FillBitmap(layer->Pixel(), width, height, TZTKColorFormat::RGBA8,
               std::vector<TColorRGBA8>(size_t(width) * height, TColorRGBA8{10, 20, 30, 255}));
    if (impasto) layer->AddImpasto();
    layer->SetLocation({5, 7, 5.0f + width, 7.0f + height});
    return layer;
  }

  void Select() { Doc->Data().Selection().CreateMask(20, 20); }

  std::unique_ptr<TDocumentData> Doc;
};

// Compares edge by edge, so a failure names the edge that is off.
void ExpectLocation(const TZTKPositionedLayer& layer, TFloatRect expected) {
  EXPECT_EQ(layer.Location().Left, expected.Left);
  EXPECT_EQ(layer.Location().Top, expected.Top);
  EXPECT_EQ(layer.Location().Right, expected.Right);
  EXPECT_EQ(layer.Location().Bottom, expected.Bottom);
}

}  // namespace

TEST_F(LayerSeamCarve, ResizesPixelAndImpastoInsideADocumentUpdate) {
  TPixelLayer* layer = AddLayer(40, 30, true);
  Select();
  TLayerSeamCarve carve(*Doc, 0);
  std::vector<int> reported;
  bool inUpdate = true;
  carve.OnProgress = [&](uint8_t p) {
    reported.push_back(p);
    // Once false, the flag stays false, so a single report outside an update is enough to fail. It
    // starts true, which is why the list of reports must also be checked for being non-empty.
    inUpdate = inUpdate && Doc->Data().UpdateCount() > 0;
  };
  EXPECT_TRUE(carve.SeamCarve({30, 45}));
  EXPECT_EQ(layer->Pixel().Width(), 30);
  EXPECT_EQ(layer->Pixel().Height(), 45);
  // With one colour throughout, removed and inserted seams leave the same colour everywhere, so
  // the whole result can be compared exactly. The top left corner stays put: 5 + 30 = 35 and 7 +
  // 45 = 52.
  EXPECT_EQ(BitmapValues<TColorRGBA8>(layer->Pixel()), std::vector<TColorRGBA8>(30 * 45, TColorRGBA8{10, 20, 30, 255}));
  EXPECT_EQ(layer->Impasto().Width(), 30);
  EXPECT_EQ(layer->Impasto().Height(), 45);
  ExpectLocation(*layer, {5, 7, 35, 52});
  EXPECT_FALSE(Doc->Data().Selection().Valid());
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(inUpdate);
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_EQ(Doc->Data().UpdateCount(), 0);
}

TEST_F(LayerSeamCarve, RefusalsChangeNothingButStillDropTheSelection) {
  struct TCase { const char* name; bool text; int32_t index; TSize size; };
  const TCase cases[] = {{"text layer", true, 0, {8, 8}},
                         {"same size", false, 0, {12, 10}},
                         {"no such layer", false, 1, {8, 8}},
                         {"negative index", false, -1, {8, 8}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves one layer per case, which makes index 1 the first invalid index. The selection is
    // made anew because the previous refusal dropped it.
    Doc->Data().Layers().Clear();
    TPixelLayer* layer = c.text ? AddLayer<TTextLayer>(12, 10) : AddLayer(12, 10);
    Select();
    EXPECT_FALSE(TLayerSeamCarve(*Doc, c.index).SeamCarve(c.size));
    EXPECT_FALSE(Doc->Data().Selection().Valid());
    EXPECT_EQ(layer->Pixel().Width(), 12);
    EXPECT_EQ(layer->Pixel().Height(), 10);
    ExpectLocation(*layer, {5, 7, 17, 17});
    EXPECT_EQ(Doc->Data().UpdateCount(), 0);
  }
}

TEST_F(LayerSeamCarve, AFailedCalculationLeavesTheLayerAsItWas) {
  // The width's seams succeed; the height's are too long for 16-bit seam numbers.
  TPixelLayer* layer = AddLayer(3, 32768);
  // 32768 is one more than a signed 16-bit number can hold. As the step from width 3 to 2 has
  // already worked by then, its result must not reach the layer before the height is done too.
  EXPECT_FALSE(TLayerSeamCarve(*Doc, 0).SeamCarve({2, 32000}));
  EXPECT_EQ(layer->Pixel().Width(), 3);
  EXPECT_EQ(layer->Pixel().Height(), 32768);
  EXPECT_EQ(BitmapValues<TColorRGBA8>(layer->Pixel()), std::vector<TColorRGBA8>(3 * 32768, TColorRGBA8{10, 20, 30, 255}));
  ExpectLocation(*layer, {5, 7, 8, 32775});
  EXPECT_EQ(Doc->Data().UpdateCount(), 0);
}
