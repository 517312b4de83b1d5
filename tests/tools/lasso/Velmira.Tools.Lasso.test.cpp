/*
 * Drives the lasso tool through mouse, keyboard and session calls and checks what reaches the
 * document, the overlays and the messenger. Events go to document 1, which SetUp opens; a finished
 * outline becomes work on a worker, so its results are read after WaitIdle. Applied work leaves
 * three traces to compare: the selection, a history entry and a recorded events item. Overlays
 * made during a gesture write to a log in the fixture, which shows the outline as it was drawn.
 * ExpectInterfaceBack then checks that a gesture, whether applied, dropped or refused, left
 * nothing open or switched off.
 */
#include "tools/lasso/Velmira.Tools.Lasso.h"

#include "files/events/Core.Events.Factory.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsExecutor.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsItem.h"
#include "tools/selection/Velmira.Tools.Selection.CreateOverlayHandle.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using S = TShiftStateFlag;
using M = TZTKSelectionAddMode;
using H = TLassoToolEventHandlerMode;

constexpr uint16_t LassoLeft = 37, LassoDown = 40, LassoEnter = 13, LassoEscape = 27;

TToolKeyboardEventData LassoKey(uint16_t key, TShiftState shift = {}) { return TToolKeyboardEventData::Create(key, 0, shift); }

// What the tool asked of the overlays it put up, in order.
struct TLassoOverlayLog {
  // Made counts constructions and Gone counts destructions, so equal numbers mean that no overlay
  // is still alive.
  int Made = 0, Cleared = 0, Repainted = 0, Gone = 0;
  // The lines added since the last Clear, not every line ever drawn.
  std::vector<std::pair<TPoint, TPoint>> Lines;
};

// Writes to a log it does not own. The log must outlive the overlay, because even the destructor
// writes to it.
class TLassoLoggingOverlay : public ISelectionToolCreateOverlay {
public:
  explicit TLassoLoggingOverlay(TLassoOverlayLog& log) : FLog(log) { ++FLog.Made; }
  ~TLassoLoggingOverlay() override { ++FLog.Gone; }
  // Lines is emptied here and not in the destructor, so an empty list after some AddLine calls
  // proves that the tool cleared the overlay before letting it go.
  void Clear() override {
    ++FLog.Cleared;
    FLog.Lines.clear();
  }
  // Square and round shapes leave no trace in the log, so a test can draw conclusions about lines
  // only.
  void AddSquareShape(const TRect&) override {}
  void AddRoundShape(const TRect&) override {}
  void AddLine(TPoint a, TPoint b) override { FLog.Lines.emplace_back(a, b); }
  void Repaint() override { ++FLog.Repainted; }

private:
  TLassoOverlayLog& FLog;
};

// A 100 x 80 document without a selection, the lasso with its recorded items, and overlays
// that log what they are asked.
class LassoTool : public TSelectionToolsTest<TLassoTool> {
protected:
  // The base is set up first because the document is opened through its Services. The two item
  // types are registered before any gesture, since the tests read both back as recorded items.
  void SetUp() override {
    TSelectionToolsTest::SetUp();
    RegisterLassoToolCreateEventsItem();
    RegisterSelectionToolMoveEventsItem();
    Document = Services.Documents->Open(1, 100, 80);
    // The factory is set on the class, not on the tool, and captures this fixture. It has to be
    // taken away again before the fixture dies.
    TSelectionToolCreateOverlays::SetFactory([this](TDocumentData&) -> std::unique_ptr<ISelectionToolCreateOverlay> {
      return std::make_unique<TLassoLoggingOverlay>(Overlays);
    });
  }
  // Drops the lambda that points to this fixture before the base takes its services down.
  void TearDown() override {
    TSelectionToolCreateOverlays::SetFactory({});
    TSelectionToolsTest::TearDown();
  }
  TDocumentData& Data() const { return *Document->Data(); }
  // The selection keeps its location in floating point; rounding lets the tests compare whole
  // pixels.
  TRect Location() const { return RoundRect(Data().Selection().Location()); }
  // Needs at least one recorded item: with none the index would be -1.
  std::shared_ptr<TEventsItem> LastItem() const { return Data().Events().GetItem(Data().Events().Count() - 1); }
  // Throws std::bad_cast when the last item is of another type, such as the item of a move, so
  // call it straight after a lasso. The reference does not keep the item alive.
  const TLassoToolCreateEventsItem& LastLasso() const {
    return dynamic_cast<const TLassoToolCreateEventsItem&>(*LastItem());
  }
  // A freehand outline through the points, then the work done.
  void Freehand(const std::vector<TPoint>& points, TShiftState shift = {}) {
    // Points must not be empty, as front() and back() are read. The first move repeats the
    // position of the press, so a list of one point amounts to a click.
    Tool.MouseDown(1, ViewToolEvent(points.front(), TMouseButton::Left, shift));
    for (const TPoint p : points)
      Tool.MouseMove(1, ViewToolEvent(p, TMouseButton::Left, shift));
    Tool.MouseUp(1, ViewToolEvent(points.back(), TMouseButton::Left, shift));
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_TRUE(WaitIdle());
  }
  // Does not wait for work. After a click that closes a polygon the caller has to call WaitIdle
  // before it reads the selection.
  void Click(TPoint at, TShiftState shift = {}) {
    Tool.MouseDown(1, ViewToolEvent(at, TMouseButton::Left, shift));
    Tool.MouseUp(1, ViewToolEvent(at, TMouseButton::Left, shift));
  }
  // Sends press and release as a pair, because the tool counts as in use while it handles a key it
  // has taken. Tests that need the state in between call KeyboardDown themselves.
  void Press(uint16_t key, TShiftState shift = {}) {
    Tool.KeyboardDown(1, LassoKey(key, shift));
    Tool.KeyboardUp(1, LassoKey(key, shift));
  }
  TCustomCursor CursorAt(TPoint at, TShiftState shift = {}) {
    // Starts from a cursor that no test expects, so a call that leaves the argument alone shows up
    // as a mismatch.
    TCustomCursor cursor = TCustomCursor::No;
    Tool.MouseCursor(1, ViewToolEvent(at, TMouseButton::Left, shift), cursor);
    return cursor;
  }
  // The tool idle, the ants on, nothing blocked and no outline left.
  void ExpectInterfaceBack() {
    // Call this after WaitIdle if work was started: Idle() below looks at the present state and
    // does not wait.
    EXPECT_EQ(Document->AntsOff, 0);
    EXPECT_FALSE(Tool.GetInUse());
    EXPECT_EQ(Tool.Input(), TLassoToolInput::None);
    EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), H::None);
    EXPECT_EQ(Tool.EventHandler()->ActiveKeyboardMode(), H::None);
    EXPECT_TRUE(Tool.EventHandler()->Lasso().Points().empty());
    EXPECT_TRUE(Tool.EventHandler()->Polygon().Points().empty());
    // Compares the two counts instead of a fixed number, so it holds after any number of gestures
    // in a test.
    EXPECT_EQ(Overlays.Made, Overlays.Gone);
    EXPECT_TRUE(Idle());
  }

  std::shared_ptr<TViewDocument> Document;
  TLassoOverlayLog Overlays;
};

// The edge from the last point back to the first is left out; the tool closes the outline itself.
// Its bounds are 10, 10, 50, 40.
const std::vector<TPoint> Outline{{10, 10}, {50, 10}, {50, 40}, {10, 40}};

TEST_F(LassoTool, AFreehandOutlineSelectsOnTheWorkerAsOneUndoStepAndOneItem) {
  Freehand(Outline);
  EXPECT_EQ(Location(), (TRect{10, 10, 50, 40}));
  // The entry at the current index is the one the gesture has just made.
  THistoryEntry* entry = Data().History().Entries(Data().History().EntryIndex());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Caption(), QStringLiteral("Lasso tool"));
  EXPECT_EQ(entry->Kind(), THistoryEntryKind::LassoTool);
  ASSERT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(GetEventsItemKey(*LastItem()), 2006);
  EXPECT_EQ(LastLasso().Points(), Outline);
  // One execution and one blocked spell of painting: the whole outline is a single piece of work,
  // however many moves it took.
  EXPECT_EQ(Factory.Executions(), 1);
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
  ExpectInterfaceBack();
  THistoryItemRestoreOptions options;
  // A single step back is enough to remove the selection, so the gesture left no second entry
  // behind.
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_FALSE(Data().Selection().IsPresent());
}

TEST_F(LassoTool, TheFreehandOverlayAddsOneEdgePerNewPointAndGoesAtTheRelease) {
  Tool.MouseDown(1, ViewToolEvent({10, 10}));
  EXPECT_EQ(Overlays.Made, 1);
  // The press's point starts the outline; a repeated position adds nothing.
  for (const TPoint p : std::vector<TPoint>{{10, 10}, {10, 10}, {20, 10}, {20, 30}, {20, 30}, {5, 30}})
    Tool.MouseMove(1, ViewToolEvent(p));
  // Seven positions come in, the press and six moves, but only four differ from the one before.
  // The first point gives a line of zero length, which keeps one line per point; the edge that
  // closes the outline is not drawn.
  const std::vector<std::pair<TPoint, TPoint>> lines{
      {{10, 10}, {10, 10}}, {{10, 10}, {20, 10}}, {{20, 10}, {20, 30}}, {{20, 30}, {5, 30}}};
  EXPECT_EQ(Overlays.Lines, lines);
  // The outline grows by adding lines to what is there. Redrawing it from the start would show as
  // a Clear, and a repeated position as a fifth Repaint.
  EXPECT_EQ(Overlays.Cleared, 0);
  EXPECT_EQ(Overlays.Repainted, 4);
  EXPECT_EQ(Overlays.Lines.size(), Tool.EventHandler()->Lasso().Points().size());
  EXPECT_EQ(Tool.EventHandler()->Lasso().Points().size(), 4u);
  Tool.MouseUp(1, ViewToolEvent({5, 30}));
  EXPECT_EQ(Overlays.Gone, 1);
  EXPECT_TRUE(Overlays.Lines.empty());
  // The work has its own copy: the gesture's list is clear before the work is done.
  EXPECT_TRUE(Tool.EventHandler()->Lasso().Points().empty());
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(LastLasso().Points(), (std::vector<TPoint>{{10, 10}, {20, 10}, {20, 30}, {5, 30}}));
  ExpectInterfaceBack();
}

TEST_F(LassoTool, AClickOrAFlatDragDeselectsInNormalModeAndWarns) {
  RegisterDeselect();
  const auto none = Services.Catch<TSelectionToolNoneSelectedMessage>();
  // Without a selection nothing runs, and nothing is selected.
  Freehand({{10, 10}});
  // The warning is sent even though no task was started.
  EXPECT_EQ(Factory.Executions(), 0);
  EXPECT_EQ(none->size(), 1u);
  struct TCase {
    const char* Name;
    std::vector<TPoint> Points;
  };
  // The three points of the drag share y = 60, so like the click they enclose no area.
  for (const TCase& c : {TCase{"a click", {{80, 70}}}, TCase{"a horizontal drag", {{5, 60}, {40, 60}, {90, 60}}}}) {
    SCOPED_TRACE(c.Name);
    // Each round needs a fresh selection, because the round before has removed it.
    Freehand(Outline);
    ASSERT_TRUE(Data().Selection().IsPresent());
    // Read after the outline was made, so that the difference of one belongs to the flat gesture
    // alone.
    const std::size_t warned = none->size();
    Freehand(c.Points);
    EXPECT_FALSE(Data().Selection().IsPresent());
    EXPECT_EQ(none->size(), warned + 1);
    ExpectInterfaceBack();
  }
  // In Add mode a click keeps the selection.
  Freehand(Outline);
  Freehand({{80, 70}}, {S::Shift});
  EXPECT_TRUE(Data().Selection().IsPresent());
}

TEST_F(LassoTool, ShiftAddsShiftCtrlSubtractsAndModifiersCountOnlyWithASelection) {
  // With nothing selected yet there is nothing to subtract from, so Shift and Ctrl are ignored and
  // the item records Normal.
  Freehand(Outline, {S::Shift, S::Ctrl});
  EXPECT_EQ(LastLasso().Mode(), M::Normal);
  const std::vector<TPoint> right{{60, 10}, {90, 10}, {90, 40}, {60, 40}};
  // (70, 60) lies outside the selection; a point inside could show the move cursor instead.
  EXPECT_EQ(CursorAt({70, 60}, {S::Shift}), TCustomCursor::LassoToolAdd);
  EXPECT_EQ(CursorAt({70, 60}, {S::Shift, S::Ctrl}), TCustomCursor::LassoToolSubtract);
  Freehand(right, {S::Shift});
  EXPECT_EQ(LastLasso().Mode(), M::Add);
  // The two areas do not touch. The location is the box around both, from x = 10 to 90, gap
  // included.
  EXPECT_EQ(Location(), (TRect{10, 10, 90, 40}));
  // Subtracting the same outline takes back just what Add brought, so the right edge returns from
  // 90 to 50.
  Freehand(right, {S::Shift, S::Ctrl});
  EXPECT_EQ(LastLasso().Mode(), M::Subtract);
  EXPECT_EQ(Location(), (TRect{10, 10, 50, 40}));
  Tool.SetMode(M::Cut);
  EXPECT_EQ(CursorAt({70, 60}), TCustomCursor::LassoToolCut);
  ExpectInterfaceBack();
}

TEST_F(LassoTool, InNormalModeAPressInsideMovesTheOutlineInOtherModesItStartsALasso) {
  Freehand(Outline);
  EXPECT_EQ(CursorAt({20, 20}), TCustomCursor::SelectionToolMove);
  Tool.MouseDown(1, ViewToolEvent({20, 20}));
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), H::Move);
  // The drag goes 5 right and 3 down, which turns 10, 10, 50, 40 into 15, 13, 55, 43.
  Tool.MouseMove(1, ViewToolEvent({25, 23}));
  Tool.MouseUp(1, ViewToolEvent({25, 23}));
  EXPECT_EQ(Location(), (TRect{15, 13, 55, 43}));
  // A move is recorded under its own key, 2004, where a lasso has 2006.
  EXPECT_EQ(GetEventsItemKey(*LastItem()), 2004);
  ExpectInterfaceBack();
  for (const M mode : {M::Add, M::Subtract, M::Cut}) {
    Tool.SetMode(mode);
    // (20, 20) is still inside the moved selection, so the mode alone decides between moving and
    // drawing.
    Tool.MouseDown(1, ViewToolEvent({20, 20}));
    // Has to be read before the release, which sets the mode back to None.
    EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), H::Lasso);
    Tool.MouseUp(1, ViewToolEvent({20, 20}));
    ASSERT_TRUE(WaitIdle());
  }
  // Press and release at one point enclose nothing, and in these three modes that leaves the
  // selection as it was.
  EXPECT_EQ(Location(), (TRect{15, 13, 55, 43}));
  ExpectInterfaceBack();
}

TEST_F(LassoTool, ArrowsNudgeOnlyWithASelectionWithoutAGestureAndWithoutCtrlOrAlt) {
  // Nothing to nudge.
  Tool.KeyboardDown(1, LassoKey(LassoLeft));
  EXPECT_FALSE(Tool.GetInUse());
  Tool.KeyboardUp(1, LassoKey(LassoLeft));
  Freehand(Outline);
  // A plain arrow moves by 1 pixel, with Shift by 10: left goes from 10 to 9, then top from 10 to
  // 20.
  Press(LassoLeft);
  EXPECT_EQ(Location(), (TRect{9, 10, 49, 40}));
  Press(LassoDown, {S::Shift});
  EXPECT_EQ(Location(), (TRect{9, 20, 49, 50}));
  for (const TShiftState shift : {TShiftState{S::Ctrl}, TShiftState{S::Alt}}) {
    Tool.KeyboardDown(1, LassoKey(LassoLeft, shift));
    EXPECT_FALSE(Tool.GetInUse());
    Tool.KeyboardUp(1, LassoKey(LassoLeft, shift));
  }
  EXPECT_EQ(Location(), (TRect{9, 20, 49, 50}));
  // During a freehand outline no key is taken.
  Tool.SetMode(M::Add);
  // This outline spans 70 to 90 and 10 to 30. Added to 9, 20, 49, 50 it gives 9, 10, 90, 50, which
  // shows that the keys pressed halfway changed neither of the two.
  Tool.MouseDown(1, ViewToolEvent({70, 10}));
  Tool.MouseMove(1, ViewToolEvent({90, 10}));
  Press(LassoLeft);
  Press(LassoEscape);
  EXPECT_EQ(Tool.EventHandler()->ActiveKeyboardMode(), H::None);
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), H::Lasso);
  Tool.MouseMove(1, ViewToolEvent({90, 30}));
  Tool.MouseUp(1, ViewToolEvent({90, 30}));
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Location(), (TRect{9, 10, 90, 50}));
  // Two lassos and two nudges. The refused keys recorded nothing.
  EXPECT_EQ(Data().Events().Count(), 4);
  ExpectInterfaceBack();
}

TEST_F(LassoTool, APolygonClosesOnAClickNearItsFirstCornerOnceThreePointsExist) {
  Tool.SetShape(TLassoToolShape::Polygon);
  EXPECT_EQ(CursorAt({10, 10}), TCustomCursor::PolygonLassoToolNormal);
  // Unlike a freehand outline, a polygon outlives the release: the tool stays in use from one
  // click to the next.
  Click({10, 10});
  EXPECT_TRUE(Tool.GetInUse());
  EXPECT_EQ(Tool.Input(), TLassoToolInput::Mouse);
  // Near the start with only two points: a corner, no close.
  Click({60, 10});
  Tool.MouseMove(1, ViewToolEvent({15, 15}));
  // The last line runs from the newest corner to the mouse and follows it without becoming a
  // corner.
  EXPECT_EQ(Overlays.Lines.back(), (std::pair<TPoint, TPoint>{{60, 10}, {15, 15}}));
  Click({60, 60});
  EXPECT_TRUE(Tool.EventHandler()->Polygon().IsSelecting());
  // The limit is inclusive and taken per axis: (20, 20) is 10 away from (10, 10) on both axes and
  // closes, (21, 20) is 11 away in x and does not.
  EXPECT_EQ(CursorAt({20, 20}), TCustomCursor::PolygonLassoToolClose);
  EXPECT_EQ(CursorAt({21, 20}), TCustomCursor::PolygonLassoToolNormal);
  // The preference replaces the normal cursor, but not the close cursor, which tells the user what
  // the next click will do.
  Services.Preferences->SetValue(TPreferencesEntry::ToolCursor, TVariantValue(QStringLiteral("Pixel")));
  EXPECT_EQ(CursorAt({40, 40}), TCustomCursor::ToolPixel);
  EXPECT_EQ(CursorAt({20, 20}), TCustomCursor::PolygonLassoToolClose);
  // Within 10 pixels along both axes; the closing point stays a corner.
  Click({20, 20});
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(LastLasso().Points(), (std::vector<TPoint>{{10, 10}, {60, 10}, {60, 60}, {20, 20}}));
  EXPECT_TRUE(Data().Selection().IsPresent());
  EXPECT_EQ(Data().Events().Count(), 1);
  ExpectInterfaceBack();
}

TEST_F(LassoTool, EnterAppliesThePolygonSoFarAndEscapeDropsIt) {
  Tool.SetShape(TLassoToolShape::Polygon);
  // Not taken without a polygon.
  Tool.KeyboardDown(1, LassoKey(LassoEnter));
  EXPECT_FALSE(Tool.GetInUse());
  Tool.KeyboardUp(1, LassoKey(LassoEnter));
  Click({10, 10});
  Click({50, 40});
  // Leaves the loose end at (90, 5). Were it taken as a corner, the bounds below would reach x =
  // 90 and y = 5.
  Tool.MouseMove(1, ViewToolEvent({90, 5}));
  // With a modifier the key is refused.
  Press(LassoEnter, {S::Ctrl});
  EXPECT_TRUE(Tool.EventHandler()->Polygon().IsSelecting());
  Press(LassoEnter);
  ASSERT_TRUE(WaitIdle());
  // Two corners are enough for Enter, although a closing click needs three points first.
  EXPECT_EQ(LastLasso().Points(), (std::vector<TPoint>{{10, 10}, {50, 40}}));
  EXPECT_EQ(Location(), (TRect{10, 10, 50, 40}));
  ExpectInterfaceBack();

  const int32_t entries = Data().History().EntryCount();
  // Starts outside the selection, since a press inside it would move it in Normal mode.
  Click({60, 50});
  Click({90, 50});
  Click({90, 70});
  // One for the whole polygon, not one per click, so a single step at the end brings the ants
  // back.
  EXPECT_EQ(Document->AntsOff, 1);
  Press(LassoEscape);
  EXPECT_EQ(Data().History().EntryCount(), entries);
  EXPECT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(Location(), (TRect{10, 10, 50, 40}));
  ExpectInterfaceBack();
}

TEST_F(LassoTool, ARightPressShowsThePopupAndLeavesTheToolIdle) {
  const auto popups = Services.Catch<TToolsShowPopupMessage>();
  Tool.MouseDown(1, ViewToolEvent({10, 10}, TMouseButton::Right));
  EXPECT_FALSE(Tool.GetInUse());
  Tool.MouseUp(1, ViewToolEvent({10, 10}, TMouseButton::Right));
  EXPECT_EQ(popups->size(), 1u);
  Tool.MouseDown(1, ViewToolEvent({10, 10}, TMouseButton::Middle));
  // The middle button neither opens the popup nor starts a gesture.
  Tool.MouseUp(1, ViewToolEvent({10, 10}, TMouseButton::Middle));
  EXPECT_EQ(popups->size(), 1u);
  Tool.MouseDown(NoDocumentID, ViewToolEvent({10, 10}));
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_TRUE(Services.Painting.Blocked->Calls().isEmpty());
  ExpectInterfaceBack();
  // A full gesture afterwards proves that the ignored presses left no state behind that would
  // block the next one.
  Freehand(Outline);
  EXPECT_TRUE(Data().Selection().IsPresent());
}

TEST_F(LassoTool, ADocumentCannotCloseDuringAGesture) {
  bool canClose = true;
  Tool.DocumentClose(1, canClose);
  EXPECT_TRUE(canClose);
  for (const TLassoToolShape shape : {TLassoToolShape::Lasso, TLassoToolShape::Polygon}) {
    Tool.SetShape(shape);
    Tool.MouseDown(1, ViewToolEvent({10, 10}));
    Tool.DocumentClose(1, canClose);
    EXPECT_FALSE(canClose);
    // The release ends a freehand outline, while a polygon stays open until it is closed, applied
    // or dropped.
    if (shape == TLassoToolShape::Lasso)
      Tool.MouseUp(1, ViewToolEvent({10, 10}));
    else
      Press(LassoEscape);
    ASSERT_TRUE(WaitIdle());
    // The argument is passed in and out, and the refusal above has left it false.
    canClose = true;
    Tool.DocumentClose(1, canClose);
    EXPECT_TRUE(canClose);
  }
  ExpectInterfaceBack();
}

TEST_F(LassoTool, ARefusedOrFailedWorkStillGivesTheInterfaceAndTheAntsBack) {
  // With the application blocked, the closing click below finds its work refused.
  Factory.Interaction->Block({TInteraction::Application});
  Tool.SetShape(TLassoToolShape::Polygon);
  Click({10, 10});
  Click({50, 10});
  Click({50, 50});
  Click({10, 10});
  EXPECT_FALSE(Data().Selection().IsPresent());
  // Checked before WaitIdle: a refusal gives the ants back at once, as there is no work whose end
  // could do it.
  EXPECT_EQ(Document->AntsOff, 0);
  Factory.Interaction->Unblock({TInteraction::Application});
  ASSERT_TRUE(WaitIdle());
  ExpectInterfaceBack();

  // A second tool on the same services, with another progress object that makes its work fail. The
  // error is reported once and no item is recorded.
  TLassoTool tool{Services.Documents, Services.Messenger,    Services.QuickInfo,
                  Services.Painting.UserInteraction,        Check,
                  Services.Localization, std::make_shared<TRaisingProgress>(), Factory.Factory,
                  Services.Preferences};
  tool.Initialize();
  tool.MouseDown(1, ViewToolEvent({10, 10}));
  for (const TPoint p : Outline)
    tool.MouseMove(1, ViewToolEvent(p));
  tool.MouseUp(1, ViewToolEvent({10, 40}));
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Factory.Errors->Reports().size(), 1u);
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_FALSE(tool.GetInUse());
}

TEST_F(LassoTool, NotEnoughMemoryIsToldAndNoWarningFollows) {
  Check->MemoryLimit = 100;
  // Messages are caught from here on, so both catches must stand before the gesture.
  const auto errors = Services.Catch<TToolsShowErrorMessage>();
  const auto none = Services.Catch<TSelectionToolNoneSelectedMessage>();
  Freehand(Outline);
  EXPECT_FALSE(Data().Selection().IsPresent());
  EXPECT_EQ(errors->size(), 1u);
  // The warning is meant for an outline that selects nothing; work that was refused for lack of
  // memory sends its own message instead.
  EXPECT_TRUE(none->empty());
  ExpectInterfaceBack();
}

TEST_F(LassoTool, TheRecordedItemsReplayToTheSameSelection) {
  // Feather and anti-aliasing take part in the mask, so the replay has to carry them over as well
  // as the points.
  Tool.SetFeather(3);
  Tool.SetAntiAlias(true);
  Freehand({{10, 10}, {60, 15}, {40, 50}});
  Press(LassoLeft);
  // Taken before the second document is opened, while the fixture's document holds the finished
  // selection.
  const std::vector<uint16_t> made = MaskValues(Data());
  const TFloatRect location = Data().Selection().Location();
  const auto& lasso = dynamic_cast<const TLassoToolCreateEventsItem&>(*Data().Events().GetItem(0));
  EXPECT_EQ(lasso.Feather(), 3);
  EXPECT_TRUE(lasso.AntiAlias());

  // Neither executor is told a document. The replay lands in this one, opened last, so it must be
  // opened before they run.
  TViewDocument& other = *Services.Documents->Open(2, 100, 80);
  TLassoToolCreateEventsExecutor creator(Services.Documents, Check, Progress, Services.Localization, Services.Messenger);
  TSelectionToolMoveEventsExecutor mover(Services.Documents, Services.Painting.UserInteraction, Services.QuickInfo,
                                         Services.Localization, Services.Preferences, Services.Messenger);
  // The order matters: the move needs the selection that the first item creates.
  ASSERT_TRUE(creator.Execute(Data().Events().GetItem(0)));
  ASSERT_TRUE(mover.Execute(Data().Events().GetItem(1)));
  EXPECT_EQ(MaskValues(*other.Data()), made);
  EXPECT_EQ(other.Data()->Selection().Location(), location);
  EXPECT_EQ(other.Data()->Events().Count(), 2);
}

TEST_F(LassoTool, ResetAndTheSessionKeepTheFourSettings) {
  const auto resets = Services.Catch<TToolsResetMessage>();
  Tool.SetMode(M::Cut);
  Tool.SetShape(TLassoToolShape::Polygon);
  Tool.SetFeather(12);
  Tool.SetAntiAlias(true);
  TSessionValues values;
  ASSERT_TRUE(Tool.SaveSession(values));
  // The values are stored as text, enumerations by name and a true flag as -1.
  const TSessionValues expected{{QStringLiteral("Lasso.Mode"), QStringLiteral("Cut")},
                                {QStringLiteral("Lasso.Shape"), QStringLiteral("Polygon")},
                                {QStringLiteral("Lasso.Feather"), QStringLiteral("12")},
                                {QStringLiteral("Lasso.AntiAlias"), QStringLiteral("-1")}};
  EXPECT_EQ(values, expected);
  Tool.Reset();
  EXPECT_EQ(Tool.GetMode(), M::Normal);
  EXPECT_EQ(Tool.GetShape(), TLassoToolShape::Lasso);
  EXPECT_EQ(Tool.GetFeather(), 0);
  EXPECT_FALSE(Tool.GetAntiAlias());
  EXPECT_EQ(resets->size(), 1u);
  EXPECT_EQ(Tool.Name(), TToolName::Lasso);
  EXPECT_EQ(Tool.GetOptions(), TBaseTool::BaseOptions);
  struct TCase {
    const char* Key;
    const char* Text;
  };
  // Above 255, not a number, and below 0: each is ignored.
  for (const char* feather : {"300", "abc", "-1"}) {
    SCOPED_TRACE(feather);
    // Sets the feather back to 12 first, so that 12 afterwards means the bad value was skipped and
    // not replaced by 0.
    ASSERT_TRUE(Tool.LoadSession(values));
    ASSERT_TRUE(Tool.LoadSession({{QStringLiteral("Lasso.Feather"), QString::fromLatin1(feather)}}));
    EXPECT_EQ(Tool.GetFeather(), 12);
  }
  // Read without regard to case, or left as they are.
  const TCase cases[] = {{"Lasso.Mode", "add"}, {"Lasso.Shape", "Circle"}, {"Lasso.Feather", "255"},
                         {"Lasso.AntiAlias", "False"}};
  // Before this load the tool holds Cut, Polygon, 12 and true. The unknown shape leaves Polygon
  // standing, while the other three change.
  TSessionValues loaded;
  for (const TCase& c : cases)
    loaded[QString::fromLatin1(c.Key)] = QString::fromLatin1(c.Text);
  ASSERT_TRUE(Tool.LoadSession(loaded));
  EXPECT_EQ(Tool.GetMode(), M::Add);
  EXPECT_EQ(Tool.GetShape(), TLassoToolShape::Polygon);
  EXPECT_EQ(Tool.GetFeather(), 255);
  EXPECT_FALSE(Tool.GetAntiAlias());
}

}  // namespace
