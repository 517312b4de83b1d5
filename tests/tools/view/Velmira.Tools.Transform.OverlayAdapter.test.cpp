#include "tools/view/Velmira.Tools.Transform.OverlayAdapter.h"

#include "tests/tools/view/Velmira.Tools.View.OverlayViewKit.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t TransformGray = 0xFF808080u;
constexpr uint32_t TransformDark = 0xFF404040u;
constexpr uint32_t TransformInvertedDark = 0xFFBFBFBFu;

// A transformation box in a hidden 200 x 100 view showing a 100 x 50 document at (50, 25).
class TransformToolOverlayView : public TToolOverlayViewTest<TTransformToolOverlayView> {
protected:
  uint32_t At(int32_t x, int32_t y) { return Buffer().GetPixel(x, y); }
  void ShowBox(TTransformValues values, TSize size) {
    TTransformBoxShape shape;
    shape.Points = TransformBoxPoints(values, size);
    shape.Handles = shape.Frame = shape.Visible = true;
    Overlay->Show(shape);
  }
};

}  // namespace

TEST_F(TransformToolOverlayView, FrameAndHandlesAreInvertedJustOutsideTheBox) {
  TTransformValues v;
  v.Position = {10, 10};
  ShowBox(v, {40, 20});
  Buffer().Clear(TransformGray);
  Overlay->Paint(*Viewer, {0, 0, 200, 100});
  // The box covers view pixels 60 .. 99 x 35 .. 54; mid-grey inverts to white.
  EXPECT_EQ(At(75, 34), 0xFFFFFFFFu);  // the top line, one row above
  EXPECT_EQ(At(59, 39), 0xFFFFFFFFu);  // the left line, one column before
  EXPECT_EQ(At(75, 40), TransformGray);
  // The top-left handle: 7 x 7 from (60 - 4, 35 - 4).
  EXPECT_EQ(At(56, 31), 0xFFFFFFFFu);
  EXPECT_EQ(At(55, 31), TransformGray);
}

TEST_F(TransformToolOverlayView, APartialRepaintInvertsEachPixelOnce) {
  TTransformValues v;
  v.Position = {10, 10};
  v.Pivot = {20, 10};
  v.Angle = 20;
  ShowBox(v, {40, 20});
  const auto snapshot = [this] {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < 100; ++y)
      for (int32_t x = 0; x < 200; ++x)
        pixels.push_back(At(x, y));
    return pixels;
  };
  Buffer().Clear(TransformDark);
  Overlay->Paint(*Viewer, {0, 0, 200, 100});
  const std::vector<uint32_t> whole = snapshot();
  EXPECT_GT(std::count(whole.begin(), whole.end(), TransformInvertedDark), 100);
  // Two clips that split the view give the same pixels as one paint of all of it.
  Buffer().Clear(TransformDark);
  Overlay->Paint(*Viewer, {0, 0, 100, 100});
  Overlay->Paint(*Viewer, {100, 0, 200, 100});
  EXPECT_EQ(snapshot(), whole);
  // Hidden: nothing drawn.
  TTransformBoxShape hidden;
  Overlay->Show(hidden);
  Buffer().Clear(TransformDark);
  Overlay->Paint(*Viewer, {0, 0, 200, 100});
  EXPECT_EQ(At(59, 39), TransformDark);
}
