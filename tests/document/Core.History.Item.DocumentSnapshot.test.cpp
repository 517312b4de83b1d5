/*
 * Checks that a document snapshot in a history entry brings back size and resolution, and that the
 * restore options match what changed. A new size asks for an invalidation and a size update, a new
 * resolution only for a repaint. The snapshot has to be pushed before the document is adjusted.
 */
#include "document/Core.History.Item.DocumentSnapshot.h"

#include "document/Core.History.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

namespace {

class DocumentSnapshotTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }

  // Shrinks the document to 400 by 300 as one entry, keeping resolution and mode, so that size is
  // all the undo has to report.
  void Crop() {
    THistoryItem* item = History().BeginAdd(QStringLiteral("Crop"), THistoryEntryKind::CropTool);
    item->DocumentSnapshot().Push(*Doc);
    Doc->Data().Adjust(400, 300, Doc->Dpi(), Doc->Mode());
    History().EndAdd();
  }
};

TEST_F(DocumentSnapshotTest, UndoAndRedoOfACropReportTheSizeChange) {
  NewDocument(800, 600);
  Crop();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(Doc->Width(), 800);
  EXPECT_EQ(Doc->Height(), 600);
  EXPECT_EQ(options.Area, (TRect{0, 0, 800, 600}));
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Invalidate);
  EXPECT_TRUE(options.UpdateSize);
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(Doc->Width(), 400);
  EXPECT_EQ(Doc->Height(), 300);
  EXPECT_EQ(options.Area, (TRect{0, 0, 800, 600}));  // what the undo changed
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Invalidate);
  EXPECT_TRUE(options.UpdateSize);
}

TEST_F(DocumentSnapshotTest, UndoOfAResolutionChangeRepaintsWithoutFlags) {
  NewDocument(200, 100);
  // The recorded 300 differs from the 72 the document was made with, so the undo cannot pass by
  // falling back to the initial value.
  Doc->SetDpi(300);
  THistoryItem* item = History().BeginAdd(QStringLiteral("Image Size"), THistoryEntryKind::Default);
  item->DocumentSnapshot().Push(*Doc);
  Doc->SetDpi(72);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(Doc->Dpi(), 300);
  EXPECT_EQ(options.Area, (TRect{0, 0, 200, 100}));
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Repaint);
  EXPECT_FALSE(options.UpdateSize);
}

TEST_F(DocumentSnapshotTest, ALookedUpSnapshotRestoresNothing) {
  NewDocument(200, 100);
  THistoryItem item;
  // Asking for the snapshot without a push leaves it unfilled, marked by the size {-1, -1}.
  // Restore must then skip it: the resolution stays 150 and the area stays empty.
  EXPECT_EQ(item.DocumentSnapshot().Size(), (TSize{-1, -1}));
  Doc->SetDpi(150);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(Doc->Dpi(), 150);
  EXPECT_EQ(item.RestoreOptions().Area, TRect{});
}

}  // namespace
