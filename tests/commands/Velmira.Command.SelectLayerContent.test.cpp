/*
 * Turns a layer's content into a selection through the command and checks the entry it records,
 * its undo and its refusals. The kit's documents hold a layer 1 of 20 by 15 pixels at (2, 3);
 * commands are run or only questioned against them, and captured states are compared. Runs with
 * and without an earlier selection are both covered, since undo must bring back a mask in one case
 * and remove it in the other.
 */
#include "commands/Velmira.Command.SelectLayerContent.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class SelectLayerContent : public TDocumentCommandTest {
protected:
  std::shared_ptr<TSelectLayerContentCommand> NewCommand() {
    return std::make_shared<TSelectLayerContentCommand>(Localization, Check, Progress, Validator);
  }
  static TCommandParameterPtr Parameter(int32_t index) {
    return std::make_shared<TSelectLayerContentCommandParameter>(index);
  }
  // Counts entries by the history's position, which serves here because it is read before any
  // undo.
  static int32_t EntryCount(const TDocumentData& data) { return data.History().EntryIndex(); }
};

TEST_F(SelectLayerContent, WithoutASelectionTheEntryFollowsTheChangeAndUndoRemovesTheSelection) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(1)));
  // At 8 bits the mask takes one byte for each pixel of the layer, 300 in all.
  EXPECT_EQ(Check->LastRequired, 20 * 15);
  const TDocumentState after = CaptureState(data);
  ASSERT_TRUE(after.SelectionPresent);
  // The pattern's alpha is nowhere zero on a whole edge, so the mask keeps the layer's place.
  EXPECT_EQ(after.SelectionLocation, (TFloatRect{2, 3, 22, 18}));
  EXPECT_EQ(EntryCount(data), 1);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Select layer content"));
  EXPECT_TRUE(data.Modified());
  ExpectUndoRedo(data, before, after);
}

TEST_F(SelectLayerContent, OverASelectionTheEntryComesFirstAndUndoBringsTheOldMaskBack) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  Select(data, {30, 20, 38, 28}, 5);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(1)));
  // Two bytes a pixel at 16 bits give 600. The 8 by 8 selection made above adds nothing to the
  // sum.
  EXPECT_EQ(Check->LastRequired, 20 * 15 * 2);
  EXPECT_EQ(EntryCount(data), 1);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(SelectLayerContent, ATransparentLayerSelectsNothingAndTheValidatorSaysSo) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  // Zero alpha on every pixel gives the mask nothing to select.
  TZTKBitmapHelper(data.Layer().GetLayer(1)->Pixel()).Clear(TColorRGBA8{0, 0, 0, 0});
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(1)));
  EXPECT_FALSE(data.Selection().IsPresent());
  // The selection changed in an entry; the view and the palettes follow the published set.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Selection, TDocumentChange::History}));
  ASSERT_EQ(Validator->Calls().size(), 1u);
  EXPECT_TRUE(Validator->Calls()[0].Force);
}

TEST_F(SelectLayerContent, RefusesTheBackgroundGroupsAndIndicesThatNameNoLayer) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  // The group lands at index 2, above the background at 0 and the layer at 1, which makes 3 the
  // first index that names nothing.
  data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, 2);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(0)), TCanExecuteResult::NotSupported);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(2)), TCanExecuteResult::NotSupported);
  for (int32_t index : {-1, 3, 99, 2147483647})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(index)), TCanExecuteResult::InvalidParameter) << index;
  // Layer 1 needs exactly 300 bytes, and reaching the limit is enough to be refused.
  Check->MemoryLimit = 300;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1)), TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(CaptureState(data).SelectionPresent, false);
}

TEST_F(SelectLayerContent, TheParameterTakesALayersIndexAndRecordsIt) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TSelectLayerContentCommandParameter fromLayer(*document->Data()->Layer().GetLayer(1));
  EXPECT_EQ(fromLayer.LayerIndex, 1);
  auto recorded = NewEventsItem<TSelectLayerContentCommandParameter>();
  // A parameter made for reading back starts at -1, an index the command refuses, so an unfilled
  // one cannot pick a layer.
  EXPECT_EQ(recorded->LayerIndex, -1);
  ASSERT_EQ(recorded->Properties().size(), 1u);
  EXPECT_EQ(recorded->Properties()[0].Name, QStringLiteral("LayerIndex"));
}

} // namespace
