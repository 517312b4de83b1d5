// The frameless kit form: its hit-test zones, screen geometry and frame settings.

#include "ui/docking/kit/FireDockingBase.h"
#include "ui/docking/kit/FireGraphics.Form.h"

#include <gtest/gtest.h>

namespace {

class TTitledForm : public TFireForm {
public:
  // The title height is a member of the base form that is set from a derived class, hence this
  // small subclass.
  explicit TTitledForm(int titleHeight) : TFireForm(nullptr, true) { FTitleBarHeight = titleHeight; }
};

// The point is relative to the window's top left. The zones run clockwise from the left edge: 1
// left, 2 top left, 3 top, 4 top right, 5 right, 6 bottom right, 7 bottom, 8 bottom left, with 0
// for none.
struct THitCase {
  QPoint Point;
  int Zone;
};

class FireFormHitTest : public testing::TestWithParam<THitCase> {};

TEST_P(FireFormHitTest, ZonesOfA100By50Window) {
  TFireCustomForm form(nullptr, true);
  form.setGeometry(200, 100, 100, 50);
  // The hit test takes screen positions, so the case (3, 25) is asked as (203, 125).
  EXPECT_EQ(form.NonClientHitTest(QPoint(200, 100) + GetParam().Point), GetParam().Zone) << GetParam().Point.x() << ","
                                                                                          << GetParam().Point.y();
}

// The border is 4 pixels deep: x = 3 is still the left edge, while (4, 4) is already inside. x =
// 100 and x = -1 lie just outside the window and give 0.
INSTANTIATE_TEST_SUITE_P(Points, FireFormHitTest,
                         testing::Values(THitCase{{0, 0}, 2}, THitCase{{3, 25}, 1}, THitCase{{50, 2}, 3},
                                         THitCase{{99, 49}, 6}, THitCase{{50, 25}, 0}, THitCase{{97, 0}, 4},
                                         THitCase{{99, 10}, 5}, THitCase{{50, 48}, 7}, THitCase{{1, 47}, 8},
                                         THitCase{{4, 4}, 0}, THitCase{{100, 25}, 0}, THitCase{{-1, 25}, 0}));

TEST(FireForm, TheTitleZoneNeedsATitleTallerThanTheBorder) {
  TTitledForm low(4);
  low.setGeometry(0, 0, 100, 50);
  EXPECT_EQ(low.NonClientHitTest(QPoint(50, 4)), 0);
  TTitledForm tall(10);
  tall.setGeometry(0, 0, 100, 50);
  // Row 4 is the first below the border, so a title of 10 owns it as zone 9, while a title of 4
  // ends before it. At row 2 the border wins over the title.
  EXPECT_EQ(tall.NonClientHitTest(QPoint(50, 4)), 9);
  EXPECT_EQ(tall.NonClientHitTest(QPoint(50, 2)), 3);
}

TEST(FireForm, FrameSettingsAndScreenGeometry) {
  TFireCustomForm form(nullptr, true);
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
  form.SetFrameThickness(3);
  EXPECT_EQ(form.contentsMargins(), QMargins(3, 3, 3, 3));
  form.SetNativeFrameless(false);
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  form.SetScreenGeometry(QRect(10, 20, 120, 80));
  EXPECT_EQ(form.ScreenGeometry(), QRect(10, 20, 120, 80));
  EXPECT_EQ(form.geometry(), QRect(10, 20, 120, 80));
}

} // namespace
