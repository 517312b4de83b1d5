/*
 * Checks the overlay that covers a window and takes its mouse input while the window is blocked,
 * and the query for a pressed mouse button. The fixture shows a real window with one button and
 * counts its clicks, so a blocked click is one that leaves the count alone.
 */
#include "ui/controls/Velmira.UserInteraction.BlockOverlay.h"
#include "app/services/Velmira.UserInteraction.MouseButton.h"

#include "tests/app/TestApplication.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class BlockOverlay : public testing::Test {
protected:
  void SetUp() override {
    Window.resize(200, 120);
    auto* layout = new QVBoxLayout(&Window);
    layout->setContentsMargins(10, 10, 10, 10);
    Button = new QPushButton(QStringLiteral("Press"), &Window);
    layout->addWidget(Button);
    QObject::connect(Button, &QPushButton::clicked, [this] { ++Clicks; });
    Window.show();
    // The click helper needs the native window handle, so the window must be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  }

  void ClickButton() {
    // Sent to the window, not to the button, so that Qt itself picks the topmost widget at that
    // point. A click sent straight to the button would bypass the overlay.
    QTest::mouseClick(Window.windowHandle(), Qt::LeftButton, {}, Button->geometry().center());
  }

  QApplication& Application = TestApplication();  // before the window, which needs it
  QWidget Window;
  QPushButton* Button = nullptr;
  int Clicks = 0;
};

TEST_F(BlockOverlay, AClickOnABlockedWindowNeverReachesTheWidgetUnderIt) {
  TBlockOverlay overlay(&Window);
  overlay.Show();
  ClickButton();
  EXPECT_EQ(Clicks, 0);
  overlay.Hide();
  ClickButton();
  EXPECT_EQ(Clicks, 1);
}

TEST_F(BlockOverlay, CoversTheWholeParentAndFollowsItsSize) {
  TBlockOverlay overlay(&Window);
  overlay.Show();
  ASSERT_TRUE(overlay.Visible());
  EXPECT_EQ(overlay.Overlay()->geometry(), Window.rect());
  EXPECT_EQ(overlay.Overlay()->cursor().shape(), Qt::WaitCursor);
  Window.resize(320, 240);
  // Compared right after the resize with no wait in between, so the overlay must follow at once.
  EXPECT_EQ(overlay.Overlay()->geometry(), QRect(0, 0, 320, 240));
}

TEST_F(BlockOverlay, ShowTwiceKeepsOneOverlay) {
  TBlockOverlay overlay(&Window);
  overlay.Show();
  QWidget* first = overlay.Overlay();
  overlay.Show();
  EXPECT_EQ(overlay.Overlay(), first);
}

TEST_F(BlockOverlay, HideThenShowMakesANewControlAndDestroysTheOldOneLater) {
  TBlockOverlay overlay(&Window);
  overlay.Show();
  QPointer<QWidget> old = overlay.Overlay();
  overlay.Hide();
  EXPECT_FALSE(overlay.Visible());
  overlay.Show();
  EXPECT_NE(overlay.Overlay(), old.data());
  // The old control must still exist here, which also means its address cannot have been reused
  // for the new one. It goes only once the event loop runs.
  ASSERT_FALSE(old.isNull());
  EXPECT_FALSE(old->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }, 5000));
  EXPECT_TRUE(overlay.Visible());
}

TEST_F(BlockOverlay, SetCursorWithDefaultGivesTheHourglass) {
  TBlockOverlay overlay(&Window);
  // Setting a cursor while hidden must not bring up an overlay.
  overlay.SetCursor(-2);
  EXPECT_FALSE(overlay.Visible());
  overlay.Show();
  overlay.SetCursor(-3);
  EXPECT_EQ(overlay.Overlay()->cursor().shape(), Qt::CrossCursor);
  overlay.SetCursor(0);
  EXPECT_EQ(overlay.Overlay()->cursor().shape(), Qt::WaitCursor);
}

TEST(PressedMouseButton, NoneDownAnswersFalse) {
  TestApplication();
  // Starts as Middle so that a change to the argument would show.
  TPressedMouseButton button = TPressedMouseButton::Middle;
  EXPECT_FALSE(GetPressedMouseButton(button));
  EXPECT_EQ(button, TPressedMouseButton::Middle);
}

} // namespace
