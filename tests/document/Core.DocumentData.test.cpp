#include "document/Core.DocumentData.h"

#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

namespace {

class DocumentData : public TEngineTest {};

// A layer of another style, as the text and group layers are.
class TTextStyleLayer : public TPixelLayer {
public:
  TTextStyleLayer() : TPixelLayer(TLayerStyle::Text) {}
};

}  // namespace

TEST_F(DocumentData, CreatesTheEngineDocumentAsItsOwner) {
  TDocumentData doc(QStringLiteral("a.vmd"), 300, 200, 150, TZTKColorMode::RGB16);
  EXPECT_EQ(doc.Data().Owner(), &doc);
  EXPECT_EQ(doc.Data().Width(), 300);
  EXPECT_EQ(doc.Data().Height(), 200);
  EXPECT_EQ(doc.Data().DPI(), 150);
  EXPECT_EQ(doc.Data().ColorMode(), TZTKColorMode::RGB16);
  EXPECT_EQ(doc.FileName(), QStringLiteral("a.vmd"));
}

TEST_F(DocumentData, GetLayerAnswersNullOutsideTheList) {
  TDocumentData doc(QString(), 10, 10, 72, TZTKColorMode::RGB8);
  TPixelLayer* bottom = doc.Data().Layers().Add<TPixelLayer>();
  TPixelLayer* top = doc.Data().Layers().Add<TPixelLayer>();
  EXPECT_EQ(doc.Layer().GetLayer(0), bottom);
  EXPECT_EQ(doc.Layer().GetLayer(1), top);
  EXPECT_EQ(doc.Layer().GetLayer(-1), nullptr);
  EXPECT_EQ(doc.Layer().GetLayer(2), nullptr);
}

TEST_F(DocumentData, ReleaseMaskDiscardsAnExistingSelectionOnly) {
  TDocumentData doc(QString(), 10, 10, 72, TZTKColorMode::RGB8);
  TZTKSelection& selection = doc.Data().Selection();
  int changes = 0;
  selection.OnMaskChanged = [&] { ++changes; };
  doc.Selection().ReleaseMask();
  EXPECT_EQ(changes, 0);

  selection.CreateMask(4, 3);
  changes = 0;
  doc.Selection().ReleaseMask();
  EXPECT_FALSE(selection.Valid());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(selection.UpdateCount(), 0);
}

TEST_F(DocumentData, StyleSaysWhichKindOfLayer) {
  TDocumentData doc(QString(), 10, 10, 72, TZTKColorMode::RGB8);
  EXPECT_EQ(doc.Data().Layers().Add<TPixelLayer>()->Style(), TLayerStyle::Pixel);
  EXPECT_EQ(doc.Data().Layers().Add<TTextStyleLayer>()->Style(), TLayerStyle::Text);
  // Copies of a pixel layer are made as pixel layers.
  EXPECT_NE(dynamic_cast<TPixelLayer*>(TPixelLayer().LayerClass()().get()), nullptr);
}

TEST_F(DocumentData, SetVisibleStoresADifferentValueInABalancedBracket) {
  TPixelLayer layer;
  layer.SetVisible(true);
  EXPECT_TRUE(layer.Visible());
  layer.SetVisible(false);
  EXPECT_FALSE(layer.Visible());
  EXPECT_EQ(layer.UpdateCount(), 0);
}
