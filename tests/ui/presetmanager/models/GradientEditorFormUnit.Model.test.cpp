// The gradient editor's model: handles and controls, moving, deleting and adding stops, the
// Plain gradient's conversion, sound input and the picture's geometry.

#include "ui/presetmanager/models/GradientEditorFormUnit.Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace GradientEditorModelTests {

constexpr TColorRGB8 Foreground{10, 20, 30};
constexpr TColorRGB8 Background{200, 210, 220};

TGradientColor Opaque(float r, float g, float b) { return TGradientColor::Create(r, g, b, 1); }

// Each segment starts with a grey 0.2 lighter than the one before and ends in a dark red, so the
// two sides of an inner stop differ at first. Where a test finds them equal afterwards, the model
// has made them so.
TGradientData Custom(std::initializer_list<std::array<float, 3>> segments) {
  TGradientData gradient = TGradientData::Create(TGradientType::Radial, 45, TGradientBlendMode::Custom);
  float shade = 0;
  for (const auto& s : segments) {
    gradient.AddSegment(s[0], s[1], s[2], Opaque(shade, shade, shade), Opaque(shade + 0.1f, 0, 0),
                        TGradientSegmentStyle::Linear);
    shade += 0.2f;
  }
  return gradient;
}

// The two theme colours are handed over with every gradient, but of the tests here only the Plain
// one checks that they turn up in the result.
TGradientEditorModel Editing(const TGradientData& gradient) {
  TGradientEditorModel model;
  model.SetGradient(gradient, Foreground, Background);
  return model;
}

// The float comparison allows a few units in the last place, which is needed because the model
// computes these values, such as 0.65 as the middle of 0.3 and 1.
void ExpectSegment(const TGradientDataSegment& s, float left, float middle, float right) {
  EXPECT_FLOAT_EQ(s.Left, left);
  EXPECT_FLOAT_EQ(s.Middle, middle);
  EXPECT_FLOAT_EQ(s.Right, right);
}

TEST(GradientEditorModel, MovingAStopKeepsTheMidpointsRelativePlace) {
  TGradientEditorModel model = Editing(Custom({{0, 0.2f, 0.4f}, {0.4f, 0.7f, 1}}));
  model.SelectHandle(2);
  EXPECT_EQ(model.Controls().Position, 40);
  // A stop may move only between the midpoints on either side of it, here 0.2 and 0.7, given in
  // percent.
  EXPECT_EQ(model.Controls().PositionMin, 20);
  EXPECT_EQ(model.Controls().PositionMax, 70);
  EXPECT_TRUE(model.Controls().DeleteEnabled);
  // Position and opacity are percentages. Both midpoints lie halfway in their segments and stay
  // so: 0.2 goes to 0.25, and 0.7 goes to 0.5 + 0.5 * 0.5 = 0.75.
  model.ApplyEdits(50, {.B = 0, .G = 0, .R = 255}, 50);
  ExpectSegment(model.Gradient().Segment(0), 0, 0.25f, 0.5f);
  ExpectSegment(model.Gradient().Segment(1), 0.5f, 0.75f, 1);
  EXPECT_EQ(model.Controls().PositionMin, 26);
  EXPECT_EQ(model.Controls().PositionMax, 74);
  // Both sides of the stop take the colour.
  EXPECT_EQ(model.Gradient().Segment(0).RightColor, model.Gradient().Segment(1).LeftColor);
  EXPECT_FLOAT_EQ(model.Gradient().Segment(1).LeftColor.R, 1);
  EXPECT_FLOAT_EQ(model.Gradient().Segment(1).LeftColor.A, 0.5f);
}

TEST(GradientEditorModel, AMidpointAtItsLeftEndStaysInsideItsSegment) {
  // Both midpoints lie on the left ends of their segments. Keeping a relative place of 0 would
  // leave them there after the move, so the model has to push them inside.
  TGradientEditorModel model = Editing(Custom({{0, 0, 0.4f}, {0.4f, 0.4f, 1}}));
  model.SelectHandle(2);
  model.ApplyEdits(60, {0, 0, 0}, 100);
  for (const TGradientDataSegment& s : model.Gradient().Segments) {
    EXPECT_GT(s.Middle, s.Left);
    EXPECT_LT(s.Middle, s.Right);
  }
  model.SelectHandle(1);
  model.ApplyEdits(0, {0, 0, 0}, 100);
  // Dragging the midpoint itself to 0 stops at the margin instead of meeting the left stop.
  EXPECT_FLOAT_EQ(model.Gradient().Segment(0).Middle, TGradientEditorModel::MidpointMargin);
}

TEST(GradientEditorModel, DeletingTheLastInnerStopRecentresOthersKeep) {
  TGradientEditorModel model = Editing(Custom({{0, 0.1f, 0.3f}, {0.3f, 0.4f, 0.6f}, {0.6f, 0.9f, 1}}));
  // Handle 4 is the stop at 0.6, the last inner one. The merged segment runs from 0.3 to 1 and its
  // midpoint is reset to the centre, (0.3 + 1) / 2 = 0.65.
  model.SelectHandle(4);
  model.DeleteStop();
  ASSERT_EQ(model.Gradient().SegmentCount(), 2);
  ExpectSegment(model.Gradient().Segment(1), 0.3f, 0.65f, 1);
  EXPECT_EQ(model.Gradient().Segment(1).RightColor, Custom({{0, 0.1f, 0.3f}, {0.3f, 0.4f, 0.6f}, {0.6f, 0.9f, 1}}).Segment(2).RightColor);

  model = Editing(Custom({{0, 0.1f, 0.3f}, {0.3f, 0.4f, 0.6f}, {0.6f, 0.9f, 1}}));
  model.SelectHandle(2);
  model.DeleteStop();
  ASSERT_EQ(model.Gradient().SegmentCount(), 2);
  // For an earlier stop the left segment's midpoint is kept: 0.1 stays although the merged segment
  // now reaches 0.6 and its centre would be 0.3.
  ExpectSegment(model.Gradient().Segment(0), 0, 0.1f, 0.6f);
  EXPECT_EQ(model.Gradient().Segment(0).RightColor, model.Gradient().Segment(1).LeftColor);
}

TEST(GradientEditorModel, EndStopsAndMidpointsAreNotDeleted) {
  TGradientEditorModel model = Editing(Custom({{0, 0.2f, 0.4f}, {0.4f, 0.7f, 1}}));
  for (int32_t handle : {0, 1, 3, 4}) {
    model.SelectHandle(handle);
    EXPECT_FALSE(model.Controls().DeleteEnabled) << handle;
    // DeleteStop is called although the control is disabled, because the model itself has to
    // ignore it for end stops and midpoints.
    model.DeleteStop();
    EXPECT_EQ(model.Gradient().SegmentCount(), 2) << handle;
  }
  model.SelectHandle(1);
  EXPECT_FALSE(model.Controls().ColorEnabled);
  EXPECT_FALSE(model.Controls().OpacityEnabled);
  EXPECT_TRUE(model.Controls().ShowsThemeColor);
  // A midpoint is limited by the stops of its own segment, 0 and 0.4, whereas a stop is limited by
  // its neighbouring midpoints.
  EXPECT_EQ(model.Controls().PositionMin, 0);
  EXPECT_EQ(model.Controls().PositionMax, 40);
  EXPECT_EQ(model.Controls().Position, 20);
  model.SelectHandle(4);
  EXPECT_FALSE(model.Controls().PositionEnabled);
  EXPECT_EQ(model.Controls().Position, 100);
  model.SelectHandle(0);
  EXPECT_FALSE(model.Controls().PositionEnabled);
  EXPECT_EQ(model.Controls().Position, 0);
}

TEST(GradientEditorModel, APressBelowASegmentSplitsItAtItsMidpointWithGrey) {
  TGradientEditorModel model = Editing(Custom({{0, 0.2f, 0.4f}, {0.4f, 0.7f, 1}}));
  // Anywhere over the second segment: the split is at its midpoint.
  model.AddStop(0.45f * 339);
  ASSERT_EQ(model.Gradient().SegmentCount(), 3);
  ExpectSegment(model.Gradient().Segment(1), 0.4f, 0.55f, 0.7f);
  ExpectSegment(model.Gradient().Segment(2), 0.7f, 0.85f, 1);
  // The new stop is a fixed mid grey, not a blend of the segment's own end colours.
  EXPECT_EQ(model.Gradient().Segment(1).RightColor, Opaque(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(model.Gradient().Segment(2).LeftColor, Opaque(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(model.HandleCount(), 7);
  // Past the ends the position is clamped.
  model.AddStop(-100);
  EXPECT_EQ(model.Gradient().SegmentCount(), 4);
}

// The type and angle survive the conversion, while the missing segments are made up from the theme
// colours. Handle 0 is active on opening, so the controls show the foreground at full opacity.
TEST(GradientEditorModel, PlainOpensAsOneCustomSegmentFromForegroundToBackground) {
  TGradientData plain = TGradientData::Create(TGradientType::Square, 30, TGradientBlendMode::Plain);
  TGradientEditorModel model = Editing(plain);
  const TGradientData& gradient = model.Gradient();
  EXPECT_EQ(gradient.BlendMode, TGradientBlendMode::Custom);
  EXPECT_EQ(gradient.Typ, TGradientType::Square);
  EXPECT_EQ(gradient.Angle, 30);
  ASSERT_EQ(gradient.SegmentCount(), 1);
  ExpectSegment(gradient.Segment(0), 0, 0.5f, 1);
  EXPECT_EQ(gradient.Segment(0).LeftColor, TGradientColor::FromColorRGB8(Foreground));
  EXPECT_EQ(gradient.Segment(0).RightColor, TGradientColor::FromColorRGB8(Background));
  EXPECT_EQ(model.HandleCount(), 3);
  EXPECT_EQ(model.ActiveHandle(), 0);
  EXPECT_EQ(model.Controls().Color, Foreground);
  EXPECT_EQ(model.Controls().Opacity, 100);
}

TEST(GradientEditorModel, UnsoundInputIsSortedClampedAndZeroed) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  gradient.AddSegment(0.5f, 2.0f, 3.0f, Opaque(nan, 2, -1), Opaque(0, 0, 0), TGradientSegmentStyle::Curved);
  gradient.AddSegment(nan, -1.0f, 0.5f, Opaque(0, 0, 0), Opaque(0, 0, 0), TGradientSegmentStyle::Linear);
  TGradientEditorModel model = Editing(gradient);
  ASSERT_EQ(model.Gradient().SegmentCount(), 2);
  // The segment added second comes first: its NaN left end counts as 0, which sorts before 0.5.
  // Its midpoint of -1 is clamped to 0, so loading accepts a midpoint on the end of its segment.
  ExpectSegment(model.Gradient().Segment(0), 0, 0, 0.5f);
  ExpectSegment(model.Gradient().Segment(1), 0.5f, 1, 1);
  // Colour channels get the same treatment: NaN becomes 0, 2 becomes 1 and -1 becomes 0.
  EXPECT_EQ(model.Gradient().Segment(1).LeftColor, Opaque(0, 1, 0));

  // Without any segment there would be no handle to select, so the model supplies one segment and
  // with it three handles.
  TGradientData empty = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Transparent);
  model = Editing(empty);
  ASSERT_EQ(model.Gradient().SegmentCount(), 1);
  EXPECT_EQ(model.HandleCount(), 3);
}

TEST(GradientEditorModel, AThousandSegmentsGiveTwoThousandAndOneHandles) {
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  for (int32_t i = 0; i < 1000; ++i)
    gradient.AddSegment(i / 1000.0f, (i + 0.5f) / 1000.0f, (i + 1) / 1000.0f, Opaque(0, 0, 0), Opaque(1, 1, 1),
                        TGradientSegmentStyle::Linear);
  TGradientEditorModel model = Editing(gradient);
  EXPECT_EQ(model.HandleCount(), 2001);
  EXPECT_EQ(GradientEditorGeometry::HandleRects(model.Gradient()).size(), 2001u);
  // Even handles are stops, so 1000 is the inner stop at 0.5, between segments 499 and 500, and it
  // can be deleted.
  model.SelectHandle(1000);
  model.DeleteStop();
  EXPECT_EQ(model.Gradient().SegmentCount(), 999);
}

TEST(GradientEditorGeometry, HandlesStandBelowTheStrip) {
  using namespace GradientEditorGeometry;
  EXPECT_EQ(SymbolLine, 33);
  EXPECT_EQ(HandleX(0), 6);
  EXPECT_EQ(HandleX(1), 345);
  EXPECT_EQ(HandleX(0.5f), 176);  // 169.5 rounds to even
  // Stops are 12 pixels square and start 6 below the line; midpoints are 6 square and start on it.
  // The two rows therefore do not overlap in height.
  EXPECT_EQ(StopRect(100, 33), (TRect{94, 39, 106, 51}));
  EXPECT_EQ(MidpointRect(100, 33), (TRect{97, 33, 103, 39}));
  const std::vector<TRect> rects = HandleRects(Custom({{0, 0.5f, 1}}));
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(HitHandle(rects, 6, 45), 0);
  EXPECT_EQ(HitHandle(rects, 176, 35), 1);
  EXPECT_EQ(HitHandle(rects, 345, 40), 2);
  // Between the handles the hit test gives -1, and the same point lies in the add strip below, so
  // a press there means a new stop.
  EXPECT_EQ(HitHandle(rects, 100, 45), -1);
  EXPECT_TRUE(InAddStrip(100, 45, 54));
  EXPECT_FALSE(InAddStrip(100, 53, 54));
  EXPECT_FALSE(InAddStrip(346, 45, 54));
  EXPECT_TRUE(InGradientArea(6, 6));
  EXPECT_FALSE(InGradientArea(346, 10));
  EXPECT_EQ(DragPosition(0), 0);
  // The way back from pixels to percent: (176 - 6) / 339 is about 0.501, which gives 50. Positions
  // outside the strip are clamped to 0 and 100.
  EXPECT_EQ(DragPosition(176), 50);
  EXPECT_EQ(DragPosition(1000), 100);
}

}  // namespace GradientEditorModelTests
