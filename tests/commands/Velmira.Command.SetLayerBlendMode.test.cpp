/*
 * Changes a layer's blend mode and checks the entry, the published parts and the refusals. The
 * layer kit opens the document and names its layers by index; a command is run, or only asked
 * through CanExecute, with a parameter made from a layer or from an index. Pixels are published
 * for a visible layer and left out for a hidden one.
 */
#include "commands/Velmira.Command.SetLayerBlendMode.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class SetLayerBlendMode : public TLayerCommandTest {
protected:
  // Asks a new command without running it, so the document stays as opened from one check to the
  // next.
  TCanExecuteResult CheckValue(const std::shared_ptr<IDocument>& document, int32_t index, TZTKBlendMode mode) {
    return TSetLayerBlendModeCommand(Localization)
        .CanExecute(document, std::make_shared<TSetLayerBlendModeCommandParameter>(index, mode));
  }
};

TEST_F(SetLayerBlendMode, OneUndoStepAndARefreshOfAVisibleLayer) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  TSetLayerBlendModeCommand command(Localization);
  ASSERT_TRUE(Run(command, document,
                  std::make_shared<TSetLayerBlendModeCommandParameter>(*data.Layer().GetLayer(Layer1),
                                                                       TZTKBlendMode::Overlay)));
  EXPECT_EQ(data.Layer().GetLayer(Layer1)->BlendMode(), TZTKBlendMode::Overlay);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Blending change"));
  // The layer's properties changed in an entry, and its area shows anew.
  using Part = TDocumentChange;
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{Part::LayerProperties, Part::History, Part::Pixels}));
  // The published set names the layer by its ID, whereas the parameter names it by index.
  EXPECT_EQ(Published.Last().Items(Part::LayerProperties), std::vector<int32_t>{data.Layer().GetLayer(Layer1)->ID()});
  EXPECT_EQ(Published.Last().Area(), (TRect{2, 3, 22, 18}));
  ExpectUndoRedo(data, before, CaptureState(data));
  // Hidden on the layer itself, without a command, so that the next run meets a layer that does
  // not show.
  data.Layer().GetLayer(Layer1)->SetVisible(false);
  TSetLayerBlendModeCommand hidden(Localization);
  ASSERT_TRUE(Run(hidden, document, std::make_shared<TSetLayerBlendModeCommandParameter>(Layer1, TZTKBlendMode::Raw)));
  EXPECT_FALSE(Published.Last().Contains(Part::Pixels)) << "a hidden layer changes nothing on the image";
}

TEST_F(SetLayerBlendMode, Refusals) {
  auto document = OpenLayered(1);
  // Kind and index are told apart: a layer that exists but cannot take a mode gives NotSupported,
  // an index without a layer gives InvalidParameter.
  EXPECT_EQ(CheckValue(document, Group, TZTKBlendMode::Blend), TCanExecuteResult::NotSupported);
  EXPECT_EQ(CheckValue(document, Background, TZTKBlendMode::Blend), TCanExecuteResult::NotSupported);
  EXPECT_EQ(CheckValue(document, Layer1, TZTKBlendMode(35)), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(CheckValue(document, Layer1, TZTKBlendMode(255)), TCanExecuteResult::InvalidParameter);
  for (int32_t index : {-1, LayerCount, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(CheckValue(document, index, TZTKBlendMode::Blend), TCanExecuteResult::InvalidParameter) << index;
  // A recorded byte above the last mode survives the stream, so that the command refuses it.
  TSetLayerBlendModeCommandParameter stored(Layer1, TZTKBlendMode(200));
  EXPECT_EQ(Replayed(stored)->Value, TZTKBlendMode(200));
}

}  // namespace
