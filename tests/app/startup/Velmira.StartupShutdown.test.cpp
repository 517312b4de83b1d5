/*
 * Checks the sequencer that runs start-up and shut-down tasks in the order of fixed tables, and
 * the jobs object that lets some tasks run on a thread of their own. Fake tasks, a fake error
 * handler and a message subscription all write to one shared journal, so a test compares a single
 * list holding work, announcements and errors in order. The fixture fills a container with one
 * task per kind, optionally leaving one out or adding others, and the sequencer is resolved from
 * it. For tasks beside the main thread, a gate decides when the work may go on, which makes the
 * overlap repeatable.
 */
#include "app/startup/Velmira.StartupShutdown.h"

#include "app/startup/Velmira.StartupJobs.h"

#include "app/errors/Velmira.ErrorHandler.h"
#include "app/services/Velmira.Messenger.h"
#include "core/base/Core.Exception.h"
#include "core/Core.Logging.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "tests/core/Core.Logging.Installed.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using K = TStartupShutdownTask;

// What the tasks did and what the sequencer announced, in order.
struct TJournal {
  // Written by the main thread only and without a lock; a task on another thread must leave its
  // result elsewhere.
  std::vector<std::string> Events;
  // Counted in the constructor, so it shows when tasks are made, whether or not they run.
  int TasksCreated = 0;
  // Kinds whose task fails and reports that itself, as the shut-down tasks do.
  std::vector<K> Failing;
};

// Records the error handler's calls instead of showing a window or ending the process.
class TJournalingErrorHandler : public IErrorHandler {
public:
  using Inject = TInject<TJournal>;
  explicit TJournalingErrorHandler(std::shared_ptr<TJournal> journal) : FJournal(std::move(journal)) {}
  void ShowError(TErrorCode phase, bool closeApplication) override {
    std::string text = "error " + std::to_string(int(phase)) + (closeApplication ? " close" : "");
    // Rethrows the exception being handled to get at its text, so ShowError must be called from
    // within a catch block. With no exception in flight, `throw;` would end the process.
    try {
      throw;
    } catch (const std::exception& e) {
      text += std::string(": ") + e.what();
    }
    FJournal->Events.push_back(text);
  }

private:
  std::shared_ptr<TJournal> FJournal;
};

std::string Name(K kind) { return StartupShutdownTaskName(kind).toStdString(); }

// A task of one kind; `Variant` tells two classes of one kind apart.
template <K Kind, int Variant = 0>
class TFakeTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, TJournal>;
  TFakeTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
            std::shared_ptr<TJournal> journal)
      : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), nullptr), FJournal(std::move(journal)) {
    ++FJournal->TasksCreated;
  }
  K Task() const override { return Kind; }
  void Execute() override {
    // Noted before the failure below, so a failing task still leaves its "run" entry ahead of the
    // error.
    FJournal->Events.push_back("run " + Name(Kind) + (Variant ? " (second class)" : ""));
    if (std::find(FJournal->Failing.begin(), FJournal->Failing.end(), Kind) == FJournal->Failing.end())
      return;
    // The exception is thrown and caught here, and the handler is called while it is still active,
    // because the handler rethrows it to read the message. Nothing escapes Execute, so the
    // sequencer sees a task that returned normally.
    try {
      throw EVelmiraError("disk full");
    } catch (...) {
      FErrorHandler->ShowError(TErrorCode::ShutdownPresetsRelease);
    }
  }

private:
  std::shared_ptr<TJournal> FJournal;
};

template <K Kind>
void Register(TContainer& container) {
  // All tasks share one interface, so each class is registered under its own type name to keep the
  // entries apart.
  container.RegisterType<IStartupShutdownTask, TFakeTask<Kind>>(TypeName<TFakeTask<Kind>>());
}

// Registers a task for every kind but `missing`, in value order, so that only the
// tables can put them in order.
template <std::size_t... Values>
void RegisterAllBut(TContainer& container, std::optional<K> missing, std::index_sequence<Values...>) {
  (
      [&] {
        // An empty `missing` differs from every kind, so nothing is left out. With ZTKInit, which
        // has value 4, the fold registers 0 to 3, skips 4 and goes on with 5 to 20.
        if (missing != K(Values))
          Register<K(Values)>(container);
      }(),
      ...);
}

class TStartupShutdownTest : public ::testing::Test {
protected:
  // `more` runs after the standard registrations and before the container is built, so its entries
  // come last in registration order. An empty function is skipped.
  void Build(std::optional<K> missing = std::nullopt, const std::function<void(TContainer&)>& more = {}) {
    container.RegisterInstance(journal);
    // One messenger for all: the tasks, the sequencer and the subscription below must share it, or
    // the "executed" entries would never reach the journal.
    container.RegisterType<IMessenger, TMessenger>().AsSingleton();
    container.RegisterType<IErrorHandler, TJournalingErrorHandler>().AsSingleton();
    container.RegisterType<IStartupShutdown, TStartupShutdown>();
    container.RegisterType<TStartupJobs, TStartupJobs>().AsSingleton();
    // The kinds have the values 0 to 20: 13 for start-up and 8 for shut-down.
    RegisterAllBut(container, missing, std::make_index_sequence<21>());
    if (more)
      more(container);
    container.Build();
    // Resolving needs a built container, so the subscription comes last. It is still in place
    // before a test resolves the sequencer.
    container.Resolve<IMessenger>()->SubscribeToMessage(
        MessageClassOf<TStartupShutdownTaskExecutedMessage>(), [this](const void*, const TMessageBase& m) {
          // The cast holds because the subscription is for this message class alone.
          journal->Events.push_back("executed " + Name(static_cast<const TStartupShutdownTaskExecutedMessage&>(m).Value()));
        });
  }

  // "run X", "executed X" for each kind.
  static std::vector<std::string> RunAndExecuted(std::initializer_list<K> kinds) {
    std::vector<std::string> events;
    for (K kind : kinds) {
      events.push_back("run " + Name(kind));
      events.push_back("executed " + Name(kind));
    }
    return events;
  }

  std::shared_ptr<TJournal> journal = std::make_shared<TJournal>();
  TContainer container;
};

// Holds a beside task at its start until the test opens the gate, as a slow font list would.
struct TGate {
  // May be set once only; a second set_value throws.
  std::promise<void> Open;
  // Taken from the promise when the gate is made, since get_future may be called only once. Being
  // shared, it can be waited on more than once.
  std::shared_future<void> Opened = Open.get_future().share();
  // What the task made, read by whoever waited for it.
  int Made = 0;
  // Must be set before the gate opens: the task reads it right after its wait, with no other
  // synchronisation.
  bool Fail = false;
};

template <K Kind>
class TBesideTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, TGate>;
  TBesideTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
              std::shared_ptr<TGate> gate)
      : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), nullptr), FGate(std::move(gate)) {}
  K Task() const override { return Kind; }
  // Asks for a thread of its own, so Startup can go on while Execute is held at the gate.
  bool RunsBeside() const override { return true; }
  void Execute() override {
    // Blocks until a test opens the gate. A test that makes the main thread wait for this task
    // without opening it first, or from another thread, would hang.
    FGate->Opened.wait();
    if (FGate->Fail)
      throw EVelmiraError("cache damaged");
    // The journal belongs to the main thread; the gate keeps what this thread made.
    FGate->Made = 42;
  }

private:
  std::shared_ptr<TGate> FGate;
};

} // namespace

TEST(StartupShutdownTables, HoldTheFixedOrders) {
  std::vector<int> startup, shutdown;
  for (K kind : StartupTasks)
    startup.push_back(int(kind));
  for (K kind : ShutdownTasks)
    shutdown.push_back(int(kind));
  // The values are the enum's, not positions: PresetsInit is 3 but runs eighth, after PluginInit
  // with 5. Renumbering a kind therefore breaks this test even if the order stays the same.
  EXPECT_EQ(startup, (std::vector<int>{0, 1, 2, 4, 9, 10, 5, 3, 8, 11, 6, 7, 12}));
  // PreRelease has the highest value, 20, yet comes first, and PresetsRelease (15) runs before
  // DefaultRelease (14).
  EXPECT_EQ(shutdown, (std::vector<int>{20, 13, 15, 14, 16, 17, 18, 19}));
}

TEST_F(TStartupShutdownTest, StartupRunsTheTableAndAnnouncesEachTaskAfterItsWork) {
  Build();
  container.Resolve<IStartupShutdown>()->Startup();
  EXPECT_EQ(journal->Events,
            RunAndExecuted({K::PreInit, K::EnvironmentInit, K::DefaultInit, K::ZTKInit, K::PaintCoreInit, K::FontsInit,
                            K::PluginInit, K::PresetsInit, K::ToolsInit, K::DevicesInit, K::UserInterfaceInit,
                            K::SessionInit, K::PostInit}));
}

TEST_F(TStartupShutdownTest, ShutdownGoesOnAfterATaskThatReportedItsOwnFailure) {
  journal->Failing = {K::PresetsRelease};
  Build();
  container.Resolve<IStartupShutdown>()->Shutdown();
  std::vector<std::string> expected = RunAndExecuted({K::PreRelease, K::PluginRelease, K::PresetsRelease});
  // The three kinds give six entries, and the error goes before the last one, "executed
  // PresetsRelease". A task that reported its own failure is thus still announced.
  expected.insert(expected.end() - 1, "error 20: disk full");
  const std::vector<std::string> rest = RunAndExecuted(
      {K::DefaultRelease, K::SessionRelease, K::UserInterfaceRelease, K::DevicesRelease, K::PostRelease});
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(journal->Events, expected);
}

TEST_F(TStartupShutdownTest, AMissingStartupKindStopsThereAndAsksToClose) {
  Build(K::ZTKInit);
  container.Resolve<IStartupShutdown>()->Startup();
  std::vector<std::string> expected = RunAndExecuted({K::PreInit, K::EnvironmentInit, K::DefaultInit});
  // Phase 0 together with the request to close. None of the tasks after DefaultInit may run, as
  // they could depend on the missing one.
  expected.push_back("error 0 close: Task ZTKInit is not implemented");
  EXPECT_EQ(journal->Events, expected);
}

TEST_F(TStartupShutdownTest, AMissingShutdownKindReportsPhaseShutdownAndSkipsTheRest) {
  Build(K::PresetsRelease);
  container.Resolve<IStartupShutdown>()->Shutdown();
  std::vector<std::string> expected = RunAndExecuted({K::PreRelease, K::PluginRelease});
  // No " close" here: the process is already on its way out, so the failure is only reported and
  // the remaining releases are left out.
  expected.push_back("error 5: Task PresetsRelease is not implemented");
  EXPECT_EQ(journal->Events, expected);
}

TEST_F(TStartupShutdownTest, OfTwoClassesForOneKindTheFirstRegisteredRuns) {
  Build(std::nullopt, [](TContainer& c) {
    // Added through `more`, so it comes after the PreRelease task from the standard set. Its own
    // name keeps it from clashing with that entry.
    c.RegisterType<IStartupShutdownTask, TFakeTask<K::PreRelease, 1>>(QStringLiteral("TSecondPreReleaseTask"));
  });
  container.Resolve<IStartupShutdown>()->Shutdown();
  EXPECT_EQ(journal->Events.front(), "run PreRelease");
  EXPECT_EQ(std::count(journal->Events.begin(), journal->Events.end(), "run PreRelease (second class)"), 0);
}

TEST_F(TStartupShutdownTest, EachResolutionBuildsANewSequencerWithNewTasks) {
  Build();
  const std::shared_ptr<IStartupShutdown> first = container.Resolve<IStartupShutdown>();
  // Resolving alone makes all 21 tasks, before Startup or Shutdown is called. The second
  // resolution makes 21 more, hence 42.
  EXPECT_EQ(journal->TasksCreated, 21);
  const std::shared_ptr<IStartupShutdown> second = container.Resolve<IStartupShutdown>();
  EXPECT_NE(first, second);
  EXPECT_EQ(journal->TasksCreated, 42);
}

TEST_F(TStartupShutdownTest, UpdateStatusSendsTheTextWithTrue) {
  class TStatusTask : public TStartupShutdownTaskBase {
  public:
    using TStartupShutdownTaskBase::TStartupShutdownTaskBase;
    K Task() const override { return K::FontsInit; }
    void Execute() override { UpdateStatus(QStringLiteral("Loading Fonts")); }
  };
  Build();
  const auto messenger = container.Resolve<IMessenger>();
  QString text;
  bool fromTask = false;
  // The two values travel in one message: the text first, then the flag that UpdateStatus sets to
  // true.
  messenger->SubscribeToMessage(MessageClassOf<TStartupShutdownStatusChangedMessage>(),
                                [&](const void*, const TMessageBase& m) {
                                  const auto& status = static_cast<const TStartupShutdownStatusChangedMessage&>(m);
                                  text = status.ValueA();
                                  fromTask = status.ValueB();
                                });
  TStatusTask(messenger, container.Resolve<IErrorHandler>(), nullptr).Execute();
  EXPECT_EQ(text, QStringLiteral("Loading Fonts"));
  EXPECT_TRUE(fromTask);
}

// A kind without a task ends the real process: exit code 1, the failure in the log file.
TEST(TStartupShutdownDeathTest, AMissingStartupKindEndsTheProcessWithExitCodeOne) {
  QTemporaryDir logs;
  const QString logFile = logs.filePath(QStringLiteral("startup.log"));
  // Everything is built inside the lambda, so log, container and error handler come to life in the
  // child process that EXPECT_EXIT starts.
  const auto startWithoutZTKInit = [&] {
    TInstalledLog installed;
    TLog<>::Configure({TLogMsgDestination::Logfile}, {TZTKLoggerSeverity::Error}, logFile);
    TContainer container;
    auto journal = std::make_shared<TJournal>();
    container.RegisterInstance(journal);
    container.RegisterType<IMessenger, TMessenger>().AsSingleton();
    // The real handler this time, since ending the process is the behaviour under test. It takes
    // the container itself, so it is made by hand and registered as an instance.
    container.RegisterInstance<IErrorHandler>(std::make_shared<TErrorHandler>(container));
    container.RegisterType<IStartupShutdown, TStartupShutdown>();
    container.RegisterType<TStartupJobs, TStartupJobs>().AsSingleton();
    RegisterAllBut(container, K::ZTKInit, std::make_index_sequence<21>());
    container.Build();
    container.Resolve<IStartupShutdown>()->Startup();
  };
  // The empty pattern accepts any error output; only the exit code counts here. The text of the
  // failure reaches the parent process through the log file.
  EXPECT_EXIT(startWithoutZTKInit(), ::testing::ExitedWithCode(1), "");
  QFile file(logFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString log = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(log.contains(QStringLiteral(
      "{TErrorHandler} An unknown error has occurred (Error: 0). Task ZTKInit is not implemented\r\n")))
      << log.toStdString();
}

class TStartupBesideThreads : public TStartupShutdownTest {
protected:
  template <K Kind>
  void BuildWithBesideTask() {
    // The normal task for this kind is left out first. Otherwise it would be the first registered
    // and would run in place of the one at the gate.
    Build(Kind, [this](TContainer& c) {
      c.RegisterInstance(gate);
      c.RegisterType<IStartupShutdownTask, TBesideTask<Kind>>(QStringLiteral("TBesideTask"));
    });
  }
  std::shared_ptr<TGate> gate = std::make_shared<TGate>();
};

TEST_F(TStartupBesideThreads, ASlowBesideTaskThatNoTaskUsesHoldsNoneAndItsResultIsThereForWhoeverWaits) {
  BuildWithBesideTask<K::PresetsInit>();
  const auto jobs = container.Resolve<TStartupJobs>();
  // The whole sequence runs, and the main window would show, while the task still waits.
  container.Resolve<IStartupShutdown>()->Startup();
  EXPECT_TRUE(jobs->Running(K::PresetsInit));
  // PresetsInit has no entry at all: the task writes none itself, and its announcement waits until
  // it is done.
  EXPECT_EQ(journal->Events,
            RunAndExecuted({K::PreInit, K::EnvironmentInit, K::DefaultInit, K::ZTKInit, K::PaintCoreInit, K::FontsInit,
                            K::PluginInit, K::ToolsInit, K::DevicesInit, K::UserInterfaceInit, K::SessionInit,
                            K::PostInit}));
  gate->Open.set_value();
  // The first user waits; the task is announced on this thread, from the main-thread queue.
  jobs->Wait(K::PresetsInit);
  EXPECT_EQ(gate->Made, 42);
  EXPECT_FALSE(jobs->Running(K::PresetsInit));
  EXPECT_EQ(journal->Events.back(), "executed PresetsInit");
}

TEST_F(TStartupBesideThreads, TheFontListStartsAfterPreInitRunsBesideTheNextTasksAndIsWaitedForBeforeTheSession) {
  BuildWithBesideTask<K::FontsInit>();
  const auto jobs = container.Resolve<TStartupJobs>();
  std::vector<bool> runningWhenPreInitAnnounced;
  // The font list is held until the last task before the session has run: the tools and the
  // palettes are made without it.
  container.Resolve<IMessenger>()->SubscribeToMessage(
      MessageClassOf<TStartupShutdownTaskExecutedMessage>(), [&](const void*, const TMessageBase& m) {
        const K kind = static_cast<const TStartupShutdownTaskExecutedMessage&>(m).Value();
        // Taken at the moment PreInit is announced. The value false shows that the font task isn't
        // started any earlier than that.
        if (kind == K::PreInit)
          runningWhenPreInitAnnounced.push_back(jobs->Running(K::FontsInit));
        // Opened at the last announcement before the session. Later would be too late, as Startup
        // then waits for the fonts and would never return.
        if (kind == K::UserInterfaceInit)
          gate->Open.set_value();
      });
  container.Resolve<IStartupShutdown>()->Startup();
  EXPECT_EQ(runningWhenPreInitAnnounced, std::vector<bool>{false});
  std::vector<std::string> expected =
      RunAndExecuted({K::PreInit, K::EnvironmentInit, K::DefaultInit, K::ZTKInit, K::PaintCoreInit, K::PluginInit,
                      K::PresetsInit, K::ToolsInit, K::DevicesInit, K::UserInterfaceInit});
  // Stands between UserInterfaceInit and SessionInit without a "run" entry, as the beside task
  // doesn't write to the journal.
  expected.push_back("executed FontsInit");
  const std::vector<std::string> rest = RunAndExecuted({K::SessionInit, K::PostInit});
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(journal->Events, expected);
  EXPECT_EQ(gate->Made, 42);
}

TEST_F(TStartupBesideThreads, AFailureThatEscapesABesideTaskIsReportedOnTheMainThreadAndAsksToClose) {
  gate->Fail = true;
  BuildWithBesideTask<K::PresetsInit>();
  container.Resolve<IStartupShutdown>()->Startup();
  // Startup has already returned, so the exception is thrown after the sequence is over. It is
  // held until Wait brings it to this thread, where the handler can write to the journal.
  gate->Open.set_value();
  container.Resolve<TStartupJobs>()->Wait(K::PresetsInit);
  EXPECT_EQ(journal->Events.back(), "error 0 close: cache damaged");
  EXPECT_EQ(std::count(journal->Events.begin(), journal->Events.end(), "executed PresetsInit"), 0);
}

TEST_F(TStartupBesideThreads, ShutdownWaitsForABesideTaskStillRunning) {
  BuildWithBesideTask<K::PresetsInit>();
  container.Resolve<IStartupShutdown>()->Startup();
  // Marks where start-up ended, so that the entries made by Shutdown can be found by index.
  const size_t started = journal->Events.size();
  // Shutdown blocks this thread, so another one has to open the gate. The delay gives Shutdown
  // time to reach its wait while the task is still held.
  std::thread opener([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    gate->Open.set_value();
  });
  container.Resolve<IStartupShutdown>()->Shutdown();
  opener.join();
  // Stops the test before the two indexed reads below if Shutdown added fewer than two entries.
  ASSERT_GT(journal->Events.size(), started + 1);
  EXPECT_EQ(gate->Made, 42);
  // The late announcement comes before the first release, so no release task runs while start-up
  // work is still going on.
  EXPECT_EQ(journal->Events[started], "executed PresetsInit");
  EXPECT_EQ(journal->Events[started + 1], "run PreRelease");
}
