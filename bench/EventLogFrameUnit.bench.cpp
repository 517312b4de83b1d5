// The event-log palette against a plain list: 10,000 messages logged from four threads and
// delivered to the palette's list, against the same lines appended straight to a QListWidget on
// the UI thread. Also the time the logging threads spend in their calls, which never wait for the
// palette. Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/palettes/EventLogFrameUnit.h"

#include <benchmark/benchmark.h>

#include <QListWidget>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

struct TEventLogBenchTag {};
constexpr int Threads = 4, PerThread = 2500;

void BM_EventLogDeliversFromFourThreads(benchmark::State& state) {
  const std::shared_ptr<TZTKLogger> previous = TZTKLogger::Current();
  TLog<>::Install();
  TPaletteServices services;
  double loggingSeconds = 0;
  for (auto _ : state) {
    TEventLogFrame frame(services.Container);
    TSessionValues values{{QStringLiteral("EventLog.Info"), QStringLiteral("-1")}};
    frame.LoadSession(&values);
    std::atomic<int64_t> loggingNs{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
      threads.emplace_back([t, &loggingNs] {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < PerThread; ++i)
          TLog<TEventLogBenchTag>::Info("%d:%d", t, i);
        loggingNs += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
      });
    // The UI thread serves the deliveries while the threads log, as its event loop does.
    while (frame.LogView()->count() < Threads * PerThread)
      if (!TMainThread::CheckSynchronize())
        std::this_thread::yield();
    for (std::thread& thread : threads)
      thread.join();
    loggingSeconds += double(loggingNs.load()) / 1e9 / Threads;
  }
  state.counters["logging_ms_per_thread"] = 1000.0 * loggingSeconds / double(state.iterations());
  TZTKLogger::SetDefault(previous);
}
BENCHMARK(BM_EventLogDeliversFromFourThreads)->Unit(benchmark::kMillisecond);

void BM_PlainListAppendsOnTheUiThread(benchmark::State& state) {
  for (auto _ : state) {
    QListWidget list;
    list.setUniformItemSizes(true);
    for (int t = 0; t < Threads; ++t)
      for (int i = 0; i < PerThread; ++i)
        list.addItem(QStringLiteral("{TEventLogBenchTag} %1:%2").arg(t).arg(i));
    list.scrollToBottom();
  }
}
BENCHMARK(BM_PlainListAppendsOnTheUiThread)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
