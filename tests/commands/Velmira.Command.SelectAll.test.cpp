/*
 * Selects the whole canvas in an 8-bit and a 16-bit document and checks the mask, the estimate,
 * the history entry and the published changes, then the refusals. The expected mask is built
 * separately from the command and compared as a whole. The command works only when there is no
 * live selection, so the refusal for one is tested after the other permission checks.
 */
#include "commands/Velmira.Command.SelectAll.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class SelectAll : public TDocumentCommandTest {
protected:
  std::shared_ptr<TSelectAllCommand> NewCommand() {
    return std::make_shared<TSelectAllCommand>(Localization, Check, Progress);
  }
  TCommandParameterPtr Parameter() { return std::make_shared<TSelectAllCommandParameter>(); }
};

// Ties a document's color mode to the mask format and the memory it must lead to.
struct TSelectAllCase {
  TZTKColorMode Mode;
  TZTKColorFormat MaskFormat;
  int64_t Estimate;  // 40 x 30 x gray bytes
};

// Runs the test below once for each case, with the fixture's helpers at hand.
class SelectAllDepth : public SelectAll, public testing::WithParamInterface<TSelectAllCase> {};

TEST_P(SelectAllDepth, SelectsTheWholeCanvasFullyInOneUndoableEntry) {
  auto document = Open(1, 40, 30, GetParam().Mode);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  TCanExecuteResult answer;
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(), &answer));
  // A mask of 40 x 30 is 1200 pixels: 1200 bytes at 8 bits and 2400 at 16.
  EXPECT_EQ(Check->LastRequired, GetParam().Estimate);
  const TDocumentState after = CaptureState(data);
  ASSERT_TRUE(after.SelectionPresent);
  EXPECT_EQ(after.SelectionLocation, (TFloatRect{0, 0, 40, 30}));
  EXPECT_EQ(after.Mask.Format, GetParam().MaskFormat);
  const TBitmapState full = [&] {
    TZTKBitmap mask;
    mask.SetSize(40, 30, GetParam().MaskFormat);
    // Full strength depends on the depth: 255 at 8 bits, but 32768 at 16 bits and not 65535. A
    // mask filled with another value would fail the comparison below.
    if (GetParam().MaskFormat == TZTKColorFormat::Gray8) TZTKBitmapHelper(mask).Clear(TColorGray8(255));
    else TZTKBitmapHelper(mask).Clear(TColorGray16(32768));
    return StateOf(mask);
  }();
  EXPECT_EQ(after.Mask, full);
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Select canvas"));
  EXPECT_EQ(data.History().EntryIndex(), 1);
  // The selection changed in an entry; the view and the palettes follow the published set.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Selection, TDocumentChange::History}));
  EXPECT_TRUE(document->Calls().isEmpty());
  // The progress display has to be taken down exactly once, also when the command succeeds.
  EXPECT_EQ(Progress->Hides, 1);
  ExpectUndoRedo(data, before, after);
}

INSTANTIATE_TEST_SUITE_P(Depths, SelectAllDepth,
                         testing::Values(TSelectAllCase{TZTKColorMode::RGB8, TZTKColorFormat::Gray8, 1200},
                                         TSelectAllCase{TZTKColorMode::RGB16, TZTKColorFormat::Gray16, 2400}));

TEST_F(SelectAll, RefusesWithASelectionBadParametersAndTooLittleMemory) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter()), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, nullptr), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedEventsParameter>()),
            TCanExecuteResult::InvalidParameter);
  // The need is 1200 bytes. A limit of the same size refuses and 1201 lets it pass, so the
  // estimate must stay below the limit.
  Check->MemoryLimit = 1200;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::OutOfMemory);
  Check->MemoryLimit = 1201;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::Ok);
  // From here on the live selection makes the command answer NotSupported, which would hide the
  // memory answers if this came earlier.
  Select(*document->Data(), {1, 1, 5, 5}, 3);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  // Execute checks its document on its own and returns false for a null one, even when CanExecute
  // was not asked first.
  EXPECT_FALSE(NewCommand()->Execute(nullptr, Parameter()));
}

} // namespace
