/*
 * Drives the layer transform tool through its mouse, keyboard and panel entry points and reads the
 * outcome from the layer, the box, the history and the posted messages. The fixture gives the tool
 * a 100 x 50 pixel layer at (20, 30) over a background. A start resets the layer's transform and
 * puts up a box, drags and panel values then change the layer's live transform, and Escape or
 * Cancel drops it at once. Enter hands the result to the action factory, which finishes later, so
 * a test must wait for idle before it looks at the pixels or the history.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.h"

#include "document/Core.Layer.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"
#include "tests/tools/transform/Velmira.Tools.LayerTransform.TestView.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using LtS = TShiftStateFlag;
using LtD = TTransformOverlayDragState;
using LtO = TTransformOverlayOption;
using LtM = TLayerTransformToolMode;

class LayerTransformTool : public TViewToolTest {
protected:
  static constexpr uint16_t KeyEnter = 13;
  static constexpr uint16_t KeyEscape = 27;
  static constexpr TInteractions Blocked{TInteraction::MainMenu, TInteraction::Palettes,
                                         TInteraction::DocumentSwitching};

  // The history is counted after both layers exist, so a later comparison with Entries sees only
  // what the tool added.
  void SetUp() override {
    TViewToolTest::SetUp();
    Tool.Initialize();
    Document = Services.Documents->Open(1, 300, 200);
    Data().Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    Data().Layer().NewPixel(QStringLiteral("Layer 1"), 100, 50, TZTKColorFormat::RGBA8, TColorRGBA8{10, 20, 30, 255},
                            100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
    // The place is exactly as large as the pixels, 120 - 20 = 100 by 80 - 30 = 50, so the layer
    // starts at scale 1.
    Layer().SetLocation({20, 30, 120, 80});
    Entries = Data().History().EntryCount();
  }
  // Waiting first keeps a running action from outliving the services it uses, and it fails a test
  // that leaves the interface blocked.
  void TearDown() override {
    EXPECT_TRUE(WaitIdle());
    TViewToolTest::TearDown();
  }
  TDocumentData& Data() const { return *Document->Data(); }
  TPixelLayer& Layer() const { return *Data().Layer().GetLayer(1); }
  // Idle takes three things together: no command executing, the factory's interaction counts back
  // at zero, and the tool's own block released. An empty execution list alone would miss a block
  // left behind.
  bool Idle() const {
    return Factory.Factory->GetExecuting().isEmpty() && Factory.Interaction->AllZero() &&
           !Services.Painting.UserInteraction->IsBlocked(Blocked);
  }
  bool WaitIdle() { return ServeMainThreadUntil([this] { return Idle(); }, std::chrono::seconds(30)); }

  void Press(TPoint at, TShiftState shift = {}, TMouseButton button = TMouseButton::Left) {
    Tool.MouseDown(1, ViewToolEvent(at, button, shift));
  }
  // The event carries the left button in each case, so a hover without a button has to go to the
  // box directly.
  void Move(TPoint at, TShiftState shift = {}) { Tool.MouseMove(1, ViewToolEvent(at, TMouseButton::Left, shift)); }
  void Release(TPoint at, TShiftState shift = {}, TMouseButton button = TMouseButton::Left) {
    Tool.MouseUp(1, ViewToolEvent(at, button, shift));
  }
  void Drag(TPoint from, TPoint to, TShiftState shift = {}) {
    Press(from, shift);
    Move(to, shift);
    Release(to, shift);
  }
  void Key(uint16_t key, TShiftState shift = {}) {
    const TToolKeyboardEventData data = TToolKeyboardEventData::Create(key, 0, shift);
    Tool.KeyboardDown(1, data);
    Tool.KeyboardUp(1, data);
  }
  // The cursor starts as No, so a result of No also means that the tool set nothing.
  TCustomCursor CursorAt(TPoint at) {
    TCustomCursor cursor = TCustomCursor::No;
    Tool.MouseCursor(1, ViewToolEvent(at), cursor);
    return cursor;
  }
  // Null while there is no box, so tests assert it before they use it.
  TLayerTransformToolOverlay* Overlay() const { return Tool.EventHandler()->Overlay(); }
  // Reads the entry at the current history index, which after an undo is not the newest one. With
  // no entry there the caption is empty.
  QString LastCaption() const {
    const THistoryEntry* entry = Data().History().Entries(Data().History().EntryIndex());
    return entry ? entry->Caption() : QString();
  }

  int32_t Entries = 0;
  // Declared before Tool, so the view factory is in place when the tool is built and is removed
  // only after the tool is gone.
  TTransformTestViews Views;
  std::shared_ptr<TFakeCheck> Check = std::make_shared<TFakeCheck>();
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  TActionCommandFactory Factory;
  std::shared_ptr<TViewDocument> Document;
  // Stays last: its initializer reads Factory, Check and Progress, which must already be
  // constructed, and it is destroyed before them.
  TLayerTransformTool Tool{Services.Documents,    Services.Messenger, Services.Preferences,
                           Services.Localization, Services.Painting.UserInteraction,
                           Services.QuickInfo,    Factory.Factory,    Check,
                           Progress};
};

}  // namespace

TEST(LayerTransformModes, OptionSetsAndQuickInfo) {
  EXPECT_EQ(LayerTransformModeOptions(LtM::Free), (TTransformOverlayOptions{LtO::CornerResize, LtO::EdgeResize, LtO::Move,
                                                                          LtO::Rotate, LtO::Skew, LtO::Handles}));
  EXPECT_EQ(LayerTransformModeOptions(LtM::Rotate), (TTransformOverlayOptions{LtO::Move, LtO::Rotate, LtO::Handles}));
  EXPECT_EQ(LayerTransformModeOptions(LtM::Scale),
            (TTransformOverlayOptions{LtO::CornerResize, LtO::EdgeResize, LtO::Move, LtO::Handles}));
  EXPECT_EQ(LayerTransformModeOptions(LtM::Skew), (TTransformOverlayOptions{LtO::Move, LtO::Skew, LtO::Handles}));
  // The text shows scale and skew as percentages, 1.26 as 126 % and 0.1 as 10 %, drops the half
  // pixel of 10.5, and flips the sign of the angle, so 30 reads as -30.
  TTransformValues v;
  v.Position = {10.5f, -3};
  v.Scaling = {1.26f, 0.5f};
  v.Angle = 30;
  v.Skew = {0.1f, 0};
  TStandInLocalization localization;
  EXPECT_EQ(LayerTransformQuickInfoText(localization, v),
            QStringLiteral("X: 10 pixels\r\nY: -3 pixels\r\nW: 126 %\r\nH: 50 %\r\nA: -30 °\r\nSX: 10 %\r\nSY: 0 %"));
}

TEST(LayerTransformRepainter, TheRateIsHeldWithinThePreferencesRange) {
  // The interval is in milliseconds: 30 a second gives 1000 / 30 = 33. Zero and negative rates
  // fall back to the slowest interval, 100, which also avoids a division by zero, and 1000 a
  // second stops at 8 instead of 1.
  EXPECT_EQ(TLayerTransformToolOverlayRepainter::IntervalOf(0), 100u);
  EXPECT_EQ(TLayerTransformToolOverlayRepainter::IntervalOf(30), 33u);
  EXPECT_EQ(TLayerTransformToolOverlayRepainter::IntervalOf(1000), 8u);
  EXPECT_EQ(TLayerTransformToolOverlayRepainter::IntervalOf(-5), 100u);
}

TEST_F(LayerTransformTool, StartShowsTheBoxAndBlocksAllButTheOptions) {
  EXPECT_EQ(Tool.Name(), TToolName::LayerTransform);
  EXPECT_FALSE(Tool.GetOptions().Contains(TToolOption::SupportsRotateView));
  const auto states = Services.Catch<TLayerTransformToolStateChangedMessage>();
  // A turn set before the start makes the reset visible: without it the angle checked below would
  // be 0 anyway.
  Layer().SetAngle(12);
  Tool.Start(LtM::Scale);
  ASSERT_TRUE(Tool.GetInUse());
  ASSERT_TRUE(Overlay());
  // Frame and LimitFPS are added by the start; the mode's own option set for Scale does not hold
  // them.
  EXPECT_EQ(Overlay()->Options(), (TTransformOverlayOptions{LtO::CornerResize, LtO::EdgeResize, LtO::Move, LtO::Handles,
                                                             LtO::Frame, LtO::LimitFPS}));
  EXPECT_EQ(Overlay()->Size(), (TSize{100, 50}));
  // Reset, with the pivot at the centre of the pixels.
  EXPECT_EQ(Layer().Angle(), 0);
  EXPECT_EQ(Layer().PivotPoint(), (TFloatPoint{50, 25}));
  EXPECT_EQ(Layer().Position(), (TFloatPoint{20, 30}));
  EXPECT_TRUE(Layer().ApplyTransformation());
  // With angle 0 and scale 1 the first corner of the box falls on the layer's position.
  EXPECT_EQ(Views.State->Shape.Points[0], (TPoint{20, 30}));
  EXPECT_TRUE(Services.Painting.UserInteraction->IsBlocked(Blocked));
  EXPECT_EQ(Services.Painting.Blocked->Calls().front(), QStringLiteral("MainMenu:Block:Palette.Options"));
  ASSERT_EQ(states->size(), 1u);
  // The tool vetoes the close by clearing the flag it is handed, as a running transform still
  // refers to the document.
  bool closable = true;
  Tool.DocumentClose(1, closable);
  EXPECT_FALSE(closable);
  // A second start while one runs does nothing.
  Tool.Start(LtM::Free);
  EXPECT_EQ(Tool.Mode(), LtM::Scale);
  Key(KeyEscape);
  // Escape ends the tool inside the key event, so no wait is needed here, and it adds no history
  // entry.
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_FALSE(Layer().ApplyTransformation());
  EXPECT_EQ(states->size(), 2u);
  EXPECT_EQ(Data().History().EntryCount(), Entries);
}

TEST_F(LayerTransformTool, StartRefusesLayersWithoutAlpha) {
  // Index 0 is the background from SetUp. The refusal must also leave nothing blocked, which Idle
  // checks.
  Data().Layer().SetActiveIndex(0);
  Tool.Start(LtM::Free);
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_TRUE(Idle());
}

TEST_F(LayerTransformTool, ACornerDragAndARotationThenEnterApplyOnce) {
  Tool.Start(LtM::Free);
  ASSERT_TRUE(Overlay());
  // The bottom-right corner to the right by 100: twice as wide, the left edge kept.
  EXPECT_EQ(CursorAt({120, 80}), TCustomCursor::TransformToolMoveTopLeft);
  Press({120, 80});
  Move({220, 80});
  // No cursor change mid-drag, whatever lies under the pointer.
  EXPECT_EQ(CursorAt({70, 55}), TCustomCursor::TransformToolMoveTopLeft);
  Release({220, 80});
  // The width goes from 120 - 20 = 100 to 220 - 20 = 200, which is a scale of 2. The height keeps
  // its value because the pointer stays at y = 80.
  EXPECT_FLOAT_EQ(Layer().Scaling().X, 2);
  EXPECT_NEAR(Layer().Scaling().Y, 1, 1e-6);
  EXPECT_EQ(CursorAt({70, 55}), TCustomCursor::MoveToolCross);
  // Outside the box: a turn about the pivot.
  Drag({290, 55}, {170, 180});
  // The box now spans x 20 to 220, so its centre is (120, 55). The pointer goes from the right of
  // it to below it, clockwise on screen, which counts as a negative angle.
  EXPECT_LT(Layer().Angle(), 0);
  // Enter with Shift, or while a drag runs, does nothing.
  Key(KeyEnter, {LtS::Shift});
  EXPECT_TRUE(Tool.GetInUse());
  // Press and release share one point, so a drag is running when Enter arrives but no move takes
  // place.
  Press({170, 55});
  Key(KeyEnter);
  EXPECT_TRUE(Tool.GetInUse());
  Release({170, 55});
  Key(KeyEnter);
  // The apply completes through the main thread, so the checks below hold only after this wait.
  ASSERT_TRUE(WaitIdle());
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(Factory.Executions(), 1);
  EXPECT_EQ(LastCaption(), QStringLiteral("Free transform"));
  EXPECT_EQ(Data().Events().Count(), 1);
  EXPECT_FALSE(Layer().ApplyTransformation());
  EXPECT_GT(Layer().Pixel().Width(), 100);
}

TEST_F(LayerTransformTool, TheIdentityAtTheOriginIsNotApplied) {
  // Moved from (20, 30) to the origin, because a shift alone would already be a change to apply.
  Layer().SetLocation({0, 0, 100, 50});
  Tool.Start(LtM::Free);
  Key(KeyEnter);
  ASSERT_TRUE(WaitIdle());
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(Factory.Executions(), 0);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Data().History().EntryCount(), Entries);
}

TEST_F(LayerTransformTool, RightPressesAndHoversStartNoDrag) {
  Tool.Start(LtM::Free);
  ASSERT_TRUE(Overlay());
  Press({120, 80}, {}, TMouseButton::Right);
  EXPECT_FALSE(Overlay()->Dragging());
  Release({120, 80}, {}, TMouseButton::Right);
  const TFloatPoint scale = Layer().Scaling();
  // Hovering only tracks the state.
  Overlay()->MouseMove({}, 120, 55);
  // The point (120, 55) is the middle of the right edge, halfway between y = 30 and y = 80.
  EXPECT_EQ(Overlay()->DragState(), LtD::SizeE);
  EXPECT_EQ(Layer().Scaling(), scale);
  Key(KeyEscape);
}

TEST_F(LayerTransformTool, PanelValuesChangeTheLayerOnlyWhenDifferent) {
  const auto changed = Services.Catch<TLayerTransformToolSettingsChangedMessage>();
  Tool.SetScale({2, 2});
  // Without a box the setter is dropped and the getter answers zeros, not the neutral scale of 1.
  EXPECT_EQ(Tool.GetScale(), (TFloatPoint{0, 0}));
  Tool.Start(LtM::Free);
  // A started layer already has scale 1, so this is no change and no message is posted.
  Tool.SetScale({1, 1});
  EXPECT_TRUE(changed->empty());
  Tool.SetScale({2, 1});
  EXPECT_EQ(Tool.GetScale(), (TFloatPoint{2, 1}));
  EXPECT_EQ(changed->size(), 1u);
  // A scale that would make the matrix singular is not taken.
  Tool.SetScale({0, 1});
  // A width scale of 0 would flatten the box to a line with no inverse, so the previous scale
  // stays.
  EXPECT_EQ(Tool.GetScale(), (TFloatPoint{2, 1}));
  Tool.SetAngle(45);
  EXPECT_EQ(Tool.GetAngle(), 45);
  Tool.Cancel();
  EXPECT_EQ(Layer().Scaling(), (TFloatPoint{1, 1}));
  EXPECT_EQ(Layer().Angle(), 0);
}
