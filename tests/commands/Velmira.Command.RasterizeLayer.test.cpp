/*
 * Checks that rasterizing a text layer turns it into a pixel layer in one undoable step, and that
 * layers of other kinds are refused. The text here is empty, so the outcome is known exactly: a
 * transparent layer as large as the document.
 */
#include "commands/Velmira.Command.RasterizeLayer.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

namespace {

class RasterizeLayer : public TLayerCommandTest {
protected:
  std::shared_ptr<TRasterizeLayerCommand> NewCommand() {
    return std::make_shared<TRasterizeLayerCommand>(Localization, Check);
  }
};

TEST_F(RasterizeLayer, AnEmptyTextGivesATransparentDocumentSizedLayerAndUndoGivesTheTextBack) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TRasterizeLayerCommandParameter>(Text)));
  const TPixelLayer& layer = *data.Layer().GetLayer(Text);
  EXPECT_EQ(layer.Style(), TLayerStyle::Pixel);
  EXPECT_EQ(layer.Location(), (TFloatRect{0, 0, 40, 30}));
  const TBitmapState pixels = StateOf(layer.Pixel());
  EXPECT_EQ(pixels.Width, 40);
  // Zero in every byte means that alpha is zero too, so the layer is fully transparent.
  EXPECT_EQ(pixels.Bytes, QByteArray(pixels.Bytes.size(), 0));
  EXPECT_EQ(LastCaption(data), QStringLiteral("Rasterize layer"));
  // An amount of memory is not negative, so -1 shows that none was asked for in this run.
  EXPECT_EQ(Check->LastRequired, -1);
  // A pixel layer now, in an entry; its empty pixels show nothing new.
  EXPECT_EQ(Published.Last().Items(TDocumentChange::LayerProperties), std::vector<int32_t>{layer.ID()});
  EXPECT_TRUE(Published.Last().Contains(TDocumentChange::History));
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectUndoRedo(data, before, CaptureState(data));
  EXPECT_EQ(data.Layer().GetLayer(Text)->Style(), TLayerStyle::Pixel);
}

TEST_F(RasterizeLayer, Refusals) {
  auto document = OpenLayered(1);
  const auto check = [&](int32_t index) {
    return NewCommand()->CanExecute(document, std::make_shared<TRasterizeLayerCommandParameter>(index));
  };
  EXPECT_EQ(check(-1), TCanExecuteResult::InvalidParameter);
  // LayerCount is one past the last index. It counts as a layer that cannot be rasterized, while
  // -1 above counts as a bad parameter.
  for (int32_t index : {Background, Layer1, Group, LayerCount}) EXPECT_EQ(check(index), TCanExecuteResult::NotSupported);
}

}  // namespace
