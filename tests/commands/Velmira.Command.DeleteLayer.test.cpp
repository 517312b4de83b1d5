/*
 * Deletes pixel, text and group layers from a layered document and checks which layer becomes
 * active, what is published and that undo and redo are exact. The target is an index, either given
 * directly or taken from the document's active layer, and a flag decides whether a group takes its
 * members along. CanExecute holds the rules that keep a document valid: the background stays, and
 * at least one layer must remain. The Check helper asks for that answer alone and executes
 * nothing, so the refusal tests leave no history entry.
 */
#include "commands/Velmira.Command.DeleteLayer.h"

#include "document/Core.Layer.Converter.h"
#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class DeleteLayer : public TLayerCommandTest {
protected:
  std::shared_ptr<TDeleteLayerCommand> NewCommand() { return std::make_shared<TDeleteLayerCommand>(Localization); }
  TCanExecuteResult Check(const std::shared_ptr<IDocument>& document, int32_t index, bool grouped = false) {
    return NewCommand()->CanExecute(document, std::make_shared<TDeleteLayerCommandParameter>(index, grouped));
  }
};

TEST_F(DeleteLayer, APixelLayerGoesTheOneBelowBecomesActiveAndUndoBringsItBack) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  // Built from the document, the parameter takes the index of the active layer, here Layer2.
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TDeleteLayerCommandParameter>(document, false)));
  EXPECT_EQ(data.Layer().Count(), LayerCount - 1);
  EXPECT_EQ(data.Layer().ActiveIndex(), Layer2 - 1);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Delete layer"));
  EXPECT_TRUE(data.Modified());
  // The layer went and the one below became active in an entry; its area shows anew.
  using Part = TDocumentChange;
  const TDocumentChanges changes = Published.Last();
  // One published set carries the deletion, the new active layer, the entry and the repaint
  // together, so listeners do not see a state between them.
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{Part::LayerDeleted, Part::ActiveLayer, Part::History, Part::Pixels}));
  EXPECT_EQ(changes.Area(), (TRect{0, 0, 40, 30}));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(DeleteLayer, TheLayerAtIndexFiveLeavesFourActive) {
  auto document = OpenLayered(1);
  // Member3 sits at index 5; the layer below it, index 4, takes over.
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TDeleteLayerCommandParameter>(Member3, false)));
  EXPECT_EQ(document->Data()->Layer().ActiveIndex(), 4);
}

TEST_F(DeleteLayer, TheBottomLayerWithoutBackgroundLeavesIndexZeroActive) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // The background itself may not be deleted, so it is first turned into a normal layer at index
  // 0.
  ASSERT_TRUE(TLayerConverter(data, Background).BackgroundToNormal(QStringLiteral("Bottom"), 100, TZTKBlendMode::Blend, {}));
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TDeleteLayerCommandParameter>(0, false)));
  // One below index 0 would be -1, so the active index stops at 0 and points at the layer that
  // moved down.
  EXPECT_EQ(data.Layer().ActiveIndex(), 0);
}

TEST_F(DeleteLayer, ATextLayerUndoesWithItsText) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Gives the layer two lines of text, so undo has to restore the content and not merely an empty
  // text layer.
  SplitTextLines(static_cast<TTextLayer*>(data.Layer().GetLayer(Text))->TextData(), QStringLiteral("Hello\nthere"));
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TDeleteLayerCommandParameter>(Text, false)));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(DeleteLayer, AGroupWithoutItsLayersKeepsThemUngroupedAndUndoRestoresTheMembership) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TDeleteLayerCommandParameter>(Group, false)));
  EXPECT_EQ(LastCaption(data), QStringLiteral("Delete layer group"));
  ASSERT_EQ(data.Layer().Count(), LayerCount - 1);
  // The group lies above its members, so their indices still hold once it is gone. Each of them
  // must have lost its Master.
  for (int32_t member : {Member1, Member2, Member3}) EXPECT_EQ(data.Layer().GetLayer(member)->Master(), nullptr);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(DeleteLayer, AGroupWithItsLayers) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TDeleteLayerCommandParameter>(Group, true)));
  // The group and its three members make four.
  EXPECT_EQ(data.Layer().Count(), LayerCount - 4);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(DeleteLayer, RefusalsLeaveNoEntry) {
  auto document = OpenLayered(1);
  EXPECT_EQ(Check(document, Background), TCanExecuteResult::NotSupported);
  // The values are just below the range, one past the last index, and the largest, where adding
  // one in a bounds check would overflow.
  for (int32_t index : {-1, LayerCount, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(Check(document, index), TCanExecuteResult::InvalidParameter) << index;
  EXPECT_EQ(Check(nullptr, Layer1), TCanExecuteResult::InvalidParameter);
  // Without a document the index is -1, which the loop above shows to be refused as
  // InvalidParameter.
  EXPECT_EQ(TDeleteLayerCommandParameter(std::shared_ptr<IDocument>(), true).LayerIndex, -1);

  // One layer left.
  auto single = Open(2, 10, 10, TZTKColorMode::RGB8, false);
  // As a normal layer it is no longer refused for being the background; what refuses it now is
  // that it is the last one.
  ASSERT_TRUE(TLayerConverter(*single->Data(), 0).BackgroundToNormal(QStringLiteral("Only"), 100, TZTKBlendMode::Blend, {}));
  EXPECT_EQ(Check(single, 0), TCanExecuteResult::NotSupported);

  // The only group of a document without other ungrouped layers: the model would refuse, so
  // the command does, with no entry.
  auto grouped = std::make_shared<TRecordingDocument>(
      3, std::make_unique<TDocumentData>(QString(), 10, 10, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 40, false,
                                         QString()));
  TDocumentData& data = *grouped->Data();
  data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  AddPatterned(data, QStringLiteral("A"), {0, 0, 4, 4}, 1, true);
  // The group moves up when its member is added below it, so its index is read afterwards; the
  // assertion that follows confirms the style.
  const int32_t group = data.Layer().Count() - 1;
  ASSERT_EQ(data.Layer().GetLayer(group)->Style(), TLayerStyle::Group);
  // Taking the member along would leave no layer at all. Deleting the group alone keeps layer A,
  // so that is allowed.
  EXPECT_EQ(Check(grouped, group, true), TCanExecuteResult::NotSupported);
  EXPECT_EQ(Check(grouped, group, false), TCanExecuteResult::Ok);
  EXPECT_EQ(data.History().EntryIndex(), 0);
}

}  // namespace
