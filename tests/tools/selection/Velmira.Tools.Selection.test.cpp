/*
 * Drives the selection tool with mouse events and checks the selection, history, cursor, quick
 * info and messages that result. A release hands the work to a command factory that runs it on a
 * worker, so tests wait until the tool's work is idle before they read the document. The tests
 * also check that blocked interface parts and the document's marching ants are given back when the
 * work succeeds, is refused or raises.
 */
#include "tools/selection/Velmira.Tools.Selection.h"

#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"

#include <gtest/gtest.h>


namespace {

using S = TShiftStateFlag;
using M = TZTKSelectionAddMode;

class SelectionTool : public TSelectionToolTest {
protected:
  // The base set-up runs first because the document is opened through its services.
  void SetUp() override {
    TSelectionToolTest::SetUp();
    Document = Services.Documents->Open(1, 200, 100);
  }
  // Reads through the fixture's own pointer, so the data can still be examined after the document
  // is closed.
  TDocumentData& Data() const { return *Document->Data(); }
  // The extent of a drag from from to to, read before the release.
  TSize DragExtent(TPoint from, TPoint to, TShiftState shift = {}) {
    // The size is read from the tool's event handler while the button is still down. The release
    // then makes a real selection, so a caller that wants the next drag to begin without one must
    // release the mask.
    Tool.MouseDown(1, ViewToolEvent(from, TMouseButton::Left, shift));
    Tool.MouseMove(1, ViewToolEvent(to, TMouseButton::Left, shift));
    const TSize size = Tool.EventHandler()->Create().Size();
    Tool.MouseUp(1, ViewToolEvent(to, TMouseButton::Left, shift));
    EXPECT_TRUE(WaitIdle());
    return size;
  }
  void SelectSome() {
    Data().Selection().CreateMask({0, 0, 50, 50}, ZTKChannel16Full);
  }

  std::shared_ptr<TViewDocument> Document;
};

TEST_F(SelectionTool, ADragSelectsOnTheWorkerAndGivesTheInterfaceBack) {
  Drag(1, {10, 20}, {40, 50});
  ASSERT_TRUE(WaitIdle());
  EXPECT_FALSE(Tool.GetInUse());
  // The location is held in floats and is rounded before it is compared with whole pixels.
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{10, 20, 40, 50}));
  EXPECT_EQ(Data().History().Entries(Data().History().EntryIndex())->Caption(), QStringLiteral("Selection tool"));
  EXPECT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_TRUE(Document->Calls.contains(QStringLiteral("Select:3")));
  EXPECT_EQ(Document->Calls.last(), QStringLiteral("Select:2"));
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
  EXPECT_EQ(Factory.Executions(), 1);
  const QStringList quickInfo = Services.QuickInfo->Calls();
  // One call each for press, move and release; the move shows W as 40 - 10 = 30.
  ASSERT_EQ(quickInfo.size(), 3);
  EXPECT_EQ(quickInfo[0], QStringLiteral("Show:1:X: 10 pixels\r\nY: 20 pixels\r\nW: 0 pixels\r\nH: 0 pixels"));
  EXPECT_EQ(quickInfo[1], QStringLiteral("Update:X: 10 pixels\r\nY: 20 pixels\r\nW: 30 pixels\r\nH: 30 pixels"));
  EXPECT_EQ(quickInfo[2], QStringLiteral("Hide"));
}

TEST_F(SelectionTool, TheStyleAndShiftConstrainTheDrag) {
  // Without a selection Shift squares the drag: 30 by -10 takes the longer extent, 30, for both
  // sides and keeps the signs, giving 30 by -30.
  EXPECT_EQ(DragExtent({50, 50}, {80, 40}, {S::Shift}), (TSize{30, -30}));
  // With a mask left from the previous drag, Shift would add to it and no longer square.
  Data().Selection().ReleaseMask();
  EXPECT_EQ(DragExtent({50, 50}, {20, 60}, {S::Shift}), (TSize{-30, 30}));
  Data().Selection().ReleaseMask();
  Tool.SetStyle(TSelectionToolStyle::FixedRatio);
  Tool.SetSize({200, 100});
  // The ratio is 200 / 100 = 2 and the drag measures 40 by 5: the result is 40 high and 40 * 2 =
  // 80 wide.
  EXPECT_EQ(DragExtent({50, 50}, {90, 55}), (TSize{80, 40}));
  // A press inside the selection would move it.
  Data().Selection().ReleaseMask();
  Tool.SetStyle(TSelectionToolStyle::FixedSize);
  Tool.SetSize({0, 0});
  // A fixed size of zero is raised to one pixel a side, and the drag of -40 by -40 has no
  // influence on it.
  EXPECT_EQ(DragExtent({50, 50}, {10, 10}), (TSize{1, 1}));
}

TEST_F(SelectionTool, WithASelectionShiftAddsAndShiftCtrlSubtracts) {
  // With nothing selected, or no document, there is nothing to add to or cut from, so the result
  // is Normal whatever mode was chosen.
  EXPECT_EQ(ChooseAddMode(&Data(), {S::Shift}, M::Cut), M::Normal);
  EXPECT_EQ(ChooseAddMode(nullptr, {S::Shift}, M::Cut), M::Normal);
  SelectSome();
  struct TCase {
    TShiftState Shift;
    M Mode;
    TCustomCursor Cursor;
  };
  // Shift and Shift with Ctrl replace the chosen mode; Alt or Ctrl alone leave it at Cut.
  for (const TCase c : {TCase{{S::Shift}, M::Add, TCustomCursor::SelectionToolAdd},
                        TCase{{S::Shift, S::Ctrl}, M::Subtract, TCustomCursor::SelectionToolSubtract},
                        TCase{{S::Alt}, M::Cut, TCustomCursor::SelectionToolCut},
                        TCase{{S::Ctrl}, M::Cut, TCustomCursor::SelectionToolCut}}) {
    EXPECT_EQ(ChooseAddMode(&Data(), c.Shift, M::Cut), c.Mode);
    // The cursor is derived from the tool's own mode, which therefore has to match the mode passed
    // to ChooseAddMode above.
    Tool.SetMode(M::Cut);
    TCustomCursor cursor = TCustomCursor::No;
    Tool.MouseCursor(1, ViewToolEvent({5, 5}, TMouseButton::Left, c.Shift), cursor);
    EXPECT_EQ(cursor, c.Cursor);
  }
  // With a selection, Shift adds and does not square.
  Tool.SetMode(M::Normal);
  EXPECT_EQ(DragExtent({60, 60}, {90, 70}, {S::Shift}), (TSize{30, 10}));
  // The union of the old 0 to 50 square and the new drag reaches from 0, 0 to 90, 70.
  EXPECT_EQ(RoundRect(Data().Selection().Location()), (TRect{0, 0, 90, 70}));
  // The preference for a pixel cursor takes precedence over the cursor of the mode.
  Services.Preferences->SetValue(TPreferencesEntry::ToolCursor, TVariantValue(QStringLiteral("Pixel")));
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(1, ViewToolEvent({5, 5}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::ToolPixel);
}

TEST_F(SelectionTool, ARefusedWorkStillGivesTheInterfaceAndTheAntsBack) {
  // Blocking the application makes the factory refuse the work. The refusal is dealt with inside
  // the release, so the checks after the drag need no wait.
  Factory.Interaction->Block({TInteraction::Application});
  Drag(1, {10, 10}, {40, 40});
  EXPECT_FALSE(Data().Selection().IsPresent());
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
  // The idle check needs the block counts to be zero, so waiting before this unblock would run
  // into its timeout.
  Factory.Interaction->Unblock({TInteraction::Application});
  EXPECT_TRUE(WaitIdle());
}

TEST_F(SelectionTool, AWorkThatRaisesIsReportedAndStillGivesTheInterfaceBack) {
  // A tool of its own, since the fixture's tool has a progress that does not raise; the other
  // services are shared, so their records can be checked as usual.
  TSelectionTool tool{Services.Documents, Services.Messenger,    Services.QuickInfo,
                      Services.Painting.UserInteraction,        Check,
                      Services.Localization, std::make_shared<TRaisingProgress>(), Factory.Factory,
                      Services.Preferences};
  tool.Initialize();
  const auto none = Services.Catch<TSelectionToolNoneSelectedMessage>();
  tool.MouseDown(1, ViewToolEvent({10, 10}));
  tool.MouseMove(1, ViewToolEvent({40, 40}));
  tool.MouseUp(1, ViewToolEvent({40, 40}));
  // The wait also keeps this local tool alive until the worker has finished with it.
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Factory.Errors->Reports().size(), 1u);
  EXPECT_EQ(Document->AntsOff, 0);
  // A failed work is reported as an error and is not also announced as an empty selection,
  // although none exists.
  EXPECT_TRUE(none->empty());
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
}

TEST_F(SelectionTool, ClicksAndEmptyResultsWarn) {
  const auto none = Services.Catch<TSelectionToolNoneSelectedMessage>();
  const auto invisible = Services.Catch<TSelectionToolInvisibleMessage>();
  // A click without a selection: nothing made, nothing selected.
  Drag(1, {10, 10}, {10, 10});
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Factory.Executions(), 0);
  EXPECT_EQ(none->size(), 1u);
  // A click in Add mode over a faint selection keeps it and tells it is invisible.
  Data().Selection().CreateMask({0, 0, 20, 20}, 8000);
  Drag(1, {10, 10}, {10, 10}, {S::Shift});
  ASSERT_TRUE(WaitIdle());
  EXPECT_TRUE(Data().Selection().IsPresent());
  EXPECT_EQ(invisible->size(), 1u);
  // A subtraction that removes every pixel leaves nothing selected.
  Data().Selection().CreateMask({0, 0, 20, 20}, ZTKChannel16Full);
  // The 30 by 30 drag covers the whole 20 by 20 mask, so no selected pixel survives.
  Drag(1, {0, 0}, {30, 30}, {S::Shift, S::Ctrl});
  ASSERT_TRUE(WaitIdle());
  // The list is not cleared in between: one message is from the first click, one from the
  // subtraction.
  EXPECT_EQ(none->size(), 2u);
}

TEST_F(SelectionTool, ADocumentClosedMidDragChangesNothingAndUnblocks) {
  Tool.MouseDown(1, ViewToolEvent({10, 10}));
  Tool.MouseMove(1, ViewToolEvent({40, 40}));
  // Closed between move and release, so the release has to cope with an ID that no longer names an
  // open document.
  Services.Documents->Close(1);
  Tool.MouseUp(1, ViewToolEvent({40, 40}));
  ASSERT_TRUE(WaitIdle());
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_FALSE(Data().Selection().IsPresent());
  EXPECT_EQ(Data().Events().Count(), 0);
}

TEST_F(SelectionTool, TheNoDocumentIDAndOtherButtonsStartNothing) {
  Tool.MouseDown(NoDocumentID, ViewToolEvent({10, 10}));
  EXPECT_EQ(Tool.Input(), TSelectionToolInput::None);
  EXPECT_FALSE(Tool.GetInUse());
  const auto popups = Services.Catch<TToolsShowPopupMessage>();
  // This right button is not released before the next press, which is what makes the left press
  // below arrive while it is held.
  Tool.MouseDown(1, ViewToolEvent({10, 10}, TMouseButton::Right));
  EXPECT_FALSE(Tool.GetInUse());
  // A left press while the right one is held is ignored.
  Tool.MouseDown(1, ViewToolEvent({10, 10}));
  EXPECT_FALSE(Tool.GetInUse());
  Tool.MouseUp(1, ViewToolEvent({10, 10}, TMouseButton::Left));
  EXPECT_EQ(Tool.Input(), TSelectionToolInput::None);
  EXPECT_TRUE(popups->empty());
  Tool.MouseDown(1, ViewToolEvent({10, 10}, TMouseButton::Right));
  // The popup message is sent on the release of the right button, not on its press, and without
  // blocking the interface or running a command.
  Tool.MouseUp(1, ViewToolEvent({10, 10}, TMouseButton::Right));
  EXPECT_EQ(popups->size(), 1u);
  EXPECT_TRUE(Services.Painting.Blocked->Calls().isEmpty());
  EXPECT_EQ(Factory.Executions(), 0);
}

TEST_F(SelectionTool, ResetRestoresEveryDefaultAndSaysSoOnce) {
  const auto resets = Services.Catch<TToolsResetMessage>();
  Tool.SetMode(M::Cut);
  Tool.SetShape(TSelectionToolShape::Ellipse);
  Tool.SetFeather(9);
  Tool.SetAntiAlias(true);
  Tool.SetStyle(TSelectionToolStyle::FixedSize);
  Tool.SetSize({3, 4});
  Tool.Reset();
  EXPECT_EQ(Tool.GetMode(), M::Normal);
  EXPECT_EQ(Tool.GetShape(), TSelectionToolShape::Rectangle);
  EXPECT_EQ(Tool.GetFeather(), 0);
  EXPECT_FALSE(Tool.GetAntiAlias());
  EXPECT_EQ(Tool.GetStyle(), TSelectionToolStyle::Normal);
  EXPECT_EQ(Tool.GetSize(), (TSize{100, 100}));
  // Six settings change back, yet listeners get a single message.
  ASSERT_EQ(resets->size(), 1u);
  EXPECT_EQ(Tool.Name(), TToolName::Selection);
  EXPECT_EQ(Tool.GetOptions(), TBaseTool::BaseOptions);
}

TEST_F(SelectionTool, TheSessionKeepsTheSettings) {
  TSessionValues values;
  Tool.SetFeather(7);
  ASSERT_TRUE(Tool.SaveSession(values));
  EXPECT_EQ(values.at(QStringLiteral("Selection.Feather")), QStringLiteral("7"));
  // The saved values are edited and loaded again, which shows that the mode is stored as a word
  // and the feather as a decimal number.
  values[QStringLiteral("Selection.Mode")] = QStringLiteral("subtract");
  ASSERT_TRUE(Tool.LoadSession(values));
  EXPECT_EQ(Tool.GetMode(), M::Subtract);
}

}  // namespace
