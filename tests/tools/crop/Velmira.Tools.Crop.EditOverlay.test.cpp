/*
 * Checks the geometry behind the crop rectangle on screen, then the overlay object that applies it
 * to mouse events. The first four tests call free functions with plain rectangles: mapping to the
 * screen, hit testing, dragging, and placing handles and shield bands. The fixture tests send
 * mouse events in screen coordinates to TCropToolEditOverlay and read the outcome from the state
 * it shares with a TCropTestView. There the location is set first, a press must hit the rectangle,
 * and only then does a move change it. Rectangles exclude their right and bottom edges, while
 * handles are centred on the last pixel inside.
 */
#include "tools/crop/Velmira.Tools.Crop.EditOverlay.h"

#include "tests/tools/crop/Velmira.Tools.Crop.TestView.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using TDrag = TEditOverlayDragState;

// Scales are fixed-point with FixedOne as 1.0; shifts are whole screen pixels added after the
// scaling, so 10 at twice the scale with a shift of 5 lands on 25.
TZTKCoordXForm CropMapping(TFixed scaleX, TFixed scaleY, int32_t shiftX, int32_t shiftY) {
  TZTKCoordXForm xform;
  xform.ScaleX = scaleX;
  xform.ScaleY = scaleY;
  xform.ShiftX = shiftX;
  xform.ShiftY = shiftY;
  return xform;
}

TEST(CropToolEditGeometry, TheScreenLocationTruncatesTheMappingAndNeverIsEmpty) {
  struct TCase {
    const char* Name;
    TRect Location;
    TZTKCoordXForm Mapping;
    TRect Screen;
  };
  // The shift is added before the fraction is dropped, and the drop goes toward zero. In "half,
  // shifted" 3 becomes 1.5 + 7 = 8.5 and so 8, while 5 becomes 2.5 - 4 = -1.5 and so -1, where
  // rounding down would give -2.
  const TCase cases[] = {
      {"identity", {10, 20, 110, 70}, CropMapping(FixedOne, FixedOne, 0, 0), {10, 20, 110, 70}},
      {"half, shifted", {3, 5, 11, 9}, CropMapping(FixedOne / 2, FixedOne / 2, 7, -4), {8, -1, 12, 0}},
      // -1.5 + 10 truncates to 8, not to 9.
      {"a negative product", {-3, 0, 4, 4}, CropMapping(FixedOne / 2, FixedOne, 10, 0), {8, 0, 12, 4}},
      {"empty grows", {5, 5, 5, 5}, CropMapping(FixedOne, FixedOne, 0, 0), {5, 5, 6, 6}},
      {"far out, saturated",
       {std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max(), 10},
       CropMapping(FixedOne * 4, FixedOne, 0, 0),
       {std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max(), 10}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(CropScreenLocation(c.Location, c.Mapping), c.Screen);
  }
}

TEST(CropToolEditGeometry, APressHitsTheCornersThenTheEdgeHandlesThenTheInside) {
  // Drawn from (100, 100) to (199, 179) inclusive; middles at 149 and 139.
  const TRect screen{100, 100, 200, 180};
  struct TCase {
    TPoint At;
    TDrag State;
  };
  // A handle reaches 4 pixels from its centre and no further: x = 203 still hits the corner at
  // 199, 204 misses it. Between the handles the outline itself takes no press, so (120, 179) on
  // the bottom row and (199, 120) on the right column give None, while (120, 120) gives Move.
  const TCase cases[] = {
      {{199, 179}, TDrag::SizeBR}, {{203, 183}, TDrag::SizeBR}, {{204, 179}, TDrag::None},   {{100, 179}, TDrag::SizeBL},
      {{199, 100}, TDrag::SizeTR}, {{96, 96}, TDrag::SizeTL},   {{199, 139}, TDrag::SizeR},  {{149, 179}, TDrag::SizeB},
      {{100, 143}, TDrag::SizeL},  {{145, 100}, TDrag::SizeT},  {{150, 150}, TDrag::Move},   {{120, 179}, TDrag::None},
      {{199, 120}, TDrag::None},   {{120, 120}, TDrag::Move},   {{99, 120}, TDrag::None},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CropDragStateAt(screen, CropHandleSize, c.At.X, c.At.Y), c.State) << c.At.X << "," << c.At.Y;
}

TEST(CropToolEditGeometry, DraggingMovesOrResizesAndCrossedEdgesSwap) {
  const TRect old{40, 100, 100, 160};
  struct TCase {
    const char* Name;
    TDrag State;
    TPoint To;
    bool Square;
    TRect Result;
  };
  // For a move, To is the new top left; for a resize it is the new place of the dragged edge.
  // Crossed edges swap, and a width of 0 becomes 1: left onto right at 100 gives 99 to 100. With
  // Square, a corner passes its vertical change on to the horizontal edge: the bottom goes from
  // 160 to 190, so the right goes from 100 to 130. Pulling the top down by 10 brings the right in
  // to 90 in the same way.
  const TCase cases[] = {
      {"move", TDrag::Move, {10, 20}, false, {10, 20, 70, 80}},
      {"right edge", TDrag::SizeR, {130, 0}, false, {40, 100, 130, 160}},
      {"left past right", TDrag::SizeL, {150, 0}, false, {100, 100, 150, 160}},
      {"left onto right", TDrag::SizeL, {100, 0}, false, {99, 100, 100, 160}},
      {"right onto left", TDrag::SizeR, {40, 0}, false, {39, 100, 40, 160}},
      {"top past bottom", TDrag::SizeT, {0, 200}, false, {40, 160, 100, 200}},
      {"bottom-right free", TDrag::SizeBR, {110, 190}, false, {40, 100, 110, 190}},
      {"bottom-right square", TDrag::SizeBR, {100, 190}, true, {40, 100, 130, 190}},
      {"bottom-left square", TDrag::SizeBL, {40, 170}, true, {30, 100, 100, 170}},
      {"top-left square", TDrag::SizeTL, {40, 90}, true, {30, 90, 100, 160}},
      {"top-right square", TDrag::SizeTR, {100, 110}, true, {40, 110, 90, 160}},
      {"an edge ignores square", TDrag::SizeB, {0, 190}, true, {40, 100, 100, 190}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(CropDraggedRect(old, c.State, c.To.X, c.To.Y, c.Square), c.Result);
  }
  // Near the ends of the 32-bit range nothing wraps.
  const TRect far = CropDraggedRect(old, TDrag::Move, std::numeric_limits<int32_t>::max() - 10, 0, false);
  // With a width of 60 the right edge would lie 50 beyond the range; it stops at the highest value
  // instead of wrapping to a negative one, which would put Right before Left.
  EXPECT_EQ(far.Right, std::numeric_limits<int32_t>::max());
  EXPECT_LE(far.Left, far.Right);
}

TEST(CropToolEditGeometry, TheHandlesAndTheShieldBands) {
  const TRect screen{10, 20, 31, 41};
  // The centres lie on drawn pixels: 10 to 31 covers the columns 10 to 30, so the middle is 20.
  // The order counts as well: four corners, then top, left, right and bottom.
  const std::array<TPoint, 8> centres = CropHandleCentres(screen);
  const std::array<TPoint, 8> expected{TPoint{10, 20}, TPoint{30, 20}, TPoint{10, 40}, TPoint{30, 40},
                                       TPoint{20, 20}, TPoint{10, 30}, TPoint{30, 30}, TPoint{20, 40}};
  EXPECT_EQ(centres, expected);
  const TRect image{0, 0, 100, 50};
  // The top and bottom bands span the whole image and the side bands fill only the rows between
  // them, so no pixel is darkened twice.
  const std::vector<TRect> bands = CropShieldBands(image, screen);
  const std::vector<TRect> four{{0, 0, 100, 20}, {0, 20, 10, 41}, {31, 20, 100, 41}, {0, 41, 100, 50}};
  EXPECT_EQ(bands, four);
  // Partly outside: the intersection decides.
  EXPECT_EQ(CropShieldBands(image, {-10, 40, 20, 80})[3], (TRect{0, 50, 100, 50}));
  // A rectangle that misses the image darkens all of it.
  EXPECT_EQ(CropShieldBands(image, {200, 0, 300, 10}), std::vector<TRect>{image});
}

class CropToolEditOverlay : public ::testing::Test {
protected:
  // Stands before Overlay because Overlay's initializer hands it to the view, and members are
  // built in the order of their declaration.
  std::shared_ptr<TCropTestViewState> State = std::make_shared<TCropTestViewState>();
  TCropToolEditOverlay Overlay{std::make_unique<TCropTestView>(State)};
};

TEST_F(CropToolEditOverlay, ADragAtTwiceTheScaleMapsBackToDocumentPixels) {
  State->Mapping = CropMapping(2 * FixedOne, 2 * FixedOne, 5, 5);
  Overlay.SetLocation({10, 10, 60, 40});
  EXPECT_EQ(State->Location, (TRect{10, 10, 60, 40}));
  EXPECT_EQ(State->HandleSize, 3);
  EXPECT_EQ(Overlay.ScreenLocation(), (TRect{25, 25, 125, 85}));
  // A press inside moves: the pointer keeps its place in the rectangle.
  Overlay.MouseDown(TMouseButton::Left, 45, 35);
  ASSERT_TRUE(Overlay.IsDragging());
  EXPECT_EQ(Overlay.DragState(), TDrag::Move);
  Overlay.MouseMove(false, 65, 55);
  // The press was 20 right of and 10 below the screen corner (25, 25). With the pointer at (65,
  // 55) the corner is at (45, 45), and (45 - 5) / 2 = 20 in document pixels.
  EXPECT_EQ(Overlay.Location(), (TRect{20, 20, 70, 50}));
  EXPECT_EQ(State->Location, Overlay.Location());
  // The old and new places, grown by the handles.
  ASSERT_EQ(State->Repaints.size(), 1u);
  // {25, 25, 125, 85} and {45, 45, 145, 105} join to {25, 25, 145, 105}; 6 more pixels on every
  // side give this area.
  EXPECT_EQ(State->Repaints[0], (TRect{19, 19, 151, 111}));
  // What was repainted stays in the next area.
  Overlay.MouseMove(false, 67, 55);
  ASSERT_EQ(State->Repaints.size(), 2u);
  // The rectangle went one document pixel, or two screen pixels, to the right: 147 + 6 = 153. The
  // left and top of 19 come from the area before.
  EXPECT_EQ(State->Repaints[1], (TRect{19, 19, 153, 111}));
  Overlay.MouseUp();
  EXPECT_FALSE(Overlay.IsDragging());
}

TEST_F(CropToolEditOverlay, OnlyALeftPressOnTheRectangleDrags) {
  Overlay.SetLocation({10, 10, 60, 40});
  Overlay.MouseDown(TMouseButton::Right, 30, 30);
  EXPECT_FALSE(Overlay.IsDragging());
  Overlay.MouseDown(TMouseButton::Left, 300, 300);
  EXPECT_FALSE(Overlay.IsDragging());
  // Hovering tracks the state without changing anything.
  Overlay.MouseMove(false, 59, 39);
  // Hovering sets DragState too, so only IsDragging tells whether a drag is running.
  EXPECT_EQ(Overlay.DragState(), TDrag::SizeBR);
  EXPECT_TRUE(State->Repaints.empty());
  EXPECT_EQ(Overlay.Location(), (TRect{10, 10, 60, 40}));
}

TEST_F(CropToolEditOverlay, TheShieldRepaintsTheViewportAndAFrameOnlyItsArea) {
  Overlay.SetLocation({10, 10, 60, 40});
  Overlay.Repaint();
  ASSERT_EQ(State->Repaints.size(), 1u);
  EXPECT_EQ(State->Repaints[0], (TRect{4, 4, 66, 46}));
  Overlay.SetShield(true);
  EXPECT_TRUE(State->Shield);
  // With the shield on, everything outside the rectangle is darkened, so an area around the frame
  // would not be enough. Setting the location or the shield only hands the values to the view; the
  // painting waits for this call.
  Overlay.Repaint();
  EXPECT_EQ(State->ViewportRepaints, 1);
  EXPECT_EQ(State->Repaints.size(), 1u);
}

}  // namespace
