/*
 * Checks the box that the move tool puts around the active layer, and how a press on one of its
 * handles passes the drag to the layer transform tool. Both tools sit in one TTools, so the switch
 * between them really takes place and later mouse events have to go to whichever is active. What
 * the box displays is read from Views.State, and what it would grab from GetDragState and the
 * cursor. Changes made directly to layers are followed by a LayerChanged or DocumentUpdated call,
 * which is when the tests expect the box to catch up.
 */
#include "tools/move/Velmira.Tools.Move.EventHandler.Transform.h"

#include "core/contracts/Velmira.Interfaces.MoveTool.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/tools/move/Velmira.Tools.Move.TestKit.h"
#include "tests/tools/transform/Velmira.Tools.LayerTransform.TestView.h"
#include "tools/Velmira.Tools.h"
#include "tools/transform/Velmira.Tools.LayerTransform.h"

#include <gtest/gtest.h>

#include <chrono>

namespace MoveToolTransformTests {

using MtD = TTransformOverlayDragState;

class MoveToolTransformBox : public TMoveToolTest {
protected:
  // Leaves the background at index 0 and a fully painted 100 by 50 layer, active, at index 1.
  void SetUp() override {
    TMoveToolTest::SetUp();
    Transform.Initialize();
    Data().Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    Layer = AddLayer({20, 30, 120, 80}, {20, 30, 120, 80});
    // The empty deleters keep TTools from destroying the two tools, which are members of the
    // fixture.
    Tools = std::make_unique<TTools>(
        Services.Messenger, std::vector<std::shared_ptr<ITool>>{std::shared_ptr<ITool>(&Tool, [](ITool*) {}),
                                                                std::shared_ptr<ITool>(&Transform, [](ITool*) {})});
    Tool.SetShowTransform(true);
    Tools->SetActive(TToolName::Move);
  }
  void TearDown() override {
    // Commands still running could use the tools and services, so they get up to 30 seconds to
    // finish before anything is torn down.
    EXPECT_TRUE(ServeMainThreadUntil([this] { return Factory.Factory->GetExecuting().isEmpty(); },
                                     std::chrono::seconds(30)));
    Tools.reset();
    TMoveToolTest::TearDown();
  }
  TMoveToolEventHandlerTransform& Handler() const { return Tool.EventHandler()->Transform(); }
  // Null while there is no box. The tests ask again after each change, since a box can be freed
  // and replaced.
  TMoveToolTransformOverlay* Box() const { return Handler().Overlay(); }
  // The temporary shared_ptr ends with the statement; the reference stays good because the tools
  // belong to the fixture.
  IToolMouseEvents& Active() const { return *std::dynamic_pointer_cast<IToolMouseEvents>(Tools->GetActive()); }
  TCustomCursor CursorAt(TPoint at) {
    TCustomCursor cursor = TCustomCursor::No;
    Tool.MouseCursor(1, ViewToolEvent(at), cursor);
    return cursor;
  }

  TTransformTestViews Views;
  TActionCommandFactory Factory;
  TLayerTransformTool Transform{Services.Documents,    Services.Messenger, Services.Preferences,
                                Services.Localization, Services.Painting.UserInteraction,
                                Services.QuickInfo,    Factory.Factory,    std::make_shared<TFakeCheck>(),
                                std::make_shared<TFakeProgress>()};
  // Declared after the transform tool, so TTools is gone before the tools it points to without
  // owning them.
  std::unique_ptr<TTools> Tools;
  TPixelLayer* Layer = nullptr;
};

}  // namespace MoveToolTransformTests

using namespace MoveToolTransformTests;

TEST_F(MoveToolTransformBox, FramesTheActiveLayerWithHandlesAndFrame) {
  ASSERT_TRUE(Box());
  EXPECT_EQ(Box()->Layer(), Layer);
  EXPECT_TRUE(Views.State->Shape.Visible);
  EXPECT_TRUE(Views.State->Shape.Handles);
  EXPECT_TRUE(Views.State->Shape.Frame);
  // Points 0 and 2 are opposite corners, here the top left and bottom right of the layer.
  EXPECT_EQ(Views.State->Shape.Points[0], (TPoint{20, 30}));
  EXPECT_EQ(Views.State->Shape.Points[2], (TPoint{120, 80}));
  // Level with the middle of the right edge: 8 pixels out is the edge, 9 is outside.
  EXPECT_EQ(Box()->GetDragState(128, 55, {}), MtD::SizeE);
  EXPECT_EQ(Box()->GetDragState(129, 55, {}), MtD::None);
  EXPECT_EQ(Box()->GetDragState(70, 55, {}), MtD::Move);
  EXPECT_EQ(Box()->GetDragState(120, 80, {}), MtD::SizeSE);
  EXPECT_EQ(CursorAt({70, 55}), TCustomCursor::MoveToolCross);
  // Neither the cross nor No: the test asks for a handle cursor without fixing which one.
  EXPECT_NE(CursorAt({128, 55}), TCustomCursor::MoveToolCross);
  EXPECT_NE(CursorAt({128, 55}), TCustomCursor::No);
  // Off: the box goes; without the frame preference only the handles show.
  Tool.SetShowTransform(false);
  EXPECT_FALSE(Box());
  Services.Preferences->SetValue(TPreferencesEntry::TransformationFrame, TVariantValue(false));
  Tool.SetShowTransform(true);
  ASSERT_TRUE(Box());
  EXPECT_FALSE(Views.State->Shape.Frame);
  // Switching to another tool removes the box even though the show setting is still on.
  Tools->SetActive(TToolName::LayerTransform);
  EXPECT_FALSE(Box());
}

TEST_F(MoveToolTransformBox, LayersWithoutAlphaPixelsOrVisibilityGetNoBox) {
  // The background has no alpha channel, which is enough to deny it a box.
  Data().Layer().SetActiveIndex(0);
  Tool.LayerChanged(1, 1, 0);
  EXPECT_FALSE(Box());
  Data().Layer().SetActiveIndex(1);
  Layer->SetVisible(false);
  Tool.LayerChanged(1, 0, 1);
  EXPECT_FALSE(Box());
  Layer->SetVisible(true);
  // Making the layer visible again keeps the same active layer, so a document update is what
  // brings the box back.
  Tool.DocumentUpdated(1);
  EXPECT_TRUE(Box());
  // A view that frees the box leaves the handler without one.
  Views.State->Free();
  EXPECT_FALSE(Box());
  // The point was on a handle a moment ago; with the box gone the handler must answer false and
  // not reach for it.
  EXPECT_FALSE(Handler().CancelInput(1, ViewToolEvent({128, 55})));
}

TEST_F(MoveToolTransformBox, APressOnAHandleHandsTheDragToTheLayerTransformTool) {
  // Set up before the press, because the message is sent during MouseDown.
  const auto started = Services.Catch<TMoveToolStartLayerTransformMessage>();
  Tool.MouseDown(1, ViewToolEvent({128, 55}));
  ASSERT_EQ(started->size(), 1u);
  EXPECT_EQ(started->front().ValueA(), 1);
  // The move tool has let go of the drag by the time MouseDown returns, and the transform tool
  // holds it.
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(Tools->GetActive()->Name(), TToolName::LayerTransform);
  ASSERT_TRUE(Transform.GetInUse());
  ASSERT_TRUE(Transform.EventHandler()->Overlay());
  EXPECT_TRUE(Transform.EventHandler()->Overlay()->Dragging());
  EXPECT_EQ(Transform.EventHandler()->Overlay()->DragState(), MtD::SizeE);
  // The drag goes on where the canvas sends it: to the active tool.
  Active().MouseMove(1, ViewToolEvent({178, 55}));
  Active().MouseUp(1, ViewToolEvent({178, 55}));
  // Pulling the right edge from 128 to 178 widens the layer by 50: 150 / 100 = 1.5.
  EXPECT_FLOAT_EQ(Layer->Scaling().X, 1.5f);
  EXPECT_EQ(Data().Events().Count(), 0);
  // Cancelling ends the borrowed turn of the transform tool: the move tool is active again and its
  // box is back.
  Transform.Cancel();
  EXPECT_EQ(Tools->GetActive()->Name(), TToolName::Move);
  EXPECT_TRUE(Box());
}

TEST_F(MoveToolTransformBox, PressesInsideOrBeyondTheGrabDistanceMoveTheLayer) {
  // Nine pixels beyond the right edge at 120 is out of the handle's reach, so the press starts a
  // move although it misses the layer.
  Tool.MouseDown(1, ViewToolEvent({129, 55}));
  EXPECT_TRUE(Tool.GetInUse());
  // During the move the box hides, and shows again at the new place after the release.
  EXPECT_FALSE(Views.State->Shape.Visible);
  Tool.MouseMove(1, ViewToolEvent({139, 55}));
  Tool.MouseUp(1, ViewToolEvent({139, 55}));
  EXPECT_EQ(Tools->GetActive()->Name(), TToolName::Move);
  EXPECT_EQ(Corner(Layer), (TPoint{30, 30}));
  ASSERT_TRUE(Box());
  // The box is checked after a document update, with its first corner moved from 20 to 20 + 10 =
  // 30.
  Tool.DocumentUpdated(1);
  EXPECT_TRUE(Views.State->Shape.Visible);
  EXPECT_EQ(Views.State->Shape.Points[0], (TPoint{30, 30}));
  // A press inside the box moves as well: 60 - 70 = -10 takes the layer from 30 back to 20.
  Drag({70, 55}, {{60, 55}});
  EXPECT_EQ(Corner(Layer), (TPoint{20, 30}));
  EXPECT_FALSE(Transform.GetInUse());
}
