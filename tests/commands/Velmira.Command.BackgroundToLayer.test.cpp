/*
 * Checks the command that turns the background into an ordinary layer with a given name, opacity
 * and blend mode. One test runs it on a 16-bit document and follows the result through the layer's
 * properties, the published changes and undo and redo. The other asks CanExecute alone and goes
 * through the reasons for refusal, from a wrong index to too little memory.
 */
#include "commands/Velmira.Command.BackgroundToLayer.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

namespace {

class BackgroundToLayer : public TLayerCommandTest {
protected:
  std::shared_ptr<TBackgroundToLayerCommand> NewCommand() {
    return std::make_shared<TBackgroundToLayerCommand>(Localization, Check);
  }
};

TEST_F(BackgroundToLayer, TheBackgroundKeepsItsPixelsUnderTheNewNameAndUndoes) {
  auto document = OpenLayered(1, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  // Made active before the parameter is built, as that constructor is given the document and no
  // layer index.
  data.Layer().SetActiveIndex(Background);
  const TDocumentState before = CaptureState(data);
  auto parameter = std::make_shared<TBackgroundToLayerCommandParameter>(
      document, QStringLiteral("Layer 0"), 70, TZTKBlendMode::Darken, TLayerColor::Create(3, 3, 3));
  ASSERT_EQ(NewCommand()->CanExecute(document, parameter), TCanExecuteResult::Ok);
  // The converted layer is RGBA16, 4 channels of 2 bytes, so 40 * 30 * 8 = 9600 bytes are asked
  // for.
  EXPECT_EQ(Check->LastRequired, int64_t(40) * 30 * 8);
  // Run with a copy that went through recording, so the name, opacity and mode checked below also
  // prove that they are recorded.
  ASSERT_TRUE(Run(*NewCommand(), document, Replayed(*parameter)));
  EXPECT_FALSE(data.Layer().HasBackground());
  const TPixelLayer& layer = *data.Layer().GetLayer(0);
  EXPECT_EQ(layer.Name(), QStringLiteral("Layer 0"));
  EXPECT_EQ(layer.Opacity(), 70);
  EXPECT_EQ(layer.BlendMode(), TZTKBlendMode::Darken);
  EXPECT_EQ(layer.Pixel().ColorFormat(), TZTKColorFormat::RGBA16);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Convert background"));
  // The layer's row and pixels changed in an entry, and with its opacity and mode its area shows anew.
  using Part = TDocumentChange;
  const TDocumentChanges changes = Published.Last();
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{Part::LayerProperties, Part::LayerPixels, Part::History,
                                                   Part::Pixels}));
  EXPECT_EQ(changes.Items(Part::LayerPixels), std::vector<int32_t>{layer.ID()});
  EXPECT_EQ(changes.Area(), layer.Bounds());
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(BackgroundToLayer, Refusals) {
  auto document = OpenLayered(1);
  const auto check = [&](int32_t index, TZTKBlendMode mode = TZTKBlendMode::Blend) {
    return NewCommand()->CanExecute(document, std::make_shared<TBackgroundToLayerCommandParameter>(
                                                  index, QString(), 100, mode, TLayerColor::Default()));
  };
  // A negative index makes the parameter itself invalid, while an ordinary layer or an index just
  // past the last one is well formed but not supported.
  EXPECT_EQ(check(-1), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(check(Layer1), TCanExecuteResult::NotSupported);
  EXPECT_EQ(check(LayerCount), TCanExecuteResult::NotSupported);
  EXPECT_EQ(check(Background, TZTKBlendMode(40)), TCanExecuteResult::InvalidParameter);
  // Lowered last, so the cases above are refused for their index or mode and not for memory.
  Check->MemoryLimit = 40 * 30 * 4;
  EXPECT_EQ(check(Background), TCanExecuteResult::OutOfMemory);
}

}  // namespace
