/*
 * Checks the command that loads a saved selection, from the same or another document, into the
 * current one. A parameter names the source document by its ID, the place in that document's list
 * of saved selections, the way to combine and whether to invert. The tests compare states around
 * the run for each mode, for differing colour depths and for an index outside the list, which is
 * noticed when the command executes and not when CanExecute is asked.
 */
#include "commands/Velmira.Command.LoadSelection.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class LoadSelection : public TDocumentCommandTest {
protected:
  std::shared_ptr<TLoadSelectionCommand> NewCommand() {
    return std::make_shared<TLoadSelectionCommand>(Localization, Check, Progress, Documents, Validator);
  }
  static TCommandParameterPtr Parameter(int32_t source, int32_t index, TZTKSelectionAddMode mode, bool invert = false) {
    return std::make_shared<TLoadSelectionCommandParameter>(source, index, mode, invert);
  }
  // The painted pattern gives the mask uneven values that depend on the seed, so a wrong or
  // shifted copy shows up when masks are compared.
  static void AddSaved(TDocumentData& data, const TRect& location, uint32_t seed) {
    PaintPattern(data.Selections().Add(QStringLiteral("S"), location)->Mask(), seed);
  }
};

TEST_F(LoadSelection, WithoutASelectionTheEntryFollowsAndUndoRemovesItLeavingModifiedAlone) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  AddSaved(data, {5, 6, 15, 16}, 2);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(1, 0, TZTKSelectionAddMode::Normal)));
  // Two bytes are counted for a pixel in this 8-bit document, 2400 in all.
  EXPECT_EQ(Check->LastRequired, 40 * 30 * 2);
  const TDocumentState after = CaptureState(data);
  ASSERT_TRUE(after.SelectionPresent);
  EXPECT_EQ(after.SelectionLocation, (TFloatRect{5, 6, 15, 16}));
  EXPECT_EQ(after.Mask, after.Saved[0].Mask);
  // The load makes a history entry and still leaves the document unmodified.
  EXPECT_FALSE(data.Modified());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Load selection"));
  // The selection changed in an entry; the view and the palettes follow the published set.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Selection, TDocumentChange::History}));
  ASSERT_EQ(Validator->Calls().size(), 1u);
  ExpectUndoRedo(data, before, after);
}

TEST_F(LoadSelection, CombinesWithASelectionFromAnotherDocumentOfOtherDepth) {
  for (const TZTKSelectionAddMode mode : {TZTKSelectionAddMode::Add, TZTKSelectionAddMode::Subtract,
                                          TZTKSelectionAddMode::Cut, TZTKSelectionAddMode::Normal}) {
    // The step of two leaves room for the pair of documents in each pass: a mode of value 0 uses
    // 10 and 11, the next 12 and 13.
    const int32_t id = 10 + 2 * int32_t(mode);
    auto source = Open(id, 40, 30, TZTKColorMode::RGB16);
    AddSaved(*source->Data(), {10, 10, 30, 25}, 6);
    auto document = Open(id + 1, 40, 30, TZTKColorMode::RGB8);
    TDocumentData& data = *document->Data();
    Select(data, {0, 0, 20, 20}, 7);
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(id, 0, mode, true))) << int(mode);
    EXPECT_EQ(data.History().EntryIndex(), 1);
    // Combining may leave nothing selected, and then there is no mask to look at. If there is one,
    // it must have the 8-bit format of the target, although the source is 16-bit. Undo is checked
    // in either case.
    if (data.Selection().IsPresent()) {
      EXPECT_EQ(data.Selection().Mask().ColorFormat(), TZTKColorFormat::Gray8);
    }
    ExpectUndoRedo(data, before, CaptureState(data));
  }
}

TEST_F(LoadSelection, AnIndexBeyondTheListFailsWithoutTouchingTheSelection) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  AddSaved(data, {5, 6, 15, 16}, 2);
  Select(data, {1, 1, 9, 9}, 3);
  const TDocumentState before = CaptureState(data);
  // One selection is saved, so 1 is the first index past the end. The other is the largest 32-bit
  // value, where adding one would overflow.
  for (int32_t index : {1, 2147483647}) {
    auto command = NewCommand();
    auto parameter = Parameter(1, index, TZTKSelectionAddMode::Add);
    ASSERT_EQ(command->CanExecute(document, parameter), TCanExecuteResult::Ok);
    // Execute is called directly, because here the check passes and the failure comes from the run
    // itself.
    EXPECT_FALSE(command->Execute(document, parameter));
  }
  EXPECT_SAME_STATE(CaptureState(data), before);
}

TEST_F(LoadSelection, RefusesTheDefaultsAndBadModes) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  EXPECT_EQ(NewCommand()->CanExecute(document, NewEventsItem<TLoadSelectionCommandParameter>()),
            TCanExecuteResult::NotSupported);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1, -1, TZTKSelectionAddMode::Add)),
            TCanExecuteResult::NotSupported);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1, 0, TZTKSelectionAddMode(4))),
            TCanExecuteResult::InvalidParameter);
  // In a 16-bit document the need doubles to 4800 bytes, and a limit of that size refuses. No
  // selection is saved here, so the answer also shows that index 0 was not looked up.
  Check->MemoryLimit = 40 * 30 * 2 * 2;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(1, 0, TZTKSelectionAddMode::Add)),
            TCanExecuteResult::OutOfMemory);
  // An unknown mode survives the replay unchanged, which leaves its refusal to CanExecute.
  auto replayed = Replayed(TLoadSelectionCommandParameter(4, 2, TZTKSelectionAddMode(200), true));
  EXPECT_EQ(uint8_t(replayed->Mode), 200);
  EXPECT_TRUE(replayed->Invert);
}

} // namespace
