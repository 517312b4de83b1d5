#include "commands/Velmira.Command.ClearLayerContent.h"

#include "tests/commands/Velmira.Commands.LayerContentKit.h"

#include <gtest/gtest.h>

namespace {

class ClearLayerContent : public TLayerContentCommandTest {
protected:
  std::shared_ptr<TClearLayerContentCommand> NewCommand() {
    return std::make_shared<TClearLayerContentCommand>(Localization, Progress, Colors, Estimates);
  }
  static TCommandParameterPtr Parameter(int32_t index) {
    return std::make_shared<TClearLayerContentCommandParameter>(index);
  }
};

TEST_F(ClearLayerContent, ALayerWithAlphaTurnsTransparentInsideTheSelection) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Document (4, 5) to (9, 8) is the layer's (2, 2) to (7, 5).
  data.Selection().CreateMask({4, 5, 9, 8}, ZTKChannel16Full);
  const TPixelLayer& layer = *data.Layer().GetLayer(Layer1);
  const auto outside = PixelAt<TColorRGBA8>(layer.Pixel(), 0, 0);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(Layer1)));
  EXPECT_EQ(PixelAt<TColorRGBA8>(layer.Pixel(), 2, 2).A, 0);
  EXPECT_EQ(PixelAt<TColorRGBA8>(layer.Pixel(), 6, 4).A, 0);
  EXPECT_EQ(PixelAt<TColorRGBA8>(layer.Pixel(), 0, 0), outside);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Delete"));
  EXPECT_EQ(RecordedKinds(data), (QStringList{"ActiveLayer", "LayerProperties", "PixelLayerData", "LayerArrangement"}));
  EXPECT_EQ(Estimates->Asked().back().second, 5 * 3 * 4);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(ClearLayerContent, TheBackgroundTakesTheBackgroundColourAndImpastoFlattens) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  Colors->Background = {40, 50, 60};
  data.Selection().CreateMask({1, 1, 6, 6}, ZTKChannel16Full);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(Background)));
  EXPECT_EQ(PixelAt<TColorRGB8>(data.Layer().GetLayer(Background)->Pixel(), 3, 3), Colors->Background);
  ExpectUndoRedo(data, before, CaptureState(data));

  const TPixelLayer& relief = *data.Layer().GetLayer(Layer2);
  const auto inside = PixelAt<TColorImp8>(relief.Impasto(), 3, 3);
  const auto untouched = PixelAt<TColorImp8>(relief.Impasto(), 20, 20);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(Layer2)));
  EXPECT_NE(PixelAt<TColorImp8>(relief.Impasto(), 3, 3), inside);
  EXPECT_EQ(PixelAt<TColorImp8>(relief.Impasto(), 20, 20), untouched);
}

TEST_F(ClearLayerContent, Refusals) {
  auto document = OpenLayered(1, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(Layer1)), TCanExecuteResult::NotSupported);
  data.Selection().CreateMask({0, 0, 10, 10}, ZTKChannel16Full);
  const struct {
    const char* Name;
    std::shared_ptr<IDocument> Document;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  } cases[] = {
      {"no document", nullptr, Parameter(Layer1), TCanExecuteResult::InvalidParameter},
      {"another class", document, std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {"index -1", document, Parameter(-1), TCanExecuteResult::InvalidParameter},
      {"past the last", document, Parameter(LayerCount), TCanExecuteResult::InvalidParameter},
      {"a group under the selection", document, Parameter(Group), TCanExecuteResult::NotSupported},
      {"text", document, Parameter(Text), TCanExecuteResult::NotSupported},
      {"a pixel layer", document, Parameter(Layer1), TCanExecuteResult::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(NewCommand()->CanExecute(c.Document, c.Parameter), c.Expected) << c.Name;
  // A 16-bit document counts eight bytes a pixel; the selection covers (2, 3) to (10, 10) of the layer.
  EXPECT_EQ(Estimates->Asked().back().second, 8 * 7 * 8);
  Estimates->MemoryLimit = 8 * 7 * 8;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(Layer1)), TCanExecuteResult::OutOfMemory);
}

TEST_F(ClearLayerContent, ALayerThatIsNoPixelLayerRaisesInExecuteAndNothingChanges) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  data.Selection().CreateMask({0, 0, 10, 10}, ZTKChannel16Full);
  const TDocumentState before = CaptureState(data);
  try {
    NewCommand()->Execute(document, Parameter(Group));
    ADD_FAILURE() << "no error";
  } catch (const EVelmiraError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("Unsupported layer style Group"));
  }
  EXPECT_SAME_STATE(CaptureState(data), before);
}

}  // namespace
