/*
 * Checks the command that merges all layers of a document into a single background. The first test
 * runs it and follows the result through the layer list, the history entry, the published changes
 * and undo. The second stays with CanExecute and uses the fixture's Check object, which reports
 * the memory last required and holds the limit to test against.
 */
#include "commands/Velmira.Command.FlattenLayer.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

namespace {

class FlattenLayer : public TLayerCommandTest {
protected:
  std::shared_ptr<TFlattenLayerCommand> NewCommand() {
    return std::make_shared<TFlattenLayerCommand>(Localization, Check);
  }
};

TEST_F(FlattenLayer, EveryLayerHiddenOnesTooBecomesOneBackground) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Hidden before the state is captured, so undo has to bring the layer back and keep it hidden.
  data.Layer().GetLayer(Layer1)->SetVisible(false);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TFlattenLayerCommandParameter>()));
  ASSERT_EQ(data.Layer().Count(), 1);
  const TPixelLayer& background = *data.Layer().GetLayer(0);
  EXPECT_TRUE(background.IsBackground());
  EXPECT_EQ(background.Name(), QStringLiteral("Background"));
  EXPECT_EQ(data.Layer().ActiveIndex(), 0);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Flatten document"));
  EXPECT_FALSE(data.History().IsOpen());
  // The layers went for a new active background; the whole image shows anew.
  using Part = TDocumentChange;
  const TDocumentChanges changes = Published.Last();
  // The sets must be equal, so a further kind such as a size change would fail: the canvas stays
  // 40 by 30.
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{Part::LayerAdded, Part::LayerDeleted, Part::ActiveLayer,
                                                   Part::History, Part::Pixels}));
  EXPECT_EQ(changes.Items(Part::LayerAdded), std::vector<int32_t>{data.Layer().Active()->ID()});
  EXPECT_EQ(changes.Area(), (TRect{0, 0, 40, 30}));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(FlattenLayer, TheEstimateOfAMillionSixteenBitPixelsIsSixMillionBytes) {
  auto document = Open(1, 1000, 1000, TZTKColorMode::RGB16, false);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TFlattenLayerCommandParameter>()),
            TCanExecuteResult::Ok);
  // Three channels of two bytes make 6 bytes a pixel, times 1000 by 1000 pixels.
  EXPECT_EQ(Check->LastRequired, 6000000);
  // A limit equal to the need already refuses; one byte more would be required to pass.
  Check->MemoryLimit = 6000000;
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TFlattenLayerCommandParameter>()),
            TCanExecuteResult::OutOfMemory);
  // The low limit is still set, yet a null document gives InvalidParameter and not OutOfMemory.
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, std::make_shared<TFlattenLayerCommandParameter>()),
            TCanExecuteResult::InvalidParameter);
}

}  // namespace
