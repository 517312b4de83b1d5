// A recording of 40 brush strokes of 500 points each played back by the player on its own
// thread, through the brush tool's executor, onto a new 1200 x 900 document (points/s), beside
// the same points fed to the brush engine directly on one thread with the same brush, colours
// and document: the ratio is the playback's speed to the engine's. The main thread serves the
// calls that the playback hands it meanwhile, woken as the program's event loop is.

#include "bench/ZTK.BenchEngine.h"
#include "tests/support/Velmira.TestPaintPresets.h"
#include "core/Core.MainThread.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.h"
#include "files/recording/Velmira.Events.Player.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Brush.EventsExecutor.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int Strokes = 40;
constexpr int PointsPerStroke = 500;
constexpr int32_t Width = 1200;
constexpr int32_t Height = 900;

using TClock = std::chrono::steady_clock;

std::unique_ptr<TDocumentData> NewDocument() {
  auto document = std::make_unique<TDocumentData>(QString(), Width, Height, 72, TZTKColorMode::RGB8, false,
                                                  QStringLiteral("Velmira"));
  document->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  return document;
}

struct TPlaybackWorld {
  std::shared_ptr<TPaintCore> Engine = std::make_shared<TPaintCore>(5);
  std::shared_ptr<TTestPaintPresets> Presets = std::make_shared<TTestPaintPresets>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::vector<std::shared_ptr<TBrushToolEventsItem>> Items;

  TPlaybackWorld() {
    BenchEngine();
    RegisterBrushToolEventsItem();
    Engine->Initialize();
    auto settings = TPaintCorePaintSettings::Default();
    settings.BrushSettings.Size_Size = 12;
    settings.BrushSettings.Opacity_Opacity = 80;
    for (int s = 0; s < Strokes; ++s) {
      std::vector<TPaintCorePaintInput> points;
      for (int p = 0; p < PointsPerStroke; ++p)
        points.push_back(TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, 20 + (p * 7 + s * 13) % 1160,
                                                      20 + s * 21 + (p % 40), 1.0f, 0.0f, 0.0f));
      auto item = std::make_shared<TBrushToolEventsItem>(settings, QUuid(), QUuid(), QUuid(), QUuid(), QUuid());
      item->Update(points);
      Items.push_back(item);
    }
  }
  int64_t Points() const { return int64_t(Strokes) * PointsPerStroke; }
};

// Serves the calls handed to the main thread until done holds, woken as soon as one is posted,
// as the program's event loop is through the wake-up hook; answers how many were posted.
int32_t ServeUntil(const std::function<bool()>& done) {
  std::mutex lock;
  std::condition_variable posted;
  bool woken = false;
  std::atomic<int32_t> calls{0};
  TMainThread::SetWakeUp([&] {
    ++calls;
    {
      std::lock_guard guard(lock);
      woken = true;
    }
    posted.notify_one();
  });
  while (!done()) {
    TMainThread::CheckSynchronize();
    std::unique_lock wait(lock);
    posted.wait_for(wait, std::chrono::milliseconds(1), [&] { return woken; });
    woken = false;
  }
  TMainThread::SetWakeUp({});
  TMainThread::CheckSynchronize();
  return calls;
}

TPlaybackWorld& World() {
  static TPlaybackWorld world;
  return world;
}

double& DirectPointsPerSecond() {
  static double value = 0;
  return value;
}

// The points of every recorded stroke, fed to the engine as the executor feeds them.
void BM_FeedEngineDirectly(benchmark::State& state) {
  TPlaybackWorld& world = World();
  double seconds = 0;
  for (auto _ : state) {
    auto document = NewDocument();
    const auto start = TClock::now();
    for (const auto& item : world.Items) {
      auto settings = TPaintCorePaintSettings::Default();
      settings.Document = document.get();
      settings.ForegroundColor = item->ForegroundColor();
      settings.BackgroundColor = item->BackgroundColor();
      settings.BrushSettings.Assign(item->BrushSettings());
      const auto points = item->Points();
      if (!world.Engine->StartPainting(settings, points.front())) {
        state.SkipWithError("the engine refused the stroke");
        return;
      }
      for (std::size_t i = 1; i + 1 < points.size(); ++i)
        world.Engine->PaintTo(points[i]);
      world.Engine->StopPainting(points.back());
    }
    const double elapsed = std::chrono::duration<double>(TClock::now() - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
  }
  DirectPointsPerSecond() = double(world.Points()) * double(state.iterations()) / seconds;
  state.counters["points/s"] = DirectPointsPerSecond();
}

// The same strokes as a recording, played by the player through the brush tool's executor.
void BM_PlayRecording(benchmark::State& state) {
  TPlaybackWorld& world = World();
  double seconds = 0;
  int32_t calls = 0;
  for (auto _ : state) {
    auto documents = std::make_shared<TKitDocuments>();
    documents->Add(std::make_shared<TRecordingDocument>(1, NewDocument()));
    TPaintingServices services;
    TContainer container;
    container.RegisterInstance<IEventsExecutor>(std::make_shared<TBrushToolEventsExecutor>(
        documents, world.Engine, world.Preferences, world.Presets, std::make_shared<TStandInLocalization>(),
        services.UserInteraction, std::make_shared<TTestMessenger>()));
    container.Build();
    TEventsPlayer player(container, std::make_shared<TTestMessenger>());
    TEvents recording;
    for (const auto& item : world.Items)
      recording.Add(item);
    std::atomic<bool> done{false}, played{false};
    const auto start = TClock::now();
    std::thread thread([&] {
      played = player.Play(&recording, 0);
      done = true;
    });
    calls = ServeUntil([&] { return done.load(); });
    thread.join();
    const double elapsed = std::chrono::duration<double>(TClock::now() - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    if (!played || recording.Count() != 0) {
      state.SkipWithError("the recording did not play whole");
      return;
    }
  }
  const double pointsPerSecond = double(world.Points()) * double(state.iterations()) / seconds;
  state.counters["points/s"] = pointsPerSecond;
  state.counters["main_thread_calls"] = calls;
  if (DirectPointsPerSecond() > 0)
    state.counters["speed_ratio"] = pointsPerSecond / DirectPointsPerSecond();
}

}  // namespace

BENCHMARK(BM_FeedEngineDirectly)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayRecording)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
