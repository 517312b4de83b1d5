// The canvas of a large document as a user moves around it: an 8000 x 8000 document of ten
// layers zoomed in and out from the status bar's zoom field and scrolled page by page with its
// scroll bar, each
// repaint timed from the real window's paint events. The figures are printed (median and 99th
// percentile); the case checks that every move repainted the canvas at the new place.

#include "tests/e2e/Velmira.E2E.ViewSpeedKit.h"

#include <QScrollBar>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t DocumentSide = 8000;
constexpr int32_t LayerCount = 10;
// The zooms a user types into the status bar's field, in to 800 % and out again.
constexpr int ZoomPercents[] = {200, 400, 800, 100, 50, 25, 10};
constexpr int MostZoom = 800;
constexpr int ScrollPages = 6;

// The viewer's horizontal scroll bar: a click on its trough right of the handle pages right.
QScrollBar* HorizontalBar(TDocumentFrame& frame) {
  for (QScrollBar* bar : frame.DocumentViewer().findChildren<QScrollBar*>())
    if (bar->orientation() == Qt::Horizontal)
      return bar;
  return nullptr;
}

// Where the child leaves its figures for the case to print.
QString FiguresFile(const TRoot& root) { return root.In("tmp") + QStringLiteral("/view-speed.txt"); }

[[noreturn]] void RunViewSpeed(const TRoot& root) {
  root.Apply();
  TPaintTimer* timer = nullptr;
  std::size_t paintsBefore = 0;
  int scrollBefore = 0;
  const auto frame = [] { return OnlyFrame(); };
  const auto repainted = [&] { return timer && timer->Durations().size() > paintsBefore && Unlocked(); };

  std::vector<TRoadStep> steps{{"the main window is ready", {}, MainWindowReady, {}, 3000, 120000}};
  AddLargeDocumentSteps(steps, DocumentSide, LayerCount);
  steps.push_back({"the canvas timed", [&] { timer = new TPaintTimer(frame()->DocumentViewer()); },
                   [&] { return timer != nullptr; }});
  for (std::size_t at = 0; at < std::size(ZoomPercents); ++at) {
    const int percent = ZoomPercents[at];
    steps.push_back({"a zoom typed into the status bar",
                     [&, percent] {
                       paintsBefore = timer->Durations().size();
                       TypeZoom("a zoom typed into the status bar", percent);
                     },
                     [&, percent] { return repainted() && ShowsZoom(percent); }});
    // Zoomed in as far as it goes, the view is scrolled page by page.
    if (percent == MostZoom)
      for (int page = 0; page < ScrollPages; ++page)
        steps.push_back({"a page right on the scroll bar",
                         [&] {
                           QScrollBar* bar = HorizontalBar(*frame());
                           if (!bar || bar->value() >= bar->maximum())
                             FailRoad("a page right on the scroll bar", QStringLiteral("no room to scroll"));
                           paintsBefore = timer->Durations().size();
                           scrollBefore = bar->value();
                           QTimer::singleShot(0, bar, [bar] {
                             QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - bar->height() - 4, bar->height() / 2));
                           });
                         },
                         [&] { return repainted() && HorizontalBar(*frame())->value() > scrollBefore; }});
  }
  steps.push_back(RepaintFiguresStep(
      timer, FiguresFile(root), [] { return QStringLiteral("%1 layers").arg(LayerCount); }, "view speed done"));
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(3);
}

}  // namespace

// Zooming and scrolling a large document of ten layers repaints the real window at each move;
// the repaint times are reported.
TEST(Entry, ALargeDocumentZoomedAndScrolledRepaintsAtEachMove) {
  const TSharedRoot shared("VELMIRA_E2E_VIEW_SPEED_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunViewSpeed(root), ::testing::ExitedWithCode(0), "view speed done");
  PrintRepaintFigures(FiguresFile(root), "view speed");
}
