/*
 * Checks the layer side of the move tool: drags, nudge keys, axis lock, snapping, automatic
 * selection, repainting and clean endings. Most tests send events through the tool and compare the
 * layer's place, the recorded offsets and the history entries. The repaint test works on a clock
 * that the fixture moves by hand, and the limit test drives a mover directly. The last two tests
 * cut a move short, by closing the document or by raising an exception, and expect the interface
 * to be free again.
 */
#include "tools/move/Velmira.Tools.Move.Layer.h"

#include "core/base/Core.Exception.h"
#include "tests/tools/move/Velmira.Tools.Move.TestKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using S = TShiftStateFlag;


class MoveToolLayer : public TMoveToolTest {
protected:
  // The offsets of the recorded layer moves, in the order of recording, so back() is the latest.
  std::vector<TPoint> Offsets() const {
    std::vector<TPoint> offsets;
    for (const TMoveToolLayerEventsItem* item : Recorded<TMoveToolLayerEventsItem>())
      offsets.push_back(item->MoveOffset());
    return offsets;
  }
  // The mover reads the fixture's Now as its clock through a captured this, so it must not outlive
  // the fixture.
  TMoveToolMoveLayer NewMover() { return TMoveToolMoveLayer(Tool.Services(), [this] { return Now; }); }
};

TEST_F(MoveToolLayer, ADragMovesTheActiveLayerInOneEntryWithTheQuickInfo) {
  TPixelLayer* layer = AddLayer({10, 10, 50, 40});
  const int32_t entries = Data().History().EntryCount();
  Tool.MouseDown(1, ViewToolEvent({20, 20}));
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(Document->AntsOff, 1);
  Tool.MouseMove(1, ViewToolEvent({60, 35}));
  // The layer moves during the drag and not first at the release: (60, 35) less (20, 20) is (40,
  // 15), added to the corner at (10, 10).
  EXPECT_EQ(Place(layer), (TRect{50, 25, 90, 55}));
  Tool.MouseUp(1, ViewToolEvent({60, 35}));
  EXPECT_EQ(Data().History().EntryCount(), entries + 1);
  EXPECT_EQ(LastCaption(), QStringLiteral("Move layer"));
  EXPECT_EQ(Data().History().Entries(Data().History().EntryIndex())->Kind(), THistoryEntryKind::MoveTool);
  EXPECT_EQ(Offsets(), (std::vector<TPoint>{{40, 15}}));
  ASSERT_EQ(Recorded<TMoveToolLayerEventsItem>().size(), 1u);
  EXPECT_EQ(Recorded<TMoveToolLayerEventsItem>()[0]->LayerIndex(), layer->Index());
  EXPECT_TRUE(Data().Modified());
  const QStringList quickInfo = Services.QuickInfo->Calls();
  ASSERT_EQ(quickInfo.size(), 3);
  // The quick info gives the layer's corner and not the distance moved: 10 at the press, 50 after
  // the move.
  EXPECT_EQ(quickInfo[0], QStringLiteral("Show:1:X: 10 pixels\r\nY: 10 pixels"));
  EXPECT_EQ(quickInfo[1], QStringLiteral("Update:X: 50 pixels\r\nY: 25 pixels"));
  EXPECT_EQ(quickInfo[2], QStringLiteral("Hide"));
  StepBack();
  EXPECT_EQ(Place(layer), (TRect{10, 10, 50, 40}));
}

TEST_F(MoveToolLayer, AGroupMovesItsUnlockedMembersAndIsRefusedOnlyWhenAllAreLocked) {
  TPixelLayer* free = AddLayer({0, 0, 20, 20});
  TPixelLayer* locked = AddLayer({30, 0, 50, 20});
  locked->SetLocking(TLayerLocking{TLayerLock::Position});
  AddGroup({free, locked});
  const auto notices = Services.Catch<TMoveToolLayerLockedMessage>();
  Drag({5, 5}, {{15, 10}});
  // The locked member stays behind without a notice, because one member that can move is enough
  // for the group.
  EXPECT_EQ(Place(free), (TRect{10, 5, 30, 25}));
  EXPECT_EQ(Place(locked), (TRect{30, 0, 50, 20}));
  EXPECT_TRUE(notices->empty());
  free->SetLocking(TLayerLocking{TLayerLock::All});
  const int32_t entries = Data().History().EntryCount();
  const int32_t events = Data().Events().Count();
  Tool.MouseDown(1, ViewToolEvent({5, 5}));
  Tool.MouseMove(1, ViewToolEvent({50, 50}));
  // With every member locked nothing starts at the press, and the notice waits for the release.
  EXPECT_TRUE(notices->empty());
  EXPECT_FALSE(Blocked());
  Tool.MouseUp(1, ViewToolEvent({50, 50}));
  EXPECT_EQ(notices->size(), 1u);
  EXPECT_EQ(Place(free), (TRect{10, 5, 30, 25}));
  EXPECT_EQ(Data().History().EntryCount(), entries);
  EXPECT_EQ(Data().Events().Count(), events);
  Press(MoveKeyRight);
  // A nudge key on the locked group stays silent; the count is still the one from the mouse.
  EXPECT_EQ(notices->size(), 1u);
}

TEST_F(MoveToolLayer, ShiftFromThePressLocksTheAxisAfterThreePixels) {
  // All cases start at (100, 50). Two pixels each way are too few to move at all. (105, 51)
  // settles on the horizontal, so the later 7 down is dropped; (101, 56) settles on the vertical.
  // At an equal (4, 4) the vertical wins.
  const struct {
    std::vector<TPoint> Through;
    TPoint Want;
  } cases[] = {
      {{{102, 52}}, {0, 0}},
      {{{105, 51}, {109, 57}}, {9, 0}},
      {{{101, 56}, {107, 60}}, {0, 10}},
      {{{104, 54}}, {0, 4}},
  };
  // Snapping is off, since small offsets next to the document's edge would otherwise be pulled
  // back to it.
  SetSnap(false);
  TPixelLayer* layer = AddLayer({0, 0, 200, 100});
  for (const auto& c : cases) {
    // The layer goes back to the corner, so that the corner read below equals the offset of this
    // case.
    layer->SetLocation({0, 0, 200, 100});
    Tool.MouseDown(1, ViewToolEvent({100, 50}, TMouseButton::Left, {S::Shift}));
    for (const TPoint p : c.Through)
      Tool.MouseMove(1, ViewToolEvent(p, TMouseButton::Left, {S::Shift}));
    EXPECT_EQ(Corner(layer), c.Want) << c.Want.X << "," << c.Want.Y;
    Tool.MouseUp(1, ViewToolEvent(c.Through.back(), TMouseButton::Left, {S::Shift}));
  }
}

TEST_F(MoveToolLayer, AHeldNudgeKeyIsOneMoveOfItsRepeats) {
  SetSnap(true);
  TPixelLayer* layer = AddLayer({2, 2, 42, 32});
  // Three repeats of one pixel take x from 2 to 5 as a single recorded move. Snapping is on and
  // the edge at 0 is near, yet keys are not pulled to it. With Shift each repeat is ten pixels,
  // from 5 to 35.
  Press(MoveKeyRight, {}, 3);
  EXPECT_EQ(Corner(layer), (TPoint{5, 2}));
  EXPECT_EQ(Data().History().Entries(Data().History().EntryIndex())->Caption(), QStringLiteral("Move layer"));
  Press(MoveKeyRight, {S::Shift}, 3);
  EXPECT_EQ(Corner(layer), (TPoint{35, 2}));
  EXPECT_EQ(Offsets(), (std::vector<TPoint>{{3, 0}, {30, 0}}));
  EXPECT_TRUE(Services.QuickInfo->Calls().isEmpty());
  // An arrow with Ctrl, or a key that is no arrow, must add no move.
  Press(MoveKeyRight, {S::Ctrl});
  Press(65);
  EXPECT_EQ(Offsets().size(), 2u);
}

TEST_F(MoveToolLayer, OnlyASingleLayersMouseDragSnaps) {
  SetSnap(true);
  TPixelLayer* layer = AddLayer({50, 50, 150, 90});
  // The drag of -47 would put the left edge at 3, and snapping takes it on to 0. The recorded
  // offset is therefore -50; no vertical line is near, so the 3 down stays.
  Drag({60, 60}, {{13, 63}});
  EXPECT_EQ(Corner(layer), (TPoint{0, 53}));
  EXPECT_EQ(Offsets().back(), (TPoint{-50, 3}));
  SetSnap(false);
  Drag({10, 60}, {{13, 60}});
  EXPECT_EQ(Corner(layer), (TPoint{3, 53}));
  SetSnap(true);
  AddGroup({layer});
  // The same layer inside a group moves from 3 to 4 and is not pulled to the edge, though snapping
  // is on again.
  Drag({10, 60}, {{11, 60}});
  EXPECT_EQ(Corner(layer), (TPoint{4, 53}));
}

TEST_F(MoveToolLayer, AutoSelectPicksTheTopmostVisiblePixelAndUndoRestoresTheActiveLayer) {
  SetSnap(false);
  TPixelLayer* below = AddLayer({0, 0, 200, 100}, {0, 0, 100, 100});
  TPixelLayer* above = AddLayer({0, 0, 200, 100}, {50, 0, 80, 50});
  Tool.SetAutoSelect(TMoveToolAutoSelect::Layer);
  // (150, 80) lies within both layers' rectangles but on no painted pixel, so nothing is picked
  // and nothing recorded.
  Drag({150, 80}, {{160, 90}});
  EXPECT_EQ(Data().Events().Count(), 0);
  // At (20, 20) the upper layer is unpainted, so the pick goes through it to the lower one, which
  // becomes active.
  Drag({20, 20}, {{25, 20}});
  EXPECT_EQ(Corner(below), (TPoint{5, 0}));
  EXPECT_EQ(Data().Layer().Active(), below);
  StepBack();
  EXPECT_EQ(Data().Layer().Active(), above);
  EXPECT_EQ(Corner(below), (TPoint{0, 0}));
  Tool.SetAutoSelect(TMoveToolAutoSelect::None);
  // With automatic selection off, Ctrl picks the layer for this one drag: the lower one moves
  // although the upper is active.
  Drag({20, 20}, {{21, 20}}, {S::Ctrl});
  EXPECT_EQ(Corner(below), (TPoint{1, 0}));
  AddGroup({below});
  Tool.SetAutoSelect(TMoveToolAutoSelect::Group);
  Drag({20, 20}, {{22, 20}});
  // In Group mode the pick is the group that holds the layer, so the recorded index is the
  // group's.
  EXPECT_EQ(Recorded<TMoveToolLayerEventsItem>().back()->LayerIndex(), Data().Layer().Active()->Index());
  EXPECT_EQ(Data().Layer().Active()->Style(), TLayerStyle::Group);
}

TEST_F(MoveToolLayer, TheSelectionOutlineMovesWithTheLayerAndComesBackWithUndo) {
  TPixelLayer* layer = AddLayer({10, 10, 50, 40});
  Data().Selection().CreateMask({20, 20, 30, 30}, ZTKChannel16Full);
  Drag({20, 20}, {{27, 24}});
  // The drag of (7, 4) moves the selection's outline together with the layer; one undo must bring
  // back both.
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{27, 24, 37, 34}));
  StepBack();
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{20, 20, 30, 30}));
  EXPECT_EQ(Place(layer), (TRect{10, 10, 50, 40}));
}

TEST_F(MoveToolLayer, StepsWithinOneIntervalArePaintedInOnePass) {
  AddLayer({10, 10, 50, 40});
  Tool.MouseDown(1, ViewToolEvent({20, 20}));
  TMoveToolMoveLayerRepainter& repainter = Tool.EventHandler()->Layer().Mover().Repainter();
  ASSERT_TRUE(repainter.Running());
  // Drops what the press caused, so the counts below come from the moves alone.
  Document->Calls.clear();
  // Now stands still during the loop, so a hundred moves and ticks fall within one interval and
  // none may paint.
  for (int i = 1; i <= 100; ++i) {
    Tool.MouseMove(1, ViewToolEvent({20 + i % 7, 20}));
    repainter.Tick();
  }
  EXPECT_TRUE(Document->CallsOf(QStringLiteral("Update")).isEmpty());
  // One interval later a single tick paints for all the moves that have gathered.
  Now += std::chrono::milliseconds(repainter.Interval());
  repainter.Tick();
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Update:.*:0")).size(), 1);
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Update:.*:1")).size(), 100);
  Document->Calls.clear();
  // The release paints what is left without waiting for the next interval, then stops the
  // repainter.
  Tool.MouseUp(1, ViewToolEvent({21, 20}));
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Update:.*:0")).size(), 1);
  EXPECT_FALSE(repainter.Running());
}

TEST(MoveToolLayerRepainter, TheIntervalFollowsMoveFpsWithinThePreferencesRange) {
  // The interval is 1000 divided by the rate, rounded: 60 gives 17. It is held between 8 and 100
  // ms, so 1000 gives 8, and 0 or -5 gives 100 without a division by zero. Without a stored value
  // it is the 33 of a rate of 30.
  const struct {
    std::optional<int32_t> Fps;
    uint32_t Want;
  } cases[] = {{std::nullopt, 33}, {30, 33}, {60, 17}, {0, 100}, {-5, 100}, {1000, 8}, {120, 8}, {10, 100}};
  for (const auto& c : cases) {
    TStandInPreferences preferences;
    if (c.Fps)
      preferences.SetValue(TPreferencesEntry::MoveFps, TVariantValue(*c.Fps));
    EXPECT_EQ(TMoveToolMoveLayerRepainter::IntervalOf(preferences), c.Want) << c.Fps.value_or(-1);
  }
}

TEST_F(MoveToolLayer, OffsetsAtTheIntegerLimitsKeepTheLayerWholeAndRecordWhatApplied) {
  TPixelLayer* layer = AddLayer({10, 10, 50, 40});
  for (const int32_t limit : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    TMoveToolMoveLayer mover = NewMover();
    // From a start at (-5, 7), the way to the largest value overflows 32 bits in x and the way to
    // the smallest in y, so both directions are covered.
    mover.StartMoving(1, layer, {-5, 7}, {});
    mover.UpdateMoving(1, {limit, limit}, false);
    const TRect place = Place(layer);
    EXPECT_EQ(place.Width(), 40);
    EXPECT_EQ(place.Height(), 30);
    // Widened before abs, because the lowest int32 value has no positive counterpart.
    EXPECT_LE(std::abs(int64_t(place.Left)), int64_t(1) << 24);
    mover.StopMoving(1, false);
    // The record holds the way the layer really went from (10, 10), not the huge one asked for, so
    // a replay lands in the same place.
    EXPECT_EQ(Offsets().back(), (TPoint{place.Left - 10, place.Top - 10}));
    StepBack();
  }
}

TEST_F(MoveToolLayer, ADocumentClosedDuringTheDragRecordsNothingAndFreesTheInterface) {
  TPixelLayer* layer = AddLayer({10, 10, 50, 40});
  Tool.MouseDown(1, ViewToolEvent({20, 20}));
  Tool.MouseMove(1, ViewToolEvent({30, 20}));
  (void)layer;
  Services.Documents->CloseAll();
  // Closing the document does not end the drag; the block stays until the button is released.
  EXPECT_TRUE(Blocked());
  Tool.MouseMove(1, ViewToolEvent({40, 20}));
  Tool.MouseUp(1, ViewToolEvent({40, 20}));
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(Tool.EventHandler()->Layer().Mover().IsMoving());
  EXPECT_EQ(Tool.Input(), TMoveToolInput::None);
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(Services.QuickInfo->Calls().last(), QStringLiteral("Hide"));
}

TEST_F(MoveToolLayer, AStartThatRaisesFreesTheInterfaceAndEndsItsEntry) {
  TPixelLayer* layer = AddLayer({10, 10, 50, 40});
  Data().Grid().AddGuide(120, TZTKGuideOrientation::Vertical);
  bool raise = true;
  // Raises from within a listener, in the middle of the start. The handler reads the flag by
  // reference, so the test can switch it off later without unsubscribing.
  Services.Messenger->SubscribeToMessage(MessageClassOf<TDocumentChangedMessage>(), [&](const void*, const TMessageBase&) {
    if (raise)
      throw EVelmiraError(QStringLiteral("a palette failed"));
  });
  // The first press starts a layer move, and the second hits the guide at 120, so both kinds of
  // start have to clean up.
  for (const TPoint press : {TPoint{20, 20}, TPoint{120, 20}}) {
    EXPECT_THROW(Tool.MouseDown(1, ViewToolEvent(press)), EVelmiraError);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Tool.EventHandler()->Layer().Mover().Mover().GetStarted());
    EXPECT_FALSE(Tool.EventHandler()->Guide().Mover().IsMoving());
    // The release after a failed start must find nothing to finish and leave the tool free.
    Tool.MouseUp(1, ViewToolEvent(press));
    EXPECT_FALSE(Tool.GetInUse());
    EXPECT_EQ(Tool.Input(), TMoveToolInput::None);
  }
  raise = false;
  const int32_t entries = Data().History().EntryCount();
  Drag({20, 20}, {{25, 20}});
  // Exactly one new entry shows that the failed starts left none open for this drag to fall into.
  EXPECT_EQ(Data().History().EntryCount(), entries + 1);
  EXPECT_EQ(Corner(layer), (TPoint{15, 10}));
}

}  // namespace
