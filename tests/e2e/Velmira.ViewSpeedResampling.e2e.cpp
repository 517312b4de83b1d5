// The canvas shows its back buffer as it is: a new white document of two layers is zoomed to a
// strong reduction, to one to one and to a magnification from the status bar's zoom field, and
// at each zoom the window's picture of the canvas is checked against the view's buffer pixel
// by pixel. The view's buffer is opaque there, so it reaches the window without conversion.

#include "tests/e2e/Velmira.E2E.ViewSpeedKit.h"

#include "view/ZTK.BackBufferHelper.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t DocumentSide = 3000;
constexpr int32_t LayerCount = 2;
constexpr int ZoomPercents[] = {33, 100, 800};

// Where the buffer and the window's picture first differ, or empty.
QString FirstDifference(TDocumentFrame& frame) {
  auto& viewer = frame.DocumentViewer();
  TZTKBackBuffer* buffer = viewer.Buffer();
  if (buffer == nullptr || buffer->Empty())
    return QStringLiteral("no buffer");
  const QImage shown = viewer.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const TZTKBackBufferHelper helper(*buffer);
  const int32_t width = std::min<int32_t>(shown.width(), buffer->Width());
  const int32_t height = std::min<int32_t>(shown.height(), buffer->Height());
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t held = helper.GetPixel(x, y);
      if (held >> 24 != 0xFF || shown.pixel(x, y) != held)
        return QString::asprintf("at %d,%d the buffer holds %08x, the window shows %08x", x, y, held, shown.pixel(x, y));
    }
  return {};
}

[[noreturn]] void RunShownBuffer(const TRoot& root) {
  root.Apply();
  const auto frame = [] { return OnlyFrame(); };
  TPaintTimer* timer = nullptr;
  std::size_t paintsBefore = 0;
  std::vector<TRoadStep> steps{{"the main window is ready", {}, MainWindowReady, {}, 3000, 120000}};
  AddLargeDocumentSteps(steps, DocumentSide, LayerCount);
  steps.push_back({"the canvas timed", [&] { timer = new TPaintTimer(frame()->DocumentViewer()); },
                   [&] { return timer != nullptr; }});
  for (const int percent : ZoomPercents) {
    steps.push_back({"a zoom typed into the status bar",
                     [&, percent] {
                       paintsBefore = timer->Durations().size();
                       TypeZoom("a zoom typed into the status bar", percent);
                     },
                     [&, percent] { return timer->Durations().size() > paintsBefore && Unlocked() && ShowsZoom(percent); }});
    steps.push_back({"the window shows the buffer", {}, [&] {
                       const QString difference = FirstDifference(*frame());
                       if (!difference.isEmpty())
                         FailRoad("the window shows the buffer", difference);
                       return true;
                     }});
  }
  steps.push_back({"the end", {}, [] {
                     std::fprintf(stderr, "shown buffer done\n");
                     std::fflush(stderr);
                     std::_Exit(0);
                     return true;
                   }});
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(3);
}

}  // namespace

// At a reduction, one to one and a magnification the real window shows exactly the view's
// buffer.
TEST(Entry, TheCanvasShowsItsBufferAtEveryZoom) {
  const TSharedRoot shared("VELMIRA_E2E_SHOWN_BUFFER_ROOT");
  EXPECT_EXIT(RunShownBuffer(shared.Root()), ::testing::ExitedWithCode(0), "shown buffer done");
}
