/*
 * Copies a saved selection into its own document, a new one or another open one, and checks the
 * name, mask, history and published changes that result. A small mask with one selected half is
 * the usual source, so inversion and a change of bit depth show in single pixels. Runs that add to
 * an open document are undone and redone against captured states. The refusals go through
 * CanExecute with indexes out of range and limits set on the shared Check. The naming function is
 * also called directly, to reach its limit on renames.
 */
#include "commands/Velmira.Command.DuplicateSelection.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class DuplicateSelection : public TDocumentCommandTest {
protected:
  std::shared_ptr<TDuplicateSelectionCommand> NewCommand() {
    return std::make_shared<TDuplicateSelectionCommand>(Localization, Check, Documents, Preferences, Progress);
  }
  // Returns the base pointer that both Run and CanExecute accept, so a test can pass it straight
  // on.
  static TCommandParameterPtr Parameter(int32_t index, const QString& name, bool invert, int32_t destination) {
    return std::make_shared<TDuplicateSelectionCommandParameter>(index, name, invert, destination);
  }
  // A saved selection of 6 x 4 at (3, 4): fully selected left half, unselected right half.
  static TSelectionItem& AddHalfMask(TDocumentData& data, const QString& name) {
    // The right half is not filled: the tests count on a newly added mask being zero there.
    TSelectionItem& item = *data.Selections().Add(name, TRect{3, 4, 9, 8});
    // The mask's depth follows the document's mode, and full selection is 32768 at 16 bits but 255
    // at 8.
    const bool wide = item.Mask().ColorFormat() == TZTKColorFormat::Gray16;
    TZTKBitmapHelper mask(item.Mask());
    // Coordinates are those of the mask, not of the document, and the right and bottom edges are
    // exclusive: columns 0 to 2 of 6.
    if (wide) mask.FillRect(0, 0, 3, 4, TColorGray16(32768));
    else mask.FillRect(0, 0, 3, 4, TColorGray8(255));
    return item;
  }
};

TEST_F(DuplicateSelection, IntoItsOwnDocumentTakesAFreeNameAndUndoRedoAreExact) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  AddHalfMask(data, QStringLiteral("mask"));
  data.Selections().Add(QStringLiteral("Mask Copy"), TRect{0, 0, 2, 2});
  // Starts from the first item, so the later move to the third shows that the copy became active.
  data.Selections().SetActiveIndex(0);
  const TDocumentState before = CaptureState(data);
  std::shared_ptr<IDocument> target = document;
  auto command = NewCommand();
  // Names clash regardless of letter case: Mask meets mask, Mask Copy is taken by the second item,
  // and Mask Copy Copy is the first free one.
  ASSERT_TRUE(Run(*command, target, Parameter(0, QStringLiteral("Mask"), false, 1)));
  const TDocumentState after = CaptureState(data);
  ASSERT_EQ(after.Saved.size(), 3u);
  EXPECT_EQ(after.Saved[2].Name, QStringLiteral("Mask Copy Copy"));
  EXPECT_EQ(after.Saved[2].Mask, after.Saved[0].Mask);
  EXPECT_EQ(after.Saved[2].Location, after.Saved[0].Location);
  EXPECT_EQ(after.ActiveSaved, 2);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Duplicate selection"));
  const TDocumentChanges changes = Published.Last();
  // The change lists the new item by its ID, which is not its position in the list.
  EXPECT_EQ(changes.Items(TDocumentChange::SavedSelectionAdded),
            (std::vector<int32_t>{data.Selections().Get(2)->ID()}));
  EXPECT_TRUE(changes.Contains(TDocumentChange::ActiveSavedSelection));
  EXPECT_TRUE(changes.Contains(TDocumentChange::History));
  ExpectUndoRedo(data, before, after);
}

TEST_F(DuplicateSelection, IntoANewDocumentTheMaskBecomesAGreyBackground) {
  // Four runs cover both depths with and without inversion. Each adds another opened document, so
  // the newest is taken from the back of the list.
  for (const bool invert : {false, true}) {
    for (const TZTKColorMode mode : {TZTKColorMode::RGB8, TZTKColorMode::RGB16}) {
      auto document = Open(1, 40, 30, mode);
      AddHalfMask(*document->Data(), QStringLiteral("Half"));
      std::shared_ptr<IDocument> target = document;
      ASSERT_TRUE(Run(*NewCommand(), target, Parameter(0, QStringLiteral("Copy"), invert, NoDocumentID)));
      // The source was not changed, which the null pointer reports to the caller.
      EXPECT_EQ(target, nullptr);
      ASSERT_FALSE(Documents->Opened.empty());
      TDocumentData& created = *Documents->Opened.back()->Data();
      // The new document has the size of the mask, 9 - 3 by 8 - 4, not the 40 x 30 of the source.
      EXPECT_EQ(created.Width(), 6);
      EXPECT_EQ(created.Height(), 4);
      EXPECT_EQ(created.Mode(), mode);
      EXPECT_EQ(created.FileName(), QStringLiteral("Copy"));
      EXPECT_TRUE(created.Modified());
      ASSERT_EQ(created.Layer().Count(), 1);
      TZTKBitmap& pixel = created.Layer().GetLayer(0)->Pixel();
      ASSERT_EQ(pixel.ColorFormat(), mode == TZTKColorMode::RGB8 ? TZTKColorFormat::RGB8 : TZTKColorFormat::RGB16);
      // Three 16-bit values hold a pixel of either depth. At 8 bits its three bytes fill just half
      // of the buffer, and the first value joins red and green.
      uint16_t left[3] = {}, right[3] = {};
      TZTKBitmapHelper(pixel).GetPixel(0, 0, left);
      // The last column and row lie in the unselected half, so inversion must swap this value with
      // the one at the left.
      TZTKBitmapHelper(pixel).GetPixel(5, 3, right);
      const uint16_t full = mode == TZTKColorMode::RGB8 ? 0xFFFF : 32768;  // 8-bit: two bytes of 255
      EXPECT_EQ(left[0], invert ? 0 : full) << invert << int(mode);
      EXPECT_EQ(right[0], invert ? full : 0) << invert << int(mode);
      EXPECT_EQ(document->Data()->History().EntryIndex(), 0);
    }
  }
}

TEST_F(DuplicateSelection, IntoAnotherOpenDocumentConvertsTheDepthAndRefreshesThatWindow) {
  auto destination = Open(2, 40, 30, TZTKColorMode::RGB8);
  auto source = Open(1, 40, 30, TZTKColorMode::RGB16);
  AddHalfMask(*source->Data(), QStringLiteral("Deep"));
  TDocumentData& data = *destination->Data();
  const TDocumentState before = CaptureState(data);
  std::shared_ptr<IDocument> target = source;
  ASSERT_TRUE(Run(*NewCommand(), target, Parameter(0, QStringLiteral("Deep"), false, 2)));
  EXPECT_EQ(target, nullptr);
  // The window of document 2 must be refreshed explicitly, since the command was run on document
  // 1.
  EXPECT_EQ(Documents->Updated, std::vector<int32_t>{2});
  ASSERT_EQ(data.Selections().Count(), 1);
  // The 16-bit mask has to arrive as Gray8, the depth an RGB8 document uses; the destination then
  // counts as modified and the source does not.
  EXPECT_EQ(data.Selections().Get(0)->Mask().ColorFormat(), TZTKColorFormat::Gray8);
  EXPECT_TRUE(data.Modified());
  EXPECT_FALSE(source->Data()->Modified());
  EXPECT_EQ(source->Data()->History().EntryIndex(), 0);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(DuplicateSelection, RefusesAnIndexThatNamesNoSavedSelection) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  // Without a saved selection even index 0 is out of range.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(0, {}, false, 1)), TCanExecuteResult::InvalidParameter);
  AddHalfMask(*document->Data(), QStringLiteral("Only"));
  // With one item, 1 is the first index past the end, and the largest int32 guards against a check
  // that adds to the index.
  for (int32_t index : {-1, 1, 2147483647})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(index, {}, false, 1)), TCanExecuteResult::InvalidParameter);
  // The mask is 6 wide, one more than this limit.
  Check->MaxSide = 5;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(0, {}, false, 1)), TCanExecuteResult::SizeNotSupported);
  Check->MaxSide = 30000;
  // At 8 bits the mask takes 6 x 4 = 24 bytes, and a limit of exactly that much is already too
  // small.
  Check->MemoryLimit = 24;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(0, {}, false, 1)), TCanExecuteResult::OutOfMemory);
}

TEST_F(DuplicateSelection, StopsRenamingAfterNinetyNineCopies) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  QString name = QStringLiteral("N");
  // The loop includes its bound, so the names carry 0 to 99 copies: N itself and 99 renamed ones.
  // The name grows in the loop's own step, after each addition.
  for (int32_t i = 0; i <= MaxCopyRenames; ++i, name += QStringLiteral(" Copy"))
    data.Selections().Add(name, TRect{0, 0, 1, 1});
  // Every candidate up to 99 copies is taken: the last one is used though it clashes.
  QString expected = QStringLiteral("N");
  for (int32_t i = 0; i < MaxCopyRenames; ++i) expected += QStringLiteral(" Copy");
  EXPECT_EQ(UniqueSelectionName(data, *Localization, QStringLiteral("N")), expected);
  TStandInLocalization german([](const QString& text) {
    return text == QStringLiteral("%s Copy") ? QStringLiteral("Kopie von %s") : text;
  });
  // The small n clashes with N, but the translated template puts the words in front, so the first
  // candidate is free. The letter case asked for is kept.
  EXPECT_EQ(UniqueSelectionName(data, german, QStringLiteral("n")), QStringLiteral("Kopie von n"));
}

} // namespace
