// Live repainting latency of a stroke, engine side, at BrushFps 60 and 30: the time from a
// PaintTo on the stroke thread to the canvas view's repaint of that dab on the main thread,
// through the painting tools' repainter (its timer thread and the hand-over). Each dab is
// painted at a random moment within a repaint interval, as pen input arrives. Beside it the
// engine alone: PaintTo to the repaint callback it makes on the stroke thread. Counters:
// median and 99th percentile as fractions of a 60 Hz frame.

#include "bench/ZTK.BenchEngine.h"
#include "core/Core.MainThread.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Painting.Repainter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
// Both counters are divided by this 16.67 ms frame whatever BrushFps is, so the 30 and 60 runs can
// be compared directly.
constexpr double FrameMs = 1000.0 / 60.0;
constexpr int Samples = 120;

// Stands in for stored preferences: it answers BrushFps with the number given and every other
// entry with a default-constructed value, while writes are dropped and loading or saving reports
// false.
class TBenchPreferences : public IPreferences {
public:
  explicit TBenchPreferences(int32_t fps) : FFps(fps) {}
  bool LoadFrom(const QString&) override { return false; }
  bool SaveTo(const QString&) override { return false; }
  TVariantValue GetValue(TPreferencesEntry entry) const override {
    return entry == TPreferencesEntry::BrushFps ? TVariantValue(FFps) : TVariantValue();
  }
  void SetValue(TPreferencesEntry, const TVariantValue&) override {}

private:
  int32_t FFps;
};

// Notes when the view repaints, on the main thread.
class TTimingViewer : public IPaintingToolViewer {
public:
  void Invalidate(const TRect&) override {}
  void Repaint(const TRect&) override {
    // The time is stored before the count goes up, because the stroke thread waits for the count
    // and then reads Last; the other order could hand it the previous repaint's time.
    Last.store(TClock::now().time_since_epoch().count());
    ++Count;
  }
  float Scale() const override { return 1.0f; }

  std::atomic<int64_t> Last{0};
  std::atomic<int> Count{0};
};

// Settings keeps a raw pointer to Document, and Engine is declared after Document so that it is
// destroyed first.
struct TLatencyBench {
  std::unique_ptr<TDocumentData> Document;
  std::unique_ptr<TPaintCore> Engine;
  TPaintCorePaintSettings Settings;

  TLatencyBench() {
    BenchEngine();
    InitCompositeTables();
    Document = std::make_unique<TDocumentData>(QString(), 512, 512, 72, TZTKColorMode::RGB8, false,
                                               QStringLiteral("Velmira 1.0"));
    Document->Layer().NewPixel(QStringLiteral("Layer"), 512, 512, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                               TZTKBlendMode::Blend, false, -1);
    Engine = std::make_unique<TPaintCore>(1);
    Engine->Initialize();
    Settings.Document = Document.get();
    Settings.Options = {TPaintCorePaintSettingsOption::Undo};
    Settings.BrushSettings.Size_Size = 10;
  }
  // Centres stay within 20 to 489 on both axes of the 512 x 512 layer: i = 100 gives x = 20 + 700
  // % 470 = 250 and y = 20 + 1300 % 470 = 380.
  static TPaintCorePaintInput Dab(int i) {
    return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Ignore, 20 + (i * 7) % 470, 20 + (i * 13) % 470, 1.0f,
                                        0.0f, 0.0f);
  }
};

// Takes its own copy to sort; the list must not be empty, as both counters index into it.
void Report(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_frames"] = ms[ms.size() / 2] / FrameMs;
  // With 120 samples the index is 118, the second largest; with 2000 it is 1980.
  state.counters["p99_frames"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)] / FrameMs;
}

void BM_PaintToViewerRepaint(benchmark::State& state) {
  const auto fps = int32_t(state.range(0));
  TLatencyBench bench;
  auto viewer = std::make_shared<TTimingViewer>();
  TPaintingToolViewers::SetResolver([viewer](TDocumentData&) { return viewer; });
  TPaintingToolRepainter repainter(std::make_shared<TBenchPreferences>(fps));
  std::vector<double> latencies;
  for (auto _ : state) {
    std::atomic<bool> done{false};
    std::thread stroke([&] {
      std::mt19937 random(7);
      // Delays in microseconds, from none up to one repaint interval in milliseconds; the fixed
      // seed repeats the same sequence in every run.
      std::uniform_int_distribution<int> phase(0, int(repainter.Interval()) * 1000);
      repainter.Start(*bench.Document);
      TPaintCorePaintSettings settings = bench.Settings;
      settings.RepaintDocument = repainter.RepaintCallback();
      bench.Engine->StartPainting(settings, TLatencyBench::Dab(0));
      for (int i = 0; i < Samples; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        // Read before PaintTo: a repaint arriving before the count was read would go unnoticed and
        // the wait below could hang.
        const int seen = viewer->Count.load();
        const TClock::time_point start = TClock::now();
        bench.Engine->PaintTo(TLatencyBench::Dab(i));
        while (viewer->Count.load() == seen) std::this_thread::yield();
        // Both values are steady clock ticks, taken as nanoseconds, hence 1e6 to the millisecond.
        latencies.push_back(double(viewer->Last.load() - start.time_since_epoch().count()) / 1e6);
      }
      bench.Engine->StopPainting(TLatencyBench::Dab(Samples));
      repainter.Stop();
      done = true;
    });
    // The main thread has to keep running handed-over calls here; joining at once would deadlock,
    // since the stroke thread waits for a repaint that only this loop lets through.
    while (!done) {
      if (!TMainThread::CheckSynchronize()) std::this_thread::yield();
    }
    stroke.join();
  }
  // Drops the resolver's shared hold on the viewer, so later code does not reach this run's
  // viewer.
  TPaintingToolViewers::SetResolver({});
  Report(state, latencies);
}
// One iteration already holds all 120 samples; its reported time includes the random sleeps, so
// the latency is in the counters alone.
BENCHMARK(BM_PaintToViewerRepaint)->Arg(60)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PaintToEngineCallback(benchmark::State& state) {
  TLatencyBench bench;
  TClock::time_point called;
  TPaintCorePaintSettings settings = bench.Settings;
  // Runs inside PaintTo on the calling thread, so a plain variable is enough; if it is called more
  // than once for a dab, the last call counts.
  settings.RepaintDocument = [&called](TPaintCorePaintSettingsRepaintAxis, TRect&) { called = TClock::now(); };
  std::vector<double> latencies;
  bench.Engine->StartPainting(settings, TLatencyBench::Dab(0));
  int i = 0;
  for (auto _ : state) {
    const TClock::time_point start = TClock::now();
    // Dab(0) went to StartPainting, so the first timed dab is Dab(1).
    bench.Engine->PaintTo(TLatencyBench::Dab(++i));
    latencies.push_back(std::chrono::duration<double, std::milli>(called - start).count());
  }
  bench.Engine->StopPainting(TLatencyBench::Dab(i));
  Report(state, latencies);
}
BENCHMARK(BM_PaintToEngineCallback)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
