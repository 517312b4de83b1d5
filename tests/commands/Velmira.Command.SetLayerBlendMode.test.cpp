#include "commands/Velmira.Command.SetLayerBlendMode.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class SetLayerBlendMode : public TLayerCommandTest {
protected:
  TCanExecuteResult CheckValue(const std::shared_ptr<IDocument>& document, int32_t index, TZTKBlendMode mode) {
    return TSetLayerBlendModeCommand(Frames, Localization)
        .CanExecute(document, std::make_shared<TSetLayerBlendModeCommandParameter>(index, mode));
  }
};

TEST_F(SetLayerBlendMode, OneUndoStepAndARefreshOfAVisibleLayer) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  TSetLayerBlendModeCommand command(Frames, Localization);
  ASSERT_TRUE(Run(command, document,
                  std::make_shared<TSetLayerBlendModeCommandParameter>(*data.Layer().GetLayer(Layer1),
                                                                       TZTKBlendMode::Overlay)));
  EXPECT_EQ(data.Layer().GetLayer(Layer1)->BlendMode(), TZTKBlendMode::Overlay);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Blending change"));
  EXPECT_EQ(document->Calls(), QStringList{QStringLiteral("Update:2,3,22,18:2")});
  ExpectUndoRedo(data, before, CaptureState(data));
  data.Layer().GetLayer(Layer1)->SetVisible(false);
  TSetLayerBlendModeCommand hidden(Frames, Localization);
  ASSERT_TRUE(Run(hidden, document, std::make_shared<TSetLayerBlendModeCommandParameter>(Layer1, TZTKBlendMode::Raw)));
  EXPECT_EQ(document->Calls().size(), 1);
}

TEST_F(SetLayerBlendMode, Refusals) {
  auto document = OpenLayered(1);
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
