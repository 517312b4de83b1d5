/*
 * Drives the gradient tool with mouse, keyboard and direct calls, and checks the layer, the
 * history, the events and the state of the interface. A drag draws a line; in interactive mode its
 * release opens an edit with a previewed fill, which Enter applies and Escape cancels. Fills run
 * as actions, so a test has to wait before it looks at pixels. The overlay is replaced by a
 * recording view, and applied results are compared with a direct fill of the same line.
 */
#include "tools/Velmira.Tools.Gradient.h"

#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/tools/Velmira.Tools.Fill.TestKit.h"
#include "tools/Velmira.Tools.Gradient.EventsItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

using GS = TShiftStateFlag;
using GDrag = TGradientOverlayDragState;

constexpr TColorRGBA8 GradientToolGrey{128, 128, 128, 255};

// A stand-in for the canvas view: viewport pixels are document pixels; it records what it was
// asked to show and repaint.
struct TGradientTestViewState {
  TRect Line;
  // Stays at -1 until Show is called. Zero is a real value: it is what the tool passes while the
  // line is still being drawn and has no handles.
  int32_t HandleSize = -1;
  std::vector<TRect> Repaints;
  int ViewportRepaints = 0;
  int Made = 0;
  // Goes up in the view's constructor and down in its destructor, so zero proves that the tool has
  // let go of its overlay. The state is shared and therefore outlives the view.
  int Alive = 0;
};

class TGradientTestView : public IGradientToolOverlayView {
public:
  explicit TGradientTestView(std::shared_ptr<TGradientTestViewState> state) : FState(std::move(state)) {
    ++FState->Alive;
  }
  ~TGradientTestView() override { --FState->Alive; }
  // Both conversions return the point unchanged, so mouse positions, handle positions and document
  // coordinates in the tests are the same numbers.
  TPoint DocumentToView(TPoint point) override { return point; }
  TPoint ViewToDocument(TPoint point) override { return point; }
  void Show(const TRect& line, int32_t handleSize) override {
    FState->Line = line;
    FState->HandleSize = handleSize;
  }
  void Repaint(const TRect& area) override { FState->Repaints.push_back(area); }
  void RepaintViewport() override { ++FState->ViewportRepaints; }

private:
  std::shared_ptr<TGradientTestViewState> FState;
};

// Raises when the fill shows its progress, before it changes anything.
class TGradientRaisingProgress : public TFakeProgress {
public:
  bool Show(const QString&, int32_t) override { throw std::runtime_error("no progress"); }
};

// A 40 x 10 document whose top layer is grey, with the plain black-to-white gradient active.
class GradientTool : public TFillTest {
protected:
  void SetUp() override {
    TFillTest::SetUp();
    RegisterGradientToolEventsItem();
    // The factory is shared by the whole program, so it is set before the tool can ask for an
    // overlay and is taken out again in TearDown. The lambda holds its own reference to the state.
    TGradientToolOverlayViews::SetFactory(
        [state = View](TDocumentData&, std::function<void()>) -> std::unique_ptr<IGradientToolOverlayView> {
          ++state->Made;
          return std::make_unique<TGradientTestView>(state);
        });
    Document = Services.Documents->Open(1, 40, 10);
    Layer = &AddFillLayer(Data());
    TZTKBitmapHelper(Layer->Pixel()).FillRect(0, 0, 40, 10, GradientToolGrey);
    Colors->Foreground = {0, 0, 0};
    Colors->Background = {255, 255, 255};
    Gradients->SetActiveItem(FillPlainGradient);
    Tool.Initialize();
  }
  void TearDown() override {
    // Comes first, because an action that is still running would otherwise go on using the
    // document and the fixture's members while they are taken down.
    EXPECT_TRUE(WaitIdle());
    TGradientToolOverlayViews::SetFactory({});
    TFillTest::TearDown();
  }
  TDocumentData& Data() const { return *Document->Data(); }
  // Asks for more than an empty action list: the interaction counters must be balanced, the
  // blocked interactions released, and no preview or stop pending. An open edit keeps interactions
  // blocked and so never counts as idle; use WaitPreview during an edit.
  bool Idle() const {
    return Factory.Factory->GetExecuting().isEmpty() && Factory.Interaction->AllZero() &&
           !Services.Painting.UserInteraction->IsBlocked(TGradientToolBase::BlockedInteractions) &&
           !Tool.EventHandler()->Edit().IsPreviewRunning() && !Tool.EventHandler()->Edit().IsStopping();
  }
  bool WaitIdle() { return ServeMainThreadUntil([this] { return Idle(); }, std::chrono::seconds(30)); }
  // Waits for the fill alone and leaves the edit open. It returns false if the preview has not
  // ended after 30 seconds.
  bool WaitPreview() {
    return ServeMainThreadUntil([this] { return !Tool.EventHandler()->Edit().IsPreviewRunning(); },
                                std::chrono::seconds(30));
  }
  void Press(TPoint at, TShiftState shift = {}, TMouseButton button = TMouseButton::Left) {
    Tool.MouseDown(1, ViewToolEvent(at, button, shift));
  }
  void Move(TPoint at, TShiftState shift = {}) { Tool.MouseMove(1, ViewToolEvent(at, TMouseButton::Left, shift)); }
  void Release(TPoint at, TShiftState shift = {}, TMouseButton button = TMouseButton::Left) {
    Tool.MouseUp(1, ViewToolEvent(at, button, shift));
  }
  // The move to the end point is sent before the release, as with a real mouse.
  void Drag(TPoint from, TPoint to, TShiftState shift = {}) {
    Press(from, shift);
    Move(to, shift);
    Release(to, shift);
  }
  // Sends the press and the release, since Enter takes effect on the release. The tests use 13 for
  // Enter and 27 for Escape.
  void Key(uint16_t key, TShiftState shift = {}) {
    const TToolKeyboardEventData data = TToolKeyboardEventData::Create(key, 0, shift);
    Tool.KeyboardDown(1, data);
    Tool.KeyboardUp(1, data);
  }
  bool CanClose() {
    // Starts as true because the tool objects by setting it to false.
    bool canClose = true;
    Tool.DocumentClose(1, canClose);
    return canClose;
  }
  // The ants are on again, nothing is blocked and the tool is free.
  void ExpectInterfaceBack() {
    // Ants are counted, so zero means that each switching off was matched by a switching on.
    EXPECT_EQ(Document->AntsOff, 0);
    EXPECT_FALSE(Tool.GetInUse());
    EXPECT_FALSE(Tool.IsEditing());
    EXPECT_EQ(Tool.EventHandler()->Create().StartPos(), TPoint{});
    EXPECT_FALSE(Services.Painting.UserInteraction->IsBlocked(TGradientToolBase::BlockedInteractions));
    EXPECT_EQ(View->Alive, 0);
  }
  // The layer as a direct fill of the line draws it on a fresh grey copy.
  std::vector<uint8_t> DirectFill(const TRect& line) {
    // Opens a second document, so call this once the tool has finished its work on the first.
    const std::shared_ptr<TViewDocument> other = Services.Documents->Open(2, 40, 10);
    TPixelLayer& layer = AddFillLayer(*other->Data());
    TZTKBitmapHelper(layer.Pixel()).FillRect(0, 0, 40, 10, GradientToolGrey);
    // Opacity and Reverse keep the request's defaults, so the result matches a tool with those two
    // options untouched.
    TGradientToolFill fill{Services.Documents, Check, Progress, Services.Localization, Services.Messenger, Gradients};
    TGradientFillRequest request;
    request.LayerIndex = other->Data()->Layer().IndexOf(layer.ID());
    request.Area = line;
    request.Gradient = FillPlainGradient;
    request.StartColor = {0, 0, 0};
    request.StopColor = {255, 255, 255};
    EXPECT_EQ(fill.Fill(2, request, false), TToolResult::Ok);
    return LayerBytes(layer);
  }

  std::shared_ptr<TGradientTestViewState> View = std::make_shared<TGradientTestViewState>();
  std::shared_ptr<TViewDocument> Document;
  TPixelLayer* Layer = nullptr;
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
  TActionCommandFactory Factory;
  // Declared last and therefore destroyed first, while the view state, document, colours and
  // action factory it was given still exist.
  TGradientTool Tool{Services.Documents, Services.Messenger, Services.Preferences, Services.Localization,
                     Services.Painting.UserInteraction, Services.QuickInfo, Colors, Factory.Factory, Check,
                     Gradients, Progress};
};

TEST(GradientToolHandles, TheHitBoxReachesFourPixelsAndTheStartWinsWhereTheyOverlap) {
  // The box runs from 4 pixels before the handle's centre to 3 after it: around 10, positions 6
  // and 13 hit while 5 and 14 miss. With handles at 10 and 14 the boxes share 10 to 13, so 12 goes
  // to the start and 14 to the stop.
  const struct {
    TPoint A, B;
    int32_t X, Y;
    GDrag State;
  } cases[] = {
      {{10, 10}, {40, 10}, 10, 10, GDrag::Start}, {{10, 10}, {40, 10}, 6, 6, GDrag::Start},
      {{10, 10}, {40, 10}, 13, 13, GDrag::Start}, {{10, 10}, {40, 10}, 14, 10, GDrag::None},
      {{10, 10}, {40, 10}, 5, 10, GDrag::None},   {{10, 10}, {40, 10}, 40, 13, GDrag::Stop},
      {{10, 10}, {40, 10}, 25, 10, GDrag::None},  {{10, 10}, {14, 10}, 12, 10, GDrag::Start},
      {{10, 10}, {14, 10}, 14, 10, GDrag::Stop},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GradientDragStateAt(c.A, c.B, GradientHandleSize, c.X, c.Y), c.State) << c.X << "," << c.Y;
  // The corners are sorted first: x runs from 4 to 10 and y from 8 to 20. With a handle size of 3
  // the area then grows by 6 to the left and top and by 7 to the right and bottom.
  EXPECT_EQ(GradientLineArea({10, 20}, {4, 8}, 3), (TRect{-2, 2, 17, 27}));
}

TEST_F(GradientTool, TheSessionKeepsItsKeysAndRefusesOpacitiesBeyondOneHundred) {
  TSessionValues values;
  Tool.SetOpacity(40);
  Tool.SetReverse(true);
  Tool.SetInteractive(false);
  ASSERT_TRUE(Tool.SaveSession(values));
  EXPECT_EQ(values[QStringLiteral("Gradient.Opacity")], QStringLiteral("40"));
  // True is stored as -1 and false as 0.
  EXPECT_EQ(values[QStringLiteral("Gradient.Reverse")], QStringLiteral("-1"));
  EXPECT_EQ(values[QStringLiteral("Gradient.Interactive")], QStringLiteral("0"));
  // Back to the defaults, so that the values found after loading can only come from the session.
  Tool.Reset();
  EXPECT_EQ(Tool.GetOpacity(), 100);
  EXPECT_FALSE(Tool.GetReverse());
  EXPECT_TRUE(Tool.GetInteractive());
  ASSERT_TRUE(Tool.LoadSession(values));
  EXPECT_EQ(Tool.GetOpacity(), 40);
  EXPECT_TRUE(Tool.GetReverse());
  EXPECT_FALSE(Tool.GetInteractive());
  // 300 does not fit in a byte and would turn into a valid 44 if it were cut before the range
  // check. A bad value does not fail the load and keeps the current 40 instead of going back to
  // 100.
  for (const char* bad : {"300", "x", "101"}) {
    ASSERT_TRUE(Tool.LoadSession({{QStringLiteral("Gradient.Opacity"), QLatin1String(bad)}}));
    EXPECT_EQ(Tool.GetOpacity(), 40) << bad;
  }
  // Zero is a valid opacity and must not be taken for a missing value. Words are read as well as
  // numbers, in either case.
  ASSERT_TRUE(Tool.LoadSession({{QStringLiteral("Gradient.Opacity"), QStringLiteral("0")},
                                {QStringLiteral("Gradient.Reverse"), QStringLiteral("FALSE")},
                                {QStringLiteral("Gradient.Interactive"), QStringLiteral("true")}}));
  EXPECT_EQ(Tool.GetOpacity(), 0);
  EXPECT_FALSE(Tool.GetReverse());
  EXPECT_TRUE(Tool.GetInteractive());
  // The setter limits a value that is too large, whereas the session ignores it.
  Tool.SetOpacity(250);
  EXPECT_EQ(Tool.GetOpacity(), 100);
}

TEST_F(GradientTool, AShortDragCancelsAndShiftTurnsAHorizontalDragUpwardsAtFortyFiveDegrees) {
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  const auto states = Services.Catch<TGradientToolStateChangedMessage>();
  // Both extents are 3, one short of the four pixels a line needs.
  Drag({10, 5}, {13, 8});
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(LayerBytes(*Layer), before);
  EXPECT_EQ(Data().Events().Count(), 0);
  ExpectInterfaceBack();
  // The single message says false: no edit was opened, so no true came before it.
  ASSERT_EQ(states->size(), 1u);
  EXPECT_FALSE(states->at(0).Value());
  Press({10, 5}, TShiftState{GS::Shift});
  Move({20, 5}, TShiftState{GS::Shift});
  // With Shift the width sets both extents. The pointer moved 10 across and 0 down, which becomes
  // 10 across and 10 up; the line may end above the document, at -5.
  EXPECT_EQ(Tool.EventHandler()->Create().Size(), (TSize{10, -10}));
  EXPECT_EQ(View->Line, (TRect{10, 5, 20, -5}));
  EXPECT_EQ(View->HandleSize, 0);
  EXPECT_FALSE(CanClose());
  // Straight down with Shift collapses the line to its start.
  Move({10, 9}, TShiftState{GS::Shift});
  EXPECT_EQ(Tool.EventHandler()->Create().Size(), (TSize{0, 0}));
  // The collapsed line has no extent at all, so the release cancels just as the short drag did.
  Release({10, 9}, TShiftState{GS::Shift});
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(LayerBytes(*Layer), before);
  ExpectInterfaceBack();
  EXPECT_TRUE(CanClose());
}

TEST_F(GradientTool, PreviewsAHandleDragAndEnterLeaveOneEntryThatUndoesToTheFirstLayer) {
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  const int32_t entries = Data().History().EntryCount();
  const auto states = Services.Catch<TGradientToolStateChangedMessage>();
  // The release opens the edit and asks for the first preview.
  Drag({2, 2}, {20, 2});
  ASSERT_TRUE(Tool.IsEditing());
  EXPECT_TRUE(Tool.GetInUse());
  EXPECT_FALSE(CanClose());
  ASSERT_NE(Tool.EventHandler()->Edit().Overlay(), nullptr);
  EXPECT_EQ(View->Line, (TRect{2, 2, 20, 2}));
  EXPECT_EQ(View->HandleSize, GradientHandleSize);
  ASSERT_TRUE(WaitPreview());
  EXPECT_NE(LayerBytes(*Layer), before);
  EXPECT_TRUE(Services.Painting.UserInteraction->IsBlocked(TGradientToolBase::BlockedInteractions));
  // The stop handle moves to (36, 6).
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(1, ViewToolEvent({20, 2}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::MoveToolCross);
  Tool.MouseCursor(1, ViewToolEvent({11, 2}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::No);
  // The stop handle is at (20, 2) and is gripped one pixel off in both directions. That offset is
  // kept, so the release at (37, 7) puts the handle at (36, 6) and does not make it jump to the
  // pointer.
  Press({21, 3});
  Move({37, 7});
  EXPECT_FALSE(View->Repaints.empty());
  Release({37, 7});
  EXPECT_EQ(Tool.EditArea(), (TRect{2, 2, 36, 6}));
  ASSERT_TRUE(WaitPreview());
  Tool.Update();
  ASSERT_TRUE(WaitPreview());
  // One preview each for the drawn line, the moved handle and the Update call. The move during the
  // handle drag adds none.
  EXPECT_EQ(Tool.EventHandler()->Edit().PreviewsServed(), 3);
  EXPECT_EQ(Data().History().EntryCount(), entries);
  // Enter with a modifier is not taken; alone it applies on its release.
  Key(13, TShiftState{GS::Shift});
  EXPECT_TRUE(Tool.IsEditing());
  const TToolKeyboardEventData enter = TToolKeyboardEventData::Create(13, 0, {});
  Tool.KeyboardDown(1, enter);
  // Still editing after the press, as the apply waits for the release of the key.
  EXPECT_TRUE(Tool.IsEditing());
  Tool.KeyboardUp(1, enter);
  ASSERT_TRUE(WaitIdle());
  ExpectInterfaceBack();
  EXPECT_EQ(LayerBytes(*Layer), DirectFill({2, 2, 36, 6}));
  ASSERT_EQ(Data().History().EntryCount(), entries + 1);
  EXPECT_EQ(Data().History().Entries(Data().History().EntryIndex())->Caption(), QStringLiteral("Gradient tool"));
  ASSERT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(GetEventsItemKey(*Data().Events().GetItem(0)), 2010);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  // The undo goes straight to the layer as it was before the first preview.
  EXPECT_EQ(LayerBytes(*Data().Layer().GetLayer(Data().Layer().IndexOf(Layer->ID()))), before);
  // One message when the edit opens and one when it ends; previews and handle drags send none.
  ASSERT_EQ(states->size(), 2u);
  EXPECT_TRUE(states->at(0).Value());
  EXPECT_FALSE(states->at(1).Value());
}

TEST_F(GradientTool, EscapeLeavesTheLayerAsItWasWithoutAnEntryOrAnEvent) {
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  const int32_t entries = Data().History().EntryCount();
  Drag({2, 2}, {30, 8});
  ASSERT_TRUE(WaitPreview());
  EXPECT_NE(LayerBytes(*Layer), before);
  // Escape with a modifier is ignored, like Enter with one.
  Key(27, TShiftState{GS::Ctrl});
  EXPECT_TRUE(Tool.IsEditing());
  Key(27);
  ASSERT_TRUE(WaitIdle());
  ExpectInterfaceBack();
  EXPECT_EQ(LayerBytes(*Layer), before);
  EXPECT_EQ(Data().History().EntryCount(), entries);
  EXPECT_EQ(Data().Events().Count(), 0);
}

TEST_F(GradientTool, AnApplyAskedForDuringAPreviewRunsAfterItAndLaterPreviewsAreDropped) {
  Drag({2, 2}, {30, 2});
  // The first preview may still run: the apply waits for it, and asks meanwhile are dropped.
  Tool.Apply();
  Tool.Update();
  // The edit counts as closed as soon as the apply is asked for, even if the fill is still to run.
  // Only waiting for idle shows that the work is done.
  EXPECT_FALSE(Tool.IsEditing());
  ASSERT_TRUE(WaitIdle());
  ExpectInterfaceBack();
  EXPECT_EQ(LayerBytes(*Layer), DirectFill({2, 2, 30, 2}));
  EXPECT_EQ(Data().Events().Count(), 1);
  // The preview from the drag is the only one served; the Update that came after Apply left no
  // trace.
  EXPECT_EQ(Tool.EventHandler()->Edit().PreviewsServed(), 1);
}

TEST_F(GradientTool, WithoutInteractiveTheReleaseDrawsAtOnce) {
  Tool.SetInteractive(false);
  const auto states = Services.Catch<TGradientToolStateChangedMessage>();
  Drag({5, 1}, {35, 9});
  EXPECT_FALSE(Tool.IsEditing());
  ASSERT_TRUE(WaitIdle());
  ExpectInterfaceBack();
  EXPECT_EQ(LayerBytes(*Layer), DirectFill({5, 1, 35, 9}));
  EXPECT_EQ(Data().Events().Count(), 1);
  // No edit is opened, so there is one false message and no true before it.
  ASSERT_EQ(states->size(), 1u);
  EXPECT_FALSE(states->at(0).Value());
}

TEST_F(GradientTool, ARaisingFillIsReportedAndStillGivesTheInterfaceBack) {
  // A second tool on the same services, differing in its progress object. The fixture's own tool
  // stays unused here.
  TGradientTool tool{Services.Documents, Services.Messenger, Services.Preferences, Services.Localization,
                     Services.Painting.UserInteraction, Services.QuickInfo, Colors, Factory.Factory, Check,
                     Gradients, std::make_shared<TGradientRaisingProgress>()};
  tool.Initialize();
  tool.SetInteractive(false);
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  tool.MouseDown(1, ViewToolEvent({2, 2}));
  tool.MouseMove(1, ViewToolEvent({30, 2}));
  tool.MouseUp(1, ViewToolEvent({30, 2}));
  // Idle asks the fixture's tool about its edit, so the conditions that matter for this tool are
  // written out.
  ASSERT_TRUE(ServeMainThreadUntil(
      [&] {
        return Factory.Factory->GetExecuting().isEmpty() && Factory.Interaction->AllZero() &&
               !Services.Painting.UserInteraction->IsBlocked(TGradientToolBase::BlockedInteractions);
      },
      std::chrono::seconds(30)));
  // The exception ends up as one report and does not escape to the caller. It is raised before any
  // drawing, hence the unchanged layer below.
  EXPECT_EQ(Factory.Errors->Reports().size(), 1u);
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_FALSE(tool.GetInUse());
  EXPECT_EQ(LayerBytes(*Layer), before);
  EXPECT_EQ(Data().Events().Count(), 0);
}

TEST_F(GradientTool, APopupOnlyWhileInUseAndTheCallsRefuseTheWrongState) {
  const auto popups = Services.Catch<TToolsShowPopupMessage>();
  Press({10, 5}, {}, TMouseButton::Right);
  Release({10, 5}, {}, TMouseButton::Right);
  EXPECT_TRUE(popups->empty());
  // Nothing edited: each call is refused and changes nothing.
  Tool.Apply();
  Tool.Cancel();
  Tool.Update();
  EXPECT_FALSE(Tool.IsEditing());
  Tool.Start(TRect{2, 2, 30, 2});
  ASSERT_TRUE(Tool.IsEditing());
  // A Start during an edit is ignored, and the line of the first one stays.
  Tool.Start(TRect{1, 1, 20, 1});
  EXPECT_EQ(Tool.EditArea(), (TRect{2, 2, 30, 2}));
  Press({20, 5}, {}, TMouseButton::Right);
  Release({20, 5}, {}, TMouseButton::Right);
  EXPECT_EQ(popups->size(), 1u);
  // A key during a drag is ignored.
  Press({2, 2});
  Tool.KeyboardDown(1, TToolKeyboardEventData::Create(27, 0, {}));
  EXPECT_EQ(Tool.Input(), TGradientToolInput::Mouse);
  // A release without movement leaves the edit open, so Cancel is still needed to end it.
  Release({2, 2});
  EXPECT_TRUE(Tool.IsEditing());
  Tool.Cancel();
  ASSERT_TRUE(WaitIdle());
  ExpectInterfaceBack();
}

}  // namespace
