// A large document as a user moves around it with the mouse: an 8000 x 8000 document of ten
// painted layers, opened with File > Open, zoomed in and out with the wheel over the canvas and
// dragged with the hand tool. Every
// repaint of the real canvas is timed from its paint event, and every input from its delivery to
// the end of the paint that shows it. The figures (median and 99th percentile of both) are
// printed; the case checks that each move repainted the canvas at the new place and that the
// repaints stayed within a generous bound of a few 60 Hz frames, which a loaded machine can
// still meet.

#include "tests/e2e/Velmira.E2E.ViewSpeedKit.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/vmd/Core.VMD.RLE.h"
#include "tests/support/Core.VMD.FileBuilder.h"

#include <chrono>
#include <cstdio>

namespace ViewSpeedWheelHandTests {

using TClock = std::chrono::steady_clock;

constexpr int32_t DocumentSide = 8000;
constexpr int32_t LayerCount = 10;
// Wheel steps over the canvas from the fitted start, which is as far out as the wheel goes here:
// in five times and out again, in three times and out again, then in four times, where the hand
// tool drags the view across the document; negative deltas zoom in.
constexpr int WheelDeltas[] = {-120, -120, -120, -120, -120, 120,  120,  120,  120,  120,  -120,
                               -120, -120, 120,  120,  120,  -120, -120, -120, -120};
// Drags with the hand tool, each of a few moves with the button held.
constexpr int HandDrags = 4;
constexpr int MovesPerDrag = 6;
// Four frames at 60 Hz: a bound that a loaded machine still meets, where one frame is the aim.
// Every repaint and every input's way to the screen stays below it; under the sanitizers, which
// slow the pixel loops several times over, only the medians are held to it.
constexpr double BoundMs = 4 * 1000.0 / 60.0;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool EveryRepaintBound = false;
#else
constexpr bool EveryRepaintBound = true;
#endif

// The document: ten layers that each cover the whole canvas, the lowest opaque and the others
// translucent, so that every tile the view shows composes all ten. Each layer's rows are runs
// of 64 pixels of one colour, of eight kinds in bands of 16 rows; each kind is coded once.
void MakeDocument(const QString& path) {
  if (QFileInfo::exists(path))
    return;
  constexpr int64_t rowBytes = int64_t(DocumentSide) * 4;
  TVMDFileBuilder file(DocumentSide, DocumentSide);
  file.DocLayerInfo(LayerCount, LayerCount - 1);
  for (int32_t layer = 0; layer < LayerCount; ++layer)
    file.GeneralLayer(1, uint32_t(layer), 0xFFFFFFFF, QStringLiteral("Layer %1").arg(layer + 1))
        .BitmapLayer(uint32_t(layer), 0, 0, DocumentSide, DocumentSide, 2);
  const TRLEDecoder rle(32);
  std::vector<uint8_t> row(static_cast<size_t>(rowBytes)), code(static_cast<size_t>(rowBytes) * 2);
  for (int32_t layer = 0; layer < LayerCount; ++layer) {
    QByteArray kinds[8];
    for (int32_t kind = 0; kind < 8; ++kind) {
      for (int32_t x = 0; x < DocumentSide; ++x) {
        const int32_t run = x / 64;
        const uint8_t pixel[4] = {uint8_t(run * 7 + layer * 25 + kind * 3), uint8_t(run * 3 + layer * 40),
                                  uint8_t(200 - layer * 15 + kind),
                                  uint8_t(layer == 0 ? 255 : 40 + (run + layer * 5 + kind) % 100)};
        std::memcpy(row.data() + size_t(x) * 4, pixel, 4);
      }
      uint32_t size = 0;
      rle.Encode(row.data(), code.data(), uint32_t(DocumentSide), size);
      kinds[kind] = TVMDBytes().U32(size).Bytes(QByteArray(reinterpret_cast<const char*>(code.data()), qsizetype(size))).Data();
    }
    TVMDBytes records;
    for (int32_t y = 0; y < DocumentSide; ++y)
      records.Bytes(kinds[(y / 16) % 8]);
    file.Block(1008, TVMDFileBuilder::RunLengthPayload(uint32_t(layer), 2, uint32_t(rowBytes * DocumentSide),
                                                        records.Data()));
  }
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  ASSERT_EQ(out.write(file.Data()), file.Data().size());
}

QString DocumentFile(const TRoot& root) { return root.In("tmp") + QStringLiteral("/ten-layers.vmd"); }

double MsBetween(TClock::time_point from, TClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Times every paint event of the canvas from its delivery to the end of its handling, and each
// input marked with Input() to the end of the first paint that began after it.
class TInputPaintTimer : public QObject {
public:
  explicit TInputPaintTimer(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

  std::size_t Paints() const { return FDurations.size(); }
  std::size_t Inputs() const { return FInputs; }
  const std::vector<double>& Durations() const { return FDurations; }
  const std::vector<double>& Latencies() const { return FLatencies; }
  // Marks an input handed to the canvas now; shows: one the screen answers with a repaint.
  void Input(bool shows) {
    ++FInputs;
    if (shows)
      FPending.push_back(TClock::now());
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || FInside)
      return false;
    // Handed on from here, inside the painter redirection the paint set up, so the time is the
    // whole handling; the filter then swallows the original delivery.
    FInside = true;
    const TClock::time_point start = TClock::now();
    QCoreApplication::sendEvent(watched, event);
    const TClock::time_point end = TClock::now();
    FInside = false;
    FDurations.push_back(MsBetween(start, end));
    // The inputs this paint shows: those that came before it began.
    std::vector<TClock::time_point> later;
    for (const TClock::time_point input : FPending) {
      if (input <= start)
        FLatencies.push_back(MsBetween(input, end));
      else
        later.push_back(input);
    }
    FPending = std::move(later);
    return true;
  }

private:
  bool FInside = false;
  std::size_t FInputs = 0;
  std::vector<double> FDurations;
  std::vector<double> FLatencies;
  std::vector<TClock::time_point> FPending;
};

bool ActiveTool(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

QString FiguresFile(const TRoot& root) { return root.In("tmp") + QStringLiteral("/view-speed-wheel-hand.txt"); }

// Sends a mouse event to the canvas from the event loop, marking it as an input; only a move
// with the button held scrolls the view.
void PostMouse(TInputPaintTimer* timer, QWidget* viewer, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QTimer::singleShot(0, viewer, [timer, viewer, type, at, button, held] {
    QMouseEvent mouse(type, at, viewer->mapToGlobal(at), button, held, {});
    timer->Input(type == QEvent::MouseMove);
    QCoreApplication::sendEvent(viewer, &mouse);
  });
}

[[noreturn]] void RunWheelHandViewSpeed(const TRoot& root) {
  root.Apply();
  TInputPaintTimer* timer = nullptr;
  std::size_t paintsBefore = 0;
  std::size_t inputsBefore = 0;
  float scaleBefore = 0;
  TPoint centreBefore;
  QPoint dragAt;
  const auto frame = [] { return OnlyFrame(); };
  const auto repainted = [&] { return timer && timer->Paints() > paintsBefore && Unlocked(); };
  const auto centre = [&] {
    QWidget& viewer = frame()->DocumentViewer();
    const QPoint c = viewer.rect().center();
    return frame()->Convert({c.x(), c.y()}, TDocumentConvertOption::ViewportToDocument);
  };

  std::vector<TRoadStep> steps{{"the main window is ready", {}, MainWindowReady, {}, 3000, 120000}};
  // As large as the screen, as a user works on a large document: the canvas fills most of it.
  steps.push_back({"the main window made large",
                   [] {
                     QWidget* main = MainWindow();
                     main->setGeometry(main->screen()->availableGeometry());
                   },
                   [] { return MainWindow()->width() >= MainWindow()->screen()->availableGeometry().width() * 9 / 10; }});
  steps.push_back(FileOpen(DocumentFile(root)));
  steps.push_back({"the ten layers opened", {},
                   [] {
                     TDocumentFrame* f = OnlyFrame();
                     return f && f->isVisible() && f->DocumentViewer().width() > 0 && Unlocked() && !ModalWindow() &&
                            f->Data()->Layer().Count() == LayerCount;
                   },
                   {}, 3000, 120000});
  steps.push_back({"the canvas timed", [&] { timer = new TInputPaintTimer(frame()->DocumentViewer()); },
                   [&] { return timer != nullptr; }});
  for (const int delta : WheelDeltas)
    steps.push_back({"a wheel step over the canvas",
                     [&, delta] {
                       QWidget* viewer = &frame()->DocumentViewer();
                       paintsBefore = timer->Paints();
                       scaleBefore = frame()->GetScale();
                       QTimer::singleShot(0, viewer, [viewer, delta, timer] {
                         // Off the centre, where a user's pointer rests more often than not.
                         const QPointF at(viewer->width() * 0.4, viewer->height() * 0.6);
                         QWheelEvent wheel(at, viewer->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                                           Qt::NoScrollPhase, false);
                         timer->Input(true);
                         QCoreApplication::sendEvent(viewer, &wheel);
                       });
                     },
                     [&, delta] {
                       if (!repainted() || frame()->GetScale() == scaleBefore)
                         return false;
                       if ((delta < 0) != (frame()->GetScale() > scaleBefore))
                         FailRoad("a wheel step over the canvas", QStringLiteral("the wheel zoomed the wrong way"));
                       return true;
                     }});
  steps.push_back({"the hand tool's button", [] { ClickButton("the hand tool's button", "HandToolBtn"); },
                   [] { return ActiveTool(TToolName::Hand); }});
  for (int drag = 0; drag < HandDrags; ++drag) {
    const QPoint step = drag % 2 == 0 ? QPoint(-40, -25) : QPoint(30, 20);
    steps.push_back({"the hand tool pressed on the canvas",
                     [&] {
                       QWidget* viewer = &frame()->DocumentViewer();
                       dragAt = viewer->rect().center();
                       inputsBefore = timer->Inputs();
                       PostMouse(timer, viewer, QEvent::MouseButtonPress, dragAt, Qt::LeftButton, Qt::LeftButton);
                     },
                     [&] { return timer->Inputs() > inputsBefore; }});
    for (int move = 0; move < MovesPerDrag; ++move)
      steps.push_back({"a move of the held hand tool",
                       [&, step] {
                         QWidget* viewer = &frame()->DocumentViewer();
                         paintsBefore = timer->Paints();
                         centreBefore = centre();
                         dragAt += step;
                         PostMouse(timer, viewer, QEvent::MouseMove, dragAt, Qt::NoButton, Qt::LeftButton);
                       },
                       [&] { return repainted() && centre() != centreBefore; }});
    steps.push_back({"the hand tool released",
                     [&] {
                       QWidget* viewer = &frame()->DocumentViewer();
                       inputsBefore = timer->Inputs();
                       PostMouse(timer, viewer, QEvent::MouseButtonRelease, dragAt, Qt::LeftButton, Qt::NoButton);
                     },
                     [&] { return timer->Inputs() > inputsBefore && Unlocked(); }});
  }
  const QString file = FiguresFile(root);
  steps.push_back({"the figures", {}, [&, file] {
                     const std::vector<double>& d = timer->Durations();
                     const std::vector<double>& l = timer->Latencies();
                     const QString figures = QString::asprintf(
                         "%zu repaints of %d layers, median %.2f ms, 99th percentile %.2f ms, longest %.2f ms; "
                         "%zu inputs to their paint, median %.2f ms, 99th percentile %.2f ms, longest %.2f ms",
                         d.size(), LayerCount, Percentile(d, 0.5), Percentile(d, 0.99), Percentile(d, 1),
                         l.size(), Percentile(l, 0.5), Percentile(l, 0.99), Percentile(l, 1));
                     QFile out(file);
                     if (!out.open(QIODevice::WriteOnly) || out.write(figures.toUtf8()) != figures.toUtf8().size())
                       FailRoad("the figures", QStringLiteral("cannot write ") + out.fileName());
                     out.close();
                     const double fraction = EveryRepaintBound ? 1 : 0.5;
                     if (d.empty() || Percentile(d, fraction) > BoundMs || Percentile(l, fraction) > BoundMs)
                       FailRoad("the figures", QStringLiteral("repaints over %1 ms: %2").arg(BoundMs).arg(figures));
                     std::fprintf(stderr, "wheel and hand view speed done\n");
                     std::fflush(stderr);
                     std::_Exit(0);
                     return true;
                   }});
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(3);
}

}  // namespace ViewSpeedWheelHandTests

// Zooming a large document of ten painted layers with the wheel and dragging it with the hand tool
// repaints the real window at each move within a few frames; the figures are reported.
TEST(Entry, ALargeDocumentZoomedWithTheWheelAndDraggedWithTheHandRepaintsQuickly) {
  const TSharedRoot shared("VELMIRA_E2E_VIEW_SPEED_WHEEL_HAND_ROOT");
  const TRoot root = shared.Root();
  QDir().mkpath(root.In("tmp"));
  ViewSpeedWheelHandTests::MakeDocument(ViewSpeedWheelHandTests::DocumentFile(root));
  EXPECT_EXIT(ViewSpeedWheelHandTests::RunWheelHandViewSpeed(root), ::testing::ExitedWithCode(0),
              "wheel and hand view speed done");
  PrintRepaintFigures(ViewSpeedWheelHandTests::FiguresFile(root), "wheel and hand view speed");
}
