/*
 * Exercises undo and redo of the document's saved selections: their existence, name, location,
 * mask and which of them is active. Entries built through the history run in both directions,
 * while bare items are restored backwards to pin down single rules, such as repeated pushes or a
 * selection that is gone. Restored selections are found again by ID, so the tests compare IDs and
 * do not rely on old pointers after a deletion.
 */
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.SelectionsData.h"
#include "document/Core.History.Item.SelectionsPresence.h"
#include "document/Core.History.Item.SelectionsProperties.h"

#include "document/Core.History.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SavedSelectionsTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }
  TSelections& Saved() { return Doc->Selections(); }

  // A saved selection named name at location, its mask filled with value.
  TSelectionItem* Save(const QString& name, const TRect& location, uint8_t value) {
    // Adding also makes the new selection the active one, which the active index checks below
    // depend on. The mask gets the size of location, so its pixel coordinates start at 0, 0 and
    // not at the location's corner.
    TSelectionItem* item = Saved().Add(name, location);
    TZTKBitmapHelper(item->Mask()).Clear(TColorGray8(value));
    return item;
  }
  // IDs in list order, so comparing two results checks both the identity and the order of the
  // saved selections.
  std::vector<int32_t> IDs() {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < Saved().Count(); ++i) ids.push_back(Saved().Get(i)->ID());
    return ids;
  }
  static uint8_t MaskAt(const TSelectionItem* item, int32_t x, int32_t y) {
    uint8_t value = 0;
    TZTKBitmapHelper(item->Mask()).GetPixel(x, y, &value);
    return value;
  }
};

TEST_F(SavedSelectionsTest, SavedSelectionIsDeletedOnUndoAndComesBackFilledOnRedo) {
  NewDocument();
  Save(QStringLiteral("A"), {0, 0, 10, 10}, 10);
  Save(QStringLiteral("B"), {0, 0, 10, 10}, 20);
  THistoryItem* item = History().BeginAdd(QStringLiteral("Save selection"), THistoryEntryKind::Default);
  // Recorded before Save() makes the new selection active, so undo returns to B at index 1.
  item->ActiveSelection().Push(Doc.get());
  TSelectionItem* made = Save(QStringLiteral("Made"), {5, 6, 25, 16}, 99);
  const int32_t id = made->ID();
  // These two records hold the state after creation. Undo removes the selection and has no use for
  // them; redo needs them to fill the selection it creates again.
  item->SelectionsProperties().SetPopDirections({TRestoreDirection::Forward});
  item->SelectionsProperties().Push(made);
  item->SelectionsData().SetPopDirections({TRestoreDirection::Forward});
  item->SelectionsData().Push(made);
  // The creation record takes the finished selection, so it can only be pushed after Save().
  item->SelectionsCreation().Push(Doc.get(), made);
  History().EndAdd();
  const std::vector<int32_t> after = IDs();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(Saved().Count(), 2);
  // IndexOf gives -1 for an ID that is no longer in the list.
  EXPECT_EQ(Saved().IndexOf(id), -1);
  EXPECT_EQ(Saved().ActiveIndex(), 1);
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(IDs(), after);
  const TSelectionItem* back = Saved().Get(2);
  EXPECT_EQ(back->ID(), id);
  EXPECT_EQ(back->Name(), QStringLiteral("Made"));
  EXPECT_EQ(back->Location(), (TRect{5, 6, 25, 16}));
  // The location {5, 6, 25, 16} is 20 by 10, so 19, 9 is the last pixel of the mask.
  EXPECT_EQ(MaskAt(back, 19, 9), 99);
  EXPECT_EQ(Saved().ActiveIndex(), 2);
}

TEST_F(SavedSelectionsTest, DeletedSavedSelectionComesBackWithNameLocationAndMask) {
  NewDocument();
  TSelectionItem* first = Save(QStringLiteral("First"), {1, 2, 11, 12}, 42);
  Save(QStringLiteral("Second"), {0, 0, 4, 4}, 7);
  const int32_t id = first->ID();
  THistoryItem* item = History().BeginAdd(QStringLiteral("Delete selection"), THistoryEntryKind::Default);
  // All four records read the selection while it still exists, which is why Delete(0) comes last.
  item->ActiveSelection().Push(*Doc, first);
  item->SelectionsProperties().Push(first);
  item->SelectionsData().Push(first);
  item->SelectionsDeletion().Push(Doc.get(), first);
  Saved().Delete(0);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  ASSERT_EQ(Saved().Count(), 2);
  const TSelectionItem* back = Saved().Get(0);
  EXPECT_EQ(back->ID(), id);
  EXPECT_EQ(back->Name(), QStringLiteral("First"));
  EXPECT_EQ(back->Location(), (TRect{1, 2, 11, 12}));
  EXPECT_EQ(MaskAt(back, 9, 9), 42);
  // First was recorded as active here although Second, saved later, was the active one; undo
  // follows the record.
  EXPECT_EQ(Saved().ActiveIndex(), 0);
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(Saved().Count(), 1);
  EXPECT_EQ(Saved().IndexOf(id), -1);
}

TEST_F(SavedSelectionsTest, FirstPushOfAnIDWins) {
  NewDocument();
  TSelectionItem* saved = Save(QStringLiteral("Old"), {0, 0, 8, 8}, 1);
  THistoryItem item;
  item.SelectionsProperties().Push(saved);
  saved->SetName(QStringLiteral("New"));
  saved->SetLocation({3, 3, 11, 11});
  // The item already holds this ID with the old name and location. Taking the second push would
  // replace the state undo has to return to.
  item.SelectionsProperties().Push(saved);
  // A null selection is ignored and leaves the earlier record intact.
  item.SelectionsProperties().Push(nullptr);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(saved->Name(), QStringLiteral("Old"));
  EXPECT_EQ(saved->Location(), (TRect{0, 0, 8, 8}));
}

TEST_F(SavedSelectionsTest, MaskOfAnotherSizeIsResizedAndItsTilesRestored) {
  NewDocument();
  TSelectionItem* saved = Save(QStringLiteral("S"), {0, 0, 70, 30}, 200);
  THistoryItem item;
  item.SelectionsData().Push(saved);
  // The size changes as well as the content, so writing back the recorded tiles is not enough: the
  // mask has to become 70 by 30 again first.
  saved->Mask().SetSize(5, 5, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(saved->Mask()).Clear(TColorGray8(3));
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(saved->Mask().Width(), 70);
  EXPECT_EQ(saved->Mask().Height(), 30);
  EXPECT_EQ(MaskAt(saved, 69, 29), 200);
  // A saved mask is not shown in the image, so restoring it asks for no repaint.
  EXPECT_TRUE(item.RestoreOptions().Area.IsEmpty());
}

TEST_F(SavedSelectionsTest, PoppingAGoneSelectionSkipsIt) {
  NewDocument();
  TSelectionItem* saved = Save(QStringLiteral("S"), {0, 0, 8, 8}, 5);
  THistoryItem item;
  item.SelectionsProperties().Push(saved);
  item.SelectionsData().Push(saved);
  Saved().Delete(0);
  // Both records name an ID that no longer exists. The restore must neither fail nor create the
  // selection anew, as no deletion record was pushed.
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(Saved().Count(), 0);
}

TEST_F(SavedSelectionsTest, ActiveSelectionFallsBackToItsIndex) {
  NewDocument();
  std::vector<TSelectionItem*> items;
  for (int i = 0; i < 6; ++i) items.push_back(Save(QStringLiteral("S"), {0, 0, 2, 2}, 1));
  THistoryItem item;
  item.ActiveSelection().Push(*Doc, 4);
  ASSERT_TRUE(item.HasData(THistoryItemData::ActiveSelection));
  EXPECT_EQ(item.ActiveSelection().SelectionID(), items[4]->ID());
  // The recorded ID is now gone. Five selections remain, so the recorded index 4 is still valid
  // and points to the one that was sixth.
  Saved().Delete(4);
  // Moves the active index away from 4, so that the final check can only pass through the restore.
  Saved().SetActiveIndex(0);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(Saved().ActiveIndex(), 4);
}

TEST_F(SavedSelectionsTest, ActiveSelectionWithoutActiveItemRecordsNothing) {
  NewDocument();
  THistoryItem item;
  // No selection has been saved, so there is no active one to record and the item stays without
  // this data.
  item.ActiveSelection().Push(Doc.get());
  EXPECT_FALSE(item.HasData(THistoryItemData::ActiveSelection));
  item.ActiveSelection().Push(nullptr);
  EXPECT_FALSE(item.HasData(THistoryItemData::ActiveSelection));
}

}  // namespace
