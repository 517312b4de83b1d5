/*
 * Checks the scroll bars, the corner and the status bar slot that surround an image box's
 * viewport. The fixture makes a new 400 x 300 box for each test, and each test builds its own bars
 * object on it, so no state passes between tests. Sizes, ranges and values go in through the bars
 * object or a bar, and the results are read from the widgets or caught in callbacks.
 */
#include "view/ZTK.ScrollProperties.h"

#include "view/ZTK.ImageBox.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <memory>

namespace {

class ZTKScrollProperties : public testing::Test {
protected:
  void SetUp() override {
    // Qt aborts when a QWidget is built without a QApplication, so this comes before the box.
    TestApplication();
    FBox = std::make_unique<TZTKImageBox>();
    FBox->resize(400, 300);
  }
  std::unique_ptr<TZTKImageBox> FBox;
};

}  // namespace

TEST_F(ZTKScrollProperties, PartsAreChildrenOfTheView) {
  TZTKScrollProperties bars(*FBox);
  EXPECT_EQ(bars.HScroll().parentWidget(), FBox.get());
  EXPECT_EQ(bars.VScroll().parentWidget(), FBox.get());
  EXPECT_EQ(bars.Corner().parentWidget(), FBox.get());
  EXPECT_EQ(bars.StatusBar().parentWidget(), FBox.get());
  EXPECT_EQ(bars.HScroll().orientation(), Qt::Horizontal);
  EXPECT_EQ(bars.VScroll().orientation(), Qt::Vertical);
  EXPECT_EQ(bars.Corner().focusPolicy(), Qt::NoFocus);
  EXPECT_NE(bars.HScroll().focusPolicy(), Qt::NoFocus);
}

TEST_F(ZTKScrollProperties, StatusBarSlotCountsOnlyWithTheOption) {
  TZTKScrollProperties bars(*FBox);
  EXPECT_EQ(bars.StatusBarSize(), 0);
  FBox->SetOptions({TZTKImageBoxOption::StatusBar});
  EXPECT_EQ(bars.StatusBarSize(), 250);
  int aligned = 0;
  bars.OnAlign = [&] { ++aligned; };
  // 250 is already the size, so no alignment may follow; the change to 120 must cause exactly one.
  bars.SetStatusBarSize(250);
  EXPECT_EQ(aligned, 0);
  bars.SetStatusBarSize(120);
  EXPECT_EQ(aligned, 1);
  EXPECT_EQ(bars.StatusBarSize(), 120);
}

TEST_F(ZTKScrollProperties, AlignPlacesTheBarsAroundTheViewport) {
  TZTKScrollProperties bars(*FBox);
  FBox->SetOptions({TZTKImageBoxOption::StatusBar});
  bars.Align({0, 0, 383, 283});
  EXPECT_EQ(bars.HScroll().geometry(), QRect(250, 283, 133, 17));
  EXPECT_EQ(bars.VScroll().geometry(), QRect(383, 0, 17, 283));
  EXPECT_EQ(bars.Corner().geometry(), QRect(383, 283, 17, 17));
  EXPECT_EQ(bars.StatusBar().geometry(), QRect(0, 283, 250, 17));
}

TEST_F(ZTKScrollProperties, RangesShowTheTrackOnlyWhenNotZero) {
  TZTKScrollProperties bars(*FBox);
  EXPECT_FALSE(bars.HScroll().isEnabled());
  bars.UpdateRange(120, 0);
  EXPECT_EQ(bars.HScroll().maximum(), 120);
  EXPECT_EQ(bars.HScroll().minimum(), 0);
  EXPECT_TRUE(bars.HScroll().isEnabled());
  EXPECT_FALSE(bars.VScroll().isEnabled());
}

TEST_F(ZTKScrollProperties, ValueChangesReachOnChangeWithTheBar) {
  TZTKScrollProperties bars(*FBox);
  bars.UpdateRange(100, 100);
  QScrollBar* sender = nullptr;
  bars.OnChange = [&](QScrollBar& bar) { sender = &bar; };
  // Qt clamps setValue to the bar's range, so the range set above must reach 40.
  bars.VScroll().setValue(40);
  EXPECT_EQ(sender, &bars.VScroll());
  bars.SetIncrement(7);
  EXPECT_EQ(bars.Increment(), 7);
  EXPECT_EQ(bars.VScroll().singleStep(), 7);
}
