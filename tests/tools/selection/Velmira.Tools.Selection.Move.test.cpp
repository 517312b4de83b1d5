/*
 * Moves an existing selection by keys, by mouse and by replayed items, and checks that its
 * location changes while the mask values stay the same. Keys and mouse go through the tool, which
 * decides between moving the selection and starting a new shape; other tests call the mover's
 * start, update and stop steps directly. A finished move leaves one history entry and one item
 * holding the offset that was really applied. The executor replays that item on the active
 * document, which therefore needs a selection of its own.
 */
#include "tools/selection/Velmira.Tools.Selection.Move.h"

#include "core/Core.MemoryStream.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsItem.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using S = TShiftStateFlag;
using Mode = TSelectionToolEventHandlerMode;

constexpr uint16_t KeyRight = 39, KeyDown = 40;

TToolKeyboardEventData Key(uint16_t key, TShiftState shift = {}) { return TToolKeyboardEventData::Create(key, 0, shift); }

class SelectionToolMove : public TSelectionToolTest {
protected:
  void SetUp() override {
    TSelectionToolTest::SetUp();
    RegisterSelectionToolMoveEventsItem();
    Document = Services.Documents->Open(1, 200, 100);
    // A fully covered block of 40 by 30 pixels. The expected places in the tests are counted from
    // this corner at (20, 10).
    Data().Selection().CreateMask({20, 10, 60, 40}, ZTKChannel16Full);
    // Taken after the mask is made, so the tests count just the entries that their own moves add.
    // Mask is kept for the same reason, to compare with after a move.
    Entries = Data().History().EntryCount();
    Mask = MaskValues(Data());
  }
  TDocumentData& Data() const { return *Document->Data(); }
  TRect Location() const { return RoundRect(Data().Selection().Location()); }
  // Works like a held key: the repeats arrive as further downs without an up between them, and the
  // single up at the end finishes the move.
  void Press(uint16_t key, TShiftState shift = {}, int repeats = 1) {
    for (int i = 0; i < repeats; ++i)
      Tool.KeyboardDown(1, Key(key, shift));
    Tool.KeyboardUp(1, Key(key, shift));
  }
  // The offsets of the recorded moves, in order.
  std::vector<TPoint> RecordedOffsets() const {
    // Items of other kinds are passed over, so shapes created in the same test don't count as
    // moves.
    std::vector<TPoint> offsets;
    for (int32_t i = 0; i < Data().Events().Count(); ++i)
      if (const auto* item = dynamic_cast<const TSelectionToolMoveEventsItem*>(Data().Events().GetItem(i).get()))
        offsets.push_back(item->MoveOffset());
    return offsets;
  }
  void SetSnap(bool snap) { Services.Preferences->SetValue(TPreferencesEntry::SnapToBounds, TVariantValue(snap)); }
  TSelectionToolMoveSelection NewMover() {
    return TSelectionToolMoveSelection({Services.Documents, Services.Painting.UserInteraction, Services.QuickInfo,
                                        Services.Localization, Services.Preferences, Services.Messenger});
  }

  // Takes the same services as NewMover, so a replay sees the documents and preferences the test
  // has set.
  TSelectionToolMoveEventsExecutor NewExecutor() {
    return {Services.Documents,    Services.Painting.UserInteraction, Services.QuickInfo,
            Services.Localization, Services.Preferences,              Services.Messenger};
  }

  std::shared_ptr<TViewDocument> Document;
  int32_t Entries = 0;
  std::vector<uint16_t> Mask;
};

TEST_F(SelectionToolMove, EachReleasedKeyIsOneMoveEntryAndItem) {
  for (int i = 0; i < 3; ++i)
    Press(KeyRight, {S::Shift});
  // With Shift a step is 10 pixels, so three presses take the left edge from 20 to 50. Each press
  // has its own release, hence three entries and three items.
  EXPECT_EQ(Location(), (TRect{50, 10, 90, 40}));
  EXPECT_EQ(Data().History().EntryCount(), Entries + 3);
  EXPECT_EQ(Data().History().Entries(Data().History().EntryIndex())->Caption(), QStringLiteral("Move selection"));
  EXPECT_EQ(RecordedOffsets(), (std::vector<TPoint>{{10, 0}, {10, 0}, {10, 0}}));
  EXPECT_EQ(MaskValues(Data()), Mask);
  EXPECT_EQ(Document->AntsOff, 0);
  // Moving by keys shows no quick info, unlike a drag.
  EXPECT_TRUE(Services.QuickInfo->Calls().isEmpty());
  EXPECT_FALSE(Tool.GetInUse());
}

TEST_F(SelectionToolMove, AHeldKeyIsOneMoveOfItsRepeats) {
  Press(KeyDown, {}, 3);
  // Without Shift a step is one pixel. Three repeats take the top from 10 to 13 and are joined
  // into one entry and one item of (0, 3), because the key is released once.
  EXPECT_EQ(Location(), (TRect{20, 13, 60, 43}));
  EXPECT_EQ(Data().History().EntryCount(), Entries + 1);
  EXPECT_EQ(RecordedOffsets(), (std::vector<TPoint>{{0, 3}}));
  EXPECT_EQ(Tool.EventHandler()->ActiveKeyboardMode(), Mode::None);
}

TEST_F(SelectionToolMove, KeysThatAreNoNudgeOrFindNoSelectionMoveNothing) {
  // Ctrl rules out a nudge, also together with Shift.
  Press(KeyRight, {S::Ctrl});
  Press(KeyRight, {S::Shift, S::Ctrl});
  Press(65);
  EXPECT_EQ(Location(), (TRect{20, 10, 60, 40}));
  // From here the right key itself is valid, but there is nothing to move. The tool must fall back
  // to no input and not wait for a move that never began.
  Data().Selection().ReleaseMask();
  Press(KeyRight);
  EXPECT_EQ(Data().History().EntryCount(), Entries);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Tool.Input(), TSelectionToolInput::None);
}

TEST_F(SelectionToolMove, AKeyDuringADragAndAPressDuringKeysAreIgnored) {
  Tool.MouseDown(1, ViewToolEvent({30, 20}));
  // The drag owns the input until its release, so this key adds nothing and the result is the
  // drag's offset of (5, 2).
  Tool.KeyboardDown(1, Key(KeyRight));
  Tool.KeyboardUp(1, Key(KeyRight));
  Tool.MouseMove(1, ViewToolEvent({35, 22}));
  Tool.MouseUp(1, ViewToolEvent({35, 22}));
  EXPECT_EQ(Location(), (TRect{25, 12, 65, 42}));
  Tool.KeyboardDown(1, Key(KeyRight));
  // Here the key move owns the input. The release at (90, 90) must neither end it nor move the
  // selection; the key's own release closes it with (1, 0).
  Tool.MouseDown(1, ViewToolEvent({30, 20}));
  Tool.MouseUp(1, ViewToolEvent({90, 90}));
  Tool.KeyboardUp(1, Key(KeyRight));
  EXPECT_EQ(Location(), (TRect{26, 12, 66, 42}));
  EXPECT_EQ(RecordedOffsets(), (std::vector<TPoint>{{5, 2}, {1, 0}}));
}

TEST_F(SelectionToolMove, ADragInsideMovesTheOutlineWithTheQuickInfo) {
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(1, ViewToolEvent({30, 20}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::SelectionToolMove);
  Tool.MouseCursor(1, ViewToolEvent({100, 80}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::SelectionToolNormal);

  Tool.MouseDown(1, ViewToolEvent({30, 20}));
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), Mode::Move);
  EXPECT_EQ(Document->AntsOff, 1);
  EXPECT_TRUE(Services.Painting.UserInteraction->IsBlocked(TSelectionToolMoveSelection::BlockedInteractions));
  // The history entry is there from the press on, before the pointer has moved.
  EXPECT_EQ(Data().History().EntryCount(), Entries + 1);
  Tool.MouseMove(1, ViewToolEvent({50, 35}));
  EXPECT_EQ(Location(), (TRect{40, 25, 80, 55}));
  // The repainted area spans the old place and the new one, (20, 10, 80, 55), widened by 4 pixels
  // on each side. Without the old place, the outline would stay visible where it was.
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Update")).last(), QStringLiteral("Update:16,6,84,59:0"));
  Tool.MouseUp(1, ViewToolEvent({50, 35}));
  EXPECT_EQ(RecordedOffsets(), (std::vector<TPoint>{{20, 15}}));
  EXPECT_EQ(Document->AntsOff, 0);
  const QStringList quickInfo = Services.QuickInfo->Calls();
  ASSERT_EQ(quickInfo.size(), 3);
  // The text gives the selection's upper left corner, not the distance: 20 and 10 at the press, 40
  // and 25 after moving by (20, 15).
  EXPECT_EQ(quickInfo[0], QStringLiteral("Show:1:X: 20 pixels\r\nY: 10 pixels"));
  EXPECT_EQ(quickInfo[1], QStringLiteral("Update:X: 40 pixels\r\nY: 25 pixels"));
  EXPECT_EQ(quickInfo[2], QStringLiteral("Hide"));
  // The places above were read straight after the mouse calls, without waiting, and the factory
  // has run nothing: a move is not handed to it.
  EXPECT_EQ(Factory.Executions(), 0);
}

TEST_F(SelectionToolMove, APressStartsAShapeInAddModeOrOnHalfCoverage) {
  Tool.SetMode(TZTKSelectionAddMode::Add);
  Tool.MouseDown(1, ViewToolEvent({30, 20}));
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), Mode::Create);
  Tool.MouseUp(1, ViewToolEvent({30, 20}));
  // A shape may still be in the making after the release, so the test waits before it presses
  // again or touches the mask.
  ASSERT_TRUE(WaitIdle());

  Tool.SetMode(TZTKSelectionAddMode::Normal);
  // Shift inside adds a shape.
  Tool.MouseDown(1, ViewToolEvent({30, 20}, TMouseButton::Left, {S::Shift}));
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), Mode::Create);
  Tool.MouseUp(1, ViewToolEvent({30, 20}, TMouseButton::Left, {S::Shift}));
  ASSERT_TRUE(WaitIdle());
  // Mask pixels count from the selection's corner: (30, 20) less (20, 10) is (10, 10), the pixel
  // under the next press. A value of 128 is not enough to take hold of the selection, so that
  // press starts a shape.
  TZTKBitmapHelper(Data().Selection().Mask()).FillRect(10, 10, 11, 11, TColorGray8(128));
  Tool.MouseDown(1, ViewToolEvent({30, 20}));
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), Mode::Create);
  Tool.MouseUp(1, ViewToolEvent({30, 20}));
  ASSERT_TRUE(WaitIdle());
  EXPECT_TRUE(RecordedOffsets().empty());
}

TEST_F(SelectionToolMove, OnlyADragSnapsAndOnlyWithThePreference) {
  struct TCase {
    const char* Name;
    bool Snap;
    bool Keys;
    TRect Expected;
  };
  // Three pixels short of the left edge; the reach is 5 at scale 1.
  for (const TCase& c : {TCase{"drag, snapping", true, false, {0, 10, 40, 40}},
                         TCase{"drag, no snapping", false, false, {3, 10, 43, 40}},
                         TCase{"keys, snapping", true, true, {3, 10, 43, 40}}}) {
    SCOPED_TRACE(c.Name);
    SetSnap(c.Snap);
    // The cases share one document, so each has to start again with the left edge at 20.
    Data().Selection().SetLocation({20, 10, 60, 40});
    if (c.Keys) {
      // One step of 10 and seven of 1 make 17 pixels to the left, the same distance as the drag
      // below from x 30 to 13. The left edge ends at 3, within reach of the document's edge, but
      // keys don't snap.
      Tool.KeyboardDown(1, Key(37, {S::Shift}));
      Tool.KeyboardDown(1, Key(37));
      for (int i = 0; i < 6; ++i)
        Tool.KeyboardDown(1, Key(37));
      Tool.KeyboardUp(1, Key(37));
    } else {
      Tool.MouseDown(1, ViewToolEvent({30, 20}));
      Tool.MouseMove(1, ViewToolEvent({13, 20}));
      Tool.MouseUp(1, ViewToolEvent({13, 20}));
    }
    EXPECT_EQ(Location(), c.Expected);
    // The item holds the offset after snapping, -20 instead of the pointer's -17. Items pile up
    // over the cases, so the last one is this case's.
    EXPECT_EQ(RecordedOffsets().back(), (TPoint{c.Expected.Left - 20, 0}));
  }
}

TEST_F(SelectionToolMove, UndoRestoresThePlaceOnlyAndRedoMovesAgain) {
  Press(KeyRight, {S::Shift});
  Press(KeyDown);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  // The first step back takes away the downward key alone, top 11 to 10; the second takes the left
  // edge from 30 back to 20.
  EXPECT_EQ(Location(), (TRect{30, 10, 70, 40}));
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_EQ(Location(), (TRect{20, 10, 60, 40}));
  EXPECT_EQ(MaskValues(Data()), Mask);
  ASSERT_TRUE(Data().History().StepForward(options));
  ASSERT_TRUE(Data().History().StepForward(options));
  EXPECT_EQ(Location(), (TRect{30, 11, 70, 41}));
  EXPECT_EQ(MaskValues(Data()), Mask);
}

TEST_F(SelectionToolMove, TheItemStreamsItsOffsetAndReplaysToTheSamePlace) {
  const TSelectionToolMoveEventsItem item({-7, 300});
  ASSERT_EQ(item.Properties().size(), 1U);
  EXPECT_EQ(item.Properties()[0].Name, QLatin1String("MoveOffset"));
  TMemoryStream out;
  ASSERT_TRUE(item.SaveTo(&out));
  // The same layout as in the other tools' items: a count, then index, kind, length and the two
  // numbers low byte first, so 300, which is 0x12C, ends the stream as 2c010000.
  EXPECT_EQ(out.Bytes().toHex(), QByteArray("01000000"
                                            "00001108000000f9ffffff2c010000"));
  const auto loaded = CreateEventsItem(2004);
  ASSERT_NE(loaded, nullptr);
  TMemoryStream in(out.Bytes());
  ASSERT_TRUE(loaded->LoadFrom(&in));
  EXPECT_EQ(dynamic_cast<const TSelectionToolMoveEventsItem&>(*loaded).MoveOffset(), (TPoint{-7, 300}));
  EXPECT_EQ(dynamic_cast<const TSelectionToolMoveEventsItem&>(*CreateEventsItem(2004)).MoveOffset(), TPoint{});

  SetSnap(true);
  Tool.MouseDown(1, ViewToolEvent({30, 20}));
  // Moves by (-17, 1), which leaves the left edge at 3 and lets it snap to 0. As the item stores
  // the snapped offset, the replay below can reach the same place by adding it to the same start.
  Tool.MouseMove(1, ViewToolEvent({13, 21}));
  Tool.MouseUp(1, ViewToolEvent({13, 21}));
  const std::shared_ptr<TEventsItem> recorded = Data().Events().GetItem(0);
  TSelectionToolMoveEventsExecutor executor = NewExecutor();
  EXPECT_EQ(executor.GetOptions(), TEventsExecutorOptions{TEventsExecutorOption::ReleaseItemAfterExecute});
  ASSERT_TRUE(executor.CanExecute(*recorded));
  TDocumentData& other = *Services.Documents->Open(2, 200, 100)->Data();
  // Same place and size as in the first document, since an offset leads to an equal location just
  // from an equal start.
  other.Selection().CreateMask({20, 10, 60, 40}, ZTKChannel16Full);
  const int32_t otherEntries = other.History().EntryCount();
  ASSERT_TRUE(executor.Execute(recorded));
  EXPECT_EQ(other.Selection().Location(), Data().Selection().Location());
  EXPECT_EQ(other.Events().Count(), 1);
  EXPECT_EQ(other.History().EntryCount(), otherEntries + 1);

  class TOtherItem : public TSelectionToolMoveEventsItem {};
  // Refused although it derives from the recorded class: the executor wants the exact type.
  EXPECT_FALSE(executor.Execute(std::make_shared<TOtherItem>()));
  Services.Documents->CloseAll();
  EXPECT_FALSE(executor.Execute(recorded));
}

TEST_F(SelectionToolMove, OffsetsAtTheEndsOf32BitsAreHeld) {
  TSelectionToolMoveEventsExecutor executor = NewExecutor();
  constexpr int32_t high = std::numeric_limits<int32_t>::max(), low = std::numeric_limits<int32_t>::min();
  ASSERT_TRUE(executor.Execute(std::make_shared<TSelectionToolMoveEventsItem>(TPoint{high, low})));
  // Held where single precision still keeps the selection's size.
  constexpr int32_t limit = 1 << 24;
  // The right edge stops at the limit, so the left one is 40 less; the top stops at the negative
  // limit. The selection keeps its size of 40 by 30 at both ends.
  EXPECT_EQ(Location(), (TRect{limit - 40, -limit, limit, 30 - limit}));
  // What is recorded is the distance really covered, (limit - 40) - 20 and -limit - 10, not the
  // one asked for.
  EXPECT_EQ(RecordedOffsets().back(), (TPoint{limit - 60, -limit - 10}));
  // Starts from the far corner reached above and crosses to the opposite one, so the sum of place
  // and offset has to hold there too.
  ASSERT_TRUE(executor.Execute(std::make_shared<TSelectionToolMoveEventsItem>(TPoint{low, high})));
  EXPECT_EQ(Location(), (TRect{-limit, limit - 30, 40 - limit, limit}));
  EXPECT_EQ(MaskValues(Data()), Mask);
}

TEST_F(SelectionToolMove, ADocumentClosedDuringAMoveRecordsNothingAndGivesTheInterfaceBack) {
  TSelectionToolMoveSelection mover = NewMover();
  mover.StartMoving(1, {}, true);
  ASSERT_TRUE(mover.IsMoving());
  mover.UpdateMoving(1, {4, 4}, false);
  Services.Documents->CloseAll();
  // The document is gone in the middle of the move. This call has to cope with that, and the stop
  // after it must still clear the mover's state and hide the quick info, or the display would stay
  // on screen.
  mover.UpdateMoving(1, {8, 8}, false);
  mover.StopMoving(1, false);
  EXPECT_FALSE(mover.IsMoving());
  EXPECT_EQ(mover.DocumentID(), NoDocumentID);
  EXPECT_EQ(Services.QuickInfo->Calls().last(), QStringLiteral("Hide"));
}

TEST_F(SelectionToolMove, AStartWithoutASelectionStaysIdle) {
  Data().Selection().ReleaseMask();
  TSelectionToolMoveSelection mover = NewMover();
  mover.StartMoving(1, {}, true);
  // An ID without an open document is treated like a document without a selection: the mover stays
  // idle, and the update and stop that follow find no move to work on.
  mover.StartMoving(7, {}, true);
  mover.UpdateMoving(1, {4, 4}, false);
  mover.StopMoving(1, false);
  EXPECT_FALSE(mover.IsMoving());
  EXPECT_EQ(Data().History().EntryCount(), Entries);
  EXPECT_TRUE(Services.QuickInfo->Calls().isEmpty());
}

}  // namespace
