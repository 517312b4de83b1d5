/*
 * Merges the visible layers and checks that hidden ones survive, with exact undo and redo. Whether
 * the background is visible decides the outcome: a visible one yields a new background, a hidden
 * one stays at the bottom while the result becomes an ordinary layer. CanExecute leaves the memory
 * it needs in Check, so the tests read LastRequired before they run the command.
 */
#include "commands/Velmira.Command.MergeVisibleLayer.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class MergeVisibleLayer : public TLayerCommandTest {
protected:
  std::shared_ptr<TMergeVisibleLayerCommand> NewCommand() {
    return std::make_shared<TMergeVisibleLayerCommand>(Localization, Check);
  }
};

TEST_F(MergeVisibleLayer, AVisibleBackgroundGivesANewBackgroundAndHiddenLayersStay) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  data.Layer().GetLayer(Layer1)->SetVisible(false);
  // Kept to prove that the layer left at index 1 is the hidden one itself and not a new layer in
  // its place.
  const int32_t hiddenID = data.Layer().GetLayer(Layer1)->ID();
  const TDocumentState before = CaptureState(data);
  auto parameter = std::make_shared<TMergeVisibleLayerCommandParameter>(document);
  ASSERT_EQ(NewCommand()->CanExecute(document, parameter), TCanExecuteResult::Ok);
  // A background result is counted with 3 bytes a pixel, 3600 in all; the ordinary 16 bit layer of
  // the next test takes 8 bytes a pixel, 9600 in all.
  EXPECT_EQ(Check->LastRequired, 40 * 30 * 3);
  ASSERT_TRUE(Run(*NewCommand(), document, parameter));
  // What remains is the new background and the one hidden layer.
  ASSERT_EQ(data.Layer().Count(), 2);
  EXPECT_TRUE(data.Layer().GetLayer(0)->IsBackground());
  EXPECT_EQ(data.Layer().GetLayer(0)->Name(), QStringLiteral("Background"));
  EXPECT_EQ(data.Layer().GetLayer(1)->ID(), hiddenID);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Merge visible"));
  EXPECT_FALSE(data.History().IsOpen());
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(MergeVisibleLayer, AHiddenBackgroundGivesALayerNamedLikeTheOneAtTheIndex) {
  auto document = OpenLayered(1, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  data.Layer().GetLayer(Background)->SetVisible(false);
  const TDocumentState before = CaptureState(data);
  // With a hidden background the index picks the layer that lends its name to the result.
  auto parameter = std::make_shared<TMergeVisibleLayerCommandParameter>(Layer2);
  ASSERT_EQ(NewCommand()->CanExecute(document, parameter), TCanExecuteResult::Ok);
  EXPECT_EQ(Check->LastRequired, 40 * 30 * 8);
  ASSERT_TRUE(Run(*NewCommand(), document, parameter));
  const TPixelLayer& merged = *data.Layer().Active();
  EXPECT_EQ(merged.Name(), QStringLiteral("Layer 2"));
  EXPECT_FALSE(merged.IsBackground());
  EXPECT_TRUE(data.Layer().GetLayer(Background)->IsBackground());
  EXPECT_FALSE(data.Layer().GetLayer(Background)->Visible());
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(MergeVisibleLayer, Refusals) {
  auto document = OpenLayered(1);
  for (int32_t index : {-1, LayerCount, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TMergeVisibleLayerCommandParameter>(index)),
              TCanExecuteResult::InvalidParameter)
        << index;
  // 3600 is exactly what a merge with a visible background needs, and a limit equal to the need is
  // refused.
  Check->MemoryLimit = 40 * 30 * 3;
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TMergeVisibleLayerCommandParameter>(1)),
            TCanExecuteResult::OutOfMemory);
}

}  // namespace
