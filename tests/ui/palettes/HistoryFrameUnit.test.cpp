/*
 * Checks the history palette by opening documents with known histories, announcing one as active
 * and reading back the rows, the buttons and the recorded commands. The fixture builds the frame
 * on a container of test services; a message sent through the messenger makes the frame follow a
 * document, and a click or a picked row ends up as an entry in the recorded calls. The tests move
 * the document's history themselves with Step and then ask for an update, as happens after an
 * undo. A document must be opened before it is activated, because the message carries nothing but
 * IDs.
 */
#include "ui/palettes/HistoryFrameUnit.h"

#include "commands/Velmira.Command.PurgeMemory.h"
#include "commands/Velmira.Command.UndoRedo.h"
#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.HistoryView.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// Frame uses the container held by Services, so Services has to exist first and go last.
class HistoryFrame : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Frame = std::make_unique<THistoryFrame>(Services->Container);
  }
  // The frame goes before the services: its destruction unsubscribes it from the messenger they
  // hold. Resetting an already empty Frame is harmless, so a test may destroy it early.
  void TearDown() override {
    Frame.reset();
    Services.reset();
    TEngineTest::TearDown();
  }

  // A document whose history holds "Open" and then one entry per caption, the last current.
  std::shared_ptr<TRecordingDocument> OpenDocument(int32_t id, int entries) {
    std::shared_ptr<TRecordingDocument> document = Services->Documents->Open(id);
    THistory& history = document->Data()->History();
    history.Start(QStringLiteral("Open"));
    // Starts at 1 because Start has already written entry 0. With entries = 5 the history holds
    // "Open" and "Step 1" to "Step 4", and the current index is 4.
    for (int i = 1; i < entries; ++i) {
      EXPECT_NE(history.BeginAdd(QStringLiteral("Step %1").arg(i), THistoryEntryKind::BrushTool), nullptr);
      history.EndAdd();
    }
    // Commands see the document opened last as the active one; Activate does not change this, it
    // tells the frame alone.
    Services->Commands->Active = document;
    return document;
  }
  // The old ID is taken from the frame, so the message fits what the palette shows at that moment,
  // -1 if it shows nothing.
  void Activate(int32_t id) {
    Services->Messenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(Frame->DocumentID(), id));
  }
  // Gives -1 when no row is selected, which no real row can equal.
  int SelectedRow() const {
    TOVTHistoryViewItem* selected = Frame->HistoryView()->GetSelectedItem();
    return selected ? Frame->HistoryView()->row(selected) : -1;
  }
  // The entry index of every UndoRedo command run so far.
  std::vector<int32_t> UndoRedoIndexes() const {
    // The expected direction is Specific throughout, so the step buttons are also held to asking
    // for a target index and not for a relative step.
    std::vector<int32_t> indexes;
    for (const auto& call : Services->Commands->Calls) {
      EXPECT_EQ(call.Name, QStringLiteral("UndoRedo"));
      const auto* parameter = dynamic_cast<const TUndoRedoCommandParameter*>(call.Parameter.get());
      EXPECT_NE(parameter, nullptr);
      EXPECT_EQ(parameter->Direction, TUndoRedoCommandDirection::Specific);
      indexes.push_back(parameter->SpecificIndex);
    }
    return indexes;
  }

  std::unique_ptr<TPaletteServices> Services = std::make_unique<TPaletteServices>();
  std::unique_ptr<THistoryFrame> Frame;
};

TEST_F(HistoryFrame, IsTheHistoryPaletteAndStartsWithoutDocument) {
  EXPECT_EQ(Frame->ID(), QStringLiteral("history"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("History"));
  EXPECT_EQ(Frame->GetKind(), TPaletteKind::Default);
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::Palette);
  TSessionValues values;
  // The palette has nothing to keep in a session: both calls succeed and the map stays empty.
  EXPECT_TRUE(Frame->LoadSession(&values));
  EXPECT_TRUE(Frame->SaveSession(&values));
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(Frame->DocumentID(), -1);
  EXPECT_EQ(Frame->HistoryView()->Count(), 0);
  for (QWidget* control : {static_cast<QWidget*>(Frame->HistoryView()), static_cast<QWidget*>(Frame->StepBackBtn()),
                           static_cast<QWidget*>(Frame->StepForwardBtn()), static_cast<QWidget*>(Frame->ClearBtn())})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  // Compares the whole list, so a second subscription fails here as well as a missing one.
  EXPECT_EQ(Services->Messenger->Subscribed, std::vector<TMessageClass>{MessageClassOf<TDocumentsActiveChangedMessage>()});
  EXPECT_EQ(Frame->StepBackBtn()->property("imageIndex").toInt(), 2);
  EXPECT_EQ(Frame->StepForwardBtn()->property("imageIndex").toInt(), 3);
  EXPECT_EQ(Frame->ClearBtn()->property("imageIndex").toInt(), 6);
}

TEST_F(HistoryFrame, EntryIconsFollowTheKindOfEntry) {
  struct TCase {
    THistoryEntryKind Kind;
    int Image;
  };
  // Default and TransformTool share image 0, so an image does not identify its kind. A new kind
  // needs its own row here.
  const TCase cases[] = {
      {THistoryEntryKind::Default, 0},       {THistoryEntryKind::BrushTool, 1},     {THistoryEntryKind::MoveTool, 2},
      {THistoryEntryKind::SelectionTool, 3}, {THistoryEntryKind::GradientTool, 9},  {THistoryEntryKind::ShapeTool, 10},
      {THistoryEntryKind::TextTool, 8},      {THistoryEntryKind::LassoTool, 5},     {THistoryEntryKind::PaintBucketTool, 14},
      {THistoryEntryKind::MagicWandTool, 4}, {THistoryEntryKind::CropTool, 6},      {THistoryEntryKind::EraserTool, 11},
      {THistoryEntryKind::StampTool, 12},    {THistoryEntryKind::TransformTool, 0}, {THistoryEntryKind::PersGridTool, 7},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    EXPECT_EQ(HistoryEntryImageIndex(c.Kind), c.Image);
  }

  // Built by hand because OpenDocument adds its entries as BrushTool, and this row must be a
  // TransformTool entry.
  std::shared_ptr<TRecordingDocument> document = Services->Documents->Open(3);
  THistory& history = document->Data()->History();
  history.Start(QStringLiteral("Open"));
  history.BeginAdd(QStringLiteral("Transform"), THistoryEntryKind::TransformTool);
  history.EndAdd();
  Activate(3);
  ASSERT_EQ(Frame->HistoryView()->Count(), 2);
  EXPECT_EQ(Frame->HistoryView()->Item(1)->text(), QStringLiteral("Transform"));
  EXPECT_EQ(Frame->HistoryView()->Item(1)->data(THistoryFrame::ImageIndexRole).toInt(), 0);
}

TEST_F(HistoryFrame, ChoosingAnEntryRunsUndoRedoAndTheNextUpdateRunsNothing) {
  std::shared_ptr<TRecordingDocument> document = OpenDocument(7, 5);
  Activate(7);
  ASSERT_EQ(Frame->HistoryView()->Count(), 5);
  EXPECT_EQ(Frame->HistoryView()->Item(0)->text(), QStringLiteral("Open"));
  EXPECT_EQ(Frame->HistoryView()->Item(4)->text(), QStringLiteral("Step 4"));
  EXPECT_EQ(SelectedRow(), 4);
  // Filling the view selects row 4 from code. That must not count as a choice by the user, or
  // merely showing a document would run an undo.
  EXPECT_TRUE(Services->Commands->Calls.empty());

  // The user picks the third row.
  Frame->HistoryView()->setCurrentItem(Frame->HistoryView()->Item(2));
  EXPECT_EQ(UndoRedoIndexes(), std::vector<int32_t>{2});

  // The command moved the history; the frames service then refreshes the palette.
  THistoryItemRestoreOptions options;
  // The recorded command has not moved the history, so the test does what it would have done.
  document->Data()->History().Step(2, options);
  ASSERT_EQ(document->Data()->History().EntryIndex(), 2);
  THistoryFrameAccess().Update(-1, TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  EXPECT_EQ(SelectedRow(), 2);
  // Still the one call from the pick. If the refresh, which sets the selection, ran a command too,
  // each command would lead to an update and each update to another command.
  EXPECT_EQ(Services->Commands->Calls.size(), 1u);
  // Entry 2 of 0 to 4 has a neighbour on both sides, so both directions are open.
  EXPECT_TRUE(Frame->StepBackBtn()->isEnabled());
  EXPECT_TRUE(Frame->StepForwardBtn()->isEnabled());
}

// Entry 0 is first and last at once, so neither step has a target, and there is nothing beyond the
// opening state to clear. The list itself stays usable.
TEST_F(HistoryFrame, ASingleEntryLeavesEveryButtonDisabled) {
  OpenDocument(1, 1);
  Activate(1);
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_TRUE(Frame->HistoryView()->isEnabled());
  EXPECT_FALSE(Frame->StepBackBtn()->isEnabled());
  EXPECT_FALSE(Frame->StepForwardBtn()->isEnabled());
  EXPECT_FALSE(Frame->ClearBtn()->isEnabled());
}

TEST_F(HistoryFrame, StepButtonsMoveOneEntryAndStopAtTheEnds) {
  std::shared_ptr<TRecordingDocument> document = OpenDocument(2, 3);
  Activate(2);
  // The history is at 2 of 0 to 2, so the button is disabled, and click() on a disabled button
  // does nothing.
  Frame->StepForwardBtn()->click();  // on the last entry
  EXPECT_TRUE(Services->Commands->Calls.empty());
  Frame->StepBackBtn()->click();
  EXPECT_EQ(UndoRedoIndexes(), std::vector<int32_t>{1});

  THistoryItemRestoreOptions options;
  // Goes to the first entry directly, past the 1 that the button asked for, to reach the lower
  // end.
  document->Data()->History().Step(0, options);
  Frame->Update(TFrameUpdateOptions{TFrameUpdateOption::SelectedItem});
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_FALSE(Frame->StepBackBtn()->isEnabled());
  Frame->MenuStepBackward()->trigger();  // on the first entry
  EXPECT_EQ(Services->Commands->Calls.size(), 1u);
  // The menu keeps to the same ends as the buttons: backward from 0 added no call, and forward
  // from 0 asks for 1, which makes the list {1, 1}.
  Frame->MenuStepForward()->trigger();
  EXPECT_EQ(UndoRedoIndexes(), (std::vector<int32_t>{1, 1}));
}

TEST_F(HistoryFrame, ClearPurgesTheHistories) {
  OpenDocument(4, 2);
  Activate(4);
  Frame->ClearBtn()->click();
  // Stops the test on a wrong count, since the next lines index the first call.
  ASSERT_EQ(Services->Commands->Calls.size(), 1u);
  EXPECT_EQ(Services->Commands->Calls[0].Name, QStringLiteral("PurgeMemory"));
  const auto* parameter = dynamic_cast<const TPurgeMemoryCommandParameter*>(Services->Commands->Calls[0].Parameter.get());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->FContent, TPurgeMemoryContent::Histories);
}

TEST_F(HistoryFrame, FollowsTheActiveDocumentAndEmptiesWithoutOne) {
  // The two IDs differ by 65536: 70000 cut to 16 bits would be 4464, the other document. Their
  // histories differ in length, so a mix-up also shows in the row count.
  OpenDocument(70000, 3);
  OpenDocument(4464, 2);
  Activate(70000);
  ASSERT_EQ(Frame->HistoryView()->Count(), 3);
  // Document IDs keep all 32 bits.
  EXPECT_EQ(Frame->HistoryView()->Item(0)->ID().Document, 70000);
  EXPECT_EQ(Frame->HistoryView()->GetSelectedID().HistoryItem, 2);
  Activate(4464);
  ASSERT_EQ(Frame->HistoryView()->Count(), 2);
  EXPECT_EQ(Frame->HistoryView()->Item(1)->ID().Document, 4464);
  // -1 stands for no document: the rows go and the controls are disabled again.
  Activate(-1);
  EXPECT_EQ(Frame->HistoryView()->Count(), 0);
  EXPECT_FALSE(Frame->HistoryView()->isEnabled());
  EXPECT_FALSE(Frame->ClearBtn()->isEnabled());
  // Without a document an update shows nothing.
  Frame->Update(TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  EXPECT_EQ(Frame->HistoryView()->Count(), 0);
  EXPECT_TRUE(Services->Commands->Calls.empty());
}

TEST_F(HistoryFrame, RowsOfAnotherDocumentOrOutsideTheHistoryAreLeftAlone) {
  OpenDocument(5, 2);
  Activate(5);
  // These items are not in the view; they are handed straight to its update handler. Document 6 is
  // not the one shown, so the text set beforehand must survive.
  TOVTHistoryViewItem stranger(TOVTHistoryViewItemID{6, 0});
  stranger.setText(QStringLiteral("Kept"));
  Frame->HistoryView()->OnUpdateItem(stranger);
  EXPECT_EQ(stranger.text(), QStringLiteral("Kept"));
  // A history of two entries has the indexes 0 and 1, so 2 is the first one past the end and must
  // be left without a text.
  TOVTHistoryViewItem beyond(TOVTHistoryViewItemID{5, 2});
  Frame->HistoryView()->OnUpdateItem(beyond);
  EXPECT_TRUE(beyond.text().isEmpty());
}

TEST_F(HistoryFrame, BlockingKeepsTheMenuShutAndMirrorsTheButtons) {
  OpenDocument(8, 3);
  Activate(8);
  THistoryFrameBlockablePalette blockable;
  // The adapter is given no frame; it finds the living one itself.
  blockable.BlockPalette({});
  EXPECT_TRUE(Frame->IsBlocked());
  EXPECT_FALSE(Frame->PopupMenu()->DoCanPopup());
  blockable.UnblockPalette();
  EXPECT_FALSE(Frame->IsBlocked());
  EXPECT_TRUE(Frame->PopupMenu()->DoCanPopup());

  // Emitted by hand in place of opening the menu, since the actions are brought up to date at this
  // signal. At the last of three entries there is a way back but none forward.
  emit Frame->PopupMenu()->aboutToShow();
  EXPECT_TRUE(Frame->MenuStepBackward()->isEnabled());
  EXPECT_FALSE(Frame->MenuStepForward()->isEnabled());
  EXPECT_TRUE(Frame->MenuClear()->isEnabled());
}

TEST_F(HistoryFrame, AdaptersDoNothingWithoutAFrame) {
  // From here on the adapters find no frame and must return quietly. Destroying it also took back
  // its single subscription, which the last line counts.
  Frame.reset();
  THistoryFrameAccess().Update(-1, TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  THistoryFrameBlockablePalette().BlockPalette({});
  EXPECT_TRUE(Services->Commands->Calls.empty());
  EXPECT_EQ(Services->Messenger->Unsubscribed.size(), 1u);
}

} // namespace
