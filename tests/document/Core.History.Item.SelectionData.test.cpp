/*
 * Checks that a selection recorded in a history item comes back with the same mask bytes and
 * location, and that the reported repaint area covers it. One test restores a bare item directly;
 * the others put the change between BeginAdd and EndAdd, then use StepBack and StepForward. An
 * existing selection is pushed before it is changed, a new one only after its mask is made.
 */
#include "document/Core.History.Item.SelectionData.h"

#include "document/Core.History.Item.SelectionPresence.h"
#include "document/Core.History.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SelectionDataTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }
  TSelectionAccess& Selection() { return Doc->Selection(); }

  // Without a mask the result is empty, since Width() - 1 would then be no valid bound. The read
  // bounds are inclusive and the row stride is in bytes.
  std::vector<uint8_t> Mask() {
    const TZTKBitmap& mask = Selection().Mask();
    if (mask.Empty()) return {};
    std::vector<uint8_t> data(size_t(mask.Width()) * mask.Height() * mask.Bpp());
    mask.TileManager()->ReadTileData(0, 0, mask.Width() - 1, mask.Height() - 1, data.data(),
                                     mask.Width() * mask.Bpp());
    return data;
  }
};

TEST_F(SelectionDataTest, ReportsTheRoundedLocationGrownByOne) {
  NewDocument();
  Selection().CreateMask({10, 20, 31, 41}, 32768);
  THistoryItem item;
  item.SelectionData().Push(*Doc);
  Selection().SetLocation({10.4f, 20.6f, 30.5f, 40.5f});
  THistoryItem moved;
  moved.SelectionData().Push(*Doc, {THistoryItemSelectionDataContent::Location});
  moved.Restore(*Doc, nullptr, TRestoreDirection::Back);
  // 10.4, 20.6, 30.5 and 40.5 round to 10, 21, 30 and 40 (halves go to even here); one pixel more
  // on every side gives {9, 20, 31, 41}.
  EXPECT_EQ(moved.RestoreOptions().Area, (TRect{9, 20, 31, 41}));
  EXPECT_EQ(moved.RestoreOptions().RepaintMode, TRestoreRepaintMode::Repaint);
}

TEST_F(SelectionDataTest, DeselectUndoesAndRedoes) {
  NewDocument();
  Selection().CreateMask({10, 10, 90, 60}, 20000);
  const auto mask = Mask();
  const TFloatRect location = Selection().Location();
  THistoryItem* item = History().BeginAdd(QStringLiteral("Deselect"), THistoryEntryKind::Default);
  // Both records describe the selection as it is now, so they come before ReleaseMask().
  item->SelectionDeletion().Push(*Doc);
  item->SelectionData().Push(*Doc);
  Selection().ReleaseMask();
  History().EndAdd();
  ASSERT_FALSE(Selection().IsPresent());
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  ASSERT_TRUE(Selection().IsPresent());
  EXPECT_EQ(Mask(), mask);
  EXPECT_EQ(Selection().Location(), location);
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_FALSE(Selection().IsPresent());
}

TEST_F(SelectionDataTest, NewSelectionUndoesAndRedoes) {
  NewDocument();
  THistoryItem* item = History().BeginAdd(QStringLiteral("Select"), THistoryEntryKind::SelectionTool);
  Selection().CreateMask({5, 5, 25, 15}, 32768);
  item->SelectionCreation().Push(*Doc);
  History().EndAdd();
  const auto mask = Mask();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_FALSE(Selection().IsPresent());
  // The created rectangle {5, 5, 25, 15} grown by one pixel on every side.
  EXPECT_EQ(options.Area, (TRect{4, 4, 26, 16}));
  ASSERT_TRUE(History().StepForward(options));
  ASSERT_TRUE(Selection().IsPresent());
  EXPECT_EQ(Mask(), mask);
}

}  // namespace
