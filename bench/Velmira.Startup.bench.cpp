// Process start to the first expose of the main window, beside a bare Qt Widgets window.
// Each iteration starts both as child processes of this program, one after the other, so
// that both meet the same machine state. The start-up window's wait is 0 here; the counters
// give the two times, their ratio and each start-up task's share of the program's time.
// Beside it the main window's creation (from the last start-up task to the window's
// Initialized message: its widgets, menus bound to their commands, shortcuts and palettes)
// against a plain QMainWindow with nine menus of 17 actions made in a third child.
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

#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Ends the child when the window with the given object name first paints, which Qt does
// on the window's first expose.
class TExposeWatch : public QObject {
public:
  explicit TExposeWatch(QString name) : FName(std::move(name)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->objectName() == FName) {
      std::printf("exposed\n");
      std::fflush(stdout);
      std::_Exit(0);
    }
    return false;
  }

private:
  QString FName;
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
    TApplicationHelper::Container().Resolve<IMessenger>()->SubscribeToMessage(
        MessageClassOf<TStartupShutdownTaskExecutedMessage>(), [&](const void*, const TMessageBase& message) {
          const auto task = static_cast<const TStartupShutdownTaskExecutedMessage&>(message).Value();
          std::printf("task %s %lld\n", qPrintable(StartupShutdownTaskName(task)), (long long)clock.nsecsElapsed());
          std::fflush(stdout);
          clock.restart();
        });
    TApplicationHelper::Container().Resolve<IMessenger>()->SubscribeToMessage(
        MessageClassOf<TMainFormInitializedMessage>(), [&](const void* sender, const TMessageBase&) {
          const auto* form = static_cast<const TMainForm*>(sender);
          std::printf("created %lld\n", (long long)clock.nsecsElapsed());
          std::printf("actions %lld\n", (long long)form->findChildren<QAction*>().size());
          std::fflush(stdout);
        });
  };
  return VelmiraMain(argc, argv, options);
}

struct TChildRun {
  double Milliseconds = 0;
  double CreatedMilliseconds = 0;
  double Actions = 0;
  std::map<QString, double> TaskMilliseconds;
};

TChildRun RunChild(const char* kind, const QTemporaryDir& root) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
    env.insert(QString::fromLatin1(name), root.path());
  child.setProcessEnvironment(env);
  QElapsedTimer timer;
  timer.start();
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child=%1").arg(QString::fromLatin1(kind))});
  TChildRun run;
  QByteArray output;
  while (!output.contains("exposed\n")) {
    if (!child.waitForReadyRead(30000))
      break;
    output += child.readAllStandardOutput();
  }
  run.Milliseconds = double(timer.nsecsElapsed()) / 1e6;
  child.waitForFinished(30000);
  for (const QByteArray& line : output.split('\n')) {
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() == 3 && parts[0] == "task")
      run.TaskMilliseconds[QString::fromLatin1(parts[1])] = parts[2].toDouble() / 1e6;
    if (parts.size() == 2 && parts[0] == "created")
      run.CreatedMilliseconds = parts[1].toDouble() / 1e6;
    if (parts.size() == 2 && parts[0] == "actions")
      run.Actions = parts[1].toDouble();
  }
  return run;
}

void BM_StartupToMainWindowBesideHello(benchmark::State& state) {
  QTemporaryDir root;
  double hello = 0, velmira = 0, plainCreate = 0, velmiraCreate = 0, actions = 0;
  std::map<QString, double> tasks;
  for (auto _ : state) {
    hello += RunChild("hello", root).Milliseconds;
    plainCreate += RunChild("menus", root).CreatedMilliseconds;
    const TChildRun run = RunChild("velmira", root);
    velmira += run.Milliseconds;
    velmiraCreate += run.CreatedMilliseconds;
    actions = run.Actions;
    for (const auto& [task, ms] : run.TaskMilliseconds)
      tasks[task] += ms;
  }
  const double n = double(state.iterations());
  state.counters["hello_ms"] = hello / n;
  state.counters["velmira_ms"] = velmira / n;
  state.counters["ratio"] = velmira / hello;
  state.counters["create_plain_ms"] = plainCreate / n;
  state.counters["create_mainform_ms"] = velmiraCreate / n;
  state.counters["create_ratio"] = velmiraCreate / plainCreate;
  state.counters["mainform_actions"] = actions;
  for (const auto& [task, ms] : tasks)
    state.counters[("share_" + task).toStdString()] = ms / velmira;
}

BENCHMARK(BM_StartupToMainWindowBesideHello)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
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
