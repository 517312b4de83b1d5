#pragma once
// The Qt application and the started engine of the view benchmarks, made once for all of
// them (under the offscreen platform unless one is chosen), with a pattern document per size.

#include "engine/ZTK.Document.h"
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
