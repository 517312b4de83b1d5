#include "ui/dialogs/plugin/PluginFormUnit.PreviewPanel.h"

#include "core/Core.MainThread.h"
#include "tests/ui/dialogs/plugin/PluginFormTestKit.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PreviewPanel.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace PluginPreviewPanelTests {

// A source whose pixel (x, y) is B = x, G = y, R = 7, A = 200 (bytes wrap).
TPluginPreviewRows GradientRows(int width) {
  return [width](int32_t y, uint8_t* row) {
    for (int x = 0; x < width; ++x) {
      row[4 * x] = uint8_t(x);
      row[4 * x + 1] = uint8_t(y);
      row[4 * x + 2] = 7;
      row[4 * x + 3] = 200;
    }
  };
}

class PluginPreviewPanel : public ::testing::Test {
protected:
  void Init(TPluginPreviewPanel& panel, QSize size) {
    panel.Init(size, QRect(QPoint(0, 0), size), GradientRows(size.width()));
    panel.Reset();
  }
  // The preview row equals the buffer row.
  static bool RowsEqual(TPluginPreviewPanel& panel, int y) {
    return std::memcmp(panel.GetPreviewScanline(y), panel.GetBufferScanline(y),
                       std::size_t(panel.GetPreviewSize().width()) * 4) == 0;
  }
  static void Mouse(TOVTPreviewPanel* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  }

  static inline std::atomic<int> Changes{0};
};

}  // namespace PluginPreviewPanelTests

using namespace PluginPreviewPanelTests;

TEST_F(PluginPreviewPanel, APlainPanelFitsTheSourceWithoutEnlargingIt) {
  TPluginPreviewPanel panel;
  EXPECT_EQ(panel.GetSize(), QSize(200, 200));
  EXPECT_EQ(panel.Panel()->size(), QSize(198, 198));
  EXPECT_TRUE(panel.ZoomBar()->isHidden());
  EXPECT_EQ(panel.GetPreviewSize(), QSize(0, 0));
  EXPECT_EQ(panel.GetPreviewScanline(0), nullptr);

  Init(panel, QSize(300, 200));
  EXPECT_EQ(panel.GetZoom(), 66);
  EXPECT_EQ(panel.GetPreviewSize(), QSize(198, 132));
  panel.Update();
  EXPECT_EQ(panel.Panel()->BackBufferOffset(), QPoint(0, 33));
  for (int y : {0, 65, 131})
    EXPECT_TRUE(RowsEqual(panel, y)) << y;
  EXPECT_EQ(panel.GetBufferScanline(132), nullptr);
  EXPECT_EQ(panel.GetBufferScanline(-1), nullptr);
  // Row 3 samples source row 3 * 100 / 66.
  EXPECT_EQ(panel.GetBufferScanline(3)[1], uint8_t(4));

  std::memset(panel.GetPreviewScanline(10), 0, 198 * 4);
  EXPECT_FALSE(RowsEqual(panel, 10));
  panel.Reset();
  EXPECT_TRUE(RowsEqual(panel, 10));

  Init(panel, QSize(150, 100));
  EXPECT_EQ(panel.GetZoom(), 100);
  EXPECT_EQ(panel.GetPreviewSize(), QSize(150, 100));
  EXPECT_EQ(panel.GetBufferScanline(99)[0 + 4 * 149], uint8_t(149));

  // Wider than a hundred areas: the zoom stays at 1 %; an empty source shows nothing.
  Init(panel, QSize(40000, 10));
  EXPECT_EQ(panel.GetZoom(), 1);
  EXPECT_EQ(panel.GetPreviewSize().width(), 198);
  Init(panel, QSize(0, 0));
  EXPECT_EQ(panel.GetPreviewSize(), QSize(0, 0));
  EXPECT_EQ(panel.GetPreviewScanline(0), nullptr);
  panel.Update();
  // A size set before the dialog shows is the area the next init fits.
  panel.SetSize(QSize(402, 302));
  EXPECT_EQ(panel.Panel()->size(), QSize(400, 300));
  Init(panel, QSize(800, 600));
  EXPECT_EQ(panel.GetZoom(), 50);
  EXPECT_EQ(panel.GetPreviewSize(), QSize(400, 300));
  // A plain panel does not zoom.
  const int32_t fitted = panel.GetZoom();
  panel.SetZoom(300);
  EXPECT_EQ(panel.GetZoom(), fitted);
}

TEST_F(PluginPreviewPanel, UpdateCallsBackFirstOnceAndNeverFromInsideItself) {
  TPluginPreviewPanel panel;
  Init(panel, QSize(100, 50));
  Changes = 0;
  panel.SetChangedHandler([&] {
    ++Changes;
    // The plug-in fills the preview inside the callback and asks again: no second call.
    std::memset(panel.GetPreviewScanline(0), 0xFF, 100 * 4);
    panel.Update();
  });
  panel.Update();
  EXPECT_EQ(Changes, 1);
  // What the callback wrote is what the panel composed.
  const QImage& back = panel.Panel()->BackBuffer();
  const QPoint at = panel.Panel()->BackBufferOffset();
  EXPECT_EQ(back.pixel(at.x() + 5, at.y()), 0xFFFFFFFFu);

  // From a plug-in thread the callback runs there, before Update returns.
  std::atomic<bool> offMain{false};
  const std::thread::id mainId = std::this_thread::get_id();
  panel.SetChangedHandler([&] {
    ++Changes;
    offMain = std::this_thread::get_id() != mainId;
  });
  int seen = 0;
  RunOnPluginThread([&] {
    panel.Update();
    seen = Changes;
  });
  EXPECT_EQ(seen, 2);
  EXPECT_TRUE(offMain);
}

TEST_F(PluginPreviewPanel, ZoomStepsBothWays) {
  for (const auto& [from, in] : std::vector<std::pair<int, int>>{
           {0, 13}, {7, 13}, {12, 13}, {13, 25}, {24, 25}, {25, 33}, {33, 50}, {49, 50}, {50, 66}, {65, 66}, {66, 100},
           {99, 100}, {100, 200}, {199, 200}, {200, 300}, {300, 400}, {399, 400}, {400, 500}, {500, 500}})
    EXPECT_EQ(PluginPreviewZoomIn(from), in) << from;
  for (const auto& [from, out] : std::vector<std::pair<int, int>>{
           {500, 400}, {401, 400}, {400, 300}, {301, 300}, {300, 200}, {201, 200}, {200, 100}, {101, 100}, {100, 66},
           {67, 66}, {66, 50}, {51, 50}, {50, 33}, {34, 33}, {33, 25}, {26, 25}, {25, 13}, {13, 13}, {7, 13}})
    EXPECT_EQ(PluginPreviewZoomOut(from), out) << from;
}

TEST_F(PluginPreviewPanel, AZoomablePanelZoomsWithinItsLimits) {
  TPluginPreviewPanel panel;
  panel.SetZoomable(true);
  EXPECT_FALSE(panel.ZoomBar()->isHidden());
  EXPECT_EQ(panel.Panel()->size(), QSize(198, 180));
  Init(panel, QSize(300, 200));
  EXPECT_EQ(panel.GetZoom(), 66);
  Changes = 0;
  panel.SetChangedHandler([] { ++Changes; });

  panel.SetZoom(1000);
  EXPECT_EQ(panel.GetZoom(), 500);
  EXPECT_EQ(panel.ZoomLabel()->text(), "500%");
  EXPECT_EQ(Changes, 1);
  panel.SetZoom(500);
  EXPECT_EQ(Changes, 1);
  panel.SetZoom(0);
  EXPECT_EQ(panel.GetZoom(), 13);
  EXPECT_EQ(panel.ZoomLabel()->text(), "13%");

  // The buttons step and switch themselves off at the ends.
  while (panel.ZoomInButton()->isEnabled() && panel.GetZoom() < 500)
    panel.ZoomInButton()->click();
  EXPECT_EQ(panel.GetZoom(), 500);
  EXPECT_FALSE(panel.ZoomInButton()->isEnabled());
  panel.ZoomOutButton()->click();
  EXPECT_EQ(panel.GetZoom(), 400);
  EXPECT_TRUE(panel.ZoomInButton()->isEnabled());
  for (int y : {0, 90, 179})
    EXPECT_TRUE(RowsEqual(panel, y)) << y;

  // A new, smaller source keeps the chosen zoom; the scroll position stays inside it.
  const QPoint before = panel.Panel()->ZoomOffset();
  EXPECT_GT(before.x(), 0);
  Init(panel, QSize(60, 50));
  EXPECT_EQ(panel.GetZoom(), 400);
  const TOVTPreviewPanelScaleInfo info = panel.Panel()->ScaleInfo();
  EXPECT_LE(panel.Panel()->ZoomOffset().x() + info.SrcSize.width(), 60);
  EXPECT_LE(panel.Panel()->ZoomOffset().y() + info.SrcSize.height(), 50);
  EXPECT_GE(panel.Panel()->ZoomOffset().x(), 0);
}

TEST_F(PluginPreviewPanel, APanCallsBackOnceAtTheReleaseAndStopsAtTheEdges) {
  TPluginPreviewPanel panel;
  panel.SetZoomable(true);
  Init(panel, QSize(300, 200));
  panel.SetZoom(200);
  Changes = 0;
  panel.SetChangedHandler([] { ++Changes; });
  std::vector<std::pair<QPoint, Qt::MouseButton>> downs;
  int moves = 0;
  panel.SetMouseDownHandler([&](int32_t x, int32_t y, Qt::MouseButton button) { downs.push_back({{x, y}, button}); });
  panel.SetMouseMoveHandler([&](int32_t, int32_t, Qt::MouseButton) { ++moves; });
  TOVTPreviewPanel* target = panel.Panel();
  const QPoint start = target->ZoomOffset();

  // The right button while the left one pans: the callbacks get it, nothing moves.
  Mouse(target, QEvent::MouseButtonPress, Qt::RightButton, QPoint(100, 100));
  Mouse(target, QEvent::MouseMove, Qt::RightButton, QPoint(140, 100));
  Mouse(target, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(140, 100));
  EXPECT_EQ(target->ZoomOffset(), start);
  EXPECT_EQ(Changes, 0);

  // Dragging left and up shows more of the right and the bottom, at half the pointer's way.
  Mouse(target, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
  Mouse(target, QEvent::MouseMove, Qt::LeftButton, QPoint(80, 90));
  EXPECT_EQ(target->ZoomOffset(), start + QPoint(10, 5));
  Mouse(target, QEvent::MouseMove, Qt::LeftButton, QPoint(70, 80));
  EXPECT_EQ(Changes, 0);
  Mouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(70, 80));
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(moves, 3);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].second, Qt::RightButton);

  // Far beyond either edge (the pointer kept to the panel) the view stops at the source's ends.
  const TOVTPreviewPanelScaleInfo info = target->ScaleInfo();
  const auto drag = [&](QPoint from, QPoint to) {
    Mouse(target, QEvent::MouseButtonPress, Qt::LeftButton, from);
    Mouse(target, QEvent::MouseMove, Qt::LeftButton, to);
    Mouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, to);
  };
  drag(QPoint(0, 0), QPoint(5000, 5000));
  EXPECT_EQ(target->ZoomOffset(), QPoint(0, 0));
  for (int i = 0; i < 4; ++i)
    drag(QPoint(197, 179), QPoint(-5000, -5000));
  EXPECT_EQ(target->ZoomOffset(), QPoint(300 - info.SrcSize.width(), 200 - info.SrcSize.height()));
  EXPECT_EQ(Changes, 6);
}

TEST_F(PluginPreviewPanel, MousePositionsAreInPreviewPixelsKeptToTheSurface) {
  TPluginPreviewPanel panel;
  Init(panel, QSize(150, 100));
  panel.Update();
  std::vector<std::pair<QPoint, Qt::MouseButton>> downs, moves;
  panel.SetMouseDownHandler([&](int32_t x, int32_t y, Qt::MouseButton button) { downs.push_back({{x, y}, button}); });
  panel.SetMouseMoveHandler([&](int32_t x, int32_t y, Qt::MouseButton button) { moves.push_back({{x, y}, button}); });
  TOVTPreviewPanel* target = panel.Panel();
  const QPoint corner = target->BackBufferOffset();
  EXPECT_EQ(corner, QPoint(24, 49));
  Mouse(target, QEvent::MouseButtonPress, Qt::LeftButton, corner + QPoint(3, 7));
  Mouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, corner + QPoint(3, 7));
  Mouse(target, QEvent::MouseButtonPress, Qt::MiddleButton, QPoint(5, 197));
  // A move with no button held reports the button of the last press or release.
  Mouse(target, QEvent::MouseMove, Qt::NoButton, QPoint(190, 2));
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0], std::make_pair(QPoint(3, 7), Qt::LeftButton));
  EXPECT_EQ(downs[1], std::make_pair(QPoint(0, 99), Qt::MiddleButton));
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], std::make_pair(QPoint(149, 0), Qt::MiddleButton));
  // A plain panel never pans.
  EXPECT_EQ(target->ZoomOffset(), QPoint(0, 0));
}
