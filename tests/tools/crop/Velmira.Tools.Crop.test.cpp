/*
 * Drives the whole crop tool through mouse events, keys and direct calls, with fake services
 * around it and TCropTestViews in place of the canvas. A drag or Start makes a pending crop, which
 * blocks much of the interface and shows an overlay that can be moved and resized. Enter or Apply
 * then runs the crop through the action factory, while Escape or Cancel drops it. The crop can
 * outlast the call that starts it, so tests wait with WaitIdle before they read the document. Each
 * fixture test has to end with nothing running and nothing blocked.
 */
#include "tools/crop/Velmira.Tools.Crop.h"

#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"
#include "tests/tools/crop/Velmira.Tools.Crop.TestView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace {

using S = TShiftStateFlag;

// Raises when the crop shows its progress, before it changes anything.
class TCropRaisingProgress : public TFakeProgress {
public:
  bool Show(const QString&, int32_t) override { throw std::runtime_error("no progress"); }
};

class CropTool : public TViewToolTest {
protected:
  static constexpr uint16_t KeyRight = 39;
  static constexpr uint16_t KeyEnter = 13;
  static constexpr uint16_t KeyEscape = 27;
  static constexpr TInteractions Blocked{TInteraction::MainMenu, TInteraction::Palettes,
                                         TInteraction::DocumentSwitching};

  // The tests use document 1, a canvas of 200 by 200 with a white background, so a width of 200
  // later on means that no crop took place.
  void SetUp() override {
    TViewToolTest::SetUp();
    Tool.Initialize();
    Document = Services.Documents->Open(1, 200, 200);
    Data().Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  }
  // A crop left pending keeps the interface blocked and fails here, which is why several tests end
  // with an Escape that has no expectation after it.
  void TearDown() override {
    EXPECT_TRUE(Idle());
    TViewToolTest::TearDown();
  }
  TDocumentData& Data() const { return *Document->Data(); }

  // No execution running, nothing blocked.
  bool Idle() const {
    // Two separate block counters matter: the one of the factory that runs the actions, and the
    // one the tool itself uses while a crop is pending.
    return Factory.Factory->GetExecuting().isEmpty() && Factory.Interaction->AllZero() &&
           !Services.Painting.UserInteraction->IsBlocked(Blocked);
  }
  // Serves the main thread while it waits, so that work queued there can finish; a plain sleep
  // would hold it up. A crop that has not ended after 30 seconds fails the test.
  bool WaitIdle() { return ServeMainThreadUntil([this] { return Idle(); }, std::chrono::seconds(30)); }

  void Press(TPoint at, TShiftState shift = {}, TMouseButton button = TMouseButton::Left) {
    Tool.MouseDown(1, ViewToolEvent(at, button, shift));
  }
  void Move(TPoint at, TShiftState shift = {}) { Tool.MouseMove(1, ViewToolEvent(at, TMouseButton::Left, shift)); }
  void Release(TPoint at, TShiftState shift = {}, TMouseButton button = TMouseButton::Left) {
    Tool.MouseUp(1, ViewToolEvent(at, button, shift));
  }
  void Drag(TPoint from, TPoint to, TShiftState shift = {}) {
    Press(from, shift);
    Move(to, shift);
    Release(to, shift);
  }
  // The extent of a drag, read before the release.
  TSize DragExtent(TPoint from, TPoint to, TShiftState shift = {}) {
    Press(from, shift);
    Move(to, shift);
    // The size keeps the direction of the drag: it is negative for a drag to the left or upward.
    // The release would end the creation and turn it into a pending crop, or drop it.
    const TSize size = Tool.EventHandler()->Create().Size();
    Release(to, shift);
    return size;
  }
  // A full stroke, down and up. Tests that need a held key call KeyboardDown on its own, since the
  // release ends a keyboard move.
  void Key(uint16_t key, TShiftState shift = {}) {
    const TToolKeyboardEventData data = TToolKeyboardEventData::Create(key, 0, shift);
    Tool.KeyboardDown(1, data);
    Tool.KeyboardUp(1, data);
  }
  // Null when no crop is pending and also after the view has freed the overlay, so fetch it anew
  // after each step that may end it.
  TCropToolEditOverlay* Overlay() const { return Tool.EventHandler()->Edit().Overlay(); }
  // The answer comes back through the reference. It starts as true, so that only an objection by
  // the tool makes it false.
  bool CanClose() {
    bool canClose = true;
    Tool.DocumentClose(1, canClose);
    return canClose;
  }

  // Declared before Tool, so the view factory is installed before the tool exists and is removed
  // only after the tool is gone.
  TCropTestViews Views;
  std::shared_ptr<TFakeCheck> Check = std::make_shared<TFakeCheck>();
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
  TActionCommandFactory Factory;
  std::shared_ptr<TViewDocument> Document;
  // Last of the members because its constructor takes those above; it is also the first to be
  // destroyed.
  TCropTool Tool{Services.Documents,    Services.Messenger, Services.Localization,
                 Services.Painting.UserInteraction, Services.QuickInfo, Services.Preferences,
                 Factory.Factory,       Check,              Progress,
                 Colors};
};

TEST_F(CropTool, OptionsResetAndSession) {
  EXPECT_EQ(Tool.Name(), TToolName::Crop);
  EXPECT_EQ(Tool.GetOptions().Bits(), 0xCFu);
  const auto resets = Services.Catch<TToolsResetMessage>();
  Tool.SetRatio(true);
  Tool.SetSize({150, 75});
  Tool.SetShield(false);
  TSessionValues values;
  // Saved before the reset, so the values that come back at the end can only stem from the session
  // and not from settings left in the tool.
  ASSERT_TRUE(Tool.SaveSession(values));
  EXPECT_EQ(values[QStringLiteral("Crop.Width")], QStringLiteral("150"));
  Tool.Reset();
  EXPECT_FALSE(Tool.GetRatio());
  EXPECT_EQ(Tool.GetSize(), (TSize{100, 100}));
  EXPECT_TRUE(Tool.GetShield());
  // One message for the reset alone: the three setters and the saving send none.
  ASSERT_EQ(resets->size(), 1u);
  EXPECT_EQ(resets->front().Value(), TToolName::Crop);
  ASSERT_TRUE(Tool.LoadSession(values));
  EXPECT_TRUE(Tool.GetRatio());
  EXPECT_EQ(Tool.GetSize(), (TSize{150, 75}));
  EXPECT_FALSE(Tool.GetShield());
}

TEST_F(CropTool, ADragMakesAPendingCropThatEnterApplies) {
  const auto states = Services.Catch<TCropToolStateChangedMessage>();
  // Dragged to the left and down. The pending area is put in order, with 40 as its left and 100 as
  // its right edge, which makes the crop 60 by 60.
  Drag({100, 100}, {40, 160});
  ASSERT_TRUE(Tool.IsEditing());
  EXPECT_EQ(Tool.EditArea(), (TRect{40, 100, 100, 160}));
  EXPECT_EQ(Tool.EditDocumentID(), 1);
  EXPECT_TRUE(Tool.GetInUse());
  EXPECT_FALSE(CanClose());
  ASSERT_EQ(states->size(), 1u);
  EXPECT_TRUE(states->back().Value());
  // The pending rectangle shows, with the shield of the setting, and the interface but the
  // tool options stays blocked.
  ASSERT_TRUE(Overlay());
  EXPECT_EQ(Views.State->Location, (TRect{40, 100, 100, 160}));
  EXPECT_TRUE(Views.State->Shield);
  EXPECT_TRUE(Services.Painting.UserInteraction->IsBlocked(Blocked));
  // The call names the options palette as the exception, so the tool's settings stay within reach
  // while the crop is pending.
  EXPECT_EQ(Services.Painting.Blocked->Calls().front(), QStringLiteral("MainMenu:Block:Palette.Options"));
  EXPECT_EQ(Document->AntsOff, 0);
  Key(KeyEnter);
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(states->size(), 2u);
  EXPECT_FALSE(states->back().Value());
  EXPECT_FALSE(Tool.IsEditing());
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_TRUE(CanClose());
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(Data().Width(), 60);
  EXPECT_EQ(Data().Height(), 60);
  EXPECT_EQ(Factory.Executions(), 1);
  EXPECT_EQ(Data().History().Entries(Data().History().EntryIndex())->Caption(), QStringLiteral("Crop tool"));
  // Three interactions, each blocked once and unblocked once, make 6. A higher count would mean
  // that a block was taken twice.
  EXPECT_EQ(Services.Painting.Blocked->Calls().size(), 6);
  // The selection's outline was hidden for the crop and shown again.
  EXPECT_TRUE(Document->Calls.contains(QStringLiteral("Select:1")));
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Select")).last(), QStringLiteral("Select:0"));
}

TEST_F(CropTool, EscapeCancelsAndASmallDragStartsNothing) {
  const auto outside = Services.Catch<TCropToolOutsideMessage>();
  Drag({10, 10}, {60, 40});
  ASSERT_TRUE(Tool.IsEditing());
  Key(KeyEscape);
  // No wait is needed: a cancel gives everything back before the key event returns.
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(Tool.IsEditing());
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(Data().Width(), 200);
  // Under 2 x 2 pixels: cancelled at once, without a word.
  Drag({10, 10}, {11, 40});
  // The drag is 1 wide and 30 high, and one short side is enough to drop it. No message about a
  // crop outside the canvas may go out for it.
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(Tool.IsEditing());
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_TRUE(outside->empty());
  EXPECT_EQ(Factory.Executions(), 0);
  EXPECT_EQ(Data().History().EntryCount(), 1);
}

TEST_F(CropTool, TheRatioOrShiftConstrainTheDrag) {
  // Shift makes the drag square by its longer side and keeps each direction: 30 by -10 becomes 30
  // by -30.
  EXPECT_EQ(DragExtent({50, 50}, {80, 40}, {S::Shift}), (TSize{30, -30}));
  // Ends the pending crop that the release has made. Without this the next press would go to the
  // existing rectangle instead of starting a new one.
  Key(KeyEscape);
  EXPECT_EQ(DragExtent({50, 50}, {90, 60}), (TSize{40, 10}));
  Key(KeyEscape);
  Tool.SetRatio(true);
  Tool.SetSize({100, 50});
  // The drag is 40 by 80. At 100 by 50 percent its width gives 40 by 20, and the height of the
  // drag has no say.
  EXPECT_EQ(DragExtent({50, 50}, {90, 130}), (TSize{40, 20}));
  Key(KeyEscape);
  // With a ratio set, Shift changes nothing: the result is the same as without it and not a
  // square.
  EXPECT_EQ(DragExtent({50, 50}, {90, 130}, {S::Shift}), (TSize{40, 20}));
  Key(KeyEscape);
  EXPECT_EQ(DragExtent({50, 50}, {10, 40}), (TSize{-40, -20}));
  Key(KeyEscape);
  // A ratio of 0 by less counts as 0.1 % by 0.1 %: too small a rectangle to start a crop.
  Tool.SetSize({0, -3});
  EXPECT_EQ(DragExtent({50, 50}, {80, 60}), (TSize{0, 0}));
  EXPECT_FALSE(Tool.IsEditing());
  EXPECT_TRUE(WaitIdle());
}

TEST_F(CropTool, TheQuickInfoFollowsTheDragAndTheEdit) {
  Drag({10, 20}, {40, 50});
  Press({39, 49});
  Move({49, 59});
  Release({49, 59});
  const QStringList calls = Services.QuickInfo->Calls();
  // Show, Update and Hide, once for the creation and once for the resize.
  ASSERT_EQ(calls.size(), 6);
  EXPECT_EQ(calls[0], QStringLiteral("Show:1:X: 10 pixels\r\nY: 20 pixels\r\nW: 0 pixels\r\nH: 0 pixels"));
  EXPECT_EQ(calls[1], QStringLiteral("Update:X: 10 pixels\r\nY: 20 pixels\r\nW: 30 pixels\r\nH: 30 pixels"));
  EXPECT_EQ(calls[2], QStringLiteral("Hide"));
  // The press took the corner on the last pixel, (39, 49). A resize puts the edge at the pointer
  // itself and keeps no offset, so the right edge goes to 49 and the width is 49 - 10 = 39, not
  // 40.
  EXPECT_EQ(calls[4], QStringLiteral("Update:X: 10 pixels\r\nY: 20 pixels\r\nW: 39 pixels\r\nH: 39 pixels"));
  EXPECT_EQ(calls[5], QStringLiteral("Hide"));
  Key(KeyEscape);
}

TEST_F(CropTool, APopupOnlyForAPendingCropAndKeysOnlyActOnOne) {
  const auto popups = Services.Catch<TToolsShowPopupMessage>();
  Press({10, 10}, {}, TMouseButton::Right);
  Release({10, 10}, {}, TMouseButton::Right);
  EXPECT_TRUE(popups->empty());
  for (const uint16_t key : {KeyEnter, KeyEscape, KeyRight}) {
    Tool.KeyboardDown(1, TToolKeyboardEventData::Create(key, 0, {}));
    // Read between key down and key up, since the release would hide an input that had started by
    // mistake.
    EXPECT_EQ(Tool.Input(), TCropToolInput::None);
    Tool.KeyboardUp(1, TToolKeyboardEventData::Create(key, 0, {}));
  }
  EXPECT_FALSE(Tool.GetInUse());
  Drag({10, 10}, {60, 40});
  Press({30, 30}, {}, TMouseButton::Right);
  Release({30, 30}, {}, TMouseButton::Right);
  ASSERT_EQ(popups->size(), 1u);
  EXPECT_EQ(popups->front().Value(), TToolName::Crop);
  // The right press landed inside the rectangle, yet it opens the popup only and neither moves nor
  // resizes.
  EXPECT_EQ(Tool.EditArea(), (TRect{10, 10, 60, 40}));
  // With Ctrl or Shift neither Enter nor Escape does anything.
  for (const TShiftState shift : {TShiftState{S::Ctrl}, TShiftState{S::Shift}}) {
    Key(KeyEnter, shift);
    Key(KeyEscape, shift);
    EXPECT_TRUE(Tool.IsEditing());
  }
  // Nor do the no-document ID and a middle press.
  Tool.KeyboardDown(NoDocumentID, TToolKeyboardEventData::Create(KeyEscape, 0, {}));
  Press({30, 30}, {}, TMouseButton::Middle);
  Release({30, 30}, {}, TMouseButton::Middle);
  EXPECT_TRUE(Tool.IsEditing());
  Key(KeyEscape);
  EXPECT_FALSE(Tool.IsEditing());
}

TEST_F(CropTool, HandlesResizeAndTheInsideMoves) {
  Drag({100, 100}, {200, 180});
  ASSERT_TRUE(Overlay());
  struct TCursorCase {
    TPoint At;
    TCustomCursor Cursor;
  };
  // The cursors are named after one side but serve the opposite one as well: the bottom-right
  // corner shows the top-left cursor, the right edge the left one.
  for (const TCursorCase c : {TCursorCase{{199, 179}, TCustomCursor::TransformToolMoveTopLeft},
                              TCursorCase{{100, 179}, TCustomCursor::TransformToolMoveTopRight},
                              TCursorCase{{199, 139}, TCustomCursor::TransformToolMoveLeft},
                              TCursorCase{{149, 100}, TCustomCursor::TransformToolMoveTop},
                              TCursorCase{{150, 150}, TCustomCursor::MoveToolCross},
                              TCursorCase{{20, 20}, TCustomCursor::No}}) {
    // Set back for each point, so that a cursor left from the point before cannot pass for an
    // answer.
    TCustomCursor cursor = TCustomCursor::No;
    Tool.MouseCursor(1, ViewToolEvent(c.At), cursor);
    EXPECT_EQ(cursor, c.Cursor) << c.At.X << "," << c.At.Y;
  }
  // Within 4 pixels of the bottom-right corner, with Shift: the right edge follows the bottom.
  Press({200, 180}, {S::Shift});
  EXPECT_EQ(Overlay()->DragState(), TEditOverlayDragState::SizeBR);
  Move({200, 210}, {S::Shift});
  Release({200, 210}, {S::Shift});
  // Shift does not make the rectangle square here: it adds the same change to both sides. The
  // bottom went from 180 to 210, so the right goes from 200 to 230, and 100 by 80 becomes 130 by
  // 110.
  EXPECT_EQ(Overlay()->Location(), (TRect{100, 100, 230, 210}));
  // Mid right edge, dragged past the left edge: the rectangle flips.
  Press({229, 155});
  EXPECT_EQ(Overlay()->DragState(), TEditOverlayDragState::SizeR);
  Move({60, 155});
  Release({60, 155});
  // The left edge at 100 stayed in place and has become the right one, because the dragged edge
  // went past it to 60.
  EXPECT_EQ(Overlay()->Location(), (TRect{60, 100, 100, 210}));
  // Inside: a move.
  Press({80, 150});
  EXPECT_EQ(Overlay()->DragState(), TEditOverlayDragState::Move);
  Move({90, 140});
  Release({90, 140});
  EXPECT_EQ(Overlay()->Location(), (TRect{70, 90, 110, 200}));
  EXPECT_FALSE(Views.State->Repaints.empty());
  Tool.Apply();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Data().Width(), 40);
  EXPECT_EQ(Data().Height(), 110);
}

TEST_F(CropTool, ShiftRightNudgesTenPixelsAKeyEvent) {
  Drag({10, 10}, {60, 40});
  const TToolKeyboardEventData right = TToolKeyboardEventData::Create(KeyRight, 0, {S::Shift});
  // Two key downs without a release between them stand for a held key. Each one moves by 10, so
  // the left edge goes from 10 to 30, and each asks the document for one update.
  Tool.KeyboardDown(1, right);
  Tool.KeyboardDown(1, right);
  EXPECT_EQ(Tool.Input(), TCropToolInput::Keyboard);
  EXPECT_EQ(Overlay()->Location(), (TRect{30, 10, 80, 40}));
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Update:")).size(), 2);
  EXPECT_EQ(Document->Calls.last(), QStringLiteral("Update:%1").arg(int(TDocumentUpdateOption::Viewport)));
  // Keys during a keyboard move are the move's, Enter included.
  Tool.KeyboardDown(1, TToolKeyboardEventData::Create(KeyEnter, 0, {}));
  EXPECT_TRUE(Tool.IsEditing());
  Tool.KeyboardUp(1, right);
  EXPECT_EQ(Tool.Input(), TCropToolInput::None);
  EXPECT_EQ(Tool.EventHandler()->Edit().KeyboardMode(), TEditCropToolKeyboardMode::None);
  Key(KeyRight);
  // Without Shift a key event moves by one pixel. Only the release before it had ended the
  // keyboard move; until then Enter could not apply the crop.
  EXPECT_EQ(Overlay()->Location(), (TRect{31, 10, 81, 40}));
  Key(KeyEnter);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Data().Width(), 50);
}

TEST_F(CropTool, KeysDuringADragAreIgnored) {
  Press({10, 10});
  Move({50, 50});
  // Escape must not drop the creation while the mouse button is down. The release still leaves a
  // pending crop from 10 to 50.
  Key(KeyEscape);
  Key(KeyRight);
  EXPECT_EQ(Tool.Input(), TCropToolInput::Mouse);
  Release({50, 50});
  ASSERT_TRUE(Tool.IsEditing());
  Press({30, 30});
  Key(KeyEnter);
  Move({40, 40});
  Release({40, 40});
  EXPECT_TRUE(Tool.IsEditing());
  // Enter during the move was ignored as well, and the move of 10 by 10 went on as if no key had
  // been pressed.
  EXPECT_EQ(Overlay()->Location(), (TRect{20, 20, 60, 60}));
  Key(KeyEscape);
}

TEST_F(CropTool, ARectangleOffTheCanvasIsReportedAndChangesNothing) {
  const auto outside = Services.Catch<TCropToolOutsideMessage>();
  // Start takes a rectangle that lies wholly to the right of the 200-pixel canvas. The check comes
  // with Apply, which then ends the crop with one message and no execution.
  Tool.Start({300, 0, 400, 50});
  ASSERT_TRUE(Tool.IsEditing());
  EXPECT_TRUE(Tool.GetInUse());
  EXPECT_TRUE(Services.Painting.UserInteraction->IsBlocked(Blocked));
  Tool.Apply();
  EXPECT_TRUE(Idle());
  EXPECT_EQ(outside->size(), 1u);
  EXPECT_EQ(Data().Width(), 200);
  EXPECT_EQ(Factory.Executions(), 0);
}

TEST_F(CropTool, StartApplyAndCancelAtTheWrongMomentChangeNothing) {
  const auto states = Services.Catch<TCropToolStateChangedMessage>();
  Tool.Apply();
  Tool.Cancel();
  EXPECT_TRUE(states->empty());
  Tool.Start({10, 10, 50, 50});
  // A second start is ignored while a crop is pending: the first rectangle stays and no further
  // state message goes out.
  Tool.Start({20, 20, 60, 60});
  EXPECT_EQ(Tool.EditArea(), (TRect{10, 10, 50, 50}));
  EXPECT_EQ(states->size(), 1u);
  Tool.Cancel();
  EXPECT_TRUE(Idle());
  // Without an active document nothing starts.
  Services.Documents->SetActive(NoDocumentID);
  Tool.Start({10, 10, 50, 50});
  EXPECT_FALSE(Tool.IsEditing());
  EXPECT_FALSE(Tool.GetInUse());
}

TEST_F(CropTool, ARefusedOrFailingCropStillGivesTheInterfaceBack) {
  // Makes the factory refuse the execution. The tool must lift its own blocks even though no crop
  // ever runs.
  Factory.Interaction->Block({TInteraction::Application});
  Drag({10, 10}, {60, 40});
  Key(KeyEnter);
  EXPECT_FALSE(Services.Painting.UserInteraction->IsBlocked(Blocked));
  EXPECT_EQ(Data().Width(), 200);
  // The block taken by the test itself counts in Idle, so the wait could not succeed before it is
  // lifted.
  Factory.Interaction->Unblock({TInteraction::Application});
  ASSERT_TRUE(WaitIdle());

  // A second tool on the same services, so that its progress can raise in the middle of an
  // execution. The exception has to end as one error report, with the document unchanged and the
  // interface free again.
  TCropTool tool{Services.Documents,    Services.Messenger, Services.Localization,
                 Services.Painting.UserInteraction, Services.QuickInfo, Services.Preferences,
                 Factory.Factory,       Check,              std::make_shared<TCropRaisingProgress>(),
                 Colors};
  tool.Initialize();
  tool.MouseDown(1, ViewToolEvent({10, 10}));
  tool.MouseMove(1, ViewToolEvent({60, 40}));
  tool.MouseUp(1, ViewToolEvent({60, 40}));
  tool.Apply();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Factory.Errors->Reports().size(), 1u);
  EXPECT_EQ(Data().Width(), 200);
  EXPECT_EQ(Document->AntsOff, 0);
}

TEST_F(CropTool, NotEnoughMemoryIsShown) {
  const auto errors = Services.Catch<TToolsShowErrorMessage>();
  // Too little for the crop of 50 by 30, so the work stops with an error message before the
  // document changes.
  Check->MemoryLimit = 10;
  Drag({10, 10}, {60, 40});
  Key(KeyEnter);
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(errors->size(), 1u);
  EXPECT_EQ(errors->front().ValueB(), TToolError::NotEnoughMemory);
  EXPECT_EQ(Data().Width(), 200);
}

TEST_F(CropTool, AViewThatFreesTheOverlayLeavesAPendingCropThatStillEnds) {
  Drag({10, 10}, {60, 40});
  ASSERT_TRUE(Overlay());
  // Frees the overlay from the side of the view, as a closing document does. The pending rectangle
  // belongs to the tool and survives, so Apply can still crop to 50 by 30 below.
  Views.State->Free();
  EXPECT_FALSE(Overlay());
  EXPECT_FALSE(Tool.EventHandler()->CanHandleMouse(1, ViewToolEvent({30, 30})));
  // The press and the keys find nothing to act on, and nothing breaks.
  Press({30, 30});
  Release({30, 30});
  Tool.KeyboardDown(1, TToolKeyboardEventData::Create(KeyRight, 0, {}));
  Tool.KeyboardUp(1, TToolKeyboardEventData::Create(KeyRight, 0, {}));
  EXPECT_TRUE(Tool.IsEditing());
  Tool.Apply();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Data().Width(), 50);
  EXPECT_EQ(Data().Height(), 30);
}

TEST_F(CropTool, TheShieldSettingIsReadWhenACropBecomesPending) {
  Tool.SetShield(false);
  Drag({10, 10}, {60, 40});
  EXPECT_FALSE(Views.State->Shield);
  Tool.SetShield(true);
  // A change of the setting does not reach a crop that is already pending; the next one picks it
  // up.
  EXPECT_FALSE(Views.State->Shield);
  Key(KeyEscape);
  Drag({10, 10}, {60, 40});
  EXPECT_TRUE(Views.State->Shield);
  Key(KeyEscape);
}

TEST_F(CropTool, TheCursorOutsideAPendingCrop) {
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(1, ViewToolEvent({5, 5}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::CropTool);
  Services.Preferences->SetValue(TPreferencesEntry::ToolCursor, TVariantValue(QStringLiteral("Pixel")));
  // The preference is read when the cursor is asked for, so a change takes effect without setting
  // up the tool again.
  Tool.MouseCursor(1, ViewToolEvent({5, 5}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::ToolPixel);
}

}  // namespace
