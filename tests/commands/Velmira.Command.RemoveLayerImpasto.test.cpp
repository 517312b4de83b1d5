/*
 * Checks that removing a layer's impasto either leaves the colours alone or merges the lighting
 * into them, and that undo restores both. The commands take a layer index and a merge flag;
 * Estimates records the memory asked for and also holds the limit that can refuse it. Further
 * tests cover how the parameter fills itself from a document and survives being recorded.
 */
#include "commands/Velmira.Command.RemoveLayerImpasto.h"

#include "tests/commands/Velmira.Commands.LayerContentKit.h"

#include <gtest/gtest.h>

namespace {

class RemoveLayerImpasto : public TLayerContentCommandTest {
protected:
  std::shared_ptr<TRemoveLayerImpastoCommand> NewCommand() {
    return std::make_shared<TRemoveLayerImpastoCommand>(Localization, Estimates, Progress);
  }
  static TCommandParameterPtr Parameter(int32_t index, bool merge) {
    return std::make_shared<TRemoveLayerImpastoCommandParameter>(index, merge);
  }
};

TEST_F(RemoveLayerImpasto, TheImpastoGoesWithItsLightingMergedOnlyOnRequestAndUndoBringsItBack) {
  for (bool merge : {false, true}) {
    SCOPED_TRACE(merge);
    auto document = OpenLayered(1);
    TDocumentData& data = *document->Data();
    const TPixelLayer& layer = *data.Layer().GetLayer(Layer2);
    // Kept as a copy, because layer is a reference to the live layer and shows the new pixels
    // after the run.
    const TBitmapState colours = StateOf(layer.Pixel());
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(Layer2, merge)));
    EXPECT_FALSE(layer.HasImpasto());
    // One comparison serves both rounds: without merge the pixels must be equal to the old ones,
    // with merge they must differ.
    EXPECT_EQ(StateOf(layer.Pixel()) == colours, !merge);
    EXPECT_EQ(LastCaption(data), QStringLiteral("Clear impasto"));
    EXPECT_EQ(RecordedKinds(data), (QStringList{"ActiveLayer", "LayerProperties", "PixelLayerData"}));
    EXPECT_EQ(Estimates->Asked().back().second, 40 * 30 * 4);
    EXPECT_TRUE(data.Modified());
    ExpectUndoRedo(data, before, CaptureState(data));
  }
}

TEST_F(RemoveLayerImpasto, Refusals) {
  auto document = OpenLayered(1);
  const struct {
    const char* Name;
    std::shared_ptr<IDocument> Document;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  } cases[] = {
      {"no document", nullptr, Parameter(Layer2, false), TCanExecuteResult::InvalidParameter},
      {"another class", document, std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {"index -1", document, Parameter(-1, false), TCanExecuteResult::InvalidParameter},
      {"past the last", document, Parameter(LayerCount, false), TCanExecuteResult::NotSupported},
      {"without impasto", document, Parameter(Layer1, false), TCanExecuteResult::NotSupported},
      {"group", document, Parameter(Group, true), TCanExecuteResult::NotSupported},
  };
  for (const auto& c : cases) EXPECT_EQ(NewCommand()->CanExecute(c.Document, c.Parameter), c.Expected) << c.Name;
  // Layer2 needs 40 x 30 x 4 = 4,800 bytes; a limit of just that amount is already too little.
  Estimates->MemoryLimit = 40 * 30 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(Layer2, false)), TCanExecuteResult::OutOfMemory);
  // Without impasto Execute makes no entry.
  EXPECT_FALSE(NewCommand()->Execute(document, Parameter(Layer1, false)));
  EXPECT_EQ(document->Data()->History().EntryIndex(), 0);
}

TEST_F(RemoveLayerImpasto, TheParameterOfADocumentTakesItsActiveLayer) {
  auto document = OpenLayered(1);
  const TRemoveLayerImpastoCommandParameter active(std::shared_ptr<IDocument>(document), true);
  EXPECT_EQ(active.LayerIndex, Layer2);
  EXPECT_TRUE(active.Merge);
  // Without a document there is no active layer: the index becomes -1, which CanExecute refuses,
  // and Merge is false although true was passed.
  const TRemoveLayerImpastoCommandParameter none(std::shared_ptr<IDocument>(), true);
  EXPECT_EQ(none.LayerIndex, -1);
  EXPECT_FALSE(none.Merge);
  // Index and flag differ from the values of the empty parameter above, so a value lost in
  // recording would show.
  const auto replayed = Replayed(TRemoveLayerImpastoCommandParameter(4, true));
  EXPECT_EQ(replayed->LayerIndex, 4);
  EXPECT_TRUE(replayed->Merge);
}

}  // namespace
