/*
 * Drives the magic wand tool with mouse and key events on a small two-colour document, then checks
 * the selection, the recorded events, the history and the state handed back. The fixture paints
 * the layer, Click sends press and release and waits for the work, and ExpectInterfaceBack checks
 * what has to be free once a gesture is over. Tests that act between press, release and completion
 * send the events themselves and call WaitIdle later. One test takes the recorded items and runs
 * them again through their executors on a second document.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.h"

#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/tools/magicwand/Velmira.Tools.MagicWand.TestKit.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsExecutor.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsItem.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsItem.h"

#include <gtest/gtest.h>


namespace {

using S = TShiftStateFlag;
using M = TZTKSelectionAddMode;

constexpr uint16_t ArrowRight = 39;
// Red has its 255 in the third place and Blue in the first, so the channels are listed blue first;
// the last 255 is full opacity.
constexpr TColorRGBA8 Red{0, 0, 255, 255}, Blue{255, 0, 0, 255};

// A 60 x 40 document whose layer is red on the left half and blue on the right.
class MagicWandTool : public TSelectionToolsTest<TMagicWandTool> {
protected:
  void SetUp() override {
    TSelectionToolsTest::SetUp();
    RegisterMagicWandToolCreateEventsItem();
    RegisterSelectionToolMoveEventsItem();
    // Opened under 1, the same id the tests pass as the first argument of the mouse, cursor and
    // keyboard calls.
    Document = Services.Documents->Open(1, 60, 40);
    Layer = &AddWandLayer(Data(), 60, 40);
    // Right and bottom are exclusive, so the halves meet without overlap: columns 0 to 29 are red
    // and 30 to 59 blue.
    Paint(*Layer, {0, 0, 30, 40}, Red);
    Paint(*Layer, {30, 0, 60, 40}, Blue);
  }
  TDocumentData& Data() const { return *Document->Data(); }
  // The selection keeps its place as floats; rounding lets the tests compare whole pixels.
  TRect Location() const { return RoundRect(Data().Selection().Location()); }
  // Sends press and release at one point, then waits for the work the release starts. A failed
  // ASSERT in a helper leaves just the helper, so the calling test goes on to its own checks.
  void Click(TPoint at, TShiftState shift = {}) {
    Tool.MouseDown(1, ViewToolEvent(at, TMouseButton::Left, shift));
    Tool.MouseUp(1, ViewToolEvent(at, TMouseButton::Left, shift));
    ASSERT_TRUE(WaitIdle());
  }
  // The ants are on again, nothing is blocked and the tool is free.
  void ExpectInterfaceBack() {
    // AntsOff is a number, so zero shows that whatever switched the ants off has been matched by
    // switching them on.
    EXPECT_EQ(Document->AntsOff, 0);
    EXPECT_FALSE(Tool.GetInUse());
    EXPECT_EQ(Tool.Input(), TMagicWandToolInput::None);
    EXPECT_FALSE(Tool.EventHandler()->Create().IsValid());
    EXPECT_TRUE(Idle());
  }
  // Needs at least one recorded item: with an empty list the index would be -1.
  std::shared_ptr<TEventsItem> LastItem() const { return Data().Events().GetItem(Data().Events().Count() - 1); }

  std::shared_ptr<TViewDocument> Document;
  TPixelLayer* Layer = nullptr;
};

TEST_F(MagicWandTool, AClickSelectsTheConnectedColourOnTheWorkerAndGivesTheInterfaceBack) {
  Click({10, 10});
  EXPECT_EQ(Location(), (TRect{0, 0, 30, 40}));
  // The red half is 30 by 40, so the mask must hold exactly 1200 values, each of them 255.
  EXPECT_EQ(MaskValues(Data()), std::vector<uint16_t>(30 * 40, 255));
  THistoryEntry* entry = Data().History().Entries(Data().History().EntryIndex());
  // The entry is dereferenced next, so a null one has to end the test here.
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Caption(), QStringLiteral("Magic Wand tool"));
  EXPECT_EQ(entry->Kind(), THistoryEntryKind::MagicWandTool);
  ASSERT_EQ(Data().Events().Count(), 1);
  // 2005 is the key of the wand's own item; a move of the outline is recorded under 2004, as the
  // move test below shows.
  EXPECT_EQ(GetEventsItemKey(*LastItem()), 2005);
  EXPECT_EQ(Factory.Executions(), 1);
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
  ExpectInterfaceBack();
  // Undo removes the new selection.
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_FALSE(Data().Selection().IsPresent());
}

// The settings are changed again between the release and the wait, so the recorded click tells
// which values were in force.
TEST_F(MagicWandTool, TheSettingsOfTheReleaseAreTheOnesTheWorkUses) {
  Tool.SetContiguous(false);
  Tool.SetTolerance(3);
  Tool.SetSampleSize(TMagicWandToolSampleSize::Three);
  Tool.MouseDown(1, ViewToolEvent({45, 5}));
  Tool.MouseUp(1, ViewToolEvent({45, 5}));
  // Changed while the work may still run: the copy taken at the release counts.
  Tool.SetTolerance(200);
  Tool.SetContiguous(true);
  ASSERT_TRUE(WaitIdle());
  // The cast to a reference throws if the last item is of another type, so a wrong item fails the
  // test instead of being misread.
  const auto& item = dynamic_cast<const TMagicWandToolCreateEventsItem&>(*LastItem());
  const TMagicWandClick click = item.Click();
  EXPECT_EQ(click.Pos, (TPoint{45, 5}));
  EXPECT_EQ(click.Tolerance, 3);
  EXPECT_FALSE(click.Contiguous);
  EXPECT_EQ(click.SampleSize, TMagicWandToolSampleSize::Three);
  // Matching across the whole layer still stops at x = 30: red and blue differ by 255 in two
  // channels, far beyond a tolerance of 3.
  EXPECT_EQ(Location(), (TRect{30, 0, 60, 40}));
}

TEST_F(MagicWandTool, ShiftAddsAndShiftCtrlSubtractsWithTheWandsCursors) {
  // Selects columns 0 to 29, which puts (45, 5) outside the selection and (10, 10) inside it; the
  // cursor checks depend on both.
  Click({10, 10});
  struct TCase {
    TShiftState Shift;
    TCustomCursor Cursor;
  };
  for (const TCase c : {TCase{{S::Shift}, TCustomCursor::MagicWandToolAdd},
                        TCase{{S::Shift, S::Ctrl}, TCustomCursor::MagicWandToolSubtract}}) {
    // Starts as No, which neither case expects, so a cursor left untouched fails.
    TCustomCursor cursor = TCustomCursor::No;
    // Outside the selection the wand decides.
    Tool.MouseCursor(1, ViewToolEvent({45, 5}, TMouseButton::Left, c.Shift), cursor);
    EXPECT_EQ(cursor, c.Cursor);
  }
  TCustomCursor cursor = TCustomCursor::No;
  // Inside the selection and without modifier keys, a press would move the outline, so the move
  // cursor replaces the wand's.
  Tool.MouseCursor(1, ViewToolEvent({10, 10}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::SelectionToolMove);
  Tool.SetMode(M::Cut);
  Tool.MouseCursor(1, ViewToolEvent({45, 5}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::MagicWandToolCut);
  // Back to Normal, so that the two clicks below take their mode from the modifier keys alone.
  Tool.SetMode(M::Normal);
  Click({45, 5}, {S::Shift});
  EXPECT_EQ(Location(), (TRect{0, 0, 60, 40}));
  // Subtracting the same blue half that was just added must bring the bounds back from 60 to 30
  // columns.
  Click({45, 5}, {S::Shift, S::Ctrl});
  EXPECT_EQ(Location(), (TRect{0, 0, 30, 40}));
  ExpectInterfaceBack();
}

TEST_F(MagicWandTool, AHiddenOrGroupLayerIsRefusedAtThePressUnlessAllLayersAreSampled) {
  Layer->SetVisible(false);
  // Starts as a usable wand cursor, so the No below has to be written by the tool.
  TCustomCursor cursor = TCustomCursor::MagicWandToolNormal;
  Tool.MouseCursor(1, ViewToolEvent({10, 10}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::No);
  Click({10, 10});
  EXPECT_FALSE(Data().Selection().IsPresent());
  // The refusal comes before anything is blocked or started: no painting call and no execution.
  EXPECT_TRUE(Services.Painting.Blocked->Calls().isEmpty());
  EXPECT_EQ(Factory.Executions(), 0);
  ExpectInterfaceBack();
  Tool.SetAllLayer(true);
  Click({10, 10});
  // Nothing shows: the composite is white everywhere.
  EXPECT_EQ(Location(), (TRect{0, 0, 60, 40}));
  Data().Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  Tool.SetAllLayer(false);
  // The selection covers the whole document by now, so Shift is held to ask for the wand's cursor
  // and not the move cursor.
  Tool.MouseCursor(1, ViewToolEvent({45, 5}, TMouseButton::Left, {S::Shift}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::No);
}

TEST_F(MagicWandTool, ARefusedWorkStillGivesTheInterfaceAndTheAntsBack) {
  // With the application's interaction blocked, the factory refuses the work that the release asks
  // for.
  Factory.Interaction->Block({TInteraction::Application});
  Tool.MouseDown(1, ViewToolEvent({10, 10}));
  Tool.MouseUp(1, ViewToolEvent({10, 10}));
  // Checked before any wait: ants and painting must already be back when MouseUp returns, with the
  // same painting calls as after a successful click.
  EXPECT_FALSE(Data().Selection().IsPresent());
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
  // The block belongs to the test; lifting it first leaves only the tool's own state for
  // ExpectInterfaceBack to judge.
  Factory.Interaction->Unblock({TInteraction::Application});
  ASSERT_TRUE(WaitIdle());
  ExpectInterfaceBack();
}

TEST_F(MagicWandTool, AWorkThatRaisesIsReportedAndStillGivesTheInterfaceBack) {
  // A second tool on the fixture's documents and factory; its progress raises, so the exception
  // comes from within the work.
  TMagicWandTool tool{Services.Documents, Services.Messenger,    Services.QuickInfo,
                      Services.Painting.UserInteraction,        Check,
                      Services.Localization, std::make_shared<TRaisingProgress>(), Factory.Factory,
                      Services.Preferences};
  tool.Initialize();
  tool.MouseDown(1, ViewToolEvent({10, 10}));
  tool.MouseUp(1, ViewToolEvent({10, 10}));
  ASSERT_TRUE(WaitIdle());
  // The exception does not leave MouseUp; it arrives as one report, and no event is recorded for
  // the failed work.
  EXPECT_EQ(Factory.Errors->Reports().size(), 1u);
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
}

TEST_F(MagicWandTool, NotEnoughMemoryIsToldAndChangesNothing) {
  Check->MemoryLimit = 100;
  // Catch collects messages from here on, so it has to stand before the click that sends one.
  const auto errors = Services.Catch<TToolsShowErrorMessage>();
  Click({10, 10});
  EXPECT_FALSE(Data().Selection().IsPresent());
  EXPECT_EQ(errors->size(), 1u);
  ExpectInterfaceBack();
}

TEST_F(MagicWandTool, AClickOutsideTheDocumentDeselectsInNormalModeAndWarns) {
  RegisterDeselect();
  const auto none = Services.Catch<TSelectionToolNoneSelectedMessage>();
  // Without a selection: nothing to run, and nothing selected.
  Click({-5, 10});
  EXPECT_EQ(Factory.Executions(), 0);
  EXPECT_EQ(none->size(), 1u);
  Click({10, 10});
  ASSERT_TRUE(Data().Selection().IsPresent());
  // In Add mode the selection stays.
  Click({70, 10}, {S::Shift});
  EXPECT_TRUE(Data().Selection().IsPresent());
  // Still one: a click outside in Add mode neither deselects nor warns.
  EXPECT_EQ(none->size(), 1u);
  // x = 70 lies beyond the 60 columns. In Normal mode that drops the selection and sends the
  // second warning.
  Click({70, 10});
  EXPECT_FALSE(Data().Selection().IsPresent());
  EXPECT_EQ(none->size(), 2u);
  ExpectInterfaceBack();
}

TEST_F(MagicWandTool, ADocumentClosedWhileTheWorkRunsChangesNothingAndUnblocks) {
  Tool.MouseDown(1, ViewToolEvent({10, 10}));
  // Closed between press and release, so the release has to cope with a document that is gone.
  Services.Documents->Close(1);
  Tool.MouseUp(1, ViewToolEvent({10, 10}));
  ASSERT_TRUE(WaitIdle());
  // The fixture's shared pointer keeps the closed document alive, which is why its data can still
  // be read here.
  EXPECT_FALSE(Data().Selection().IsPresent());
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
  // Its pixels go before the engine does.
  Document->ReleaseData();
}

TEST_F(MagicWandTool, APressInsideTheSelectionMovesItsOutlineAndTheKeysNudgeIt) {
  Click({10, 10});
  Tool.MouseDown(1, ViewToolEvent({10, 10}));
  // The press at (10, 10) falls inside the selection, so the handler chooses Move and no new wand
  // selection is begun.
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), TMagicWandToolEventHandlerMode::Move);
  Tool.MouseMove(1, ViewToolEvent({15, 12}));
  Tool.MouseUp(1, ViewToolEvent({15, 12}));
  // The drag from (10, 10) to (15, 12) shifts the outline by (5, 2). Its bottom lands at 42, past
  // the document's 40 rows, and is not cut off.
  EXPECT_EQ(Location(), (TRect{5, 2, 35, 42}));
  // With Shift one press of the arrow counts ten pixels, taking the left edge from 5 to 15.
  Tool.KeyboardDown(1, TToolKeyboardEventData::Create(ArrowRight, 0, {S::Shift}));
  Tool.KeyboardUp(1, TToolKeyboardEventData::Create(ArrowRight, 0, {S::Shift}));
  EXPECT_EQ(Location(), (TRect{15, 2, 45, 42}));
  EXPECT_EQ(GetEventsItemKey(*LastItem()), 2004);
  // Click, drag and nudge are recorded as one item each.
  EXPECT_EQ(Data().Events().Count(), 3);
  ExpectInterfaceBack();
}

TEST_F(MagicWandTool, EachItemReplaysThroughItsExecutorToTheSameSelection) {
  Tool.SetContiguous(false);
  Click({40, 20});
  Tool.KeyboardDown(1, TToolKeyboardEventData::Create(ArrowRight, 0, {}));
  Tool.KeyboardUp(1, TToolKeyboardEventData::Create(ArrowRight, 0, {}));
  // Mask and place are taken before the second document opens, as the result the replay has to
  // reproduce.
  const std::vector<uint16_t> made = MaskValues(Data());
  const TFloatRect location = Data().Selection().Location();
  const std::shared_ptr<TEventsItem> wand = Data().Events().GetItem(0), move = Data().Events().GetItem(1);

  // The executors are given the document list and no document; the newly opened one is where they
  // must work.
  TViewDocument& other = *Services.Documents->Open(2, 60, 40);
  TPixelLayer& layer = AddWandLayer(*other.Data(), 60, 40);
  // The wand's item holds a click to be run again, so the same colours must lie under it for the
  // masks to match.
  Paint(layer, {0, 0, 30, 40}, Red);
  Paint(layer, {30, 0, 60, 40}, Blue);
  TMagicWandToolCreateEventsExecutor creator(Services.Documents, Check, Progress, Services.Localization,
                                             Services.Messenger);
  TSelectionToolMoveEventsExecutor mover(Services.Documents, Services.Painting.UserInteraction, Services.QuickInfo,
                                         Services.Localization, Services.Preferences, Services.Messenger);
  EXPECT_EQ(creator.GetOptions(), TEventsExecutorOptions{TEventsExecutorOption::ReleaseItemAfterExecute});
  ASSERT_TRUE(creator.CanExecute(*wand));
  EXPECT_FALSE(creator.CanExecute(*move));
  ASSERT_TRUE(creator.Execute(wand));
  ASSERT_TRUE(mover.Execute(move));
  EXPECT_EQ(MaskValues(*other.Data()), made);
  EXPECT_EQ(other.Data()->Selection().Location(), location);
  // A replay is recorded in its turn, so the second document ends with the same two items' worth
  // of events.
  EXPECT_EQ(other.Data()->Events().Count(), 2);

  // Being derived from the wand's item type is not enough: the executor refuses such an item.
  class TOtherItem : public TMagicWandToolCreateEventsItem {};
  EXPECT_FALSE(creator.Execute(std::make_shared<TOtherItem>()));
  Services.Documents->CloseAll();
  // The item that ran a moment ago answers false once no document is open.
  EXPECT_FALSE(creator.Execute(wand));
}

TEST_F(MagicWandTool, ResetRestoresEveryDefaultAndSaysSoOnce) {
  const auto resets = Services.Catch<TToolsResetMessage>();
  // Each setting is first moved off its default, so one that Reset skipped would show up below.
  Tool.SetMode(M::Cut);
  Tool.SetTolerance(99);
  Tool.SetAntiAlias(true);
  Tool.SetContiguous(false);
  Tool.SetAllLayer(true);
  Tool.SetSampleSize(TMagicWandToolSampleSize::Five);
  Tool.Reset();
  EXPECT_EQ(Tool.GetMode(), M::Normal);
  EXPECT_EQ(Tool.GetTolerance(), 0);
  EXPECT_FALSE(Tool.GetAntiAlias());
  EXPECT_TRUE(Tool.GetContiguous());
  EXPECT_FALSE(Tool.GetAllLayer());
  EXPECT_EQ(Tool.GetSampleSize(), TMagicWandToolSampleSize::One);
  // Six settings change, yet listeners hear of the reset once.
  EXPECT_EQ(resets->size(), 1u);
  EXPECT_EQ(Tool.Name(), TToolName::MagicWand);
  EXPECT_EQ(Tool.GetOptions(), TBaseTool::BaseOptions);
}

TEST_F(MagicWandTool, TheSessionKeepsTheSixSettingsByTheirKeys) {
  Tool.SetMode(M::Subtract);
  Tool.SetTolerance(32);
  Tool.SetAntiAlias(true);
  Tool.SetContiguous(false);
  Tool.SetSampleSize(TMagicWandToolSampleSize::Five);
  TSessionValues values;
  ASSERT_TRUE(Tool.SaveSession(values));
  // Modes and sizes are saved by name, the tolerance in decimal, and booleans as -1 for true and 0
  // for false. AllLayer was left untouched and is saved all the same.
  const TSessionValues expected{{QStringLiteral("MagicWand.Mode"), QStringLiteral("Subtract")},
                                {QStringLiteral("MagicWand.Tolerance"), QStringLiteral("32")},
                                {QStringLiteral("MagicWand.AntiAlias"), QStringLiteral("-1")},
                                {QStringLiteral("MagicWand.Contiguous"), QStringLiteral("0")},
                                {QStringLiteral("MagicWand.AllLayer"), QStringLiteral("0")},
                                {QStringLiteral("MagicWand.SampleSize"), QStringLiteral("Five")}};
  EXPECT_EQ(values, expected);
  struct TCase {
    const char* Key;
    const char* Text;
  };
  // Read or left as they are.
  const TCase cases[] = {{"MagicWand.Mode", "add"},          {"MagicWand.Tolerance", "256"},
                         {"MagicWand.AntiAlias", "False"},   {"MagicWand.Contiguous", "1"},
                         {"MagicWand.AllLayer", "maybe"},    {"MagicWand.SampleSize", "Seven"}};
  // Case does not matter for "add" or "False", and 1 reads as true although true is saved as -1.
  // 256 is above the range, and "maybe" and "Seven" are no known values, so tolerance 32, AllLayer
  // false and size Five stay.
  TSessionValues loaded;
  for (const TCase& c : cases)
    loaded[QString::fromLatin1(c.Key)] = QString::fromLatin1(c.Text);
  // Values that cannot be read do not make loading fail; the answer is still true.
  ASSERT_TRUE(Tool.LoadSession(loaded));
  EXPECT_EQ(Tool.GetMode(), M::Add);
  EXPECT_EQ(Tool.GetTolerance(), 32);
  EXPECT_FALSE(Tool.GetAntiAlias());
  EXPECT_TRUE(Tool.GetContiguous());
  EXPECT_FALSE(Tool.GetAllLayer());
  EXPECT_EQ(Tool.GetSampleSize(), TMagicWandToolSampleSize::Five);
  // 255 is accepted where 256 was not, and a session holding a single key loads as well.
  ASSERT_TRUE(Tool.LoadSession({{QStringLiteral("MagicWand.Tolerance"), QStringLiteral("255")}}));
  EXPECT_EQ(Tool.GetTolerance(), 255);
}

}  // namespace
