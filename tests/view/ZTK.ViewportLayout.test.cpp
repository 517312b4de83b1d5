/*
 * Checks the arithmetic that divides a control among viewport, scroll bars, corner and status bar,
 * and that places the image in the viewport. The functions take plain values and need no widgets.
 * The viewport comes first: scroll ranges and image offsets are computed from its size, and the
 * places of the bars from its edges.
 */
#include "view/ZTK.ViewportLayout.h"

#include "tests/view/ZTK.GeometryPrinters.h"

#include <gtest/gtest.h>

namespace {

TZTKViewportLayout Layout(TSize image, TSize control = {200, 100}) {
  TZTKViewportLayout layout;
  layout.Control = control;
  layout.ScrollBarSize = 17;
  layout.ReserveBars = true;
  layout.ImageSize = image;
  return layout;
}

}  // namespace

TEST(ZTKViewportLayout, ScrollBarsTakeRoomOnlyWhenTheImageOverflows) {
  struct TCase {
    const char* name;
    TZTKViewportLayout layout;
    TRect expected;
  };
  // The margin counts on both sides: 150 + 2 * 26 = 202 exceeds 200, so the horizontal bar
  // appears.
  TZTKViewportLayout expanded = Layout({150, 50});
  expanded.Expansion = {26, 0};
  TZTKViewportLayout statusBar = Layout({10, 10});
  statusBar.StatusBar = true;
  TZTKViewportLayout hidden = Layout({1000, 1000});
  hidden.ReserveBars = false;
  // One bar can force the other. An image of 190 x 101 is too high for 100, the vertical bar
  // leaves 183 of the width, 190 no longer fits, and the horizontal bar leaves 83 of the height.
  const TCase cases[] = {
      {"smaller image", Layout({50, 50}), {0, 0, 200, 100}},
      {"exactly as wide as the control", Layout({200, 50}), {0, 0, 200, 100}},
      {"one pixel wider", Layout({201, 50}), {0, 0, 200, 83}},
      {"overflows vertically, fits only without the vertical bar", Layout({190, 101}), {0, 0, 183, 83}},
      {"overflows vertically, fits beside the vertical bar", Layout({183, 101}), {0, 0, 183, 100}},
      {"margins count twice", expanded, {0, 0, 200, 83}},
      {"status bar: both bars always", statusBar, {0, 0, 183, 83}},
      {"hidden scroll handles: the whole control", hidden, {0, 0, 200, 100}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ViewportRect(c.layout), c.expected);
  }
}

TEST(ZTKViewportLayout, SmallImageIsCentredWithoutRange) {
  const TRect viewport = ViewportRect(Layout({50, 45}, {101, 100}));
  EXPECT_EQ(ScrollRanges({50, 45}, {0, 0}, viewport), (TSize{0, 0}));
  // Half of the free room, fraction kept: (101 - 50) / 2 = 25.5.
  EXPECT_EQ(ImageOffset(0, 50, viewport.Width(), 0, true), 25.5f);
  EXPECT_EQ(ImageOffset(0, 45, viewport.Height(), 0, true), 27.5f);
}

TEST(ZTKViewportLayout, OffsetsFollowTheScrollValueWhenNotCentred) {
  EXPECT_EQ(ImageOffset(0, 50, 100, 0, false), 0.0f);
  EXPECT_EQ(ImageOffset(0, 500, 100, 120, true), -120.0f);
  EXPECT_EQ(ImageOffset(40, 500, 100, 120, true), -80.0f);
  // With margins the image starts at the margin, centred only when everything fits.
  EXPECT_EQ(ImageOffset(10, 50, 100, 0, true), 25.0f);
}

TEST(ZTKViewportLayout, RangesAreTheOverflowWithMargins) {
  EXPECT_EQ(ScrollRanges({300, 80}, {0, 0}, {0, 0, 183, 83}), (TSize{117, 0}));
  // 300 + 2 * 50 - 183 = 217 and 80 + 2 * 10 - 83 = 17.
  EXPECT_EQ(ScrollRanges({300, 80}, {50, 10}, {0, 0, 183, 83}), (TSize{217, 17}));
  // The sum exceeds 32 bits, so the range must stop at INT32_MAX instead of wrapping.
  EXPECT_EQ(ScrollRanges({INT32_MAX, 0}, {INT32_MAX, 0}, {0, 0, 10, 10}), (TSize{INT32_MAX, 0}));
}

TEST(ZTKViewportLayout, ExpansionIsTheControlLess150) {
  EXPECT_EQ(ViewportExpansion(false, 800, 600), (TSize{0, 0}));
  EXPECT_EQ(ViewportExpansion(true, 800, 600), (TSize{650, 450}));
  // The result may be negative, and of the halves -49.5 gives -50 while 0.5 gives 0.
  EXPECT_EQ(ViewportExpansion(true, 100.5f, 150.5f), (TSize{-50, 0}));
}

TEST(ZTKViewportLayout, StatusBarSlotPushesTheHorizontalBarRight) {
  const TZTKScrollBarPlaces places = ScrollBarPlaces({0, 0, 383, 283}, {400, 300}, 250);
  EXPECT_EQ(places.HScroll, (TRect{250, 283, 383, 300}));
  EXPECT_EQ(places.VScroll, (TRect{383, 0, 400, 283}));
  EXPECT_EQ(places.Corner, (TRect{383, 283, 400, 300}));
  EXPECT_EQ(places.StatusBar, (TRect{0, 283, 250, 300}));
}

TEST(ZTKViewportLayout, ScrollPositionStaysRelative) {
  // Position 100 of 200 is half way, hence 250 of 500. An old range of 0 has no ratio and gives 0.
  EXPECT_EQ(KeepRelativeScroll(200, 100, 500), 250);
  EXPECT_EQ(KeepRelativeScroll(0, 0, 500), 0);
  EXPECT_EQ(KeepRelativeScroll(300, 300, 30), 30);
  EXPECT_EQ(KeepRelativeScroll(300, 100, 0), 0);
}
