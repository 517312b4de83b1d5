#pragma once
// The Qt application and the started engine of the view benchmarks, made once for all of
// them (under the offscreen platform unless one is chosen), with a pattern document per size.

#include "bench/ZTK.BenchPeer.h"
#include "bench/ZTK.BenchProcessTime.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.Initialization.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"
#include "view/ZTK.MainThreadHook.h"
#include "tests/view/ZTK.PatternLayer.h"
#include "view/ZTK.Image.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TBenchViewWorld {
public:
  TBenchViewWorld() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    FApp = std::make_unique<QApplication>(FArgc, FArgv);
    InitCompositeTables();
    TZTKEngineSettings settings;
    settings.ProductName = QStringLiteral("Velmira bench");
    settings.SwapFolder = FSwap.filePath(QStringLiteral("swap"));
    ZTKInitialize(FManager, settings);
    ConnectMainThreadQueue();
  }

  // A document of one pattern layer, made on first use and kept.
  TZTKDocument& PatternDocument(int32_t width, int32_t height) {
    std::unique_ptr<TZTKDocument>& document = FDocuments[{width, height}];
    if (!document) {
      document = std::make_unique<TZTKDocument>(nullptr, width, height, 72, TZTKColorMode::RGB8);
      document->Layers().Add<TPatternLayer>();
    }
    return *document;
  }

private:
  int FArgc = 1;
  char FName[6] = "bench";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<QApplication> FApp;
  QTemporaryDir FSwap;
  TZTKMemoryManager FManager;
  std::map<std::pair<int32_t, int32_t>, std::unique_ptr<TZTKDocument>> FDocuments;
};

inline TBenchViewWorld& BenchViewWorld() {
  static TBenchViewWorld world;
  return world;
}

// A view of viewWidth x viewHeight showing the pattern document of documentWidth x
// documentHeight at scale 1, with a target of the view's size it has been rendered into once.
// Take the document out of the view (SetDocument(nullptr)) before the view goes.
inline std::unique_ptr<TZTKCustomImage> BenchDocumentView(int viewWidth, int viewHeight, int documentWidth,
                                                          int documentHeight, QImage& target) {
  TZTKDocument& document = BenchViewWorld().PatternDocument(documentWidth, documentHeight);
  auto view = std::make_unique<TZTKCustomImage>();
  view->SetOptions({TZTKImageBoxOption::ProjectionLevels});
  view->resize(viewWidth, viewHeight);
  view->SetDocument(&document);
  view->SetScale(1.0f);
  target = QImage(viewWidth, viewHeight, QImage::Format_ARGB32_Premultiplied);
  view->render(&target);
  return view;
}

// Reports the mean of total over the iterations as ms_per_frame.
inline void ReportFrames(benchmark::State& state, std::chrono::duration<double, std::milli> total) {
  state.counters["ms_per_frame"] = total.count() / double(state.iterations());
}

// Times frame once per iteration and reports milliseconds per frame, elapsed and of the
// processor time of every thread of the process (cpu_ms_per_frame); answers the latter in
// seconds, the figure the CPU ratios compare.
template <class Frame>
double TimeFrames(benchmark::State& state, Frame frame) {
  std::chrono::duration<double, std::milli> total{0};
  const double cpuStart = ProcessCpuMilliseconds();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    total += std::chrono::steady_clock::now() - start;
  }
  const double cpu = state.iterations() > 0 ? (ProcessCpuMilliseconds() - cpuStart) / double(state.iterations()) : 0;
  ReportFrames(state, total);
  state.counters["cpu_ms_per_frame"] = cpu;
  return cpu / 1e3;
}

// The processor-time twins of the peer ratios: the peer records its CPU seconds per frame
// under a key, and ours reports cpu_vs_peer (and cpu_vs_bound where a bound was recorded),
// above 1 faster. On a machine that other programs load these hold far better than the
// elapsed ratios.
inline void RecordPeerCpu(const std::string& key, double seconds) {
  RecordPeer("cpu " + key, seconds);
}

inline void ReportCpuVsPeer(benchmark::State& state, const std::string& key, double seconds) {
  const auto peer = PeerSeconds().find("cpu " + key);
  if (peer != PeerSeconds().end() && seconds > 0) {
    state.counters["cpu_vs_peer"] = peer->second / seconds;
  }
  const auto bound = PeerSeconds().find("cpu bound " + key);
  if (bound != PeerSeconds().end() && seconds > 0) {
    state.counters["cpu_vs_bound"] = bound->second / seconds;
  }
}

// The bound of a view paint of width x height pixels: the same bytes moved by a bare
// memcpy on the engine's pool, in the view's row bands: a window of a wider image into a
// buffer, as the document's pixels go into the back buffer, and that buffer into a target,
// as the frame goes to the window.
class TViewCopyBound {
public:
  TViewCopyBound(int32_t width, int32_t height, int32_t sourceWidth, int32_t sourceHeight)
      : FWidth(width), FHeight(height), FSourceWidth(sourceWidth),
        FSource(std::size_t(sourceWidth) * std::size_t(sourceHeight), 0xFF336699u),
        FBuffer(std::size_t(width) * std::size_t(height)), FTarget(FBuffer.size()) {}

  void Copy() {
    const auto rows = [&](const uint32_t* from, std::ptrdiff_t fromStride, uint32_t* to) {
      TZTKParallel::ForEachClip({0, 0, FWidth, FHeight}, {FWidth, 32}, ParallelModeImagePaint.load(),
                                [&](const TRect& band) {
        for (int32_t y = band.Top; y < band.Bottom; ++y) {
          std::memcpy(to + std::ptrdiff_t(y) * FWidth, from + y * fromStride, std::size_t(FWidth) * 4);
        }
      });
    };
    rows(FSource.data(), FSourceWidth, FBuffer.data());
    rows(FBuffer.data(), FWidth, FTarget.data());
    benchmark::DoNotOptimize(FTarget.data());
  }

private:
  int32_t FWidth, FHeight, FSourceWidth;
  std::vector<uint32_t> FSource, FBuffer, FTarget;
};

// Times the bound of a view of viewWidth x viewHeight over a document of documentWidth x
// documentHeight and records it, elapsed and in processor time, as the bound of key.
inline void TimeViewCopyBound(benchmark::State& state, const std::string& key, int32_t viewWidth, int32_t viewHeight,
                              int32_t documentWidth, int32_t documentHeight) {
  BenchViewWorld();
  TViewCopyBound bound(viewWidth, viewHeight, documentWidth, documentHeight);
  const TPeerClock clock;
  const double cpu = TimeFrames(state, [&] { bound.Copy(); });
  RecordPeer("bound " + key, clock.SecondsPerIteration(state));
  RecordPeerCpu("bound " + key, cpu);
}
