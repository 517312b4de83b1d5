#include "tools/view/Velmira.Tools.Crop.EditOverlayAdapter.h"

#include "tests/tools/view/Velmira.Tools.View.OverlayViewKit.h"
#include "tools/crop/Velmira.Tools.Crop.EditOverlay.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <gtest/gtest.h>


#include <memory>

namespace {

constexpr uint32_t CropGray = 0xFF808080u;
// Inverts to 0xBF and back: 128 would invert to 255, and 255 to 0.
constexpr uint32_t CropDark = 0xFF404040u;
constexpr uint32_t CropInverted = 0xFFBFBFBFu;

// The pending crop's overlay in a hidden 200 x 100 view showing a 100 x 50 document.
class CropToolEditOverlayView : public TToolOverlayViewTest<TCropToolEditOverlayView> {
protected:
  void SetUp() override {
    TToolOverlayViewTest::SetUp();
    Image = Viewer->CachedBitRect();
  }
  // The overlay drawn once over a buffer of one colour, within clip.
  void PaintOn(uint32_t colour, const TRect& clip) {
    Buffer().Clear(colour);
    Overlay->Paint(*Viewer, clip);
  }
  uint32_t At(TPoint p) { return Buffer().GetPixel(p.X, p.Y); }
  TRect Image;
};

TEST_F(CropToolEditOverlayView, TheShieldDarkensTheImageOutsideTheRectangleOnly) {
  ASSERT_EQ(Image, (TRect{50, 25, 150, 75}));
  ASSERT_EQ(Viewer->GetBitmapRect(), Image);
  Overlay->Show({20, 10, 60, 40}, CropHandleSize, true);
  PaintOn(CropGray, {0, 0, 200, 100});
  const TRect screen = CropScreenLocation({20, 10, 60, 40}, Viewer->CachedXForm());
  // Black at alpha 64 over gray 128: 96.
  const uint32_t shaded = At({Image.Left + 1, Image.Top + 5});
  EXPECT_EQ(shaded & 0xFFu, 96u);
  EXPECT_EQ(At({Image.Right - 1, Image.Bottom - 1}), shaded);
  // Inside the rectangle, away from the handles and the frame, and around the image: untouched.
  EXPECT_EQ(At({(screen.Left + screen.Right) / 2 + 8, (screen.Top + screen.Bottom) / 2 + 8}), CropGray);
  EXPECT_EQ(At({Image.Left - 1, Image.Top + 5}), CropGray);
  EXPECT_EQ(At({Image.Left + 5, Image.Bottom}), CropGray);
}

TEST_F(CropToolEditOverlayView, ARectangleOffTheImageShieldsAllOfIt) {
  Overlay->Show({500, 500, 600, 600}, CropHandleSize, true);
  PaintOn(CropGray, {0, 0, 200, 100});
  const uint32_t shaded = At({Image.Left, Image.Top});
  EXPECT_EQ(shaded & 0xFFu, 96u);
  EXPECT_EQ(At({(Image.Left + Image.Right) / 2, (Image.Top + Image.Bottom) / 2}), shaded);
}

TEST_F(CropToolEditOverlayView, HandlesAndFrameAreInvertedAndTheirCrossingsComeBack) {
  Overlay->Show({20, 10, 60, 40}, CropHandleSize, false);
  PaintOn(CropDark, {0, 0, 200, 100});
  const TRect screen = CropScreenLocation({20, 10, 60, 40}, Viewer->CachedXForm());
  const int32_t l = screen.Left, t = screen.Top, r = screen.Right - 1, b = screen.Bottom - 1;
  // A handle's corner pixel, off the frame, is inverted once.
  EXPECT_EQ(At({l - 3, t - 3}), CropInverted);
  EXPECT_EQ(At({r + 3, b + 3}), CropInverted);
  // The frame inside a handle is inverted twice: as it was.
  EXPECT_EQ(At({l + 1, t}), CropDark);
  // The frame between the handles is inverted once.
  EXPECT_EQ(At({l + 10, t}), CropInverted);
  EXPECT_EQ(At({r, t + 8}), CropInverted);
  EXPECT_EQ(At({l + 10, b}), CropInverted);
  EXPECT_EQ(At({l, b - 8}), CropInverted);
  // Nothing outside the handles.
  EXPECT_EQ(At({l - 5, t + 8}), CropDark);
  EXPECT_EQ(At({l + 10, t + 10}), CropDark);
}

TEST_F(CropToolEditOverlayView, APaintStaysInItsClip) {
  Overlay->Show({20, 10, 60, 40}, CropHandleSize, true);
  const TRect screen = CropScreenLocation({20, 10, 60, 40}, Viewer->CachedXForm());
  const TRect clip{screen.Left + 5, screen.Top - 10, screen.Left + 15, screen.Top + 5};
  PaintOn(CropGray, clip);
  for (int32_t y = 0; y < 100; ++y)
    for (int32_t x = 0; x < 200; ++x) {
      if (x < clip.Left || x >= clip.Right || y < clip.Top || y >= clip.Bottom) {
        ASSERT_EQ(At({x, y}), CropGray) << x << "," << y;
      }
    }
  EXPECT_EQ(At({screen.Left + 10, screen.Top}), 0xFFFFFFFFu);
}

TEST_F(CropToolEditOverlayView, RepaintsAskTheViewForTheirArea) {
  Render();
  Overlay->Repaint({10, 10, 30, 30});
  EXPECT_EQ(Viewer->RepaintRect(), (TRect{10, 10, 30, 30}));
  Overlay->RepaintViewport();
  EXPECT_EQ(Viewer->RepaintRect(), Viewer->GetViewportRect());
  EXPECT_EQ(Overlay->Mapping(), Viewer->CachedXForm());
}

}  // namespace
