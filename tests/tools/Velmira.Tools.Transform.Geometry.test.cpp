/*
 * Checks the transform overlay's geometry as plain functions, without a window or a document. A
 * box made of size, options, values and zoom goes through the hit test, which names the drag state
 * under the pointer; that state and the angle then select a direction and a cursor. A drag takes
 * the state, the values and the point of the press and turns each pointer position into new
 * values. Further tests cover the bounds of a box and the values that can't be inverted.
 */
#include "tools/Velmira.Tools.Transform.Geometry.h"

#include "tools/Velmira.Tools.Transform.Cursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using TfD = TTransformOverlayDragState;
using TfDir = TTransformOverlayDirection;
using TfO = TTransformOverlayOption;
using TfS = TShiftStateFlag;
using TfC = TCustomCursor;

// By default the box is unturned, unscaled and shown at zoom 1, so document points and box points
// coincide and a test names only what it changes.
TTransformBox TfMakeBox(TSize size, TTransformOverlayOptions options, TTransformValues values = {}, float zoom = 1) {
  TTransformBox box;
  box.Size = size;
  box.Values = values;
  box.Options = options;
  box.Zoom = zoom;
  return box;
}

TfD TfStateAt(const TTransformBox& box, int32_t x, int32_t y, TShiftState shift = {}) {
  // The matrix must be built from the same values the box holds, since the hit test receives both
  // and uses the matrix to bring the pointer back into the box.
  TZTKAffineReverseTransformation m;
  BuildTransformMatrix(m, box.Values);
  return TransformDragStateAt(box, m, x, y, shift);
}

// Leaves out PivotMove on purpose: the pivot is tested first and could take the grab from a nearby
// handle.
const TTransformOverlayOptions TfFreeOptions{TfO::CornerResize, TfO::EdgeResize, TfO::Move, TfO::Rotate, TfO::Skew, TfO::Handles};

}  // namespace

TEST(TransformGeometry, OptionBitsAreTheDeclaredPowersOfTwo) {
  EXPECT_EQ(TransformOptionsBits({TfO::PivotMove}), 1);
  EXPECT_EQ(TransformOptionsBits({TfO::Skew, TfO::Handles}), 32 + 64);
  EXPECT_EQ(TransformOptionsBits({TfO::Frame, TfO::LimitFPS}), 128 + 256);
  // There are nine options, so bits above 0x1FF are dropped when a stored number is read.
  EXPECT_EQ(TransformOptionsFromBits(0xFFFF).Bits(), 0x1FFu);
}

TEST(TransformGeometry, GrabToleranceFollowsScaleAndZoom) {
  // The tolerance is 8 / (scale * zoom), which keeps the grab area constant on the screen: 8 / 0.5
  // = 16 and 8 / 2 = 4. A scale of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(TransformGrabTolerance(8, 0, 1), 0);
  EXPECT_EQ(TransformGrabTolerance(8, 1, 0.5f), 16);
  EXPECT_EQ(TransformGrabTolerance(8, 1, 2), 4);
  EXPECT_EQ(TransformGrabTolerance(8, 2, 1), 4);
}

TEST(TransformGeometry, HitTestOfAnUnturnedBox) {
  const TTransformBox box = TfMakeBox({100, 50}, TfFreeOptions);
  struct TCase {
    TPoint At;
    TShiftState Shift;
    TfD Expected;
  };
  // With a tolerance of 8, x = -8 still grabs the left edge while -9 is outside and rotates. Ctrl
  // turns an edge from resizing to shearing.
  const TCase cases[] = {
      {{50, 25}, {}, TfD::Move},         {{0, 0}, {}, TfD::SizeNW},        {{100, 0}, {}, TfD::SizeNE},
      {{100, 50}, {}, TfD::SizeSE},      {{0, 50}, {}, TfD::SizeSW},       {{50, 0}, {}, TfD::SizeN},
      {{50, 50}, {}, TfD::SizeS},        {{100, 25}, {}, TfD::SizeE},      {{0, 25}, {}, TfD::SizeW},
      {{50, 0}, {TfS::Ctrl}, TfD::SheerN}, {{100, 25}, {TfS::Ctrl}, TfD::SheerE},
      {{200, 200}, {}, TfD::Rotate},     {{-9, 25}, {}, TfD::Rotate},      {{-8, 25}, {}, TfD::SizeW},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TfStateAt(box, c.At.X, c.At.Y, c.Shift), c.Expected) << c.At.X << "," << c.At.Y;
  // Outside the box only Rotate could answer; without that option nothing is grabbed.
  EXPECT_EQ(TfStateAt(TfMakeBox({100, 50}, {TfO::Move}), 200, 200), TfD::None);
  // The pivot is grabbed before anything else when it may move.
  TTransformValues pivoted;
  pivoted.Pivot = {50, 25};
  // Three units off in each axis is near enough for the pivot, although Move would fit this point
  // inside the box as well.
  EXPECT_EQ(TfStateAt(TfMakeBox({100, 50}, {TfO::PivotMove, TfO::Move}, pivoted), 53, 22), TfD::PivotMove);
}

TEST(TransformGeometry, AScaleOfZeroGrabsWithoutTolerance) {
  TTransformValues flat;
  // The width collapses, so the tolerance across it becomes 0 and only the pointer's mapped
  // position can decide.
  flat.Scaling = {0, 1};
  const TTransformBox box = TfMakeBox({100, 50}, TfFreeOptions, flat);
  // The matrix squeezes a zero scale to a thousandth; no division by zero happens.
  EXPECT_NE(TfStateAt(box, 0, 25), TfD::None);
}

TEST(TransformGeometry, ZoomWidensTheGrab) {
  // At zoom 0.5 the tolerance is 16, so y = 15 reaches the top edge and 17 doesn't. At zoom 2 it
  // is 4, so 4 reaches it and 5 doesn't.
  EXPECT_EQ(TfStateAt(TfMakeBox({100, 50}, TfFreeOptions, {}, 0.5f), 50, 15), TfD::SizeN);
  EXPECT_EQ(TfStateAt(TfMakeBox({100, 50}, TfFreeOptions, {}, 0.5f), 50, 17), TfD::Move);
  EXPECT_EQ(TfStateAt(TfMakeBox({100, 50}, TfFreeOptions, {}, 2), 50, 4), TfD::SizeN);
  EXPECT_EQ(TfStateAt(TfMakeBox({100, 50}, TfFreeOptions, {}, 2), 50, 5), TfD::Move);
}

TEST(TransformGeometry, ANarrowBoxPrefersTheRightCorner) {
  const TTransformBox box = TfMakeBox({10, 50}, TfFreeOptions);
  // x = 5 lies within 8 of both the left corner at 0 and the right one at 10, so the order of the
  // tests decides.
  EXPECT_EQ(TfStateAt(box, 5, 1), TfD::SizeNE);
  EXPECT_EQ(TfStateAt(box, 5, 49), TfD::SizeSE);
  // Edges only: top, then bottom, then right, then left.
  EXPECT_EQ(TfStateAt(TfMakeBox({10, 10}, {TfO::EdgeResize, TfO::Move}), 5, 5), TfD::SizeN);
}

TEST(TransformGeometry, SkewWithoutEdgesShearsAtTheCorners) {
  // With no resizing to compete for the handles, shearing needs no Ctrl here.
  const TTransformBox box = TfMakeBox({100, 50}, {TfO::Move, TfO::Skew, TfO::Handles});
  EXPECT_EQ(TfStateAt(box, 0, 0), TfD::SheerN);
  // The corner is near the top and the right edge alike; top and bottom are tried before the
  // sides.
  EXPECT_EQ(TfStateAt(box, 100, 0), TfD::SheerN);
  EXPECT_EQ(TfStateAt(box, 100, 50), TfD::SheerS);
  EXPECT_EQ(TfStateAt(box, 100, 25), TfD::SheerE);
  EXPECT_EQ(TfStateAt(box, 0, 25), TfD::SheerW);
  EXPECT_EQ(TfStateAt(box, 50, 25), TfD::Move);
}

TEST(TransformGeometry, HandleCursorsFollowTheTurn) {
  struct TCase {
    float Angle;
    TfD State;
    TfC Expected;
  };
  // Positive angles turn counter-clockwise, so at 45 the top right handle points straight up.
  // Opposite directions share a cursor: the top handle points left at 100 and right at -100, and
  // both give MoveLeft.
  const TCase cases[] = {
      {100, TfD::SizeN, TfC::TransformToolMoveLeft},   {-100, TfD::SizeN, TfC::TransformToolMoveLeft},
      {170, TfD::SizeN, TfC::TransformToolMoveTop},    {45, TfD::SizeNE, TfC::TransformToolMoveTop},
      {0, TfD::SizeNE, TfC::TransformToolMoveTopRight}, {0, TfD::SizeNW, TfC::TransformToolMoveTopLeft},
      {60, TfD::SheerN, TfC::TransformToolSheerLeft},  {60, TfD::SheerE, TfC::TransformToolSheerTop},
      {0, TfD::Move, TfC::MoveToolCross},              {0, TfD::None, TfC::No},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TransformCursorFor(c.State, TransformDirectionOf(c.State, c.Angle, {}, 0, 0, TransformAxisTolerance)),
              c.Expected)
        << c.Angle << " " << int(c.State);
}

TEST(TransformGeometry, RotationDirectionAroundThePivot) {
  const TPoint pivot{100, 100};
  struct TCase {
    TPoint At;
    TfDir Expected;
  };
  // Screen y grows downwards, so a smaller y than the pivot's means north.
  const TCase cases[] = {{{100, 50}, TfDir::North},  {{100, 150}, TfDir::South}, {{150, 100}, TfDir::East},
                         {{50, 100}, TfDir::West},   {{150, 50}, TfDir::NorthEast}, {{50, 150}, TfDir::SouthWest},
                         {{150, 150}, TfDir::SouthEast}, {{50, 50}, TfDir::NorthWest},
                         // atan2 rounds to 180 degrees here: West.
                         {{0, 99}, TfDir::West},     {{0, 101}, TfDir::West}};
  for (const TCase& c : cases)
    EXPECT_EQ(TransformDirectionOf(TfD::Rotate, 0, pivot, c.At.X, c.At.Y, TransformAxisTolerance), c.Expected)
        << c.At.X << "," << c.At.Y;
  // The cursor shows the way the pointer will travel, across the line to the pivot: above it
  // sideways, beside it up and down.
  EXPECT_EQ(TransformCursorFor(TfD::Rotate, TfDir::North), TfC::TransformToolRotateLeftRight);
  EXPECT_EQ(TransformCursorFor(TfD::Rotate, TfDir::West), TfC::TransformToolRotateBottomTop);
}

TEST(TransformGeometry, EdgeDragsKeepTheOppositeEdge) {
  TTransformValues start;
  start.Pivot = {50, 25};
  const TSize size{100, 50};
  // Keeps the values and the pointer position of the press; later positions are measured from
  // there.
  const TTransformDrag drag{TfD::SizeE, start, {100, 25}};
  // The pointer moves from 100 to 150, so the width grows from 100 to 150 and the scale to 1.5.
  const TTransformValues plain = TransformDragged(drag, size, start, {50, 25}, 150, 25, {});
  EXPECT_FLOAT_EQ(plain.Scaling.X, 1.5f);
  // The left edge stays at 0.
  EXPECT_NEAR(TransformForward(plain, 0, 25).X, 0, 1e-4);
  EXPECT_NEAR(TransformForward(plain, 100, 25).X, 150, 1e-4);
  // With Alt both edges move alike about the pivot.
  const TTransformValues alt = TransformDragged(drag, size, start, {50, 25}, 150, 25, {TfS::Alt});
  EXPECT_FLOAT_EQ(alt.Scaling.X, 2.0f);
  EXPECT_NEAR(TransformForward(alt, 0, 25).X, -50, 1e-4);
  EXPECT_NEAR(TransformForward(alt, 100, 25).X, 150, 1e-4);
  // The pivot on the dragged edge: Alt leaves the scale as it is.
  TTransformValues onEdge = start;
  // The distance from pivot to edge is 0 here, so there is no ratio to scale by.
  onEdge.Pivot = {100, 25};
  EXPECT_FLOAT_EQ(TransformDragged({TfD::SizeE, onEdge, {100, 25}}, size, onEdge, {100, 25}, 150, 25, {TfS::Alt}).Scaling.X,
                  1.0f);
}

TEST(TransformGeometry, ShiftCornerDragKeepsTheRatio) {
  TTransformValues start;
  const TSize size{100, 50};
  // Without Shift the pointer would ask for 1.8 across and 1.4 down. The test fixes only that both
  // scales agree and grow, not which value wins.
  const TTransformValues v = TransformDragged({TfD::SizeSE, start, {100, 50}}, size, start, {}, 180, 70, {TfS::Shift});
  EXPECT_NEAR(v.Scaling.X, v.Scaling.Y, 1e-5);
  EXPECT_GT(v.Scaling.X, 1.0f);
}

TEST(TransformGeometry, DragsNeverLeaveAnInvertibleState) {
  TTransformValues start;
  const TSize size{100, 50};
  const TTransformDrag drag{TfD::SizeE, start, {100, 25}};
  // To 0, past 0, and an infinity: the values stay where they were.
  const TTransformValues half = TransformDragged(drag, size, start, {}, 50, 25, {});
  EXPECT_FLOAT_EQ(half.Scaling.X, 0.5f);
  // The fallback is the current values, not those of the press: the scale stays at 0.5 rather than
  // jumping back to 1. The same holds at -40, so dragging can't mirror the box.
  EXPECT_EQ(TransformDragged(drag, size, half, {}, 0, 25, {}), half);
  EXPECT_EQ(TransformDragged(drag, size, half, {}, -40, 25, {}), half);
  TTransformValues nan = start;
  nan.Scaling.X = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(IsInvertibleTransform(nan));
  TTransformValues singular = start;
  // Skewing by 1 in both axes flattens the plane onto a line, as the determinant 1 - 1 * 1 is 0.
  singular.Skew = {1, 1};
  EXPECT_FALSE(IsInvertibleTransform(singular));
}

TEST(TransformGeometry, ShiftRotatesInFifteenDegreeStepsAndWraps) {
  TTransformValues start;
  start.Pivot = {50, 50};
  const TTransformPoint pivot{50, 50};
  // Pressed due east of the pivot, so the angle of the pointer around the pivot is also the turn
  // since the press.
  const TTransformDrag drag{TfD::Rotate, start, {100, 50}};
  // A quarter turn clockwise on the screen (pointer from east to south) is -90 degrees.
  EXPECT_NEAR(TransformDragged(drag, {100, 100}, start, pivot, 50, 100, {}).Angle, -90, 1e-3);
  // 20 degrees counter-clockwise snaps to 15.
  const double r = 20 * 3.14159265358979 / 180;
  // Rounds to (97, 33), about 19.9 degrees, for which 15 is the nearest step. The sine is
  // subtracted because screen y grows downwards.
  const int32_t x = int32_t(std::lround(50 + 50 * std::cos(r))), y = int32_t(std::lround(50 - 50 * std::sin(r)));
  EXPECT_FLOAT_EQ(TransformDragged(drag, {100, 100}, start, pivot, x, y, {TfS::Shift}).Angle, 15);
  // From 170 degrees on, another 25 counter-clockwise wraps to -165.
  TTransformValues turned = start;
  // The sum is snapped, not the movement: 170 + 19.9 is nearest to 195, which wraps to -165.
  // Snapping the movement first would give 185, or -175.
  turned.Angle = 170;
  EXPECT_FLOAT_EQ(TransformDragged({TfD::Rotate, turned, {100, 50}}, {100, 100}, turned, pivot, x, y, {TfS::Shift}).Angle,
                  -165);
}

TEST(TransformGeometry, BoxPointsAndCoveredBounds) {
  TTransformValues v;
  v.Position = {10, 20};
  const std::array<TPoint, 8> p = TransformBoxPoints(v, {100, 50});
  // Index 0 is the top left corner, 2 the bottom right one and 4 the middle of the top edge.
  EXPECT_EQ(p[0], (TPoint{10, 20}));
  EXPECT_EQ(p[2], (TPoint{110, 70}));
  EXPECT_EQ(p[4], (TPoint{60, 20}));
  // Right and bottom are exclusive, so the frame reaches one past the corner point at (110, 70).
  EXPECT_EQ(TransformBoxFrame(v, {100, 50}), (TRect{10, 20, 111, 71}));
  TTransformBounds b;
  v.Scaling = {1e6f, 1e6f};
  ASSERT_TRUE(TransformCoveredBounds(v, {100, 50}, b));
  // A width of 100 * 1e6 = 1e8 must come back uncut, hence a bound above 2 to the 26th, about 67
  // million.
  EXPECT_GT(b.Width(), int64_t(1) << 26);
  // A mirrored box yields no covered bounds, so callers have to check the result before they read
  // them.
  v.Scaling = {-1, 1};
  EXPECT_FALSE(TransformCoveredBounds(v, {100, 50}, b));
}
