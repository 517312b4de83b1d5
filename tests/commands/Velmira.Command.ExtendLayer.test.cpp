/*
 * Grows a pixel layer until it covers the document and checks its bounds, the history entry and
 * the published change. One layer has to grow and another already covers the canvas, which still
 * records an entry. Refusals are read from CanExecute without running the command.
 */
#include "commands/Velmira.Command.ExtendLayer.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

namespace {

class ExtendLayer : public TLayerCommandTest {
protected:
  std::shared_ptr<TExtendLayerCommand> NewCommand() {
    return std::make_shared<TExtendLayerCommand>(Localization, Check);
  }
};

TEST_F(ExtendLayer, ALayerGrowsToCoverTheDocumentAndUndoes) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TExtendLayerCommandParameter>(Layer1)));
  const TRect bounds = data.Layer().GetLayer(Layer1)->Bounds();
  // Inequalities, because the layer must cover 40 x 30 but may reach beyond it.
  EXPECT_LE(bounds.Left, 0);
  EXPECT_LE(bounds.Top, 0);
  EXPECT_GE(bounds.Right, 40);
  EXPECT_GE(bounds.Bottom, 30);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Expand layer"));
  // The layer's pixels reach further, in an entry, and its new bounds show anew.
  EXPECT_EQ(Published.Last().Items(TDocumentChange::LayerPixels),
            std::vector<int32_t>{data.Layer().GetLayer(Layer1)->ID()});
  EXPECT_EQ(Published.Last().Area(), bounds);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(ExtendLayer, ALayerThatCoversTheDocumentRecordsItsEntryAndStays) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TExtendLayerCommandParameter>(Layer2)));
  EXPECT_SAME_STATE(CaptureState(data), before);
  // The entry is recorded although the captured state is equal before and after.
  EXPECT_EQ(data.History().EntryIndex(), 1);
}

TEST_F(ExtendLayer, Refusals) {
  auto document = OpenLayered(1);
  const auto check = [&](int32_t index) {
    return NewCommand()->CanExecute(document, std::make_shared<TExtendLayerCommandParameter>(index));
  };
  EXPECT_EQ(check(-1), TCanExecuteResult::InvalidParameter);
  // An index past the end is reported as not supported, like the layers of other kinds, while -1
  // is an invalid parameter.
  for (int32_t index : {Background, Text, Group, LayerCount}) EXPECT_EQ(check(index), TCanExecuteResult::NotSupported);
  Check->MemoryLimit = 40 * 30 * 4;
  EXPECT_EQ(check(Layer1), TCanExecuteResult::OutOfMemory);
  // Without a document the parameter gets -1, the index that is refused above.
  EXPECT_EQ(TExtendLayerCommandParameter(std::shared_ptr<IDocument>()).LayerIndex, -1);
}

}  // namespace
