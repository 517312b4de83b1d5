// A stroke from synthesised Qt pointer events to the pixels of the active layer: the real
// canvas view, event routing, brush tool, stroke thread and engine, under the offscreen
// platform. The recorded stroke replays to the same pixels on a copy of the document.

#include "tests/tools/Velmira.Tools.BrushRoad.h"

#include "core/Core.MainThread.h"
#include "document/Core.DocumentData.Copier.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tools/Velmira.Tools.Brush.EventsExecutor.h"
#include "tools/view/Velmira.Tools.Brush.Mirror.Overlay.h"
#include "tools/view/Velmira.Tools.Painting.Outline.Overlay.h"
#include "tools/Velmira.Tools.Painting.Overlays.h"
#include "tools/view/Velmira.Tools.Painting.OverlaysAdapter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

class BrushToolEndToEndStress : public TBrushRoadTest {
protected:
  BrushToolEndToEndStress() : TBrushRoadTest({.BrushSize = 9, .Opacity = 100, .EngineSeed = 11}) {}

  // Serves the stroke thread's calls on the main thread until condition holds.
  static bool WaitFor(const std::function<bool()>& condition) {
    return ServeMainThreadUntil(condition, std::chrono::seconds(60));
  }
  // The view as it paints itself, overlays included; the areas handed over since the last
  // paint are composed from the layers anew.
  QImage Rendered() {
    QImage image(Viewer()->size(), QImage::Format_ARGB32_Premultiplied);
    Viewer()->render(&image);
    return image;
  }
};

TEST_F(BrushToolEndToEndStress, PointerStrokePaintsUndoesAndReplaysBitExact) {
  auto copy = TDocumentDataCopier(Document()).CopyTo(QStringLiteral("Copy"), {TDocumentCopierContent::Layer},
                                                           QStringLiteral("New"), false, {}, 100);
  const auto before = ActiveLayerPixels(Document());
  const int32_t entries = Document().History().EntryCount();

  // A staircase of 200 distinct steps through the document's visible part.
  const TPoint origin = DocumentPos({0, 0});
  std::vector<QPoint> path;
  for (int i = 0; i <= 200; ++i)
    path.emplace_back(10 + i / 2 - origin.X, 10 + (i + 1) / 2 - origin.Y);
  QTest::mousePress(Viewer(), Qt::LeftButton, {}, path.front());
  for (std::size_t i = 1; i < path.size(); ++i)
    QTest::mouseMove(Viewer(), path[i]);
  QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, path.back());
  ASSERT_TRUE(WaitFor([this] {
    // The release of the interface comes after the item joined the recording, on the stroke thread.
    return FServices->Blocked->Calls().size() == PaintingBlockedOnce().size() && Document().Events().Count() == 1;
  }));
  EXPECT_TRUE(FErrors.isEmpty()) << FErrors.join(u'\n').toStdString();
  EXPECT_EQ(FServices->Blocked->Calls(), PaintingBlockedOnce());

  // The path is painted, one undo entry holds it.
  const auto after = ActiveLayerPixels(Document());
  const TZTKBitmap& bitmap = Document().Layer().Active()->Pixel();
  ASSERT_EQ(bitmap.Width(), Document().Width());
  ASSERT_EQ(bitmap.Bpp(), 3);
  for (std::size_t i = 0; i < path.size(); i += 20) {
    const TPoint at = DocumentPos(path[i]);
    ASSERT_TRUE(at.X >= 0 && at.Y >= 0 && at.X < bitmap.Width() && at.Y < bitmap.Height()) << at.X << "," << at.Y;
    const std::size_t offset = (std::size_t(at.Y) * bitmap.Width() + at.X) * 3;
    EXPECT_LT(after[offset], 128) << at.X << "," << at.Y;
  }
  EXPECT_EQ(Document().History().EntryCount(), entries + 1);

  // One recorded item: the press, the first dab, every move and the release, in order.
  const auto item = std::dynamic_pointer_cast<TBrushToolEventsItem>(Document().Events().GetItem(0));
  ASSERT_NE(item, nullptr);
  const auto points = item->Points();
  std::vector<TPoint> expected{DocumentPos(path.front())};
  for (const QPoint& p : path)
    expected.push_back(DocumentPos(p));
  expected.push_back(DocumentPos(path.back()));
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    ASSERT_EQ(points[i].XPosition, expected[i].X * 65536) << i;
    ASSERT_EQ(points[i].YPosition, expected[i].Y * 65536) << i;
  }

  // Replayed on the player's thread over the copy made before the stroke: the same pixels.
  auto replayDocuments = std::make_shared<TKitDocuments>();
  const auto copyDocument = std::make_shared<TRecordingDocument>(2, std::move(copy));
  replayDocuments->Add(copyDocument);
  TPaintingServices replayServices;
  TBrushToolEventsExecutor executor(replayDocuments, FEngine, FPreferences, FPresets,
                                    std::make_shared<TStandInLocalization>(), replayServices.UserInteraction,
                                    std::make_shared<TTestMessenger>());
  std::atomic<bool> replayed{false};
  std::atomic<bool> done{false};
  std::thread player([&] {
    replayed = executor.Execute(item);
    done = true;
  });
  const bool finished = WaitFor([&] { return done.load(); });
  player.join();
  ASSERT_TRUE(finished);
  EXPECT_TRUE(replayed);
  EXPECT_TRUE(ActiveLayerPixels(*copyDocument->Data()) == after);
  EXPECT_EQ(copyDocument->Data()->Events().Count(), 1);

  // Undo brings back the pixels before the stroke, bit for bit.
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Document().History().StepBack(options));
  EXPECT_TRUE(ActiveLayerPixels(Document()) == before);
}

TEST_F(BrushToolEndToEndStress, PenPressureReachesTheRecordedPoints) {
  const QPointingDevice pen(QStringLiteral("pen"), 1, QInputDevice::DeviceType::Stylus,
                            QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  const TPoint origin = DocumentPos({0, 0});
  const auto send = [&](QEvent::Type type, int32_t x, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF at(x - origin.X, 20 - origin.Y);
    QTabletEvent event(type, &pen, at, Viewer()->mapToGlobal(at), 0.5, 0, 0, 0, 0, 0, Qt::NoModifier, button, buttons);
    QCoreApplication::sendEvent(Viewer(), &event);
  };
  send(QEvent::TabletPress, 10, Qt::LeftButton, Qt::LeftButton);
  for (int32_t x = 11; x <= 60; ++x)
    send(QEvent::TabletMove, x, Qt::NoButton, Qt::LeftButton);
  send(QEvent::TabletRelease, 60, Qt::LeftButton, Qt::NoButton);
  ASSERT_TRUE(WaitFor([this] {
    return FServices->Blocked->Calls().size() == PaintingBlockedOnce().size() && Document().Events().Count() == 1;
  }));
  const auto item = std::dynamic_pointer_cast<TBrushToolEventsItem>(Document().Events().GetItem(0));
  ASSERT_NE(item, nullptr);
  const auto points = item->Points();
  ASSERT_EQ(points.size(), 53u);
  for (const auto& point : points)
    EXPECT_EQ(point.Pressure, 32768);
}

TEST_F(BrushToolEndToEndStress, ViewRepaintsFromTheLayerWhileTheStrokePaintsIt) {
  const QImage before = Rendered();
  // Back and forth over a few tiles, so that the stroke keeps writing the tiles the view reads.
  const TPoint origin = DocumentPos({0, 0});
  std::vector<QPoint> path;
  for (int i = 0; i <= 120; ++i) {
    const int32_t along = i % 40 < 20 ? i % 20 : 20 - i % 20;
    path.emplace_back(40 + 4 * along - origin.X, 40 + i / 6 - origin.Y);
  }
  // The view serves the hand-overs and repaints between the moves, as the event loop does,
  // while the stroke thread paints the moves before.
  QTest::mousePress(Viewer(), Qt::LeftButton, {}, path.front());
  for (std::size_t i = 1; i < path.size(); ++i) {
    QTest::mouseMove(Viewer(), path[i]);
    if (i % 2 == 0) continue;
    TMainThread::CheckSynchronize();
    Rendered();
  }
  const auto dark = [](const QImage& image, QPoint at) { return qRed(image.pixel(at)) < 128; };

  // The stroke is still open (no release yet): its first dabs reach the view meanwhile.
  ASSERT_TRUE(ServeMainThreadUntil([&] { return dark(Rendered(), path.front()); }, std::chrono::seconds(60)));
  EXPECT_EQ(Document().Events().Count(), 0);

  QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, path.back());
  ASSERT_TRUE(ServeMainThreadUntil(
      [&] {
        Rendered();
        return FServices->Blocked->Calls().size() == PaintingBlockedOnce().size() && Document().Events().Count() == 1;
      },
      std::chrono::seconds(60)));
  EXPECT_TRUE(FErrors.isEmpty()) << FErrors.join(u'\n').toStdString();

  // What the view shows after the live repaints is what it shows composed afresh: no dab was
  // lost or shown half-written.
  const QImage live = Rendered();
  FFrame->Viewer().Invalidate();
  const QImage fresh = Rendered();
  EXPECT_TRUE(live == fresh);
  EXPECT_FALSE(fresh == before);
  for (std::size_t i = 0; i < path.size(); i += 10)
    EXPECT_TRUE(dark(fresh, path[i])) << path[i].x() << "," << path[i].y();
}

// The brush tool's outline and mirror axes in the frame's view, installed as the program
// installs them, seen on the image the view paints.
class BrushToolOverlaysEndToEnd : public BrushToolEndToEndStress {
protected:
  void SetUp() override {
    InstallPaintingToolOverlays();
    BrushToolEndToEndStress::SetUp();
    // The frame's document becomes the active one, as the main window reports it.
    FHelper->SendDocumentChangedToActive(-1, FFrame->Document().ID());
    // The document's middle in the middle of the view: both axes and the stroke are in sight.
    FFrame->Viewer().ScrollToCenter(Document().Width() / 2.0, Document().Height() / 2.0);
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    FTool->SetMirrorMode(TBrushToolMirrorMode::Off);
    TPaintingToolOverlays::SetFactories({});
    BrushToolEndToEndStress::TearDown();
  }
  // The columns (or rows) of a line through the painted image holding the mirror colour.
  std::vector<int32_t> AxisPixels(const QImage& image, bool column, int32_t at) {
    std::vector<int32_t> found;
    const int32_t count = column ? image.width() : image.height();
    for (int32_t i = 0; i < count; ++i)
      if ((column ? image.pixel(i, at) : image.pixel(at, i)) == MirrorColor) found.push_back(i);
    return found;
  }

  static constexpr QRgb MirrorColor = 0xFF90CC36;
};

TEST_F(BrushToolOverlaysEndToEnd, AxesShowOnTheViewAndEveryCopyOfTheStrokeLandsMirrored) {
  const TPoint centre{Document().Width() / 2, Document().Height() / 2};
  const TPoint origin = DocumentPos({0, 0});
  const QPoint centreOnView(centre.X - origin.X, centre.Y - origin.Y);
  // Where the stroke goes, in the document: a line in the top-left quarter.
  const TPoint from{60, 90}, to{120, 110};
  const int32_t reach = 6;  // beyond the path: the radius of the size-9 tip and a pixel of edge
  const struct {
    TBrushToolMirrorMode Mode;
    bool X, Y;  // the axes: the vertical line through the centre, the horizontal one
  } cases[] = {{TBrushToolMirrorMode::Vertical, true, false},
               {TBrushToolMirrorMode::Horizontal, false, true},
               {TBrushToolMirrorMode::DualAxis, true, true}};
  int32_t strokes = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.Mode));
    FTool->SetMirrorMode(c.Mode);
    const TBrushToolMirrorOverlay* overlay = FFrame->Viewer().Overlays().Get<TBrushToolMirrorOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Center(), centre);

    // The painted view shows each axis in the mirror colour across the whole document.
    const QImage shown = Rendered();
    const TRect bitmap = IntersectRect(FFrame->Viewer().GetBitmapRect(), FFrame->Viewer().GetViewportRect());
    const int32_t rowBelow = std::clamp(centreOnView.y() + 40, 0, shown.height() - 1);
    const int32_t columnBeside = std::clamp(centreOnView.x() + 40, 0, shown.width() - 1);
    const std::vector<int32_t> verticalAxis = AxisPixels(shown, true, rowBelow);
    const std::vector<int32_t> horizontalAxis = AxisPixels(shown, false, columnBeside);
    if (c.X) {
      ASSERT_EQ(verticalAxis.size(), 1u);
      EXPECT_EQ(DocumentPos({verticalAxis.front(), rowBelow}).X, centre.X);
      for (int32_t y = bitmap.Top; y < bitmap.Bottom; ++y)
        ASSERT_EQ(shown.pixel(verticalAxis.front(), y), MirrorColor) << y;
    } else {
      EXPECT_TRUE(verticalAxis.empty());
    }
    if (c.Y) {
      ASSERT_EQ(horizontalAxis.size(), 1u);
      EXPECT_EQ(DocumentPos({columnBeside, horizontalAxis.front()}).Y, centre.Y);
      for (int32_t x = bitmap.Left; x < bitmap.Right; ++x)
        ASSERT_EQ(shown.pixel(x, horizontalAxis.front()), MirrorColor) << x;
    } else {
      EXPECT_TRUE(horizontalAxis.empty());
    }

    // A pointer stroke paints the path and its mirror images, nothing else.
    const auto before = ActiveLayerPixels(Document());
    QTest::mousePress(Viewer(), Qt::LeftButton, {}, QPoint(from.X - origin.X, from.Y - origin.Y));
    for (int32_t i = 1; i <= 60; ++i)
      QTest::mouseMove(Viewer(), QPoint(from.X + i - origin.X, from.Y + i / 3 - origin.Y));
    QTest::mouseRelease(Viewer(), Qt::LeftButton, {}, QPoint(to.X - origin.X, to.Y - origin.Y));
    ++strokes;
    ASSERT_TRUE(WaitFor([&] {
      return FServices->Blocked->Calls().size() == PaintingBlockedOnce().size() * strokes &&
             Document().Events().Count() == strokes;
    }));
    EXPECT_TRUE(FErrors.isEmpty()) << FErrors.join(u'\n').toStdString();
    const auto after = ActiveLayerPixels(Document());
    const TZTKBitmap& layer = Document().Layer().Active()->Pixel();
    const auto dark = [&](TPoint p) { return after[(std::size_t(p.Y) * layer.Width() + p.X) * 3] < 128; };
    std::vector<std::pair<bool, bool>> copies{{false, false}};
    if (c.X) copies.emplace_back(true, false);
    if (c.X && c.Y) copies.emplace_back(true, true);
    if (c.Y) copies.emplace_back(false, true);
    const auto mirrored = [&](TPoint p, std::pair<bool, bool> copy) {
      return TPoint{copy.first ? 2 * centre.X - p.X : p.X, copy.second ? 2 * centre.Y - p.Y : p.Y};
    };
    for (const auto& copy : copies) {
      for (int32_t i = 0; i <= 60; i += 10)
        EXPECT_TRUE(dark(mirrored({from.X + i, from.Y + i / 3}, copy)))
            << "copy " << copy.first << copy.second << " at step " << i;
    }
    int32_t strays = 0;
    for (int32_t y = 0; y < layer.Height(); ++y)
      for (int32_t x = 0; x < layer.Width(); ++x) {
        const std::size_t i = (std::size_t(y) * layer.Width() + x) * 3;
        if (std::equal(after.begin() + std::ptrdiff_t(i), after.begin() + std::ptrdiff_t(i + 3),
                       before.begin() + std::ptrdiff_t(i)))
          continue;
        const bool near = std::ranges::any_of(copies, [&](std::pair<bool, bool> copy) {
          const TPoint a = mirrored(from, copy), b = mirrored(to, copy);
          return x >= std::min(a.X, b.X) - reach && x <= std::max(a.X, b.X) + reach &&
                 y >= std::min(a.Y, b.Y) - reach && y <= std::max(a.Y, b.Y) + reach;
        });
        if (!near && ++strays <= 5) ADD_FAILURE() << "changed away from every copy: " << x << "," << y;
      }
    EXPECT_EQ(strays, 0);
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(Document().History().StepBack(options));
  }

  // Off takes the overlay out of the view and the lines off the painted image.
  FTool->SetMirrorMode(TBrushToolMirrorMode::Off);
  EXPECT_EQ(FFrame->Viewer().Overlays().Get<TBrushToolMirrorOverlay>(), nullptr);
  const QImage shown = Rendered();
  EXPECT_TRUE(AxisPixels(shown, true, centreOnView.y() + 40).empty());
  EXPECT_TRUE(AxisPixels(shown, false, centreOnView.x() + 40).empty());
}

TEST_F(BrushToolOverlaysEndToEnd, OutlineFollowsThePointerOnThePaintedView) {
  // On the white document the inverted outline is black.
  const auto black = [this] {
    std::vector<TPoint> pixels;
    const QImage shown = Rendered();
    for (int32_t y = 0; y < shown.height(); ++y)
      for (int32_t x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) == 0xFF000000) pixels.push_back({x, y});
    return pixels;
  };
  QEnterEvent enter(QPointF(50, 50), QPointF(50, 50), Viewer()->mapToGlobal(QPointF(50, 50)));
  QCoreApplication::sendEvent(Viewer(), &enter);
  const TPaintingToolOutlinePreciseOverlay* precise =
      FFrame->Viewer().Overlays().Get<TPaintingToolOutlinePreciseOverlay>();
  ASSERT_NE(precise, nullptr) << "the precise outline is the default";
  for (const QPoint at : {QPoint(100, 80), QPoint(230, 140)}) {
    QTest::mouseMove(Viewer(), at);
    ASSERT_FALSE(precise->Points().empty());
    const TRect box = precise->GetOutlineRect({at.x(), at.y()});
    std::vector<TPoint> expected;
    for (const TPoint& p : precise->Points())
      expected.push_back({box.Left + p.X, box.Top + p.Y});
    std::ranges::sort(expected, [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    EXPECT_EQ(black(), expected) << "the tip's edge around " << at.x() << "," << at.y() << " and nothing else";
  }

  // The plain ellipse of the size-9 tip: radius Round(4.5) = 4 about the pointer.
  FPreferences->SetValue(TPreferencesEntry::BrushOutlineStyle, QStringLiteral("Basic"));
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  EXPECT_EQ(FFrame->Viewer().Overlays().Get<TPaintingToolOutlinePreciseOverlay>(), nullptr);
  QTest::mouseMove(Viewer(), QPoint(120, 90));
  const std::vector<TPoint> ellipse = black();
  ASSERT_FALSE(ellipse.empty());
  TRect bounds{ellipse.front().X, ellipse.front().Y, ellipse.front().X, ellipse.front().Y};
  for (const TPoint& p : ellipse)
    bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
              std::max(bounds.Bottom, p.Y)};
  EXPECT_EQ(bounds, (TRect{116, 86, 124, 94}));

  // Leaving the view takes the outline off the image.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(Viewer(), &leave);
  EXPECT_TRUE(black().empty());
}

}  // namespace
