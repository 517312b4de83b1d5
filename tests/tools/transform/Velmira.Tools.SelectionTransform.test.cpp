#include "tools/transform/Velmira.Tools.SelectionTransform.h"

#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace SelectionTransformToolTests {

using StS = TShiftStateFlag;
using StD = TTransformOverlayDragState;
using StO = TTransformOverlayOption;

// What the box's view was last asked for, and whether it still holds the view's ants.
struct TViewState {
  // Decides what the box frames: with ants it takes the selection's mask, without them a single
  // pixel at the origin.
  bool Ants = true;
  float Zoom = 1;
  TTransformBoxShape Shape;
  bool Outlined = false;
  TTransformValues Outline;
  TSize OutlineSize;
  // Counts the views in existence, which shows both a second box and one that was never freed.
  int Alive = 0;
  // Filled in by the factory for each view; calling it takes the box away from outside the tool.
  std::function<void()> Free;
};

class TTestView : public ISelectionTransformToolOverlayView {
public:
  explicit TTestView(std::shared_ptr<TViewState> state) : FState(std::move(state)) { ++FState->Alive; }
  // Only the count and the outline flag are undone. The last shape and values stay readable after
  // the view is gone.
  ~TTestView() override {
    --FState->Alive;
    FState->Outlined = false;
  }
  void Show(const TTransformBoxShape& shape) override { FState->Shape = shape; }
  float Zoom() override { return FState->Zoom; }
  bool HasMarchingAnts() override { return FState->Ants; }
  void TransformOutline(const TTransformValues& values, TSize maskSize) override {
    FState->Outlined = true;
    FState->Outline = values;
    FState->OutlineSize = maskSize;
  }

private:
  std::shared_ptr<TViewState> FState;
};

class SelectionTransformTool : public TViewToolTest {
protected:
  static constexpr uint16_t KeyEnter = 13;
  static constexpr uint16_t KeyEscape = 27;
  static constexpr TInteractions Blocked{TInteraction::MainMenu, TInteraction::Palettes,
                                         TInteraction::DocumentSwitching};

  void SetUp() override {
    TViewToolTest::SetUp();
    RegisterSelectionTransformToolEventsItem();
    // The factory is shared beyond this fixture and must be set before the first start, which is
    // when a view is made. The lambda holds the state by shared pointer.
    TSelectionTransformToolOverlayViews::SetFactory(
        [state = View](TDocumentData&, std::function<void()> onDestroy) -> std::unique_ptr<ISelectionTransformToolOverlayView> {
          state->Free = [onDestroy] { onDestroy(); };
          return std::make_unique<TTestView>(state);
        });
    Tool.Initialize();
    Document = Services.Documents->Open(1, 300, 200);
    Data().Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    // A selection of 100 x 60 pixels at (40, 30), the numbers behind the expected values in these
    // tests.
    Data().Selection().CreateMask({40, 30, 140, 90}, ZTKChannel16Full);
    Entries = Data().History().EntryCount();
  }
  void TearDown() override {
    // The wait comes before the factory is removed and the services go, as an apply may still be
    // running.
    EXPECT_TRUE(WaitIdle());
    TSelectionTransformToolOverlayViews::SetFactory({});
    TViewToolTest::TearDown();
  }
  TDocumentData& Data() const { return *Document->Data(); }
  // A finished action is not enough: the factory's interaction counts and the tool's own block
  // must be released too.
  bool Idle() const {
    return Factory.Factory->GetExecuting().isEmpty() && Factory.Interaction->AllZero() &&
           !Services.Painting.UserInteraction->IsBlocked(Blocked);
  }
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
  // Down and up are sent as a pair, so a key is never left held between steps.
  void Key(uint16_t key, TShiftState shift = {}) {
    const TToolKeyboardEventData data = TToolKeyboardEventData::Create(key, 0, shift);
    Tool.KeyboardDown(1, data);
    Tool.KeyboardUp(1, data);
  }
  TSelectionTransformToolOverlay* Overlay() const { return Tool.EventHandler()->Overlay(); }
  QString LastCaption() const {
    const THistoryEntry* entry = Data().History().Entries(Data().History().EntryIndex());
    return entry ? entry->Caption() : QString();
  }
  // The mask's pixels and place, to compare exactly.
  struct TMaskState {
    int32_t Width = 0, Height = 0;
    TFloatRect Location;
    std::vector<uint16_t> Pixels;
    friend bool operator==(const TMaskState&, const TMaskState&) = default;
  };
  TMaskState MaskState() const {
    TZTKBitmap& mask = Data().Selection().Mask();
    TMaskState state{mask.Width(), mask.Height(), Data().Selection().Location(), {}};
    // Two bytes a pixel are enough for either mask format. With an 8-bit mask the unread bytes
    // stay zero, so two states still compare exactly.
    state.Pixels.resize(size_t(mask.Width()) * size_t(mask.Height()));
    if (!state.Pixels.empty())
      TZTKBitmapHelper(mask).ReadRect(0, 0, mask.Width(), mask.Height(), state.Pixels.data());
    return state;
  }
  // The size is fixed to the selection from SetUp, so this does not fit a test that runs without
  // ants.
  TRect CoveredBounds() const {
    TTransformBounds b;
    EXPECT_TRUE(TransformCoveredBounds(Tool.Selection().Values(), {100, 60}, b));
    return {int32_t(b.Left), int32_t(b.Top), int32_t(b.Right), int32_t(b.Bottom)};
  }
  // Looks only at calls that begin with Update and passes over the others. An empty list also
  // answers true, so a test must check separately that something was recorded.
  bool OnlyRepaints() const {
    for (const QString& call : Document->Calls)
      if (call.startsWith(QStringLiteral("Update:")) && !call.endsWith(QStringLiteral(":%1").arg(int(TDocumentUpdateOption::Repaint))))
        return false;
    return true;
  }

  int32_t Entries = 0;
  std::shared_ptr<TViewState> View = std::make_shared<TViewState>();
  std::shared_ptr<TFakeCheck> Check = std::make_shared<TFakeCheck>();
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  TActionCommandFactory Factory;
  std::shared_ptr<TViewDocument> Document;
  // Stays the last member, as it is built from the factory, check and progress above and has to be
  // destroyed before them.
  TSelectionTransformTool Tool{Services.Documents,    Services.Messenger, Services.Preferences,
                               Services.Localization, Services.Painting.UserInteraction,
                               Services.QuickInfo,    Factory.Factory,    Check,
                               Progress};
};

}  // namespace SelectionTransformToolTests

using namespace SelectionTransformToolTests;

TEST_F(SelectionTransformTool, StartFramesTheSelectionAndBorrowsTheAnts) {
  EXPECT_EQ(Tool.Name(), TToolName::SelectionTransform);
  EXPECT_FALSE(Tool.GetOptions().Contains(TToolOption::SupportsRotateView));
  const auto states = Services.Catch<TSelectionTransformToolStateChangedMessage>();
  Tool.Start();
  ASSERT_TRUE(Tool.GetInUse());
  ASSERT_TRUE(Overlay());
  EXPECT_EQ(Overlay()->Options(), (TTransformOverlayOptions{StO::CornerResize, StO::EdgeResize, StO::Move, StO::Rotate,
                                                             StO::Skew, StO::Handles, StO::Frame}));
  // The box takes the size of the mask, and the pivot is its centre in mask pixels: 100 / 2 and 60
  // / 2.
  EXPECT_EQ(Overlay()->Size(), (TSize{100, 60}));
  EXPECT_EQ(Tool.Selection().PivotPoint, (TFloatPoint{50, 30}));
  EXPECT_EQ(Tool.Selection().Position, (TFloatPoint{40, 30}));
  // The bounds the apply checks against: those of the engine's matrix over the mask's pixels.
  EXPECT_EQ(Tool.Selection().TransformedBounds, CoveredBounds());
  // One pixel more than the selection's 140 and 90 on the right and bottom, as the engine's bounds
  // include an extra edge pixel.
  EXPECT_EQ(Overlay()->TransformRect(), (TRect{40, 30, 141, 91}));
  EXPECT_EQ(View->Shape.Points[0], (TPoint{40, 30}));
  EXPECT_TRUE(View->Outlined);
  EXPECT_EQ(View->OutlineSize, (TSize{100, 60}));
  // The document's own ants are switched off while the box draws the outline, and the end of the
  // tool has to switch them on again.
  EXPECT_EQ(Document->AntsOff, 1);
  EXPECT_TRUE(Services.Painting.UserInteraction->IsBlocked(Blocked));
  EXPECT_EQ(Services.Painting.Blocked->Calls().front(), QStringLiteral("MainMenu:Block:Palette.Options"));
  ASSERT_EQ(states->size(), 1u);
  EXPECT_TRUE(states->front().Value());
  bool closable = true;
  Tool.DocumentClose(1, closable);
  EXPECT_FALSE(closable);
  // A second start while one runs does nothing.
  Tool.Start();
  // Still one view, so the second start did not build another box.
  EXPECT_EQ(View->Alive, 1);
  Tool.Cancel();
  EXPECT_EQ(View->Alive, 0);
  EXPECT_EQ(Document->AntsOff, 0);
  ASSERT_EQ(states->size(), 2u);
  EXPECT_FALSE(states->back().Value());
}

TEST_F(SelectionTransformTool, WithoutAntsTheBoxIsOnePixelAtTheOriginAndNothingIsApplied) {
  // Has to be set before the start, because the view is asked when the box is made.
  View->Ants = false;
  Tool.Start();
  ASSERT_TRUE(Overlay());
  EXPECT_EQ(Overlay()->Size(), (TSize{1, 1}));
  // Half of the one-pixel box in each direction.
  EXPECT_EQ(Tool.Selection().PivotPoint, (TFloatPoint{0.5f, 0.5f}));
  EXPECT_EQ(Tool.Selection().Position, (TFloatPoint{0, 0}));
  EXPECT_FALSE(View->Outlined);
  // Unchanged at the origin: the end runs at once, with no action and no entry.
  Key(KeyEnter);
  // Nothing has to be applied, so the tool ends inside the key event and no wait is needed.
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(View->Alive, 0);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Factory.Executions(), 0);
  EXPECT_EQ(Data().History().EntryCount(), Entries);
}

TEST_F(SelectionTransformTool, DraggingRepaintsOnlyAndEscapeRestoresEverything) {
  const TMaskState before = MaskState();
  Tool.Start();
  ASSERT_TRUE(Overlay());
  // Drops the calls made by the start, so that only those of the drag are judged.
  Document->Calls.clear();
  // The right edge to the right by 100: twice as wide about the left edge.
  Drag({140, 60}, {240, 60});
  // The width goes from 140 - 40 = 100 to 240 - 40 = 200, which is a scale of 2.
  EXPECT_FLOAT_EQ(Tool.Selection().Scaling.X, 2);
  EXPECT_EQ(View->Outline.Scaling, Tool.Selection().Scaling);
  EXPECT_EQ(Tool.Selection().TransformedBounds, CoveredBounds());
  // The right side is 40 + 200 and the extra edge pixel, 241; the height is untouched.
  EXPECT_EQ(Overlay()->TransformRect(), (TRect{40, 30, 241, 91}));
  EXPECT_FALSE(Document->Calls.isEmpty());
  EXPECT_TRUE(OnlyRepaints()) << Document->Calls.join(QLatin1Char(' ')).toStdString();
  // The drag shows its effect through the outline only. That is why Escape has no pixels to put
  // back.
  EXPECT_EQ(MaskState(), before);
  Key(KeyEscape);
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_TRUE(Idle());
  EXPECT_EQ(MaskState(), before);
  EXPECT_EQ(Data().History().EntryCount(), Entries);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Document->AntsOff, 0);
  // The record returns to the neutral scale of 1, while the panel's getter answers 0 once the box
  // is gone.
  EXPECT_EQ(Tool.Selection().Scaling, (TFloatPoint{1, 1}));
}

TEST_F(SelectionTransformTool, ARotationAppliesOnceAsTransformSelection) {
  Tool.Start();
  ASSERT_TRUE(Overlay());
  // Outside the box: a turn about the centre (90, 60).
  Drag({200, 60}, {90, -50});
  // The pointer goes from 110 to the right of the centre to 110 above it, a quarter turn against
  // the clock, which counts as positive.
  EXPECT_NEAR(Tool.Selection().Angle, 90, 1e-3);
  // Enter with Shift, or while a drag runs, does nothing; nor does a double click.
  Key(KeyEnter, {StS::Shift});
  Press({90, 60}, {StS::Double});
  Key(KeyEnter);
  Release({90, 60}, {StS::Double});
  EXPECT_TRUE(Tool.GetInUse());
  Key(KeyEnter);
  ASSERT_TRUE(WaitIdle());
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(View->Alive, 0);
  // The ignored keys above must not have started an action of their own.
  EXPECT_EQ(Factory.Executions(), 1);
  EXPECT_EQ(LastCaption(), QStringLiteral("Transform selection"));
  ASSERT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(GetEventsItemKey(*Data().Events().GetItem(0)), 2013);
  // Turned a quarter: 60 wide and 100 high, give or take the edge pixel of the resampling.
  EXPECT_NEAR(Data().Selection().Mask().Width(), 60, 1);
  EXPECT_NEAR(Data().Selection().Mask().Height(), 100, 1);
  EXPECT_EQ(Document->AntsOff, 0);
}

TEST_F(SelectionTransformTool, ARefusedApplyChangesNothingAndUnblocks) {
  // The mask as it stands fits within 150, but the doubled one does not, so the refusal comes only
  // when it is applied.
  Check->MaxSide = 150;
  Tool.Start();
  Drag({140, 60}, {240, 60});
  Tool.Apply();
  ASSERT_TRUE(WaitIdle());
  // A refused apply ends the tool as well. The mask keeps its 100 pixels, and the ants come back.
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(Data().History().EntryCount(), Entries);
  EXPECT_EQ(Data().Selection().Mask().Width(), 100);
  EXPECT_EQ(Document->AntsOff, 0);
}

TEST_F(SelectionTransformTool, PanelValuesAreStoredOnlyWithABoxAndNoDrag) {
  const auto changed = Services.Catch<TSelectionTransformToolSettingsChangedMessage>();
  // There is no box yet, so the value is dropped and not kept for the next start.
  Tool.SetAngle(30);
  EXPECT_EQ(Tool.GetAngle(), 0);
  Tool.Start();
  Tool.SetScale({1, 1});
  // A value equal to the current one posts no message, which keeps a panel that echoes values from
  // causing a loop.
  EXPECT_TRUE(changed->empty());
  Tool.SetScale({2, 1});
  EXPECT_EQ(Tool.GetScale(), (TFloatPoint{2, 1}));
  EXPECT_EQ(changed->size(), 1u);
  Tool.SetScale({0, 1});
  // Skews of 1 and 1 give a determinant factor of 1 - 1 x 1 = 0, so the box would collapse to a
  // line.
  Tool.SetSkew({1, 1});  // singular
  Tool.SetAngle(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Tool.GetScale(), (TFloatPoint{2, 1}));
  EXPECT_EQ(Tool.GetSkew(), (TFloatPoint{0, 0}));
  EXPECT_EQ(Tool.GetAngle(), 0);
  // Typed mid-drag: dropped.
  Press({90, 60});
  // The point (90, 60) is the centre of the box, so the press starts a drag even before the
  // pointer moves.
  ASSERT_TRUE(Overlay()->Dragging());
  Tool.SetAngle(45);
  EXPECT_EQ(Tool.GetAngle(), 0);
  Release({90, 60});
  // The same value is taken once the drag has ended, so it was the drag that blocked it.
  Tool.SetAngle(45);
  EXPECT_EQ(Tool.GetAngle(), 45);
  EXPECT_FALSE(Tool.EventHandler()->QuickInfoText().isEmpty());
  Tool.Cancel();
  // With the box gone the getter answers zeros again, and the quick info is cleared.
  EXPECT_EQ(Tool.GetScale(), (TFloatPoint{0, 0}));
  EXPECT_TRUE(Tool.EventHandler()->QuickInfoText().isEmpty());
}

TEST_F(SelectionTransformTool, AViewThatFreesTheBoxLeavesTheToolCancellable) {
  Tool.Start();
  ASSERT_TRUE(Overlay());
  // Stands for a view torn down from its own side while the tool is still in use.
  View->Free();
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(View->Alive, 0);
  Press({90, 60});
  Key(KeyEscape);  // no box: the keys are not the tool's
  // Losing the box does not end the tool: it stays in use, and it takes Cancel to release it.
  EXPECT_TRUE(Tool.GetInUse());
  Release({90, 60});
  Tool.Cancel();
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_TRUE(Idle());
  // Apply on an idle tool must leave it idle and not start an action.
  Tool.Apply();  // idle: an error line only
  EXPECT_FALSE(Tool.GetInUse());
}

TEST_F(SelectionTransformTool, DragsThatWouldFlipTheScaleKeepTheLastInvertibleValues) {
  Tool.Start();
  // The right edge dragged onto and past the left one.
  Press({140, 60});
  Move({90, 60});
  // The pointer is 90 - 40 = 50 from the left edge, half of the 100 pixel width. It is read here
  // because the moves below ask for values that must be refused.
  const float half = Tool.Selection().Scaling.X;
  Move({40, 60});
  // These two moves ask for a scale of 0 and then of (-20 - 40) / 100 = -0.6. Neither can be
  // applied, so the last usable values stay.
  Move({-20, 60});
  Release({-20, 60});
  EXPECT_FLOAT_EQ(half, 0.5f);
  EXPECT_GT(Tool.Selection().Scaling.X, 0);
  EXPECT_TRUE(IsInvertibleTransform(Tool.Selection().Values()));
  // The bounds must stay usable too, since an apply refuses empty ones.
  EXPECT_FALSE(Tool.Selection().TransformedBounds.IsEmpty());
  Key(KeyEscape);
}
