// Process start to the first show and the first expose of the main window, beside a bare Qt
// Widgets window. Each iteration starts both as child processes of this program, one after the
// other, so that both meet the same machine state. The start-up window's wait is 0 here; the
// counters give the times, their ratios and each part of the program's start as a share of its
// time to the show (the process's start to main, main to the application's creation, the
// start-up window, each start-up task, the main window's creation). The hello window's time
// to main is given beside it: both children are this program, so that part is the same load.
// Beside it the main window's creation (from the last start-up task to the window's
// Initialized message: its widgets, menus bound to their commands, shortcuts and palettes)
// against a plain QMainWindow with nine menus of 17 actions made in a third child.
// A start-up task that runs beside the main thread is given as the time from main to its
// announcement, which comes when its result is first needed or the main thread is next idle.
// A child that shows its window but does not paint it within a few seconds counts as
// unexposed: its show time stands, and the expose figures leave it out.
//
// Run under an X server (xvfb-run) or with QT_QPA_PLATFORM=offscreen.

#include "app/Velmira.Main.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "ui/mainwindow/MainformUnit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

using TClock = std::chrono::steady_clock;

// When a child entered main, on the clock that every process shares.
TClock::time_point GEntered;

// Reports to the parent, one line each, when the window with the given object name is first
// shown and first painted (which Qt does on the window's first expose); ends the child at the
// paint. Marks the start-up window's show and paint on the way.
class TExposeWatch : public QObject {
public:
  explicit TExposeWatch(QString name) : FName(std::move(name)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::Paint)
      return false;
    const QString name = object->objectName();
    const bool paint = event->type() == QEvent::Paint;
    if (name == QStringLiteral("StartupForm") && !(paint ? FStartupPainted : FStartupShown)) {
      (paint ? FStartupPainted : FStartupShown) = true;
      Mark(paint ? "startup_window_paint" : "startup_window_show");
    }
    if (name != FName)
      return false;
    if (!paint && !FShown) {
      FShown = true;
      Mark("window_show");
      std::printf("shown\n");
      std::fflush(stdout);
    }
    if (paint) {
      Mark("window_paint");
      std::printf("exposed\n");
      std::fflush(stdout);
      std::_Exit(0);
    }
    return false;
  }
  // Starts the marks' clock at the given time.
  void Start(TClock::time_point from) { FLast = from; }
  // Prints the time since the last mark under the name.
  void Mark(const char* name) {
    const TClock::time_point now = TClock::now();
    if (FLast != TClock::time_point{})
      std::printf("mark %s %lld\n", name,
                  (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(now - FLast).count());
    std::fflush(stdout);
    FLast = now;
  }

private:
  QString FName;
  TClock::time_point FLast{};
  bool FShown = false;
  bool FStartupShown = false;
  bool FStartupPainted = false;
};

int HelloChild(int argc, char** argv) {
  QApplication application(argc, argv);
  TExposeWatch watch(QStringLiteral("Hello"));
  application.installEventFilter(&watch);
  QWidget window;
  window.setObjectName(QStringLiteral("Hello"));
  window.setWindowTitle(QStringLiteral("Hello"));
  window.resize(480, 270);
  window.show();
  return application.exec();
}

// A plain main window with the main window's nine menus of about as many items.
int MenusChild(int argc, char** argv) {
  QApplication application(argc, argv);
  TExposeWatch watch(QStringLiteral("Menus"));
  application.installEventFilter(&watch);
  QElapsedTimer clock;
  clock.start();
  QMainWindow window;
  window.setObjectName(QStringLiteral("Menus"));
  window.setWindowTitle(QStringLiteral("Menus"));
  window.menuBar()->setNativeMenuBar(false);
  for (int m = 0; m < TMainForm::MenuCount; ++m) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(TMainForm::MenuNames[size_t(m)]));
    menu->setObjectName(QString::fromLatin1(TMainForm::MenuNames[size_t(m)]));
    for (int i = 0; i < 17; ++i) {
      QAction* action = menu->addAction(QStringLiteral("Item %1").arg(i));
      action->setObjectName(menu->objectName() + QString::number(i));
    }
  }
  window.setCentralWidget(new QWidget);
  window.resize(1024, 768);
  std::printf("created %lld\n", (long long)clock.nsecsElapsed());
  std::fflush(stdout);
  window.show();
  return application.exec();
}

int VelmiraChild(int argc, char** argv) {
  TExposeWatch watch(QStringLiteral("MainForm"));
  QElapsedTimer clock;
  TEntryOptions options;
  options.StartupDelay = std::chrono::milliseconds(0);
  options.ApplicationCreated = [&] {
    QCoreApplication::instance()->installEventFilter(&watch);
    clock.start();
    watch.Start(GEntered);
    watch.Mark("application_created");
    const auto messenger = TApplicationHelper::Container().Resolve<IMessenger>();
    messenger->SubscribeToMessage(
        MessageClassOf<TStartupShutdownTaskExecutedMessage>(), [&, messenger](const void* sender,
                                                                              const TMessageBase& message) {
          const auto task = static_cast<const TStartupShutdownTaskExecutedMessage&>(message).Value();
          // A task that ran beside the main thread is announced by the messenger's own hand
          // over once it is first needed; it takes no part of the main thread's time.
          if (sender == messenger.get()) {
            std::printf("beside %s %lld\n", qPrintable(StartupShutdownTaskName(task)),
                        (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(TClock::now() - GEntered).count());
            std::fflush(stdout);
            return;
          }
          watch.Mark(qPrintable(QStringLiteral("task_") + StartupShutdownTaskName(task)));
          clock.restart();
        });
    messenger->SubscribeToMessage(
        MessageClassOf<TMainFormInitializedMessage>(), [&](const void* sender, const TMessageBase&) {
          const auto* form = static_cast<const TMainForm*>(sender);
          std::printf("created %lld\n", (long long)clock.nsecsElapsed());
          std::printf("actions %lld\n", (long long)form->findChildren<QAction*>().size());
          watch.Mark("window_create");
        });
  };
  return VelmiraMain(argc, argv, options);
}

struct TChildRun {
  // From the child's start to its window's first show, and to its first paint (0: no paint).
  double ShownMilliseconds = 0;
  double ExposedMilliseconds = 0;
  double CreatedMilliseconds = 0;
  double Actions = 0;
  // The child's own marks, in milliseconds since the one before.
  std::map<QString, double> Marks;
};

// How long a child may take to paint its window once shown before it counts as unexposed.
constexpr int ExposeWaitMs = 5000;

TChildRun RunChild(const char* kind) {
  // Every start finds the same empty per-user folders, as the first start of a new user does.
  QTemporaryDir root;
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
    env.insert(QString::fromLatin1(name), root.path());
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer timer;
  timer.start();
  const TClock::time_point started = TClock::now();
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child=%1").arg(QString::fromLatin1(kind))});
  TChildRun run;
  QByteArray output;
  while (!output.contains("exposed\n")) {
    const bool shown = output.contains("shown\n");
    if (!child.waitForReadyRead(shown ? ExposeWaitMs : 60000))
      break;
    output += child.readAllStandardOutput();
    if (!shown && output.contains("shown\n"))
      run.ShownMilliseconds = double(timer.nsecsElapsed()) / 1e6;
  }
  if (output.contains("exposed\n"))
    run.ExposedMilliseconds = double(timer.nsecsElapsed()) / 1e6;
  if (!child.waitForFinished(1000)) {
    child.kill();
    child.waitForFinished(5000);
  }
  output += child.readAllStandardOutput();
  for (const QByteArray& line : output.split('\n')) {
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() == 3 && parts[0] == "mark")
      run.Marks[QString::fromLatin1(parts[1])] = parts[2].toDouble() / 1e6;
    if (parts.size() == 3 && parts[0] == "beside")
      run.Marks[QStringLiteral("beside_") + QString::fromLatin1(parts[1])] = parts[2].toDouble() / 1e6;
    if (parts.size() == 2 && parts[0] == "entered")
      run.Marks[QStringLiteral("process_to_main")] =
          double(parts[1].toLongLong() -
                 std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count()) / 1e6;
    if (parts.size() == 2 && parts[0] == "created")
      run.CreatedMilliseconds = parts[1].toDouble() / 1e6;
    if (parts.size() == 2 && parts[0] == "actions")
      run.Actions = parts[1].toDouble();
  }
  return run;
}

// Sums of several runs of one kind of child.
struct TRunTotals {
  double Shown = 0, Exposed = 0, Created = 0;
  int Runs = 0, ExposedRuns = 0;
  std::map<QString, double> Marks;
  void Add(const TChildRun& run) {
    ++Runs;
    Shown += run.ShownMilliseconds;
    Created += run.CreatedMilliseconds;
    if (run.ExposedMilliseconds > 0) {
      ++ExposedRuns;
      Exposed += run.ExposedMilliseconds;
    }
    for (const auto& [mark, ms] : run.Marks)
      Marks[mark] += ms;
  }
  double ShownMean() const { return Runs ? Shown / Runs : 0; }
  double ExposedMean() const { return ExposedRuns ? Exposed / ExposedRuns : 0; }
};

void BM_StartupToMainWindowBesideHello(benchmark::State& state) {
  TRunTotals hello, menus, velmira;
  double actions = 0;
  for (auto _ : state) {
    hello.Add(RunChild("hello"));
    menus.Add(RunChild("menus"));
    const TChildRun run = RunChild("velmira");
    velmira.Add(run);
    actions = run.Actions;
  }
  state.counters["hello_show_ms"] = hello.ShownMean();
  state.counters["hello_to_main_ms"] = hello.Marks[QStringLiteral("process_to_main")] / hello.Runs;
  state.counters["velmira_to_main_ms"] = velmira.Marks[QStringLiteral("process_to_main")] / velmira.Runs;
  state.counters["velmira_show_ms"] = velmira.ShownMean();
  state.counters["show_ratio"] = velmira.ShownMean() / hello.ShownMean();
  state.counters["hello_expose_ms"] = hello.ExposedMean();
  state.counters["velmira_expose_ms"] = velmira.ExposedMean();
  state.counters["velmira_exposed_runs"] = velmira.ExposedRuns;
  if (velmira.ExposedRuns > 0 && hello.ExposedRuns > 0)
    state.counters["expose_ratio"] = velmira.ExposedMean() / hello.ExposedMean();
  state.counters["create_plain_ms"] = menus.Created / menus.Runs;
  state.counters["create_mainform_ms"] = velmira.Created / velmira.Runs;
  state.counters["create_ratio"] = velmira.Created / menus.Created;
  state.counters["mainform_actions"] = actions;
  // Each part of the program's start as a share of its time to the window's show; what the
  // marks leave is this program's own wait for the child's start.
  double marked = 0;
  for (const auto& [mark, ms] : velmira.Marks) {
    if (mark.startsWith(QStringLiteral("beside_"))) {
      // From the child's main to the announcement of a task that ran beside the main thread.
      state.counters[(mark + QStringLiteral("_announced_ms")).toStdString()] = ms / velmira.Runs;
      continue;
    }
    if (mark == QStringLiteral("window_paint"))
      continue;
    marked += ms;
    state.counters[("share_" + mark).toStdString()] = ms / velmira.Shown;
  }
  state.counters["share_process_and_qt"] = (velmira.Shown - marked) / velmira.Shown;
}

BENCHMARK(BM_StartupToMainWindowBesideHello)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
  GEntered = TClock::now();
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--child=", 8) == 0) {
      std::printf("entered %lld\n", (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         GEntered.time_since_epoch()).count());
      std::fflush(stdout);
    }
    if (std::strcmp(argv[i], "--child=hello") == 0)
      return HelloChild(1, argv);
    if (std::strcmp(argv[i], "--child=menus") == 0)
      return MenusChild(1, argv);
    if (std::strcmp(argv[i], "--child=velmira") == 0) {
      int childArgc = 1;
      return VelmiraChild(childArgc, argv);
    }
  }
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
