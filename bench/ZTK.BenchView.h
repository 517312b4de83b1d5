#pragma once
// The Qt application and the started engine of the view benchmarks, made once for all of
// them (under the offscreen platform unless one is chosen), with a pattern document per size.

#include "engine/ZTK.Document.h"
#include "engine/ZTK.Initialization.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"
#include "view/ZTK.MainThreadHook.h"
#include "tests/view/ZTK.PatternLayer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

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

// Reports the mean of total over the iterations as ms_per_frame.
inline void ReportFrames(benchmark::State& state, std::chrono::duration<double, std::milli> total) {
  state.counters["ms_per_frame"] = total.count() / double(state.iterations());
}

// Times frame once per iteration and reports milliseconds per frame.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
  std::chrono::duration<double, std::milli> total{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    total += std::chrono::steady_clock::now() - start;
  }
  ReportFrames(state, total);
}
