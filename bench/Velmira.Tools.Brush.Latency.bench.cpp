// A brush stroke from Qt input events to the canvas view's back buffer, under the offscreen
// platform with the real rotating viewer, event routing, brush tool, stroke thread, repainter
// and engine (in the document frame's test stand-in):
// - pointer to pixel: a mouse (or pen) move sent at a random moment within a repaint interval
//   (or after a pause of two intervals more), 12 pixels on from the last, to the moment the
//   dab's centre is painted in the back buffer;
//   median and 99th percentile as fractions of a 60 Hz frame at BrushFps 60 and 30, and the
//   main thread's time inside the event's delivery (its cost per event);
// - beside the pen's figures, a bare QWidget that paints the same dab with QPainter into a
//   QImage in its tablet handler, and then shows it in its paint event;
// - a 1000 Hz pen stream of 2000 moves: the time after the last move until the stroke's
//   last dab is in the back buffer, and how far the stream fell behind its 1 ms pace;
// - a 2000-point stroke painted live (the press to the recorded item) against the same item
//   replayed by the brush tool's executor on a copy of the document (points/s, ratio).
// The engine alone (PaintTo to its repaint callback) is measured by the repainter benchmark.

#include "bench/OVT.FMX.BenchMain.h"
#include "bench/ZTK.BenchEngine.h"
#include "core/Core.MainThread.h"
#include "document/Core.DocumentData.Copier.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/support/Velmira.BrushRoadKit.h"
#include "tests/support/Velmira.StandIn.DocumentFrame.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.StandIn.ToolServices.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"
#include "tools/Velmira.Tools.Brush.EventsExecutor.h"
#include "tools/Velmira.Tools.Brush.h"
#include "tools/view/Velmira.Tools.Painting.ViewerAdapter.h"
#include "tools/Velmira.Tools.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
constexpr double FrameMs = 1000.0 / 60.0;
constexpr int32_t Width = 800, Height = 600;
constexpr int32_t BrushSize = 15;
constexpr int Samples = 150;
constexpr int32_t Step = 12;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

const QPointingDevice& Pen() {
  static const QPointingDevice pen(QStringLiteral("pen"), 1, QInputDevice::DeviceType::Stylus,
                                   QPointingDevice::PointerType::Pen,
                                   QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  return pen;
}

// The pointer's path: rows 40 pixels apart, 12 pixels between moves.
QPoint PathPoint(int i) {
  const int perRow = (Width - 80) / Step;
  return {40 + (i % perRow) * Step, 40 + (i / perRow) * 40};
}

void SendPointer(QWidget& target, bool pen, QEvent::Type mouseType, QPoint at, Qt::MouseButton button,
                 Qt::MouseButtons buttons) {
  const QPointF local(at);
  if (pen) {
    const QEvent::Type type = mouseType == QEvent::MouseButtonPress     ? QEvent::TabletPress
                              : mouseType == QEvent::MouseButtonRelease ? QEvent::TabletRelease
                                                                        : QEvent::TabletMove;
    QTabletEvent event(type, &Pen(), local, target.mapToGlobal(local), 0.8, 0, 0, 0, 0, 0, Qt::NoModifier, button,
                       buttons);
    QCoreApplication::sendEvent(&target, &event);
  } else {
    QMouseEvent event(mouseType, local, local, target.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
  }
}

// Runs the main thread's work as the program's event loop does: calls handed over by other
// threads, then Qt's events (which paint the view).
void ServeMainThread() {
  TMainThread::CheckSynchronize();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool ServeUntil(const std::function<bool()>& condition, std::chrono::seconds timeout = std::chrono::seconds(30)) {
  const auto deadline = TClock::now() + timeout;
  while (!condition()) {
    if (TClock::now() > deadline) return false;
    ServeMainThread();
  }
  return true;
}

void ServeFor(TClock::duration duration) {
  const auto until = TClock::now() + duration;
  while (TClock::now() < until) ServeMainThread();
}

// The brush tool on a white 800 x 600 document on the end-to-end cases' brush road, BrushFps
// as given, smoothing off, a black round brush of 15 pixels.
class TBrushWorld : public TBrushRoadKit {
public:
  explicit TBrushWorld(int32_t fps) {
    BenchEngine();
    InitCompositeTables();
    FPreferences->SetValue(TPreferencesEntry::BrushFps, int32_t(fps));
    Open({.BrushSize = BrushSize,
          .Opacity = 100,
          .EngineSeed = 11,
          .DocumentWidth = Width,
          .DocumentHeight = Height,
          .ViewSize = {Width, Height}});
    ServeFor(std::chrono::milliseconds(200));
    // The view opens on the document's middle with a margin around it: scroll it so that the
    // document's corner is the viewport's, and viewport points are document points.
    const TRect viewport = FFrame->Viewer().GetViewportRect();
    FFrame->Viewer().ScrollToCenter(viewport.Width() / 2.0, viewport.Height() / 2.0);
    ServeFor(std::chrono::milliseconds(200));
  }
  ~TBrushWorld() { Close(); }

  QWidget& Viewer() { return FFrame->Viewer(); }
  // The back buffer's pixel under a viewport point is dark: the dab is shown there.
  bool Painted(QPoint at) {
    TZTKBackBuffer* buffer = FFrame->Viewer().Buffer();
    return buffer && (TZTKBackBufferHelper(*buffer).GetPixel(at.x(), at.y()) & 0xFF) < 128;
  }
  // The stroke is over once its item is recorded and the interface is given back.
  bool StrokeRecorded(int32_t items) {
    return Document().Events().Count() == items &&
           !FServices->UserInteraction->IsBlocked(TInteraction::MainMenu);
  }
};

void ReportPercentiles(benchmark::State& state, std::vector<double> ms, const char* prefix) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2], p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters[std::string(prefix) + "median_ms"] = median;
  state.counters[std::string(prefix) + "p99_ms"] = p99;
  state.counters[std::string(prefix) + "median_frames"] = median / FrameMs;
  state.counters[std::string(prefix) + "p99_frames"] = p99 / FrameMs;
}

// The pen's median to the dab in the back buffer, for the peer's ratio.
double& PenMedianMs() {
  static double median = 0;
  return median;
}

// Arguments: BrushFps, pen (1) or mouse (0), and whether each move follows a pause of two
// intervals (1: the first dab after a quiet spell) or comes within one (0: a running stroke).
void BM_PointerToBackBuffer(benchmark::State& state) {
  const auto fps = int32_t(state.range(0));
  const bool pen = state.range(1) != 0;
  const bool paused = state.range(2) != 0;
  TBrushWorld world(fps);
  const double interval = fps > 0 ? 1000.0 / fps : 33.0;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> phase(0, interval);
  std::vector<double> latencies, eventCosts;
  int missed = 0;
  for (auto _ : state) {
    SendPointer(world.Viewer(), pen, QEvent::MouseButtonPress, PathPoint(0), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= Samples; ++i) {
      ServeFor(std::chrono::microseconds(int64_t(((paused ? 2 * interval : 0) + phase(random)) * 1000)));
      const QPoint at = PathPoint(i);
      if (world.Painted(at)) {
        ++missed;
        continue;
      }
      const auto start = TClock::now();
      SendPointer(world.Viewer(), pen, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
      eventCosts.push_back(Ms(TClock::now() - start) * 1000);
      if (!ServeUntil([&] { return world.Painted(at); }, std::chrono::seconds(5))) {
        ++missed;
        continue;
      }
      latencies.push_back(Ms(TClock::now() - start));
    }
    SendPointer(world.Viewer(), pen, QEvent::MouseButtonRelease, PathPoint(Samples), Qt::LeftButton, Qt::NoButton);
    if (!ServeUntil([&] { return world.StrokeRecorded(1); })) state.SkipWithError("the stroke did not end");
  }
  ReportPercentiles(state, latencies, "");
  std::sort(eventCosts.begin(), eventCosts.end());
  if (!eventCosts.empty()) {
    state.counters["event_cost_median_us"] = eventCosts[eventCosts.size() / 2];
    state.counters["event_cost_p99_us"] = eventCosts[std::min(eventCosts.size() - 1, eventCosts.size() * 99 / 100)];
  }
  state.counters["missed"] = missed;
  if (pen && fps == 60 && !paused && !latencies.empty()) {
    std::sort(latencies.begin(), latencies.end());
    PenMedianMs() = latencies[latencies.size() / 2];
  }
}

// A bare widget painting each pen event's dab with QPainter into its QImage, shown by its
// paint event.
class TQPainterCanvas : public QWidget {
public:
  TQPainterCanvas() : FImage(Width, Height, QImage::Format_ARGB32_Premultiplied) {
    FImage.fill(Qt::white);
    resize(Width, Height);
  }
  TClock::time_point ImageChanged, Shown;

protected:
  void tabletEvent(QTabletEvent* event) override {
    if (event->type() != QEvent::TabletRelease) {
      QPainter painter(&FImage);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0, 0, 0, int(255 * event->pressure())));
      painter.drawEllipse(event->position(), BrushSize / 2.0, BrushSize / 2.0);
      ImageChanged = TClock::now();
      const int r = BrushSize / 2 + 2;
      update(QRect(event->position().toPoint() - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1)));
    }
    event->accept();
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect(), FImage, event->rect());
    Shown = TClock::now();
  }

private:
  QImage FImage;
};

void BM_QPainterWidgetPenToImage(benchmark::State& state) {
  TQPainterCanvas canvas;
  canvas.show();
  ServeFor(std::chrono::milliseconds(200));
  std::mt19937 random(7);
  std::uniform_real_distribution<double> phase(0, 1000.0 / 60);
  std::vector<double> toImage, toScreen;
  for (auto _ : state) {
    SendPointer(canvas, true, QEvent::MouseButtonPress, PathPoint(0), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= Samples; ++i) {
      ServeFor(std::chrono::microseconds(int64_t(phase(random) * 1000)));
      const auto start = TClock::now();
      const TClock::time_point shown = canvas.Shown;
      SendPointer(canvas, true, QEvent::MouseMove, PathPoint(i), Qt::NoButton, Qt::LeftButton);
      toImage.push_back(Ms(canvas.ImageChanged - start));
      if (ServeUntil([&] { return canvas.Shown != shown; }, std::chrono::seconds(5)))
        toScreen.push_back(Ms(canvas.Shown - start));
    }
    SendPointer(canvas, true, QEvent::MouseButtonRelease, PathPoint(Samples), Qt::LeftButton, Qt::NoButton);
  }
  ReportPercentiles(state, toImage, "image_");
  ReportPercentiles(state, toScreen, "shown_");
  if (PenMedianMs() > 0) {
    std::sort(toImage.begin(), toImage.end());
    std::sort(toScreen.begin(), toScreen.end());
    state.counters["pen_to_image_ratio"] = PenMedianMs() / toImage[toImage.size() / 2];
    if (!toScreen.empty()) state.counters["pen_to_shown_ratio"] = PenMedianMs() / toScreen[toScreen.size() / 2];
  }
}

// A pen stream at 1000 Hz: 2000 moves along the path's first rows, one every millisecond
// (the main thread serves its work between them).
void BM_PenStream1000Hz(benchmark::State& state) {
  constexpr int Moves = 2000;
  TBrushWorld world(60);
  const int perRow = (Width - 80) / Step;
  // Moves 8 pixels apart (beyond the tool's 7-pixel direction buffer) along rows 20 pixels apart.
  const int row = perRow * Step;
  const auto streamPoint = [row](int i) { return QPoint(40 + (i * 8) % row, 40 + (i * 8) / row * 20); };
  double lag = 0, pace = 0;
  for (auto _ : state) {
    const auto start = TClock::now();
    SendPointer(world.Viewer(), true, QEvent::MouseButtonPress, streamPoint(0), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i < Moves; ++i) {
      const auto due = start + std::chrono::milliseconds(i);
      while (TClock::now() < due) ServeMainThread();
      SendPointer(world.Viewer(), true, QEvent::MouseMove, streamPoint(i), Qt::NoButton, Qt::LeftButton);
    }
    const auto last = TClock::now();
    pace = Ms(last - start) / (Moves - 1);
    if (!ServeUntil([&] { return world.Painted(streamPoint(Moves - 1)); })) state.SkipWithError("never shown");
    lag = Ms(TClock::now() - last);
    SendPointer(world.Viewer(), true, QEvent::MouseButtonRelease, streamPoint(Moves - 1), Qt::LeftButton,
                Qt::NoButton);
    if (!ServeUntil([&] { return world.StrokeRecorded(1); })) state.SkipWithError("the stroke did not end");
  }
  state.counters["ms_per_move"] = pace;
  state.counters["last_move_to_shown_ms"] = lag;
  state.counters["last_move_to_shown_frames"] = lag / FrameMs;
}

// A stroke of 2000 moves sent at once, from the press to its recorded item, then the item
// replayed on a copy of the document taken before the stroke.
void BM_LiveStrokeAgainstReplay(benchmark::State& state) {
  constexpr int Moves = 2000;
  TBrushWorld world(60);
  const auto strokePoint = [](int i) { return QPoint(40 + (i * 5) % 700, 40 + (i * 5) / 700 * 30); };
  double live = 0, replay = 0;
  size_t points = 0;
  int32_t items = 0;
  for (auto _ : state) {
    auto copy = TDocumentDataCopier(world.Document())
                    .CopyTo(QStringLiteral("Copy"), {TDocumentCopierContent::Layer}, QStringLiteral("New"), false, {},
                            100);
    const auto start = TClock::now();
    SendPointer(world.Viewer(), false, QEvent::MouseButtonPress, strokePoint(0), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i < Moves; ++i)
      SendPointer(world.Viewer(), false, QEvent::MouseMove, strokePoint(i), Qt::NoButton, Qt::LeftButton);
    SendPointer(world.Viewer(), false, QEvent::MouseButtonRelease, strokePoint(Moves - 1), Qt::LeftButton,
                Qt::NoButton);
    ++items;
    if (!ServeUntil([&] { return world.StrokeRecorded(items); })) {
      state.SkipWithError("the stroke did not end");
      break;
    }
    live += Ms(TClock::now() - start);
    const auto item =
        std::dynamic_pointer_cast<TBrushToolEventsItem>(world.Document().Events().GetItem(items - 1));
    if (!item) {
      state.SkipWithError("no item");
      break;
    }
    points = item->Points().size();
    auto documents = std::make_shared<TKitDocuments>();
    documents->Add(std::make_shared<TRecordingDocument>(2, std::move(copy)));
    TPaintingServices services;
    TBrushToolEventsExecutor executor(documents, world.FEngine, world.FPreferences, world.FPresets,
                                      std::make_shared<TStandInLocalization>(), services.UserInteraction,
                                      std::make_shared<TTestMessenger>());
    std::atomic<bool> done{false}, replayed{false};
    const auto replayStart = TClock::now();
    std::thread player([&] {
      replayed = executor.Execute(item);
      done = true;
    });
    ServeUntil([&] { return done.load(); });
    player.join();
    replay += Ms(TClock::now() - replayStart);
    if (!replayed) state.SkipWithError("the replay failed");
  }
  const double n = double(state.iterations());
  state.counters["points"] = double(points);
  state.counters["live_points/s"] = double(points) / (live / n / 1000);
  state.counters["replay_points/s"] = double(points) / (replay / n / 1000);
  state.counters["replay_to_live"] = live / replay;
}

}  // namespace

BENCHMARK(BM_PointerToBackBuffer)->Args({60, 0, 0})->Args({30, 0, 0})->Args({60, 1, 0})->Args({30, 1, 0})
    ->Args({60, 1, 1})->Args({30, 1, 1})->ArgNames({"fps", "pen", "paused"})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterWidgetPenToImage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenStream1000Hz)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveStrokeAgainstReplay)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
