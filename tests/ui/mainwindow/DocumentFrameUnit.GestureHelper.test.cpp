// Touch gestures: zoom, pan and turn through the view tools, the turn in degrees within one
// full turn, damaged gestures ignored; and the two-finger recogniser that makes them.

#include "ui/mainwindow/DocumentFrameUnit.GestureHelper.h"

#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.StandIn.ToolsHelper.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.h"
#include "ui/mainwindow/DocumentFrameUnit.TouchGestures.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Gesture angles are in radians; this factor lets the cases below be written in degrees, so -20 *
// Degree is a turn of twenty degrees.
constexpr double Degree = std::numbers::pi / 180.0;
constexpr TInteractiveGestureFlags Begin{TInteractiveGestureFlag::Begin};

// A document whose view state the tests set directly through Angle and Scale. Scroll and Update
// write to one shared list, each with its option as a number, so a single comparison checks the
// arguments and the order of the two calls.
class TViewDocument : public IDocument {
public:
  int32_t ID() const override { return 1; }
  TDocumentData* Data() const override { return nullptr; }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return Angle; }
  void SetAngle(int32_t value) override { Angle = value; }
  void Update(const TRect&, TDocumentUpdateOption option) override {
    Calls << QStringLiteral("Update %1").arg(int(option));
  }
  // The identity mapping: a point that passes through here comes out as the gesture gave it, so
  // expected scroll distances can be read straight from the finger positions.
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }
  float GetScale() const override { return Scale; }
  void Scroll(int32_t dx, int32_t dy, TDocumentScrollOption option) override {
    Calls << QStringLiteral("Scroll %1 %2 %3").arg(dx).arg(dy).arg(int(option));
  }
  int32_t Angle = 0;
  float Scale = 1.0f;
  QStringList Calls;
};

// Records what is asked of ZoomTo and RotateTo and changes no document. TViewDocument therefore
// keeps its Scale and Angle between steps, and an expected value follows from what the test set,
// not from an earlier step.
class TRecordingViewTools : public IZoomTool, public IRotateViewTool {
public:
  void ZoomTo(float scale) override { Zooms.push_back(scale); }
  void ZoomIn(TPoint) override {}
  void ZoomOut(TPoint) override {}
  void ZoomIn() override {}
  void ZoomOut() override {}
  TZoomToolDirection GetDirection() const override { return TZoomToolDirection::ZoomIn; }
  void SetDirection(TZoomToolDirection) override {}
  void ActualPixels() override {}
  void FitOnScreen() override {}
  void PrintSize() override {}
  void RotateTo(int32_t angle) override { Angles.push_back(angle); }
  void Reset() override {}
  std::vector<float> Zooms;
  std::vector<int32_t> Angles;
};

class GestureHelper : public ::testing::Test {
protected:
  // The defaults leave a test to name just the fields its gesture uses: distance for zoom, angle
  // for rotate, x and y for pan.
  TGestureEventInfo Info(TInteractiveGesture id, TInteractiveGestureFlags flags, int32_t distance = 0,
                         double angle = 0.0, double x = 0.0, double y = 0.0) {
    TGestureEventInfo info;
    info.GestureID = id;
    info.Flags = flags;
    info.Distance = distance;
    info.Angle = angle;
    info.LocationX = x;
    info.LocationY = y;
    return info;
  }
  // The flag starts as false, so a true result means that the helper itself set it.
  bool Handle(const TGestureEventInfo& info) {
    bool handled = false;
    Helper.Handle(Document, info, handled);
    return handled;
  }

  std::shared_ptr<TTools> Tools = std::make_shared<TTools>(std::make_shared<TTestMessenger>(),
                                                           std::vector<std::shared_ptr<ITool>>{});
  std::shared_ptr<TStandInSpaceBarToolsHelper> ToolsHelper = std::make_shared<TStandInSpaceBarToolsHelper>(Tools);
  TActionCommandFactory Commands;
  std::shared_ptr<TRecordingViewTools> ViewTools = std::make_shared<TRecordingViewTools>();
  // One recorder serves as both the zoom tool and the rotate tool. Members are initialised in the
  // order of their declaration, so the helper has to stay below everything it is built from.
  TGestureHelper Helper{ToolsHelper, Commands.Factory, ViewTools, ViewTools};
  TViewDocument Document;
};

}  // namespace

TEST_F(GestureHelper, TurnsAreDegreesWithinOneFullTurn) {
  struct TCase {
    int32_t Old;
    double Radians;
    int32_t Angle;
  };
  // Counter-clockwise gestures turn the view back; the view turns clockwise for positive degrees.
  for (const TCase& c : {TCase{350, -20 * Degree, 10}, TCase{10, 30 * Degree, 340}, TCase{0, -90 * Degree, 90},
                         TCase{90, 0.0, 90}, TCase{5, -725 * Degree, 10}, TCase{0, 360 * Degree, 0}}) {
    // The gesture angle is subtracted and the result brought into 0 to 359: 350 + 20 = 370 gives
    // 10, 10 - 30 = -20 gives 340, and 5 + 725 = 730 loses two full turns and gives 10. A whole
    // turn from 0 ends at 0, not 360.
    EXPECT_EQ(TGestureHelper::RotatedAngle(c.Old, c.Radians), c.Angle) << c.Old << " " << c.Radians;
  }
}

TEST_F(GestureHelper, RotateAsksTheRotateViewToolFromTheAngleAtTheBegin) {
  Document.Angle = 350;
  EXPECT_TRUE(Handle(Info(TInteractiveGesture::Rotate, Begin)));
  // Changing the angle after the begin shows that later steps count from the stored 350: 350 + 20
  // = 370 gives 10 and 350 + 30 = 380 gives 20. Each step carries the whole turn since the begin,
  // so steps are not added up, and the end step still turns the view.
  Document.Angle = 0;
  EXPECT_TRUE(Handle(Info(TInteractiveGesture::Rotate, {}, 0, -20 * Degree)));
  EXPECT_TRUE(Handle(Info(TInteractiveGesture::Rotate, {TInteractiveGestureFlag::End}, 0, -30 * Degree)));
  EXPECT_EQ(ViewTools->Angles, (std::vector<int32_t>{10, 20}));
}

TEST_F(GestureHelper, ZoomScalesByTheSpanAndKeepsTheScaleAfterAZeroSpan) {
  Document.Scale = 2.0f;
  // The span at the begin is the divisor for the steps that follow: 2.0 * 150 / 100 = 3.0.
  Handle(Info(TInteractiveGesture::Zoom, Begin, 100));
  Handle(Info(TInteractiveGesture::Zoom, {}, 150));
  // A begin with span 0 leaves nothing to divide by, so the next step asks for the unchanged scale
  // 2.0. It still goes through the factory, which makes two executions for the two steps; the
  // begins add none.
  Handle(Info(TInteractiveGesture::Zoom, Begin, 0));
  Handle(Info(TInteractiveGesture::Zoom, {}, 150));
  EXPECT_EQ(ViewTools->Zooms, (std::vector<float>{3.0f, 2.0f}));
  EXPECT_EQ(Commands.Executions(), 2) << "each zoom runs through the command factory";
}

TEST_F(GestureHelper, PanScrollsByTheMovementDirectly) {
  Handle(Info(TInteractiveGesture::Pan, Begin, 0, 0.0, 100.0, 100.0));
  // The scroll is the old position minus the new one, rounded: 100 - 90.4 = 9.6 gives 10 and 100 -
  // 79.6 = 20.4 gives 20. The update has to follow the scroll, or the view would be redrawn at its
  // former place.
  Handle(Info(TInteractiveGesture::Pan, {}, 0, 0.0, 90.4, 79.6));
  EXPECT_EQ(Document.Calls, (QStringList{"Scroll 10 20 0", "Update 0"}));
  EXPECT_EQ(Commands.Executions(), 0) << "nothing ran through the command factory";
}

TEST_F(GestureHelper, DamagedOrUnknownOrRefusedGesturesAreNotHandled) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The turn is begun first, so the NaN step below is refused in the middle of a gesture and not
  // for want of a begin.
  Handle(Info(TInteractiveGesture::Rotate, Begin));
  EXPECT_FALSE(Handle(Info(TInteractiveGesture::Rotate, {}, 0, nan)));
  EXPECT_FALSE(Handle(Info(TInteractiveGesture::Pan, {}, 0, 0.0, nan, 4.0)));
  // The cast makes a gesture value from a bare number, one the helper does not handle, even with a
  // plain begin flag.
  EXPECT_FALSE(Handle(Info(TInteractiveGesture(262), Begin)));
  ToolsHelper->Busy = true;
  EXPECT_FALSE(Handle(Info(TInteractiveGesture::Zoom, Begin, 100)));
  // Busy stays on, yet the pan is now accepted: a pan asks for leave under the hand tool's name,
  // and a zoom is not covered by that entry.
  ToolsHelper->AllowedWhileBusy.insert(TBestToolName::Hand);
  EXPECT_TRUE(Handle(Info(TInteractiveGesture::Pan, Begin)));
  EXPECT_TRUE(ViewTools->Angles.empty());
  // The accepted pan was just a begin, which stores the start and scrolls nothing, so the list has
  // to be empty here too.
  EXPECT_TRUE(Document.Calls.isEmpty());
}

TEST(TouchGestureRecognizer, TheFirstClearChangeChoosesTheGesture) {
  struct TCase {
    const char* Name;
    QPointF A, B;
    TInteractiveGesture Gesture;
  };
  // Two fingers start at (100, 100) and (200, 100).
  for (const TCase& c : {TCase{"spread", {80, 100}, {220, 100}, TInteractiveGesture::Zoom},
                         TCase{"turn", {100, 110}, {200, 90}, TInteractiveGesture::Rotate},
                         TCase{"drag", {120, 100}, {220, 100}, TInteractiveGesture::Pan}}) {
    // A new recogniser for each case, since it keeps the start points and the chosen gesture. Each
    // case changes mainly one measure: the spread takes the span from 100 to 140 about the same
    // centre, the turn tilts the line by about 11 degrees with a span of about 102, and the drag
    // moves the centre by 20 with span and angle unchanged.
    TTouchGestureRecognizer recognizer;
    EXPECT_TRUE(recognizer.Update({{100, 100}, {200, 100}}, false).empty()) << c.Name;
    // A shift of one pixel is below what decides a gesture, so the recogniser goes on waiting
    // instead of choosing on jitter.
    EXPECT_TRUE(recognizer.Update({{101, 100}, {200, 101}}, false).empty()) << c.Name;
    const std::vector<TGestureEventInfo> steps = recognizer.Update({c.A, c.B}, false);
    // The deciding update gives two events at once, the begin and the first step, so the movement
    // that chose the gesture is not lost.
    ASSERT_EQ(steps.size(), 2u) << c.Name;
    EXPECT_EQ(steps[0].GestureID, c.Gesture) << c.Name;
    EXPECT_EQ(steps[0].Flags, Begin) << c.Name;
    // The begin carries the span of the very first update, 100, not the span when the choice fell,
    // which is 140 for the spread. The helper scales by this number.
    EXPECT_EQ(steps[0].Distance, 100) << c.Name;
    EXPECT_EQ(steps[1].Flags, TInteractiveGestureFlags{}) << c.Name;
    const std::vector<TGestureEventInfo> end = recognizer.Update({}, true);
    ASSERT_EQ(end.size(), 1u) << c.Name;
    EXPECT_EQ(end[0].Flags, TInteractiveGestureFlags{TInteractiveGestureFlag::End}) << c.Name;
  }
}

TEST(TouchGestureRecognizer, ATurnThatLooksClockwiseTurnsTheViewClockwise) {
  TTouchGestureRecognizer recognizer;
  // The first update just stores the start positions; without it the next one would have nothing
  // to compare with.
  recognizer.Update({{100, 100}, {200, 100}}, false);
  // The right finger moves down the screen: clockwise as the user sees it.
  const std::vector<TGestureEventInfo> steps = recognizer.Update({{100, 100}, {200, 130}}, false);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].GestureID, TInteractiveGesture::Rotate);
  // The line tilts by atan(30 / 100), about 17 degrees. RotatedAngle subtracts the gesture's
  // angle, so the recogniser has to report a negative one here; with the wrong sign the result
  // would be about 343 and fail the upper bound.
  EXPECT_GT(TGestureHelper::RotatedAngle(0, steps[1].Angle), 0);
  EXPECT_LT(TGestureHelper::RotatedAngle(0, steps[1].Angle), 90);
}

TEST(TouchGestureRecognizer, OneFingerOrDamagedPointsMakeNoGesture) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  TTouchGestureRecognizer recognizer;
  EXPECT_TRUE(recognizer.Update({{100, 100}}, false).empty());
  // A lone finger that moves 200 pixels still starts nothing, which leaves it free to draw.
  EXPECT_TRUE(recognizer.Update({{300, 100}}, false).empty());
  recognizer.Update({{100, 100}, {200, 100}}, false);
  // The span grows from 100 to 180, so a zoom is under way before the damaged point arrives.
  ASSERT_EQ(recognizer.Update({{60, 100}, {240, 100}}, false).size(), 2u);
  // A point that is not a number ends the gesture.
  const std::vector<TGestureEventInfo> end = recognizer.Update({{nan, 100}, {240, 100}}, false);
  ASSERT_EQ(end.size(), 1u);
  EXPECT_TRUE(end[0].Flags.Contains(TInteractiveGestureFlag::End));
  // The end is sent once: the same damaged points find no open gesture and give no second end.
  EXPECT_TRUE(recognizer.Update({{nan, 100}, {240, 100}}, false).empty());
  // Two fingers on one spot: a zero span that never grows makes no zoom.
  TTouchGestureRecognizer still;
  still.Update({{100, 100}, {100, 100}}, false);
  EXPECT_TRUE(still.Update({{100, 100}, {100, 100}}, false).empty());
}
