// The navigator's preview of an 8000 x 6000 document of four layers, rebuilt into 330 x 300:
// the snapshot taken on the UI thread plus the reduction the worker makes from the canvas's
// pyramid, against QImage::scaled (smooth) of the same composite to the same size. The canvas
// shows the whole document, so its pyramid holds the level the preview is taken from, as it
// does in the program. The UI thread's part of each rebuild is reported as its share.

#include "bench/OVT.FMX.BenchMain.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.ImageProjection.h"
#include "engine/ZTK.Transfer.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/composite/ZTK.Composite.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "ui/palettes/NavigatorFrameUnit.Geometry.h"
#include "ui/palettes/NavigatorFrameUnit.PreviewTarget.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageViewer.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

// Times the making of a small preview from a large layered document and compares it with Qt's
// smooth scaling of the flattened image. One scene, holding the document and a canvas that shows
// it, is built on first use and shared by both benchmarks. The navigator side takes a snapshot
// from the canvas and renders from that, with separate clocks for the two steps. The Qt side
// flattens the document once, before its loop, so only the scaling is timed.
constexpr int32_t DocumentWidth = 8000, DocumentHeight = 6000;
constexpr TSize NavigatorViewer{330, 300};

struct TNavigatorScene {
  // The member order matters: destruction runs backwards, so the swap folder outlives the memory
  // manager that was given its path, and the manager outlives the document and the canvas.
  QTemporaryDir SwapFolder;
  std::unique_ptr<TZTKMemoryManager> Manager;
  std::unique_ptr<TDocumentData> Data;
  std::unique_ptr<TZTKCustomImageViewer> Canvas;

  TNavigatorScene() {
    InitCompositeTables();
    Manager = std::make_unique<TZTKMemoryManager>();
    Manager->SetTempDir(SwapFolder.path());
    // 6 GiB. The cast comes before the shift because 6 << 30 does not fit in a 32-bit int.
    Manager->SetMaxMemoryByte(int64_t(6) << 30);
    Manager->Initialize();
    Data = std::make_unique<TDocumentData>(QString(), DocumentWidth, DocumentHeight, 72, TZTKColorMode::RGB8, false,
                                           QString());
    Data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{240, 230, 220}, TLayerColor::Default());
    Data->Layer().NewPixel(QStringLiteral("Red"), DocumentWidth, DocumentHeight / 2, TZTKColorFormat::RGBA8,
                           TColorRGBA8{0, 0, 255, 128}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    Data->Layer().NewPixel(QStringLiteral("Green"), DocumentWidth / 2, DocumentHeight, TZTKColorFormat::RGBA8,
                           TColorRGBA8{0, 255, 0, 160}, 80, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    Data->Layer().NewPixel(QStringLiteral("Blue"), DocumentWidth / 3, DocumentHeight / 3, TZTKColorFormat::RGBA8,
                           TColorRGBA8{255, 0, 0, 255}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    Canvas = std::make_unique<TZTKCustomImageViewer>();
    Canvas->resize(1600, 1000);
    Canvas->SetDocument(&Data->Data());
    // The whole document on a 1600 x 1000 canvas.
    Canvas->SetScale(0.16f);
    // Done for the whole document at the canvas's scale during setup, so this call stays out of
    // the measured time.
    Canvas->Projection()->Validate(0.16, {0, 0, DocumentWidth, DocumentHeight});
  }
  ~TNavigatorScene() {
    // The canvas holds a pointer into the document's data, so it has to go first.
    Canvas.reset();
    Data.reset();
  }

  QImage Composite() const {
    TZTKImageProjection projection(&Data->Data(), TZTKColorFormat::RGBA8, TZTKTilePyramidQuality::Linear);
    projection.Validate(1, {0, 0, DocumentWidth, DocumentHeight});
    const TZTKBitmap level(projection.TopLevelTileManager({}));
    TZTKBackBuffer buffer;
    buffer.SetSize(DocumentWidth, DocumentHeight, TZTKColorFormat::RGBA8);
    TZTKStretchTransferParams params;
    params.DstRect = buffer.BoundsRect();
    params.DstClip = params.DstRect;
    params.SrcRect = level.BoundsRect();
    Transfer(buffer, level, params);
    // The buffer is local to this function; copy() gives the returned image pixels of its own,
    // which remain valid after the buffer is gone.
    return TZTKBackBufferHelper(buffer).CreateSurface().copy();
  }
};

TNavigatorScene& Scene() {
  // Built at the first call, which comes from inside a benchmark and so after RunWidgetBenchmarks
  // has created the QApplication. A global object would be constructed before that.
  static TNavigatorScene scene;
  return scene;
}

void BM_NavigatorRebuildsThePreview(benchmark::State& state) {
  TNavigatorScene& scene = Scene();
  const TSize size = NavigatorPreviewSize(NavigatorViewer, {DocumentWidth, DocumentHeight});
  double uiSeconds = 0, allSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::shared_ptr<const IPreviewSnapshot> snapshot =
        MakeNavigatorPreviewSnapshot(scene.Canvas.get(), NavigatorViewer);
    const auto taken = std::chrono::steady_clock::now();
    // The cast is unchecked and relies on MakeNavigatorPreviewSnapshot returning this concrete
    // type. Both steps run on the benchmark's own thread, one after the other.
    benchmark::DoNotOptimize(
        RenderNavigatorPreview(static_cast<const TNavigatorPreviewSnapshot&>(*snapshot), size, 0xFF808080u));
    const auto done = std::chrono::steady_clock::now();
    uiSeconds += std::chrono::duration<double>(taken - start).count();
    allSeconds += std::chrono::duration<double>(done - start).count();
  }
  // With 1 ms for the snapshot and 9 ms for the rendering, the share is 0.1. The test avoids
  // dividing zero by zero when no time was recorded.
  state.counters["ui_thread_share"] = allSeconds > 0 ? uiSeconds / allSeconds : 0;
  state.counters["ui_thread_ms"] = 1000.0 * uiSeconds / double(state.iterations());
}
BENCHMARK(BM_NavigatorRebuildsThePreview)->Unit(benchmark::kMillisecond);

void BM_QImageScaledSmooth(benchmark::State& state) {
  const QImage composite = Scene().Composite();
  // Keeping the aspect ratio within 330 x 300 makes the width the limit, so the result is 330 x
  // 247.
  for (auto _ : state)
    benchmark::DoNotOptimize(composite.scaled(NavigatorViewer.cx, NavigatorViewer.cy, Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation));
}
BENCHMARK(BM_QImageScaledSmooth)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
