// A no-op recorded command through the command factory, on the main thread and from a worker
// as playback runs it (options 13), against a bare main-thread round trip from that worker.

#include "commands/Velmira.CommandFactory.h"
#include "core/Core.MainThread.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.Commands.TestKit.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

// Accepts every call and leaves the document alone, so a run through the factory measures the
// factory's own work and not that of a command.
class TNoOpCommand : public ICommand {
public:
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) override {
    return TCanExecuteResult::Ok;
  }
  bool Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) override { return true; }
  void Update(std::shared_ptr<IDocument>&) override {}
};

// Members with initialisers exist before the constructor body runs, although they are declared
// below it. Destruction goes in reverse order, so Factory goes before the Documents and the
// Container it was built from.
struct TBenchFactory {
  TBenchFactory() {
    Container.RegisterType(typeid(ICommand), typeid(TNoOpCommand), QStringLiteral("NoOp"),
                           [](TContainer&) -> std::shared_ptr<void> {
                             // The conversion to ICommand comes before the one to void: a void
                             // pointer keeps no type, so it must hold the address of the ICommand
                             // part for a later cast back to ICommand to be right.
                             std::shared_ptr<ICommand> command = std::make_shared<TNoOpCommand>();
                             return command;
                           });
    Container.Build();
    Document = Documents->Open(1);
    Factory = std::make_shared<TCommandFactory>(Container, std::make_shared<TFakeErrorHandler>(),
                                                std::make_shared<TFakeDialogs>(), std::make_shared<TStandInLocalization>(),
                                                Documents, std::make_shared<TFakeUserInteraction>(),
                                                std::make_shared<TTestMessenger>(), std::make_shared<TFakeProgress>());
  }
  void RunOnce() {
    Commands().Execute(QStringLiteral("NoOp"), NewEventsItem<TCountedEventsParameter>(), Playback);
  }
  ICommandFactory& Commands() { return *Factory; }

  const TCommandOptions Playback{TCommandOption::IgnoreBlockedUserInteraction, TCommandOption::ExecuteSynchronous,
                                 TCommandOption::Silent};
  TContainer Container;
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TRecordingDocument> Document;
  std::shared_ptr<TCommandFactory> Factory;
};

// Runs `work` on a worker once per request while the main thread drains its call queue.
template <class TWork>
void RunFromWorker(benchmark::State& state, TWork work) {
  // The two counters form a handshake: the main thread raises requested, and the worker raises
  // done after the work. For the first run requested becomes 1 while next is 0, so the worker runs
  // once and stores 1, which ends the main thread's wait.
  std::atomic<int64_t> requested{0};
  std::atomic<int64_t> done{0};
  std::jthread worker([&](std::stop_token stop) {
    int64_t next = 0;
    while (!stop.stop_requested()) {
      if (requested.load() == next) {
        std::this_thread::yield();
        continue;
      }
      work();
      done.store(++next);
    }
  });
  int64_t n = 0;
  for (auto _ : state) {
    requested.store(++n);
    // The main thread must keep draining its queue here, because the work may itself be waiting
    // for a call on this thread; a plain wait would block both.
    while (done.load() != n)
      TMainThread::CheckSynchronize();
  }
  // All requests are answered by now, so the worker is idle and sees the stop at its next turn.
  // The jthread joins before the counters it reads are destroyed.
  worker.request_stop();
}

void BM_MainThreadRoundTrip(benchmark::State& state) {
  RunFromWorker(state, [] { TMainThread::Synchronize([] {}); });
}

void BM_RecordedCommandFromWorker(benchmark::State& state) {
  TBenchFactory bench;
  RunFromWorker(state, [&] { bench.RunOnce(); });
}

void BM_RecordedCommandOnMainThread(benchmark::State& state) {
  TBenchFactory bench;
  for (auto _ : state)
    bench.RunOnce();
}

// 10,000 recorded items replayed one after another from a playback thread.
void BM_Replay10000(benchmark::State& state) {
  for (auto _ : state) {
    // Built inside the timed loop, so each replay also includes setting up the factory and
    // starting the player thread.
    TBenchFactory bench;
    std::atomic<bool> finished{false};
    std::jthread player([&] {
      for (int i = 0; i < 10000; ++i)
        bench.RunOnce();
      finished = true;
    });
    while (!finished.load())
      TMainThread::CheckSynchronize();
  }
}

} // namespace

BENCHMARK(BM_MainThreadRoundTrip);
BENCHMARK(BM_RecordedCommandFromWorker);
BENCHMARK(BM_RecordedCommandOnMainThread);
BENCHMARK(BM_Replay10000)->Unit(benchmark::kMillisecond);
