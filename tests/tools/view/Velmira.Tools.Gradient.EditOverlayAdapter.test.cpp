#include "tools/view/Velmira.Tools.Gradient.EditOverlayAdapter.h"

#include "tests/tools/view/Velmira.Tools.View.OverlayViewKit.h"
#include "tools/Velmira.Tools.Gradient.EditOverlay.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <gtest/gtest.h>

namespace {

// Inverts to 0xBF and back.
constexpr uint32_t GradientDark = 0xFF404040u;
constexpr uint32_t GradientInverted = 0xFFBFBFBFu;

// The gradient line's overlay in a hidden 200 x 100 view showing a 100 x 50 document.
class GradientToolEditOverlayView : public TToolOverlayViewTest<TGradientToolEditOverlayView> {
protected:
  void PaintOn(const TRect& clip) {
    Buffer().Clear(GradientDark);
    Overlay->Paint(*Viewer, clip);
  }
  uint32_t At(TPoint p) { return Buffer().GetPixel(p.X, p.Y); }
};

TEST_F(GradientToolEditOverlayView, HandlesAndTheLineAreInvertedOnlyWithinTheClip) {
  Overlay->Show({10, 10, 60, 10}, GradientHandleSize);
  const TPoint a = Overlay->DocumentToView({10, 10});
  const TPoint b = Overlay->DocumentToView({60, 10});
  ASSERT_EQ(Overlay->ViewToDocument(a), (TPoint{10, 10}));
  PaintOn({0, 0, 200, 100});
  // The handles: 7 x 7 around each end.
  EXPECT_EQ(At({a.X - 3, a.Y - 3}), GradientInverted);
  EXPECT_EQ(At({b.X + 3, b.Y + 3}), GradientInverted);
  EXPECT_EQ(At({a.X - 4, a.Y}), GradientDark);
  EXPECT_EQ(At({b.X, b.Y + 4}), GradientDark);
  // The line between them, and nothing beside it.
  const int32_t middle = (a.X + b.X) / 2;
  EXPECT_EQ(At({middle, a.Y}), GradientInverted);
  EXPECT_EQ(At({middle, a.Y + 1}), GradientDark);
  // A clip of the left half leaves the right half of the line untouched.
  PaintOn({0, 0, middle, 100});
  EXPECT_EQ(At({middle - 1, a.Y}), GradientInverted);
  EXPECT_EQ(At({middle + 1, a.Y}), GradientDark);
  EXPECT_EQ(At({b.X, b.Y}), GradientDark);
}

TEST_F(GradientToolEditOverlayView, APlainLineHasNoHandlesAndAPointDrawsNothing) {
  Overlay->Show({10, 10, 60, 10}, 0);
  const TPoint a = Overlay->DocumentToView({10, 10});
  PaintOn({0, 0, 200, 100});
  EXPECT_EQ(At({a.X, a.Y}), GradientInverted);
  EXPECT_EQ(At({a.X, a.Y - 1}), GradientDark);
  Overlay->Show({10, 10, 10, 10}, GradientHandleSize);
  PaintOn({0, 0, 200, 100});
  EXPECT_EQ(At({a.X, a.Y}), GradientDark);
  EXPECT_EQ(At({a.X - 3, a.Y - 3}), GradientDark);
}

}  // namespace
