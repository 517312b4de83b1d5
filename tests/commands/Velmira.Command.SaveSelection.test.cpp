/*
 * Saves the live selection into a document's list of saved selections, as a new item or combined
 * with an existing one, and checks the result, the history entry and the refusals. The document
 * handed to the command supplies the selection, while the parameter names the receiving document
 * by ID, so the two may differ. The tests that save successfully capture the state before and
 * after and hand both to ExpectUndoRedo, which needs them taken around exactly one command.
 */
#include "commands/Velmira.Command.SaveSelection.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class SaveSelection : public TDocumentCommandTest {
protected:
  // The command is given Documents because it must find the receiving document by the ID in the
  // parameter.
  std::shared_ptr<TSaveSelectionCommand> NewCommand() {
    return std::make_shared<TSaveSelectionCommand>(Localization, Check, Progress, Documents);
  }
  // An index of -1 asks for a new item and 0 or more for an existing one; -2 is the unset default,
  // which the command refuses.
  static TCommandParameterPtr Parameter(int32_t destination, int32_t index, TZTKSelectionAddMode mode,
                                        const QString& name = QStringLiteral("Saved")) {
    return std::make_shared<TSaveSelectionCommandParameter>(destination, index, name, mode);
  }
};

TEST_F(SaveSelection, AsANewItemAddsItActiveAndUndoRestoresThePreviousActiveItem) {
  // The first pass starts with an empty list and the second with one item, so undo is tried both
  // with and without an earlier item to return to.
  for (const bool withItem : {false, true}) {
    const int32_t id = withItem ? 2 : 1;
    auto document = Open(id, 40, 30, TZTKColorMode::RGB8);
    TDocumentData& data = *document->Data();
    if (withItem) data.Selections().Add(QStringLiteral("Old"), TRect{0, 0, 5, 5});
    Select(data, {4, 5, 24, 20}, 8);
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(id, -1, TZTKSelectionAddMode::Normal)));
    // The rectangle is 20 wide and 15 high, so its 8-bit mask takes 300 bytes. The estimate counts
    // that twice and comes to 600.
    EXPECT_EQ(Check->LastRequired, 20 * 15 * 2);
    const TDocumentState after = CaptureState(data);
    ASSERT_EQ(after.Saved.size(), before.Saved.size() + 1);
    const TSavedSelectionState& saved = after.Saved.back();
    EXPECT_EQ(saved.Name, QStringLiteral("Saved"));
    EXPECT_EQ(saved.Mask, before.Mask);
    EXPECT_EQ(saved.Location, (TRect{4, 5, 24, 20}));
    // The new item is the active one: index 0 in the first pass, 1 in the second.
    EXPECT_EQ(after.ActiveSaved, int32_t(after.Saved.size()) - 1);
    // The item and the selection were set up straight on the data and made no entries, so the
    // command's own entry is the first.
    EXPECT_EQ(data.History().EntryIndex(), 1);
    EXPECT_EQ(LastCaption(data), QStringLiteral("Save selection"));
    EXPECT_TRUE(data.Modified());
    const TDocumentChanges changes = Published.Last();
    // The published set names the item by its ID and not by its place in the list.
    EXPECT_EQ(changes.Items(TDocumentChange::SavedSelectionAdded),
              (std::vector<int32_t>{data.Selections().Get(int32_t(after.Saved.size()) - 1)->ID()}));
    EXPECT_TRUE(changes.Contains(TDocumentChange::History));
    ExpectUndoRedo(data, before, after);
  }
}

TEST_F(SaveSelection, IntoAnExistingItemCombinesAndUndoRestoresItsMaskPlaceAndName) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  TSelectionItem& item = *data.Selections().Add(QStringLiteral("Kept"), TRect{10, 10, 20, 20});
  PaintPattern(item.Mask(), 3);
  Select(data, {2, 2, 12, 12}, 4);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(1, 0, TZTKSelectionAddMode::Add, QStringLiteral("Unused"))));
  const TDocumentState after = CaptureState(data);
  ASSERT_EQ(after.Saved.size(), 1u);
  // The name in the parameter serves new items only; an existing item keeps its own.
  EXPECT_EQ(after.Saved[0].Name, QStringLiteral("Kept"));
  // Adding widens the item to hold both rectangles: the left and top come from the selection (2,
  // 2), the right and bottom from the item (20, 20).
  EXPECT_EQ(after.Saved[0].Location, (TRect{2, 2, 20, 20}));
  EXPECT_EQ(data.History().EntryIndex(), 1);
  ExpectUndoRedo(data, before, after);
}

TEST_F(SaveSelection, ADeepSelectionSavedIntoAnEightBitDocumentIsConverted) {
  auto destination = Open(2, 40, 30, TZTKColorMode::RGB8);
  auto source = Open(1, 40, 30, TZTKColorMode::RGB16);
  // A selection of full 16-bit strength, 6 x 6 pixels, so the converted mask below must be 36
  // bytes of 255.
  source->Data()->Selection().CreateMask({0, 0, 6, 6}, ZTKChannel16Full);
  const TDocumentState before = CaptureState(*destination->Data());
  ASSERT_TRUE(Run(*NewCommand(), source, Parameter(2, -1, TZTKSelectionAddMode::Normal)));
  TDocumentData& data = *destination->Data();
  ASSERT_EQ(data.Selections().Count(), 1);
  EXPECT_EQ(StateOf(data.Selections().Get(0)->Mask()).Bytes, QByteArray(36, char(255)));
  EXPECT_EQ(data.Selections().Get(0)->Mask().ColorFormat(), TZTKColorFormat::Gray8);
  EXPECT_TRUE(data.Modified());
  // The entry and the modified flag belong to the document that receives the item; the source's
  // history stays empty.
  EXPECT_EQ(source->Data()->History().EntryIndex(), 0);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(SaveSelection, RefusesTheDefaultsBadModesAndIndicesBeyondTheList) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Selections().Add(QStringLiteral("One"), TRect{0, 0, 5, 5});
  Select(data, {0, 0, 4, 4}, 1);
  // The unset parameter holds the index -2, as the last test shows, and is answered like the
  // explicit -2 below.
  EXPECT_EQ(NewCommand()->CanExecute(document, NewEventsItem<TSaveSelectionCommandParameter>()),
            TCanExecuteResult::NotSupported);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1, -2, TZTKSelectionAddMode::Normal)),
            TCanExecuteResult::NotSupported);
  // The cast makes a value outside the enumeration, which is a bad parameter and not an
  // unsupported request.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1, -1, TZTKSelectionAddMode(4))),
            TCanExecuteResult::InvalidParameter);
  // Beyond the list SaveTo would append an item whose creation nobody records.
  for (int32_t index : {1, 5, 2147483647})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1, index, TZTKSelectionAddMode::Add)),
              TCanExecuteResult::InvalidParameter)
        << index;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1, 0, TZTKSelectionAddMode::Cut)), TCanExecuteResult::Ok);
  // The parameter is the one just accepted, so the limit alone changes the answer.
  Check->MemoryLimit = 32;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1, 0, TZTKSelectionAddMode::Cut)),
            TCanExecuteResult::OutOfMemory);
}

// The check does not look for a live selection, so an Ok from it is no promise: the caller has to
// read what Execute returns. The call fails with its history entry in place, but the document's
// state and its modified flag are as before.
TEST_F(SaveSelection, WithoutALiveSelectionPassesTheCheckAndFailsKeepingTheEntryOfAnExistingItem) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Selections().Add(QStringLiteral("One"), TRect{0, 0, 5, 5});
  const TDocumentState before = CaptureState(data);
  auto command = NewCommand();
  auto parameter = Parameter(1, 0, TZTKSelectionAddMode::Add);
  ASSERT_EQ(command->CanExecute(document, parameter), TCanExecuteResult::Ok);
  // Without a selection there is no mask to count.
  EXPECT_EQ(Check->LastRequired, 0);
  EXPECT_FALSE(command->Execute(document, parameter));
  EXPECT_EQ(data.History().EntryIndex(), 1);
  EXPECT_FALSE(data.Modified());
  EXPECT_SAME_STATE(CaptureState(data), before);
}

TEST_F(SaveSelection, ARecordedModeOutsideTheEnumerationReachesTheCommand) {
  // Nine is no member of the enumeration. The recording carries the number unchanged, and
  // CanExecute is the place that turns such modes away.
  auto replayed = Replayed(TSaveSelectionCommandParameter(3, 1, QStringLiteral("N"), TZTKSelectionAddMode(9)));
  EXPECT_EQ(uint8_t(replayed->Mode), 9);
  EXPECT_EQ(replayed->DstDocument, 3);
  EXPECT_EQ(replayed->SelectionsIndex, 1);
  EXPECT_EQ(replayed->Name, QStringLiteral("N"));
  auto defaults = NewEventsItem<TSaveSelectionCommandParameter>();
  EXPECT_EQ(defaults->DstDocument, -1);
  // The default cannot be -1, because that would ask for a new item.
  EXPECT_EQ(defaults->SelectionsIndex, -2);
}

} // namespace
