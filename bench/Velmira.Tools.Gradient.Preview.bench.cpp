// The gradient tool's live preview on a 4000 x 3000 layer, all threads: the time from an
// end-handle move (press, drag, release) to the updated preview in the view's back buffer,
// against AGG's span_gradient drawing the same black-to-white line into a plain buffer of that
// size. A second row moves the handle again while the preview still runs, as a quick user
// would, and prints how many previews were served and dropped.

#include "bench/Core.Gradient.BenchAgg.h"
#include "bench/ZTK.BenchPeer.h"
#include "bench/ZTK.BenchView.h"
#include "core/Core.MainThread.h"
#include "core/Velmira.StandardResources.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "presets/Velmira.GradientLibrary.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.StandIn.RecordingQuickInfo.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Gradient.h"
#include "tools/view/Velmira.Tools.Gradient.EditOverlayAdapter.h"
#include "view/ZTK.Image.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int32_t LayerWidth = 4000, LayerHeight = 3000;
constexpr int ViewWidth = 1280, ViewHeight = 800;
constexpr float ViewScale = 0.25f;
constexpr TPoint LineStart{400, 1500};
constexpr TPoint LineStop{3600, 1500};
const QUuid PreviewGradient{QStringLiteral("{7b2d4e63-1a8f-4c2b-8d66-4f3e20000001}")};

// One segment from the foreground to the background colour.
TGradientData PlainGradient() {
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Plain);
  TGradientDataSegment segment;
  segment.Left = 0;
  segment.Middle = 0.5f;
  segment.Right = 1;
  gradient.Segments = {segment};
  return gradient;
}

// Serves the main thread's queue and Qt's events until done holds.
template <class Condition>
void ServeUntil(Condition done) {
  while (!done()) {
    QCoreApplication::processEvents();
    TMainThread::CheckSynchronize();
  }
}

// The tool editing a line on a grey layer of a document shown in a real view.
class TPreviewWorld {
public:
  TPreviewWorld() {
    InstallGradientToolEditOverlays();
    auto data = std::make_unique<TDocumentData>(QString(), LayerWidth, LayerHeight, 72, TZTKColorMode::RGB8, false,
                                                QStringLiteral("Velmira"));
    TDocumentData& document = *data;
    document.Layer().NewPixel(QStringLiteral("Layer"), LayerWidth, LayerHeight, TZTKColorFormat::RGBA8,
                              TColorRGBA8{128, 128, 128, 255}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false,
                              -1);
    Documents->Documents = {std::make_shared<TDataDocument>(1, std::move(data))};
    Gradients->AddItem(PreviewGradient, QStringLiteral("plain"), PlainGradient());
    Gradients->SetActiveItem(PreviewGradient);
    View.SetOptions({TZTKImageBoxOption::ProjectionLevels});
    View.resize(ViewWidth, ViewHeight);
    View.SetDocument(&document.Data());
    View.SetScale(ViewScale);
    Target = QImage(ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied);
    View.render(&Target);
    Tool.Initialize();
    Tool.Start(TRect{LineStart.X, LineStart.Y, LineStop.X, LineStop.Y});
    ServeUntil([this] { return !Edit().IsPreviewRunning(); });
    View.render(&Target);
  }
  ~TPreviewWorld() {
    Tool.Cancel();
    ServeUntil([this] { return !Edit().IsStopping() && !Edit().IsPreviewRunning(); });
    View.SetDocument(nullptr);
    Documents->Documents.clear();
  }

  TGradientToolEventHandlerEdit& Edit() const { return Tool.EventHandler()->Edit(); }
  // The event at a document point, at its place in the view.
  TToolMouseEventData At(TPoint documentPos) {
    TToolMouseEventData data;
    data.DocumentPos = documentPos;
    data.ViewportPos = View.BitmapToControl(documentPos, TRectRounding::Inside);
    data.Button = TMouseButton::Left;
    return data;
  }
  // Drags the stop handle from its place to stop; the release asks for the preview.
  void MoveStop(TPoint stop) {
    Tool.MouseDown(1, At(FStop));
    Tool.MouseMove(1, At(stop));
    Tool.MouseUp(1, At(stop));
    FStop = stop;
  }

  // The application and the engine before any widget or layer.
  TBenchViewWorld& World = BenchViewWorld();
  QTemporaryDir Folder;
  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  TActionCommandFactory Factory;
  std::shared_ptr<TGradientLibrary> Gradients = std::make_shared<TGradientLibrary>(
      std::make_shared<TStandardResources>(), Messenger, nullptr, std::make_shared<TStandInLocalization>(),
      TPresetFileFolders{Folder.filePath(QStringLiteral("Standard")), Folder.filePath(QStringLiteral("User"))});
  TGradientTool Tool{Documents,
                     Messenger,
                     std::make_shared<TStandInPreferences>(),
                     std::make_shared<TStandInLocalization>(),
                     Factory.Interaction,
                     std::make_shared<TStandInQuickInfo>(),
                     std::make_shared<TFakeColors>(),
                     Factory.Factory,
                     std::make_shared<TFakeCheck>(),
                     Gradients,
                     std::make_shared<TQuietProgress>()};
  TZTKCustomImage View;
  QImage Target;

private:
  TPoint FStop = LineStop;
};

// The stop's place on the n-th move: back and forth along 64 steps of 8 document pixels.
TPoint Swing(int32_t n) {
  const int32_t step = (n % 128) < 64 ? n % 64 : 63 - n % 64;
  return {LineStop.X - 8 * (step + 1), LineStop.Y - 4 * (step + 1)};
}

void BM_AggSpanGradient(benchmark::State& state) {
  std::vector<uint8_t> pixels(size_t(LayerWidth) * LayerHeight * 4);
  TAggLut lut;
  lut.remove_all();
  lut.add_color(0, agg::rgba8(0, 0, 0, 255));
  lut.add_color(1, agg::rgba8(255, 255, 255, 255));
  lut.build_lut();
  int32_t n = 0;
  double seconds = 0;
  for (auto _ : state) {
    const TPoint stop = Swing(n++);
    const double dx = stop.X - LineStart.X, dy = stop.Y - LineStart.Y;
    agg::trans_affine mtx;
    mtx *= agg::trans_affine_rotation(std::atan2(dy, dx));
    mtx *= agg::trans_affine_translation(LineStart.X, LineStart.Y);
    mtx.invert();
    const auto start = std::chrono::steady_clock::now();
    AggFill(pixels, LayerWidth, LayerHeight, agg::gradient_x(), lut, mtx, std::hypot(dx, dy));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(pixels.data());
  }
  RecordPeer("preview", seconds / double(state.iterations()));
}
BENCHMARK(BM_AggSpanGradient)->Unit(benchmark::kMillisecond)->Iterations(20);

// Each move waits for its preview and the view's repaint of it.
void BM_GradientToolHandleMoveToPreview(benchmark::State& state) {
  TPreviewWorld world;
  const int64_t served = world.Edit().PreviewsServed();
  int32_t n = 0;
  double seconds = 0;
  for (auto _ : state) {
    const int64_t before = world.Edit().PreviewsServed();
    const auto start = std::chrono::steady_clock::now();
    world.MoveStop(Swing(n++));
    ServeUntil([&] { return world.Edit().PreviewsServed() > before && !world.Edit().IsPreviewRunning(); });
    world.View.render(&world.Target);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportVsPeer(state, "preview", seconds / double(state.iterations()));
  state.counters["served"] = double(world.Edit().PreviewsServed() - served);
  state.counters["dropped"] = double(world.Edit().PreviewsDropped());
}
BENCHMARK(BM_GradientToolHandleMoveToPreview)->Unit(benchmark::kMillisecond)->Iterations(20);

// Four moves in a row, each as soon as the last release, serving the main thread between them;
// then the view shows the last preview that ran.
void BM_GradientToolQuickMoves(benchmark::State& state) {
  TPreviewWorld world;
  const int64_t served = world.Edit().PreviewsServed();
  int32_t n = 0;
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) {
      world.MoveStop(Swing(n++));
      QCoreApplication::processEvents();
      TMainThread::CheckSynchronize();
    }
    ServeUntil([&] { return !world.Edit().IsPreviewRunning(); });
    world.View.render(&world.Target);
  }
  state.counters["served"] = double(world.Edit().PreviewsServed() - served);
  state.counters["dropped"] = double(world.Edit().PreviewsDropped());
  std::printf("previews served %lld, dropped %lld\n", static_cast<long long>(world.Edit().PreviewsServed() - served),
              static_cast<long long>(world.Edit().PreviewsDropped()));
}
BENCHMARK(BM_GradientToolQuickMoves)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
