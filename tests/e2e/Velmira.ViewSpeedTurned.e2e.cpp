// The turned canvas of a large document as a user moves around it: an 8000 x 8000 document of
// ten layers turned with the rotate view tool, zoomed in and out with the wheel and dragged
// with the hand tool, each repaint timed from the real window's paint events. The figures are
// printed (median and 99th percentile); the case checks that every move repainted the canvas
// at the new place and left the view turned.

#include "tests/e2e/Velmira.E2E.ViewSpeedKit.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <cstdio>

namespace {

constexpr int32_t DocumentSide = 8000;
constexpr int32_t LayerCount = 10;
// Wheel steps from the fitted start: in four times and out again, in twice and out again;
// negative deltas zoom in.
constexpr int WheelDeltas[] = {-120, -120, -120, -120, 120, 120, 120, 120, -120, -120, 120, 120};
constexpr int HandDrags = 6;

bool ActiveTool(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

QString FiguresFile(const TRoot& root) { return root.In("tmp") + QStringLiteral("/view-speed-turned.txt"); }

[[noreturn]] void RunTurnedViewSpeed(const TRoot& root) {
  root.Apply();
  TPaintTimer* timer = nullptr;
  std::size_t paintsBefore = 0;
  float scaleBefore = 0;
  TPoint centreBefore;
  const auto frame = [] { return OnlyFrame(); };
  const auto repainted = [&] { return timer && timer->Durations().size() > paintsBefore && Unlocked(); };
  const auto centre = [&] {
    QWidget& viewer = frame()->DocumentViewer();
    const QPoint c = viewer.rect().center();
    return frame()->Convert({c.x(), c.y()}, TDocumentConvertOption::ViewportToDocument);
  };
  const auto stillTurned = [&](const char* step) {
    if (frame()->GetAngle() == 0)
      FailRoad(step, QStringLiteral("the view is no longer turned"));
  };

  std::vector<TRoadStep> steps{{"the main window is ready", {}, MainWindowReady, {}, 3000, 120000}};
  AddLargeDocumentSteps(steps, DocumentSide, LayerCount);
  steps.push_back({"the rotate view tool's button",
                   [] { ClickButton("the rotate view tool's button", "RotateViewToolBtn"); },
                   [] { return ActiveTool(TToolName::RotateView); }});
  steps.push_back({"a drag round the centre turns the view",
                   [&] {
                     QWidget& viewer = frame()->DocumentViewer();
                     const QPoint c = viewer.rect().center();
                     DragAcross(viewer, c + QPoint(200, 0), c + QPoint(170, 100), 10);
                   },
                   [&] {
                     const int32_t angle = frame()->GetAngle();
                     if (angle == 0 || !Unlocked())
                       return false;
                     std::fprintf(stderr, "angle %d\n", angle);
                     return true;
                   }});
  steps.push_back({"the canvas timed", [&] { timer = new TPaintTimer(frame()->DocumentViewer()); },
                   [&] { return timer != nullptr; }});
  for (const int delta : WheelDeltas)
    steps.push_back({"a wheel step",
                     [&, delta] {
                       QWidget* viewer = &frame()->DocumentViewer();
                       paintsBefore = timer->Durations().size();
                       scaleBefore = frame()->GetScale();
                       QTimer::singleShot(0, viewer, [viewer, delta] {
                         const QPointF at(viewer->width() / 2.0, viewer->height() / 2.0);
                         QWheelEvent wheel(at, viewer->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                                           Qt::NoScrollPhase, false);
                         QCoreApplication::sendEvent(viewer, &wheel);
                       });
                     },
                     [&, delta] {
                       if (!repainted() || frame()->GetScale() == scaleBefore)
                         return false;
                       stillTurned("a wheel step");
                       if ((delta < 0) != (frame()->GetScale() > scaleBefore))
                         FailRoad("a wheel step", QStringLiteral("the wheel zoomed the wrong way"));
                       return true;
                     }});
  steps.push_back({"the hand tool's button", [] { ClickButton("the hand tool's button", "HandToolBtn"); },
                   [] { return ActiveTool(TToolName::Hand); }});
  for (int drag = 0; drag < HandDrags; ++drag)
    steps.push_back({"a drag with the hand tool",
                     [&, drag] {
                       QWidget& viewer = frame()->DocumentViewer();
                       paintsBefore = timer->Durations().size();
                       centreBefore = centre();
                       const QPoint c = viewer.rect().center();
                       const QPoint step = drag % 2 == 0 ? QPoint(-150, -90) : QPoint(120, 60);
                       DragAcross(viewer, c, c + step, 10);
                     },
                     [&] {
                       if (!repainted() || centre() == centreBefore)
                         return false;
                       stillTurned("a drag with the hand tool");
                       return true;
                     }});
  steps.push_back(RepaintFiguresStep(
      timer, FiguresFile(root),
      [&] { return QStringLiteral("%1 layers turned by %2 degrees").arg(LayerCount).arg(frame()->GetAngle()); },
      "turned view speed done"));
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(3);
}

}  // namespace

// Zooming with the wheel and dragging with the hand tool over a turned large document of ten
// layers repaints the real window at each move; the repaint times are reported.
TEST(Entry, ATurnedLargeDocumentZoomedAndDraggedRepaintsAtEachMove) {
  const TSharedRoot shared("VELMIRA_E2E_VIEW_SPEED_TURNED_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunTurnedViewSpeed(root), ::testing::ExitedWithCode(0), "turned view speed done");
  PrintRepaintFigures(FiguresFile(root), "turned view speed");
}
