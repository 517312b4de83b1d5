/*
 * Checks the marching ants in three stages, from the colour rule up to a whole view. The free
 * functions come first: a pixel's colour follows from its offsets to the outline's origin plus the
 * phase, and ScaleOutline turns traced segments into view points. Then outlines are drawn into a
 * bare back buffer, where the effect of clip, transformation and turn can be counted in pixels.
 * Last, a real view is driven: a mask change leads to a trace on a worker thread, the segments are
 * scaled to points, and a timer tick moves the phase that the next paint uses.
 */
#include "view/ZTK.MarchingAnts.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Document.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"
#include "view/ZTK.SelectionOverlay.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/view/ZTK.GeometryPrinters.h"
#include "tests/view/ZTK.PatternLayer.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QImage>

#include <bit>
#include <cmath>
#include <memory>

namespace {

// The dashes as a table: row r of phase p is $F0 rotated left by (p + r) mod 8, and a set
// column bit ($80 shr column) is white.
uint32_t TableColor(int32_t column, int32_t row, int32_t phase) {
  // In effect a pixel is white when (column + row + phase) mod 8 is below 4. Column 6 in row 3 at
  // phase 0 gives 9 mod 8 = 1, so it is white.
  const uint8_t mask = std::rotl(uint8_t(0xF0), (phase + row) % 8);
  return (mask & (0x80 >> column)) != 0 ? ZTKMarchingAntsWhite : ZTKMarchingAntsBlack;
}

}  // namespace

TEST(ZTKMarchingAntsDashes, PhaseZeroAndOneAtTheOrigin) {
  for (int32_t x = 0; x < 8; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(MarchingAntsColor(x, 0, 0, 0, 0), x < 4 ? ZTKMarchingAntsWhite : ZTKMarchingAntsBlack);
  }
  // Phase 1 turns 0xF0 into 0xE1: columns 0 to 2 and column 7 are white, so the dashes have moved
  // one pixel to the left.
  EXPECT_EQ(MarchingAntsColor(2, 0, 0, 0, 1), ZTKMarchingAntsWhite);
  EXPECT_EQ(MarchingAntsColor(3, 0, 0, 0, 1), ZTKMarchingAntsBlack);
  EXPECT_EQ(MarchingAntsColor(7, 0, 0, 0, 1), ZTKMarchingAntsWhite);
}

TEST(ZTKMarchingAntsDashes, DashesMatchTheRotatedStripeTable) {
  for (int32_t phase = 0; phase < ZTKMarchingAntsPhases; ++phase) {
    for (int32_t y = -9; y < 9; ++y) {
      for (int32_t x = -9; x < 9; ++x) {
        SCOPED_TRACE(testing::Message() << "phase " << phase << " at " << x << ", " << y);
        // The origin (5, -3) shifts the pattern; the table sees the non-negative offsets.
        EXPECT_EQ(MarchingAntsColor(x, y, 5, -3, phase), TableColor((x - 5 + 16) % 8, (y + 3 + 16) % 8, phase));
      }
    }
  }
}

// The differences between these coordinates do not fit in 32 bits, so the colour has to be found
// without a plain int32 subtraction.
TEST(ZTKMarchingAntsDashes, DashesWorkAtTheEndsOfTheRange) {
  // Offsets -(2^32 - 1) and 2^32 - 1 leave the remainders 1 and 7.
  EXPECT_EQ(MarchingAntsColor(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 0), ZTKMarchingAntsWhite);
  // The remainders add up to 8, which is 0 mod 8 and white at phase 0. Phase 4 makes the sum 12,
  // or 4 mod 8, the first black step.
  EXPECT_EQ(MarchingAntsColor(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 4), ZTKMarchingAntsBlack);
}

TEST(ZTKMarchingAntsDashes, OutlineScalesByFlooring) {
  const TBoundSegs segments = {{5, 7, 6, 7, true, true}, {-3, 0, -3, 1, false, true}};
  EXPECT_EQ(ScaleOutline(segments, 1.0f), (TZTKMarchingAntsPoints{{5, 7, 6, 7}, {-3, 0, -3, 1}}));
  // A negative coordinate tells flooring from truncation: -3 * 0.5 = -1.5 must become -2, not -1.
  // The edge from 0 to 1 shrinks to a single point here and still keeps its entry.
  EXPECT_EQ(ScaleOutline(segments, 0.5f), (TZTKMarchingAntsPoints{{2, 3, 3, 3}, {-2, 0, -2, 0}}));
  EXPECT_EQ(ScaleOutline(segments, 2.5f), (TZTKMarchingAntsPoints{{12, 17, 15, 17}, {-8, 0, -8, 2}}));
}

TEST(ZTKMarchingAntsDashes, LongOutlinesKeepEverySegmentInPlace) {
  // Coordinates spread wider than the segments are many, and a few hundred coordinates shared
  // by many segments, negative ones among them.
  struct TCase {
    const char* name;
    int32_t spread, offset;
  };
  for (const TCase c : {TCase{"spread", 1000000, 0}, TCase{"shared", 700, -350}}) {
    SCOPED_TRACE(c.name);
    TBoundSegs segments;
    for (int32_t i = 0; i < 100000; ++i) {
      const int32_t x = int32_t(int64_t(i) * 7919 % c.spread) + c.offset;
      // The product needs 64 bits: for the last i it is 99999 * 104729, about 10.5 billion.
      const int32_t y = int32_t(int64_t(i) * 104729 % c.spread) + c.offset;
      segments.push_back(i % 2 == 0 ? TBoundSeg{x, y, x + 1, y, true, true} : TBoundSeg{x, y, x, y - 1, false, true});
    }
    const TZTKMarchingAntsPoints points = ScaleOutline(segments, 0.3f);
    ASSERT_EQ(points.size(), segments.size());
    // The product must be rounded to float before it is floored. -10 * 0.3f rounds to exactly -3
    // in float, while the same product kept in double lies just below -3 and would floor to -4.
    const auto floored = [](int32_t value) { return int32_t(std::floor(float(value) * 0.3f)); };
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const TBoundSeg& s = segments[i];
      const TZTKMarchingAntsPoint expected{floored(s.x1), floored(s.y1), floored(s.x2), floored(s.y2)};
      // Stops at the first difference, so that one error does not print up to 100000 failures.
      if (points[i] != expected) {
        ADD_FAILURE() << "segment " << i;
        break;
      }
    }
  }
  EXPECT_TRUE(ScaleOutline({}, 0.3f).empty());
}

namespace {

// Draws into a 40 x 30 buffer cleared to 0, so any other value marks a pixel the outline has
// touched. Drawn relies on the black of the dashes not being 0 either.
class ZTKAntsOutline : public testing::Test {
protected:
  void SetUp() override {
    FBuffer.SetSize(40, 30, TZTKColorFormat::RGBA8);
    TZTKBackBufferHelper(FBuffer).Clear(0);
    FView.Buffer = &FBuffer;
  }
  uint32_t Pixel(int32_t x, int32_t y) { return TZTKBackBufferHelper(FBuffer).GetPixel(x, y); }
  int32_t Drawn() {
    int32_t count = 0;
    for (int32_t y = 0; y < FBuffer.Height(); ++y) {
      for (int32_t x = 0; x < FBuffer.Width(); ++x) {
        count += Pixel(x, y) != 0 ? 1 : 0;
      }
    }
    return count;
  }

  TZTKBackBuffer FBuffer;
  // Holds only a pointer to FBuffer. Being declared after it, the view is destroyed first.
  TZTKOverlayView FView;
};

// The outline of a 3 x 2 selection at the origin, as traced.
const TZTKMarchingAntsPoints Rectangle3x2 = {{0, 0, 3, 0}, {0, 0, 0, 2}, {3, 0, 3, 2}, {0, 2, 3, 2}};

}  // namespace

TEST_F(ZTKAntsOutline, OutlineIsClosedAndDashedFromItsOrigin) {
  TZTKAntsPlacement placement;
  placement.Origin = {10, 5};
  DrawAntsOutline(FView, Rectangle3x2, placement, 0, FBuffer.BoundsRect());
  // The ring of corners (10, 5) .. (13, 7): 4 + 4 + 1 + 1 pixels, every corner drawn.
  EXPECT_EQ(Drawn(), 10);
  EXPECT_EQ(Pixel(13, 7), MarchingAntsColor(13, 7, 10, 5, 0));
  EXPECT_EQ(Pixel(10, 5), ZTKMarchingAntsWhite);
  EXPECT_EQ(Pixel(13, 6), ZTKMarchingAntsBlack);  // (3 + 1) mod 8 = 4
  EXPECT_EQ(Pixel(11, 6), 0u);                    // inside stays untouched
}

TEST_F(ZTKAntsOutline, OutlineStaysInsideTheClip) {
  TZTKAntsPlacement placement;
  placement.Origin = {10, 5};
  // The clip's right edge is exclusive: columns 10 and 11 are drawn and column 12 is already
  // outside.
  DrawAntsOutline(FView, Rectangle3x2, placement, 0, {0, 0, 12, 30});
  EXPECT_EQ(Pixel(11, 5), ZTKMarchingAntsWhite);
  EXPECT_EQ(Pixel(12, 5), 0u);
  EXPECT_EQ(Pixel(13, 6), 0u);
  EXPECT_EQ(Drawn(), 5);  // two of the top and bottom rows, the left column between them
}

TEST_F(ZTKAntsOutline, TransformationPlacesThePointsAndOffsetMovesThem) {
  TZTKAntsPlacement placement;
  placement.Origin = {0, 0};
  placement.Offset = {1, 2};
  placement.Transform = [](TPoint p) { return TPoint{2 * p.X, 2 * p.Y}; };
  // The transformation comes before the offset: the far corner (3, 2) goes to (6, 4) and then to
  // (7, 6). The other order would put it at (8, 8).
  DrawAntsOutline(FView, Rectangle3x2, placement, 0, FBuffer.BoundsRect());
  EXPECT_NE(Pixel(1, 2), 0u);
  EXPECT_NE(Pixel(7, 6), 0u);
  EXPECT_EQ(Pixel(0, 0), 0u);
  // A closed ring of w by h steps has 2 * (w + h) pixels, since two sides share each corner.
  EXPECT_EQ(Drawn(), 2 * (6 + 4));
}

TEST_F(ZTKAntsOutline, TurnedViewTurnsBeforeClipping) {
  // A quarter turn about (20, 15): (x, y) goes to (35 - y, x - 5).
  FView.Turn = [](TPoint p) { return TPoint{35 - p.Y, p.X - 5}; };
  TZTKAntsPlacement placement;
  placement.Origin = {10, 5};
  // Unturned the outline would lie left of the clip; turned it lies inside.
  DrawAntsOutline(FView, Rectangle3x2, placement, 0, {25, 0, 40, 30});
  EXPECT_EQ(Drawn(), 10);
  // The corner (10, 5) turns to (30, 5) and the opposite corner (13, 7) to (28, 8).
  EXPECT_NE(Pixel(30, 5), 0u);
  EXPECT_NE(Pixel(28, 8), 0u);
}

// ====================================================================================
// The ants of a view
// ====================================================================================

namespace {

// Must equal the default Color of TSolidLayer, because the tests read this value as a pixel
// without ants.
constexpr uint32_t Blue = 0xFF0000FF;

// A 100 x 80 view of a blue 40 x 30 document whose selection the tests change.
class ZTKMarchingAntsView : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // Runs before the view is created, since Qt needs an application object before the first
    // widget.
    TestApplication();
    FView = std::make_unique<TZTKCustomImage>();
    FView->resize(100, 80);
    FDocument = std::make_unique<TZTKDocument>(nullptr, 40, 30, 72, TZTKColorMode::RGB8);
    FDocument->Layers().Add<TSolidLayer>();  // blue everywhere
    FView->SetDocument(FDocument.get());
  }
  // Detaches the view and destroys it before the document, so that it never holds a pointer to a
  // freed document.
  void TearDown() override {
    FView->SetDocument(nullptr);
    FView.reset();
    FDocument.reset();
    TEngineTest::TearDown();
  }

  TZTKMarchingAnts& Ants() { return FView->MarchingAnts(); }
  TZTKSelection& Selection() { return FDocument->Selection(); }
  // Selects the rectangle (left, top) .. (left + width, top + height) of the document.
  void Select(int32_t left, int32_t top, int32_t width, int32_t height) {
    // CreateMask takes the size first and then top before left, unlike the parameters of Select.
    Selection().CreateMask(width, height, top, left);
    TZTKBitmapHelper(Selection().Mask()).Clear(TColorGray8(255));
    // Comes after the fill, so that whoever reacts to the change finds the finished mask.
    Selection().MaskChanged();
  }
  // Starts a trace and waits for the worker, so that the caller checks a finished result instead
  // of racing it. A failing ASSERT leaves only this helper; the calling test goes on.
  void Traced() {
    Ants().Rebuild();
    Ants().WaitForThread();
    ASSERT_FALSE(Ants().ThreadRunning());
  }
  // Rendering into a throwaway image forces a paint at once, without the event loop. The tests
  // then look at the view's own back buffer through PixelAt, not at this image.
  void Paint() {
    QImage screen(FView->size(), QImage::Format_ARGB32_Premultiplied);
    FView->render(&screen);
  }
  uint32_t PixelAt(int32_t x, int32_t y) { return TZTKBackBufferHelper(*FView->Buffer()).GetPixel(x, y); }

  std::unique_ptr<TZTKDocument> FDocument;
  std::unique_ptr<TZTKCustomImage> FView;
};

}  // namespace

TEST_F(ZTKMarchingAntsView, TimerRunsExactlyWhileThereIsASelection) {
  EXPECT_FALSE(Ants().TimerActive());
  Select(5, 5, 10, 5);
  EXPECT_TRUE(Ants().TimerActive());
  // The paint uses up the repaint the selection asked for, so the rectangle checked at the end
  // stems from ReleaseMask alone.
  Paint();
  EXPECT_TRUE(FView->RepaintRect().IsEmpty());
  Selection().ReleaseMask();
  EXPECT_FALSE(Ants().TimerActive());
  // The old outline is erased by one repaint of the whole control.
  EXPECT_EQ(FView->RepaintRect(), FView->GetViewportRect());
}

TEST_F(ZTKMarchingAntsView, NoSelectionChangedRepaintKeepsTheOldOutline) {
  FView->SetOptions({TZTKImageBoxOption::NoSelectionChangedRepaint});
  Select(5, 5, 10, 5);
  Paint();
  Selection().ReleaseMask();
  EXPECT_FALSE(Ants().TimerActive());
  EXPECT_TRUE(FView->RepaintRect().IsEmpty());
}

TEST_F(ZTKMarchingAntsView, PaintDrawsTheDashedOutlineAroundTheSelection) {
  Select(5, 5, 10, 5);
  // Nothing calls Traced here: the paint by itself has to show the outline of a fresh selection.
  Paint();
  const int32_t phase = Ants().Phase();
  // The document sits at the view's origin at scale 1: the outline's origin is (5, 5).
  for (int32_t x = 5; x <= 15; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(PixelAt(x, 5), MarchingAntsColor(x, 5, 5, 5, phase));
    EXPECT_EQ(PixelAt(x, 10), MarchingAntsColor(x, 10, 5, 5, phase));
  }
  // The far sides lie at left + width = 15 and top + height = 10, one pixel beyond the last
  // selected column 14 and row 9, so the ring spans 11 x 6 pixels.
  EXPECT_EQ(PixelAt(15, 7), MarchingAntsColor(15, 7, 5, 5, phase));
  EXPECT_EQ(PixelAt(8, 7), Blue);
  EXPECT_EQ(PixelAt(4, 5), Blue);
}

TEST_F(ZTKMarchingAntsView, EightTicksMakeOneCycleAndPaintingKeepsThePhase) {
  Select(5, 5, 10, 5);
  Traced();
  Paint();
  const int32_t start = Ants().Phase();
  for (int tick = 1; tick <= 8; ++tick) {
    // Called directly, so the phase depends on the number of calls and not on the clock.
    Ants().TimerProc();
    EXPECT_EQ(Ants().Phase(), (start + tick) % 8);
    // The tick asks for the outline's area with a margin of two pixels.
    EXPECT_EQ(FView->RepaintRect(), (TRect{3, 3, 17, 12}));
    // Uses up the repaint request, so the next pass sees one made by its own tick.
    Paint();
    EXPECT_EQ(Ants().Phase(), (start + tick) % 8);
  }
  EXPECT_EQ(Ants().Phase(), start);
}

TEST_F(ZTKMarchingAntsView, ScaleChangeScalesThePointsWithoutRetracing) {
  Select(5, 5, 10, 5);
  Traced();
  FView->SetScale(2.0f);
  // Only waits and never calls Rebuild: the segments are in document coordinates and stay valid,
  // while the points have to be scaled anew.
  Ants().WaitForThread();
  EXPECT_TRUE(Ants().SegmentsValid());
  EXPECT_TRUE(Ants().PointsValid());
  Paint();
  // The dashes are measured in view pixels: the outline's origin scales to (10, 10), but a dash
  // stays 4 pixels long.
  EXPECT_EQ(PixelAt(10, 10), MarchingAntsColor(10, 10, 10, 10, Ants().Phase()));
  EXPECT_EQ(PixelAt(30, 20), MarchingAntsColor(30, 20, 10, 10, Ants().Phase()));
}

TEST_F(ZTKMarchingAntsView, MaskChangeWhileTracingLeavesTheOutlineOutOfDate) {
  Select(5, 5, 10, 5);
  Traced();
  EXPECT_TRUE(Ants().SegmentsValid());
  // The finished trace belongs to the old mask, so this change has to mark it out of date at once.
  // The next Traced call makes segments and points valid again.
  Select(1, 1, 3, 3);
  EXPECT_FALSE(Ants().SegmentsValid());
  Traced();
  EXPECT_TRUE(Ants().SegmentsValid());
  EXPECT_TRUE(Ants().PointsValid());
}

// ResetVisibility is off at first, so the first mask change leaves the ants hidden. Once it is on,
// the next change sets Visible back to true.
TEST_F(ZTKMarchingAntsView, HiddenAntsShowAgainOnAMaskChangeOnlyWithResetVisibility) {
  Select(5, 5, 10, 5);
  Ants().SetVisible(false);
  Select(5, 5, 12, 5);
  EXPECT_FALSE(Ants().Visible());
  Ants().SetResetVisibility(true);
  Select(5, 5, 10, 5);
  EXPECT_TRUE(Ants().Visible());
}

TEST_F(ZTKMarchingAntsView, HiddenAntsDrawNothing) {
  Select(5, 5, 10, 5);
  Ants().SetVisible(false);
  Paint();
  // This is a corner of the outline, which visible ants would have painted over.
  EXPECT_EQ(PixelAt(5, 5), Blue);
}

TEST_F(ZTKMarchingAntsView, AnUnpairedEndIsReportedAndKeepsTheCountAtZero) {
  EXPECT_THROW(Ants().EndMarchingAntUpdate(), EZTKAssertionFailed);
  Select(5, 5, 10, 5);
  Traced();
  const int32_t start = Ants().Phase();
  Ants().TimerProc();  // the count is 0: the tick moves the dashes
  EXPECT_EQ(Ants().Phase(), (start + 1) % 8);
  // The refused End must not have touched the count, so a matched pair still passes without an
  // exception.
  Ants().BeginMarchingAntUpdate();
  Ants().EndMarchingAntUpdate();
}

TEST_F(ZTKMarchingAntsView, SelectionOverlayDrawsNothingInsideItsOwnUpdate) {
  Select(5, 5, 10, 5);
  Ants().Overlay().BeginUpdate();
  // Only the ants are held back inside the bracket. The document is still painted, which is why
  // the outline's corner shows its blue.
  Paint();
  Ants().Overlay().EndUpdate();
  EXPECT_EQ(PixelAt(5, 5), Blue);
}
