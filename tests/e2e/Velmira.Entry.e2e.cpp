// Drives the real program under an X server: the entry function in a child process for the
// windows and the settings files, and two real velmira processes for the single instance.
// Every case runs in an XDG root of its own.

#include "tests/Velmira.TestPaths.h"
#include "app/Velmira.Main.h"
#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/settings/Velmira.Preferences.h"
#include "core/Core.Logging.h"
#include "core/Core.Translation.Hash.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "view/ZTK.ImageBox.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/support/LanguageFiles.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/OVT.FMX.DocumentAreaGroup.h"
#include "ui/mainwindow/DocumentFrameUnit.h"
#include "ui/mainwindow/MainformUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Set in a copy of the driver that runs one case's program itself.
constexpr char ChildVariable[] = "VELMIRA_E2E_CHILD";

// The top-level widgets, each behind a guard: closing the main window runs the shut-down,
// which deletes other windows at once, so a plain list would go on to freed ones.
std::vector<QPointer<QWidget>> GuardedTopLevelWidgets() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return {windows.begin(), windows.end()};
}

// The XDG folders, TMPDIR and the runtime folder of one case, below one temporary root.
class TRoot {
public:
  // In a folder of its own, or in the given one.
  explicit TRoot(const QString& path = {}) : FPath(path.isEmpty() ? FDir.path() : path) {
    for (const char* name : {"data", "cache", "state", "tmp", "run"})
      QDir().mkpath(In(name));
    QFile::setPermissions(In("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QString In(const char* below) const { return QDir(FPath).filePath(QString::fromLatin1(below)); }
  QString UserData() const { return In("data") + QStringLiteral("/Velmira/") + GetShortVersion(); }

  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), FPath);
    env.insert(QStringLiteral("XDG_DATA_HOME"), In("data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), In("cache"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), In("state"));
    env.insert(QStringLiteral("TMPDIR"), In("tmp"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), In("run"));
    return env;
  }
  void Apply() const {
    const QProcessEnvironment env = Environment();
    for (const QString& name : env.keys())
      qputenv(name.toLocal8Bit().constData(), env.value(name).toLocal8Bit());
  }

  // Turns the Logging preference on, so that the program logs what it receives.
  void EnableLogging() const {
    QDir().mkpath(UserData());
    TPreferences preferences;
    preferences.SetValue(TPreferencesEntry::Logging, true);
    ASSERT_TRUE(preferences.SaveTo(UserData() + QStringLiteral("/Preferences.xml")));
  }

  bool SocketExists() const {
    return !QDir(In("run")).entryList({QStringLiteral("velmira-*.socket")}, QDir::System).isEmpty();
  }

private:
  QTemporaryDir FDir;
  QString FPath;
};

// One root for all the death test children of a case: the driver makes the folder and names it
// in the environment; each child runs the case's body again and finds it there.
class TSharedRoot {
public:
  explicit TSharedRoot(const char* variable) : FVariable(variable) {
    if (!qEnvironmentVariableIsSet(variable)) {
      FFolder.emplace();
      qputenv(variable, FFolder->path().toLocal8Bit());
    }
  }
  ~TSharedRoot() {
    if (FFolder)
      qunsetenv(FVariable);
  }
  TSharedRoot(const TSharedRoot&) = delete;
  TSharedRoot& operator=(const TSharedRoot&) = delete;

  TRoot Root() const { return TRoot(qEnvironmentVariable(FVariable)); }

private:
  const char* FVariable;
  std::optional<QTemporaryDir> FFolder;
};

template <class TDone>
bool WaitFor(TDone done, int limitMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > limitMs)
      return false;
    QThread::msleep(20);
  }
  return true;
}

class TProgram {
public:
  TProgram(const TRoot& root, QStringList arguments = {}) {
    FProcess.setProcessEnvironment(root.Environment());
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    FProcess.start(QStringLiteral(VELMIRA_PROGRAM), arguments);
    FProcess.waitForStarted();
  }
  ~TProgram() {
    if (FProcess.state() != QProcess::NotRunning) {
      FProcess.kill();
      FProcess.waitForFinished();
    }
  }
  QString Output() {
    FProcess.waitForReadyRead(50);
    FOutput += QString::fromLocal8Bit(FProcess.readAll());
    return FOutput;
  }
  QProcess& Process() { return FProcess; }

private:
  QProcess FProcess;
  QString FOutput;
};

QStringList ReceivedArguments(const QString& output) {
  QStringList received;
  const QString mark = QStringLiteral("{TCommandLineProcessor} Command line argument: ");
  for (const QString& line : output.split(u'\n'))
    if (const qsizetype at = line.indexOf(mark); at >= 0)
      received.append(line.mid(at + mark.size()));
  return received;
}

// Counts Qt's warnings about timers used where no event machinery runs (as after the
// application has torn it down), from its making to its end; the messages still reach the
// handler before it.
class TTimerWarnings {
public:
  TTimerWarnings() { FPrevious = qInstallMessageHandler(&Count); }
  ~TTimerWarnings() { qInstallMessageHandler(FPrevious); }
  TTimerWarnings(const TTimerWarnings&) = delete;
  TTimerWarnings& operator=(const TTimerWarnings&) = delete;
  static int Counted() { return FCount.load(); }

private:
  static void Count(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("QBasicTimer can only be used with threads started with QThread")))
      ++FCount;
    if (FPrevious)
      FPrevious(type, context, text);
  }
  static inline std::atomic<int> FCount{0};
  static inline QtMessageHandler FPrevious = nullptr;
};

} // namespace

// Runs the entry in a generated language, closes the main window as soon as it lets it and
// ends the process with 0 when both windows showed, the start-up text was translated and
// both settings files were written.
[[noreturn]] void RunEntryAndCloseTheMainWindow(const TRoot& root) {
  root.Apply();
  // A language file of the test's own beside the program, chosen through the preferences.
  const QString languageName = QStringLiteral("Velmira-e2e-%1.lng").arg(QCoreApplication::applicationPid());
  const QString locales = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section(u'/', 0, -2) +
                          QStringLiteral("/Locales");
  QDir().mkpath(locales);
  QFile language(locales + u'/' + languageName);
  if (!language.open(QIODevice::WriteOnly) ||
      language.write(LanguageFile(1031, 1, 0,
                                  Entries({{SuperFastHash(QStringLiteral("StartupForm")),
                                            QStringLiteral("Initializing Application"),
                                            QStringLiteral("Anwendung startet")}}))) < 0)
    std::_Exit(4);
  language.close();
  QDir().mkpath(root.UserData());
  {
    TPreferences preferences;
    preferences.SetValue(TPreferencesEntry::LanguageFile, languageName);
    preferences.SaveTo(root.UserData() + QStringLiteral("/Preferences.xml"));
  }
  QString startupText;
  bool sawMainForm = false;
  TEntryOptions options;
  options.ApplicationCreated = [&] {
    auto* watch = new QTimer(QCoreApplication::instance());
    QObject::connect(watch, &QTimer::timeout, [&] {
      for (const QPointer<QWidget>& window : GuardedTopLevelWidgets()) {
        if (!window)
          continue;
        if (window->objectName() == u"StartupForm" && window->isVisible() && startupText.isEmpty())
          if (auto* label = window->findChild<QLabel*>(QStringLiteral("StatusLabel")))
            startupText = label->text();
        // The window refuses to close until it is ready: ask again on every tick.
        if (window->objectName() == u"MainForm" && window->isVisible()) {
          sawMainForm = true;
          window->close();
        }
      }
    });
    watch->start(5);
  };
  int argc = 1;
  char name[] = "velmira";
  char* argv[] = {name, nullptr};
  const TTimerWarnings timerWarnings;
  const int code = VelmiraMain(argc, argv, options);
  language.remove();
  const bool written = QFileInfo::exists(root.UserData() + QStringLiteral("/Preferences.xml")) &&
                       QFileInfo::exists(root.UserData() + QStringLiteral("/Session.xml"));
  // The plug-in host loaded the filter library and kept what it found in its cache.
  const bool pluginCache = QFileInfo::exists(GetPluginCachePath());
  std::fprintf(stderr, "code %d startup \"%s\" main %d written %d plugin cache %d timer warnings %d\n", code,
               qPrintable(startupText), int(sawMainForm), int(written), int(pluginCache), TTimerWarnings::Counted());
  std::_Exit(code == 0 && sawMainForm && written && pluginCache && startupText == u"Anwendung startet" &&
                     TTimerWarnings::Counted() == 0
                 ? 0
                 : 3);
}

TEST(Entry, ShowsBothWindowsAndWritesTheSettingsWhenTheMainWindowCloses) {
  TRoot root;
  EXPECT_EXIT(RunEntryAndCloseTheMainWindow(root), ::testing::ExitedWithCode(0),
              "code 0 startup \"Anwendung startet\" main 1 written 1 plugin cache 1 timer warnings 0");
}

// In a copy of this driver placed in a program folder of its own: runs the entry, closes the
// error window as soon as it shows and prints its text. The process ends through the error
// handler, with 1.
[[noreturn]] void RunEntryClosingTheErrorWindow() {
  TEntryOptions options;
  options.ApplicationCreated = [] {
    auto* watch = new QTimer(QCoreApplication::instance());
    QObject::connect(watch, &QTimer::timeout, [] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"MainForm" && window->isVisible())
          std::fprintf(stderr, "main window shown\n");
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
          std::fprintf(stderr, "error window: %s\n", qPrintable(box->text()));
          box->done(QMessageBox::Ok);
        }
      }
    });
    watch->start(5);
  };
  int argc = 1;
  char name[] = "velmira";
  char* argv[] = {name, nullptr};
  const int code = VelmiraMain(argc, argv, options);
  std::fprintf(stderr, "the entry returned %d\n", code);
  std::_Exit(3);
}

namespace {

// A program folder beside the program's own, holding a copy of this driver; the case lays out
// the rest of the installation it needs.
class TProgramFolder {
public:
  TProgramFolder() : FFolder(Program().absolutePath() + QStringLiteral("/e2e-program-XXXXXX")) {
    const QString driver = FFolder.filePath(QStringLiteral("e2e_tests"));
    const QString self = QCoreApplication::applicationFilePath();
    FValid = FFolder.isValid() && (::link(QFile::encodeName(self).constData(), QFile::encodeName(driver).constData()) == 0 ||
                                   QFile::copy(self, driver));
  }
  static QFileInfo Program() { return QFileInfo(QStringLiteral(VELMIRA_PROGRAM)); }
  bool IsValid() const { return FValid; }
  QString FilePath(const QString& name) const { return FFolder.filePath(name); }

  // Runs the driver copy on the case named by `child`, which closes the error window.
  QString RunChild(const TRoot& root, const char* child, const char* filter, QProcess& process) const {
    QProcessEnvironment env = root.Environment();
    env.insert(QString::fromLatin1(ChildVariable), QString::fromLatin1(child));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(FilePath(QStringLiteral("e2e_tests")), {QStringLiteral("--gtest_filter=") + QLatin1String(filter)});
    if (!process.waitForFinished(120000))
      return QStringLiteral("the child did not end");
    return QString::fromLocal8Bit(process.readAll());
  }

private:
  QTemporaryDir FFolder;
  bool FValid = false;
};

// The child ended through the error handler after showing the error window's text, before any
// main window, and no shut-down task ran.
void ExpectStartUpStopped(const QProcess& child, const QString& output, const TRoot& root, const QString& errorText) {
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 1) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("error window: ") + errorText)) << output.toStdString();
  EXPECT_FALSE(output.contains(QStringLiteral("main window shown")));
  EXPECT_FALSE(QFileInfo::exists(root.UserData() + QStringLiteral("/Session.xml")));
}

} // namespace

TEST(Entry, WithoutTheStandardFolderTheStartUpStopsWithItsEnvironmentError) {
  if (qEnvironmentVariable(ChildVariable) == u"NoStandard")
    RunEntryClosingTheErrorWindow();
  TRoot root;
  // This driver and the filter library, but no Standard folder.
  TProgramFolder folder;
  ASSERT_TRUE(folder.IsValid());
  ASSERT_TRUE(QFile::copy(TProgramFolder::Program().absolutePath() + QStringLiteral("/Filter.plg"),
                          folder.FilePath(QStringLiteral("Filter.plg"))));
  QProcess child;
  const QString output = folder.RunChild(root, "NoStandard", "Entry.WithoutTheStandardFolder*", child);
  ExpectStartUpStopped(child, output, root,
                       QStringLiteral("An unknown error has occurred (Error: 30).\nApplication files not found"));
}

TEST(Entry, AFilterLibraryThatDoesNotLoadStopsTheStartUpWithThePluginError) {
  if (qEnvironmentVariable(ChildVariable) == u"BrokenFilter")
    RunEntryClosingTheErrorWindow();
  TRoot root;
  // The whole installation, but a filter library that is no library.
  TProgramFolder folder;
  ASSERT_TRUE(folder.IsValid());
  QDir().mkpath(folder.FilePath(QStringLiteral("Standard")));
  ASSERT_TRUE(QFile::copy(TProgramFolder::Program().absolutePath() + QStringLiteral("/Standard/Resources.dat"),
                          folder.FilePath(QStringLiteral("Standard/Resources.dat"))));
  QFile filter(folder.FilePath(QStringLiteral("Filter.plg")));
  ASSERT_TRUE(filter.open(QIODevice::WriteOnly));
  filter.write("not a library");
  filter.close();
  QProcess child;
  const QString output = folder.RunChild(root, "BrokenFilter", "Entry.AFilterLibraryThatDoesNotLoad*", child);
  ExpectStartUpStopped(child, output, root,
                       QStringLiteral("An unknown error has occurred (Error: 11).\nInvalid plugin ") + filter.fileName());
}

TEST(Entry, ASecondProgramHandsItsArgumentsToTheFirstAndEnds) {
  TRoot root;
  root.EnableLogging();
  TProgram first(root);
  ASSERT_TRUE(WaitFor([&] { return root.SocketExists(); })) << first.Output().toStdString();
  // Sent while the first is still starting up: they wait for its main window.
  const QString long300 = QStringLiteral("/") + QString(299, u'p');
  TProgram second(root, {QStringLiteral("relative.vmd"), QString(), long300, QStringLiteral("/tmp/three.png")});
  ASSERT_TRUE(second.Process().waitForFinished(30000));
  EXPECT_EQ(second.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.Process().exitCode(), 0);
  EXPECT_TRUE(second.Output().contains(QStringLiteral("There is already another instance running")));
  const QString relative = QDir(QDir::currentPath()).absoluteFilePath(QStringLiteral("relative.vmd"));
  const QStringList expected{relative, long300, QStringLiteral("/tmp/three.png")};
  EXPECT_TRUE(WaitFor([&] { return ReceivedArguments(first.Output()).size() >= 3; }));
  EXPECT_EQ(ReceivedArguments(first.Output()), expected) << first.Output().toStdString();
}

TEST(Entry, BadArgumentsReachTheFirstOnlyAsFarAsTheyAreSafe) {
  TRoot root;
  root.EnableLogging();
  TProgram first(root);
  ASSERT_TRUE(WaitFor([&] { return root.SocketExists(); }));
  QStringList many;
  for (int i = 0; i < 10000; ++i)
    many.append(QStringLiteral("/f/%1").arg(i));
  const QString huge = QStringLiteral("/") + QString(100 * 1024, u'h');
  TProgram second(root, QStringList{QStringLiteral("/tmp/two\nlines"), huge} + many);
  ASSERT_TRUE(second.Process().waitForFinished(60000));
  EXPECT_EQ(second.Process().exitCode(), 0);
  EXPECT_TRUE(WaitFor([&] { return ReceivedArguments(first.Output()).contains(QStringLiteral("/f/4094")); }));
  EXPECT_EQ(first.Process().state(), QProcess::Running);
}

TEST(Entry, AStaleLockAfterAKilledFirstLetsTheNextOneStart) {
  TRoot root;
  {
    TProgram killed(root);
    ASSERT_TRUE(WaitFor([&] { return root.SocketExists(); }));
    ::kill(pid_t(killed.Process().processId()), SIGKILL);
    killed.Process().waitForFinished();
  }
  TProgram next(root);
  EXPECT_FALSE(next.Process().waitForFinished(4000)) << next.Output().toStdString();
  EXPECT_FALSE(next.Output().contains(QStringLiteral("There is already another instance running")));
}

TEST(Entry, AFirstInstanceSilentForTwoSecondsIsPassedOver) {
  TRoot root;
  const QString base = root.In("run") + QStringLiteral("/velmira-1447905585-") + QString::number(getuid());
  QLockFile held(base + QStringLiteral(".lock"));
  ASSERT_TRUE(held.tryLock(0));
  QLocalServer silent;
  ASSERT_TRUE(silent.listen(base + QStringLiteral(".socket")));
  TProgram next(root);
  EXPECT_FALSE(next.Process().waitForFinished(6000)) << next.Output().toStdString();
  EXPECT_FALSE(next.Output().contains(QStringLiteral("There is already another instance running")));
}

// Runs the entry; the first time it sees the main window it puts it at a place of the test's
// own (moving, when asked, a normal window to 120, 90 sized 700 x 500), then closes it as soon
// as the window lets it. Prints where the window first showed.
[[noreturn]] void RunEntryPlacingTheMainWindow(const TRoot& root, bool move) {
  root.Apply();
  QRect shown;
  bool maximized = false;
  bool seen = false;
  // Without a window manager nobody answers a mapped window's request to leave the maximized
  // state: the test takes the window down, and once the server has unmapped it, places it and
  // shows it again.
  QPointer<QWidget> placing;
  QElapsedTimer sinceHidden;
  bool placed = !move;
  TEntryOptions options;
  options.ApplicationCreated = [&] {
    auto* watch = new QTimer(QCoreApplication::instance());
    QObject::connect(watch, &QTimer::timeout, [&] {
      if (placing) {
        if (sinceHidden.elapsed() < 500)
          return;
        placing->setWindowState(Qt::WindowNoState);
        placing->move(120, 90);
        placing->resize(700, 500);
        placing->show();
        placing = nullptr;
        placed = true;
        return;
      }
      for (const QPointer<QWidget>& window : GuardedTopLevelWidgets()) {
        if (!window || window->objectName() != u"MainForm" || !window->isVisible())
          continue;
        if (!seen) {
          seen = true;
          shown = QRect(window->pos(), window->size());
          maximized = window->isMaximized();
          if (move) {
            window->hide();
            placing = window;
            sinceHidden.start();
          }
          return;
        }
        // Refused until the window is ready.
        if (placed)
          window->close();
      }
    });
    watch->start(20);
  };
  int argc = 1;
  char name[] = "velmira";
  char* argv[] = {name, nullptr};
  const int code = VelmiraMain(argc, argv, options);
  QFile session(root.UserData() + QStringLiteral("/Session.xml"));
  const bool stored = session.open(QIODevice::ReadOnly) && session.readAll().contains("Main.Left");
  std::fprintf(stderr, "code %d shown %d %d %d %d %s stored %d\n", code, shown.x(), shown.y(), shown.width(),
               shown.height(), maximized ? "maximized" : "normal", int(stored));
  std::_Exit(code == 0 && seen ? 0 : 3);
}

TEST(Entry, TheMainWindowOpensWhereItWasLeft) {
  // Both starts use one root.
  const TSharedRoot shared("VELMIRA_E2E_SHARED_ROOT");
  const TRoot root = shared.Root();
  // The first start shows the window maximized; closing it runs the shut-down, which stores
  // the place the test gave it.
  EXPECT_EXIT(RunEntryPlacingTheMainWindow(root, true), ::testing::ExitedWithCode(0),
              "code 0 shown .* maximized stored 1");
  EXPECT_EXIT(RunEntryPlacingTheMainWindow(root, false), ::testing::ExitedWithCode(0),
              "code 0 shown 120 90 700 500 normal stored 1");
}

namespace {

// The main road: what the program shows and what the case reads from it, on the main thread.

QWidget* MainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == u"MainForm")
      return window;
  return nullptr;
}

// The document frames that hold a document.
std::vector<TDocumentFrame*> DocumentFrames() {
  std::vector<TDocumentFrame*> frames;
  if (QWidget* main = MainWindow())
    for (TDocumentFrame* frame : main->findChildren<TDocumentFrame*>())
      if (frame->Data())
        frames.push_back(frame);
  return frames;
}

// The text of the document area's tab that shows the frame.
QString TabTextOf(TDocumentFrame& frame) {
  for (QWidget* above = frame.parentWidget(); above; above = above->parentWidget())
    if (auto* group = dynamic_cast<TOVTDocumentAreaGroup*>(above)) {
      const QTabBar* tabs = group->TabControl().tabBar();
      return tabs->tabText(tabs->currentIndex());
    }
  return QString();
}

// The only document frame, or null.
TDocumentFrame* OnlyFrame() {
  const std::vector<TDocumentFrame*> frames = DocumentFrames();
  return frames.size() == 1 ? frames.front() : nullptr;
}

QAction* MenuItem(const char* name) {
  QWidget* main = MainWindow();
  return main ? main->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// Opening a menu refreshes the state of every menu item, as it does for the user.
void OpenMenusOf(QAction* item) {
  for (QObject* owner : item->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(owner))
      emit menu->aboutToShow();
}

QWidget* ModalWindow();

// True when no command, stroke, dialog or file action holds the interface: New is enabled
// only then.
bool Unlocked() {
  QWidget* main = MainWindow();
  QAction* item = MenuItem("MenuNewDocument");
  // A closed main window has released its menus' services.
  if (!item || !main->isVisible() || ModalWindow())
    return false;
  OpenMenusOf(item);
  return item->isEnabled();
}

// Clicks a menu item as the user does: the menu opens first. The click runs from the event
// loop, so that a dialog it opens runs its own loop outside the case's timer.
void Click(const char* name) {
  QAction* item = MenuItem(name);
  if (!item) {
    std::fprintf(stderr, "no menu item %s\n", name);
    return;
  }
  OpenMenusOf(item);
  std::fprintf(stderr, "click %s (enabled %d)\n", name, int(item->isEnabled()));
  QTimer::singleShot(0, item, &QAction::trigger);
}

// The modal window on top, also one that is shown but not active (no window manager).
QWidget* ModalWindow() {
  if (QWidget* modal = QApplication::activeModalWidget())
    return modal;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isModal())
      return window;
  return nullptr;
}

bool IsMessage(const QWidget* window) {
  return window->inherits("TMessageForm") || qobject_cast<const QMessageBox*>(window);
}

QString Describe(const QWidget* window) {
  QStringList texts;
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (!label->text().isEmpty())
      texts.append(label->text());
  const QRect frame = window->frameGeometry();
  return QStringLiteral("%1 \"%2\" title \"%3\" texts [%4] at %5,%6 %7x%8 state %9")
      .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName(), window->windowTitle(),
           texts.join(QStringLiteral(" | ")))
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height())
      .arg(int(window->windowState()));
}

QString DescribeWindows() {
  QStringList shown;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible())
      shown.append(Describe(window) + (window->windowHandle() && window->windowHandle()->isExposed()
                                           ? QStringLiteral(" exposed")
                                           : QStringLiteral(" not exposed")));
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (window->isVisible())
      shown.append(QStringLiteral("window %1 \"%2\" at %3,%4 %5x%6%7")
                       .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName())
                       .arg(window->x())
                       .arg(window->y())
                       .arg(window->width())
                       .arg(window->height())
                       .arg(window->isExposed() ? QStringLiteral(" exposed") : QStringLiteral(" not exposed")));
  return shown.join(QStringLiteral("; "));
}

// Answers a shown file dialog with the path; false while none is shown or while it refuses the
// answer. The dialog leaves its name field alone in selectFile while the field has the focus, and
// then takes the selection from a directory listing that may still be loading, so the path goes
// into the field itself and the answer is repeated on the next tick until the dialog closes.
bool AnswerFileDialog(const QString& path) {
  auto* dialog = qobject_cast<QFileDialog*>(ModalWindow());
  if (!dialog || !dialog->isVisible())
    return false;
  std::fprintf(stderr, "file dialog \"%s\" answered with %s\n", qPrintable(dialog->windowTitle()), qPrintable(path));
  dialog->selectFile(path);
  if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    name->setText(path);
  static_cast<QDialog*>(dialog)->accept();
  return !dialog->isVisible();
}

std::vector<uint8_t> ActivePixels(const TDocumentFrame& frame) {
  const TZTKBitmap& bitmap = frame.Data()->Layer().Active()->Pixel();
  std::vector<uint8_t> data(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

// The active layer's pixels with where the stroke went.
struct TPaintedLayer {
  int32_t Width = 0;
  int32_t Height = 0;
  int Bpp = 0;
  std::vector<uint8_t> Pixels;

  bool White(TPoint at) const {
    const std::size_t offset = (std::size_t(at.Y) * Width + at.X) * Bpp;
    for (int channel = 0; channel < std::min(Bpp, 3); ++channel)
      if (Pixels[offset + channel] != 255)
        return false;
    return true;
  }

  // How much paint a column holds between two rows: the sum of how far below white it is.
  int64_t Ink(int32_t x, int32_t top, int32_t bottom) const {
    int64_t ink = 0;
    for (int32_t y = std::max(top, 0); y <= std::min(bottom, Height - 1); ++y)
      ink += 255 - Pixels[(std::size_t(y) * Width + x) * Bpp];
    return ink;
  }
};

TPaintedLayer ReadLayer(const TDocumentFrame& frame) {
  const TZTKBitmap& bitmap = frame.Data()->Layer().Active()->Pixel();
  return {bitmap.Width(), bitmap.Height(), bitmap.Bpp(), ActivePixels(frame)};
}

// A step of the road: Start runs once when it begins, Retry every RetryMs while it waits (a
// menu command refuses while an earlier action still holds the interface), Done is asked on
// every tick and ends it. A step that does not end within LimitMs fails the case with its name.
struct TRoadStep {
  const char* Name;
  std::function<void()> Start;
  std::function<bool()> Done;
  std::function<void()> Retry = {};
  int RetryMs = 3000;
  int LimitMs = 30000;
};

// The name of the step under way, for the watchdog: it ends the case if the main thread stops
// serving the case's timer altogether.
std::atomic<const char*> RoadStepName{"the start-up"};

[[noreturn]] void FailRoad(const char* step, const QString& why) {
  std::fprintf(stderr, "FAILED at step \"%s\": %s\nwindows: %s\n", step, qPrintable(why), qPrintable(DescribeWindows()));
  std::fflush(stderr);
  std::_Exit(5);
}

// A button of the main window's palettes, found by its name.
QAbstractButton* PaletteButton(const char* name) {
  QWidget* main = MainWindow();
  return main ? main->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
}

// Clicks a palette button with the mouse, from the event loop; a missing or disabled button
// fails the road, since its click would do nothing.
void ClickButton(const char* step, const char* name) {
  QAbstractButton* button = PaletteButton(name);
  if (!button || !button->isEnabled() || !button->isVisible())
    FailRoad(step, QStringLiteral("the button %1 cannot be clicked").arg(QString::fromLatin1(name)));
  std::fprintf(stderr, "click %s\n", name);
  QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

bool MainWindowReady() {
  QWidget* main = MainWindow();
  return main && main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed() && Unlocked();
}

// The last step of a road: the window stays until its show task has run.
TRoadStep FileExit() {
  return {"File > Exit", [] { Click("MenuExit"); }, [] { return false; },
          [] {
            if (Unlocked())
              Click("MenuExit");
          },
          2000, 60000};
}

// What the first start chooses and the next one must find again.
constexpr TColorRGB8 ChosenForeground{56, 34, 12};
constexpr TColorRGB8 ChosenBackground{100, 150, 200};
// Two variants of the program's brush library, neither of them what a pen end or the brush
// history starts with: the standard eraser variant for the tip, the default brush for the eraser.
const QUuid ChosenPenVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}")};
const QUuid ChosenEraserVariant{QStringLiteral("{6F1D2A40-51C3-4E7B-9A52-3C8E0B71D426}")};

QString RoadFile(const TRoot& root) { return root.In("tmp") + QStringLiteral("/road.vmd"); }

template <class TService>
std::shared_ptr<TService> Service() {
  return TApplicationHelper::Container().Resolve<TService>();
}

QString ColorText(TColorRGB8 color) {
  return QStringLiteral("%1,%2,%3").arg(int(color.R)).arg(int(color.G)).arg(int(color.B));
}

// The pen's end comes into range, or the pen leaves it, as the platform reports it.
void SendPenProximity(QPointingDevice::PointerType end, bool entering) {
  static const QPointingDevice pen(QStringLiteral("road pen tip"), 7101, QInputDevice::DeviceType::Stylus,
                                   QPointingDevice::PointerType::Pen,
                                   QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  static const QPointingDevice eraser(QStringLiteral("road pen eraser"), 7102, QInputDevice::DeviceType::Stylus,
                                      QPointingDevice::PointerType::Eraser,
                                      QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  QTabletEvent event(entering ? QEvent::TabletEnterProximity : QEvent::TabletLeaveProximity,
                     end == QPointingDevice::PointerType::Eraser ? &eraser : &pen, QPointF(), QPointF(), 0, 0, 0, 0,
                     0, 0, Qt::NoModifier, Qt::NoButton, Qt::NoButton);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

// Milliseconds of the road's clock at which the main thread last served the road's timer.
std::atomic<int64_t> RoadTickMs{0};

int64_t RoadClockMs() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Ends the case once the main thread has not served the road's timer for StallMs. Each thread's
// stack goes to the log first (through gdb, where the machine has it), so that a hang shows what
// the main thread waits for.
void WatchMainThread() {
  constexpr int64_t StallMs = 90000;
  RoadTickMs = RoadClockMs();
  std::thread([] {
    while (RoadClockMs() - RoadTickMs.load() < StallMs)
      std::this_thread::sleep_for(std::chrono::seconds(1));
    std::fprintf(stderr, "FAILED: the main thread stopped at step \"%s\"\n", RoadStepName.load());
    std::fflush(stderr);
    const std::string dump = "command -v gdb >/dev/null && gdb -p " + std::to_string(getpid()) +
                             " -batch -nx -ex 'thread apply all bt' 1>&2";
    [[maybe_unused]] const int ignored = std::system(dump.c_str());
    std::fflush(stderr);
    std::_Exit(6);
  }).detach();
}

// Runs the entry and walks the steps from a timer in its event loop. Answers the entry's exit
// code and the step the walk ended at ("Exit" when it reached the last, which the program's
// end finishes).
std::pair<int, const char*> WalkRoad(const std::vector<TRoadStep>& steps) {
  WatchMainThread();
  std::size_t current = 0;
  bool started = false;
  QElapsedTimer inStep, sinceRetry, sinceActivation;
  sinceActivation.start();
  TEntryOptions options;
  options.ApplicationCreated = [&] {
    // The program's own dialogs only: no platform's file dialog that the case could not answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto* watch = new QTimer(QCoreApplication::instance());
    // Every tick only looks and answers; whatever may open a dialog or run a loop is started
    // from the event loop, so that this timer keeps ticking inside such a loop.
    QObject::connect(watch, &QTimer::timeout, [&] {
      RoadTickMs = RoadClockMs();
      if (current >= steps.size())
        return;
      const TRoadStep& step = steps[current];
      if (!started) {
        started = true;
        RoadStepName = step.Name;
        std::fprintf(stderr, "step: %s\n", step.Name);
        inStep.start();
        sinceRetry.start();
        if (step.Start)
          step.Start();
        return;
      }
      QWidget* modal = ModalWindow();
      if (modal && IsMessage(modal))
        FailRoad(step.Name, QStringLiteral("a message was shown: ") + Describe(modal));
      // Xvfb runs no window manager: the case gives the main window the focus back, as the
      // window manager does when a dialog closes.
      if (QWidget* main = MainWindow();
          !modal && main && main->isVisible() && !main->isActiveWindow() && sinceActivation.elapsed() > 500) {
        sinceActivation.start();
        std::fprintf(stderr, "activating the main window\n");
        main->activateWindow();
      }
      if (step.Done()) {
        ++current;
        started = false;
        return;
      }
      if (inStep.elapsed() > step.LimitMs)
        FailRoad(step.Name, QStringLiteral("it did not end within %1 ms").arg(step.LimitMs));
      if (step.Retry && sinceRetry.elapsed() > step.RetryMs) {
        sinceRetry.start();
        step.Retry();
      }
    });
    watch->start(50);
  };
  int argc = 1;
  char name[] = "velmira";
  char* argv[] = {name, nullptr};
  const int code = VelmiraMain(argc, argv, options);
  return {code, current + 1 == steps.size() ? "Exit" : steps[current].Name};
}

// Runs the entry and walks the road: the colours and the pen's brushes chosen, File > New, a
// stroke with the mouse across the canvas, taken back with the button bar's Undo and brought
// again with its Redo, a look at an unbuilt tool's button, a stroke with the pen whose
// pressure rises, File > Save As into a VMD file, File > Close, File > Open of that file,
// File > Exit.
[[noreturn]] void RunMainRoad(const TRoot& root) {
  root.Apply();
  const QString path = RoadFile(root);

  int32_t eventsBefore = 0;
  TPaintedLayer painted;
  std::vector<TPoint> stroke, untouched;
  TPoint penLight, penHeavy;
  QElapsedTimer sinceShown;
  bool equal = false;
  struct {
    std::mutex Mutex;
    QStringList Texts;
  } openWarnings;
  const auto strokeRecorded = [&] {
    TDocumentFrame* frame = OnlyFrame();
    return frame && frame->Data()->Events().Count() == eventsBefore + 1 && Unlocked();
  };
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the colours and the brushes chosen",
       [] {
         const auto colors = Service<IColors>();
         colors->SetForegroundColor(ChosenForeground);
         colors->SetBackgroundColor(ChosenBackground);
         const auto brushes = Service<IBrushLibrary>();
         brushes->SetActiveVariant(ChosenPenVariant);
         // Turned over, the pen keeps the tip's variant and takes the eraser's, which the user
         // then chooses; turned back, it takes the tip's again.
         SendPenProximity(QPointingDevice::PointerType::Eraser, true);
         brushes->SetActiveVariant(ChosenEraserVariant);
         SendPenProximity(QPointingDevice::PointerType::Pen, true);
         SendPenProximity(QPointingDevice::PointerType::Pen, false);
       },
       [] {
         const QUuid active = Service<IBrushLibrary>()->GetActiveVariant();
         if (active != ChosenPenVariant)
           FailRoad("the colours and the brushes chosen",
                    QStringLiteral("turning the pen back gave the variant ") + active.toString());
         return true;
       }},
      {"File > New", [] { Click("MenuNewDocument"); },
       [] {
         // A new-document dialog, where there is one, is taken as it opens.
         if (QWidget* modal = ModalWindow(); modal && !IsMessage(modal) && qobject_cast<QDialog*>(modal)) {
           std::fprintf(stderr, "new-document dialog %s accepted\n", qPrintable(Describe(modal)));
           static_cast<QDialog*>(modal)->accept();
         }
         TDocumentFrame* frame = OnlyFrame();
         return frame && frame->isVisible() && frame->DocumentViewer().width() > 0 &&
                frame->DocumentViewer().window()->windowHandle()->isExposed() && Unlocked();
       },
       [] {
         if (DocumentFrames().empty() && Unlocked())
           Click("MenuNewDocument");
       }},
      {"the stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame)
           FailRoad("the stroke", QStringLiteral("the new document's frame went away"));
         eventsBefore = frame->Data()->Events().Count();
         QWidget& viewer = frame->DocumentViewer();
         const QPoint a(viewer.width() / 4, viewer.height() / 2), b(viewer.width() * 3 / 4, viewer.height() / 2);
         for (int i = 1; i <= 3; ++i)
           stroke.push_back(frame->Convert({a.x() + (b.x() - a.x()) * i / 4, a.y()},
                                           TDocumentConvertOption::ViewportToDocument));
         std::fprintf(stderr, "viewer %dx%d, stroke from %d,%d to %d,%d\n", viewer.width(), viewer.height(), a.x(),
                      a.y(), b.x(), b.y());
         QTimer::singleShot(0, &viewer, [&viewer, a, b] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, a);
           for (int i = 1; i <= 20; ++i)
             QTest::mouseMove(&viewer, a + (b - a) * i / 20);
           QTest::mouseRelease(&viewer, Qt::LeftButton, {}, b);
         });
       },
       [&] {
         if (!strokeRecorded())
           return false;
         TDocumentFrame* frame = OnlyFrame();
         painted = ReadLayer(*frame);
         const int32_t w = painted.Width, h = painted.Height;
         untouched = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, 0}, {w / 2, h - 1}};
         for (TPoint at : stroke)
           if (at.X < 0 || at.Y < 0 || at.X >= w || at.Y >= h || painted.White(at))
             FailRoad("the stroke", QStringLiteral("the layer is white at %1,%2 on the stroke").arg(at.X).arg(at.Y));
         for (TPoint at : untouched)
           if (!painted.White(at))
             FailRoad("the stroke", QStringLiteral("the layer changed at %1,%2 far from the stroke").arg(at.X).arg(at.Y));
         std::fprintf(stderr, "painted, modified %d\n", int(frame->Data()->Modified()));
         return true;
       }},
      // The button bar's Undo takes the stroke back, and its Redo brings it again.
      // A click the interface refused is repeated; one more step past either end does nothing.
      {"the button bar's Undo", [] { ClickButton("the button bar's Undo", "UndoBtn"); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const TPaintedLayer undone = ReadLayer(*frame);
         for (int32_t y = 0; y < undone.Height; ++y)
           for (int32_t x = 0; x < undone.Width; ++x)
             if (!undone.White({x, y}))
               return false;
         return true;
       },
       [] {
         if (Unlocked())
           ClickButton("the button bar's Undo", "UndoBtn");
       }},
      {"the button bar's Redo", [] { ClickButton("the button bar's Redo", "RedoBtn"); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && Unlocked() && ReadLayer(*frame).Pixels == painted.Pixels;
       },
       [] {
         if (Unlocked())
           ClickButton("the button bar's Redo", "RedoBtn");
       }},
      // A tool that is not built yet offers no button to press; the brush does.
      {"an unbuilt tool's button", {},
       [] {
         const QAbstractButton* selection = PaletteButton("SelectionToolBtn");
         const QAbstractButton* brush = PaletteButton("BrushToolBtn");
         if (!selection || !brush || selection->isEnabled() || !brush->isEnabled())
           FailRoad("an unbuilt tool's button", QStringLiteral("the selection tool's button is enabled, or the brush's is not"));
         return true;
       }},
      {"the pen stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame)
           FailRoad("the pen stroke", QStringLiteral("the document's frame went away"));
         eventsBefore = frame->Data()->Events().Count();
         QWidget& viewer = frame->DocumentViewer();
         // Across the document's lower part, clear of the mouse stroke and of the pixels
         // that must stay white.
         const int32_t w = painted.Width, h = painted.Height;
         penLight = {w / 4 + w / 10, h * 3 / 4};
         penHeavy = {w * 3 / 4 - w / 10, h * 3 / 4};
         const TPoint from = frame->Convert({w / 4, h * 3 / 4}, TDocumentConvertOption::DocumentToViewport);
         const TPoint to = frame->Convert({w * 3 / 4, h * 3 / 4}, TDocumentConvertOption::DocumentToViewport);
         const QPoint a(from.X, from.Y), b(to.X, to.Y);
         QTimer::singleShot(0, &viewer, [&viewer, a, b] {
           static const QPointingDevice pen(QStringLiteral("road pen"), 7001, QInputDevice::DeviceType::Stylus,
                                            QPointingDevice::PointerType::Pen,
                                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure,
                                            1, 2);
           const auto send = [&viewer](QEvent::Type type, QPoint at, double pressure, Qt::MouseButton button,
                                       Qt::MouseButtons buttons) {
             QTabletEvent event(type, &pen, QPointF(at), QPointF(viewer.mapToGlobal(at)), pressure, 0, 0, 0, 0, 0,
                                Qt::NoModifier, button, buttons);
             QCoreApplication::sendEvent(&viewer, &event);
             if (event.isAccepted())
               return;
             // As the platform does: a pen event the canvas leaves comes again as the pen's mouse event.
             const QEvent::Type mouse = type == QEvent::TabletPress     ? QEvent::MouseButtonPress
                                        : type == QEvent::TabletRelease ? QEvent::MouseButtonRelease
                                                                        : QEvent::MouseMove;
             QMouseEvent synthesized(mouse, QPointF(at), QPointF(viewer.mapToGlobal(at)), button, buttons,
                                     Qt::NoModifier, &pen);
             QCoreApplication::sendEvent(&viewer, &synthesized);
           };
           // The pressure rises from 0.1 to 0.9 along the stroke.
           send(QEvent::TabletPress, a, 0.1, Qt::LeftButton, Qt::LeftButton);
           for (int i = 1; i <= 40; ++i)
             send(QEvent::TabletMove, a + (b - a) * i / 40, 0.1 + 0.8 * i / 40, Qt::NoButton, Qt::LeftButton);
           send(QEvent::TabletRelease, b, 0.9, Qt::LeftButton, Qt::NoButton);
         });
       },
       [&] {
         if (!strokeRecorded())
           return false;
         painted = ReadLayer(*OnlyFrame());
         const int32_t reach = painted.Height / 8;
         const int64_t light = painted.Ink(penLight.X, penLight.Y - reach, penLight.Y + reach);
         const int64_t heavy = painted.Ink(penHeavy.X, penHeavy.Y - reach, penHeavy.Y + reach);
         std::fprintf(stderr, "pen ink light %lld heavy %lld\n", static_cast<long long>(light),
                      static_cast<long long>(heavy));
         if (light <= 0 || heavy <= light)
           FailRoad("the pen stroke", QStringLiteral("the paint does not grow with the pressure: %1 then %2")
                                          .arg(light)
                                          .arg(heavy));
         return true;
       }},
      {"the canvas on screen",
       [&] {
         OnlyFrame()->DocumentViewer().update();
         sinceShown.start();
       },
       [&] {
         // The paint has had time to reach the server; what the server shows is the view's
         // back buffer, pixel for pixel.
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || sinceShown.elapsed() < 1000 || !Unlocked())
           return false;
         auto& viewer = static_cast<TZTKImageBox&>(frame->DocumentViewer());
         QWidget* main = MainWindow();
         const QPoint at = viewer.mapTo(main, QPoint(0, 0));
         const QImage shot = QGuiApplication::primaryScreen()
                                 ->grabWindow(main->winId(), at.x(), at.y(), viewer.width(), viewer.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
         viewer.LockBuffer();
         const TZTKBackBuffer& buffer = *viewer.Buffer();
         const int32_t w = std::min<int32_t>(buffer.Width(), shot.width());
         const int32_t h = std::min<int32_t>(buffer.Height(), shot.height());
         int64_t differing = 0;
         for (int32_t y = 0; y < h; ++y)
           for (int32_t x = 0; x < w; ++x) {
             const uint8_t* pixel = buffer.GetPixelPtr(x, y);
             if ((shot.pixel(x, y) & 0xFFFFFF) != (uint32_t(pixel[2]) << 16 | uint32_t(pixel[1]) << 8 | pixel[0]))
               ++differing;
           }
         viewer.UnlockBuffer();
         std::fprintf(stderr, "screen %dx%d, back buffer %dx%d, %lld differing\n", shot.width(), shot.height(),
                      buffer.Width(), buffer.Height(), static_cast<long long>(differing));
         if (w < viewer.width() / 2 || h < viewer.height() / 2 || differing > 0)
           FailRoad("the canvas on screen", QStringLiteral("%1 of %2 x %3 pixels differ from the back buffer")
                                                .arg(differing)
                                                .arg(w)
                                                .arg(h));
         return true;
       }},
      // The wheel zooms in and out again; the document's tab follows each change of scale.
      {"the wheel zooms and the tab follows", {},
       [] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         QWidget* viewer = &frame->DocumentViewer();
         const QPointF at(viewer->width() / 2.0, viewer->height() / 2.0);
         const float before = frame->GetScale();
         for (const int delta : {-120, 120}) {
           QWheelEvent wheel(at, viewer->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
           QCoreApplication::sendEvent(viewer, &wheel);
           QCoreApplication::processEvents();
           const QString shown = TabTextOf(*frame);
           std::fprintf(stderr, "scale %g, tab \"%s\"\n", double(frame->GetScale()), qPrintable(shown));
           if (shown != frame->Title())
             FailRoad("the wheel zooms and the tab follows",
                      QStringLiteral("the tab says \"%1\" at the title \"%2\"").arg(shown, frame->Title()));
           if (delta < 0 && frame->GetScale() == before)
             FailRoad("the wheel zooms and the tab follows", QStringLiteral("the wheel left the scale as it was"));
         }
         if (frame->GetScale() != before)
           FailRoad("the wheel zooms and the tab follows", QStringLiteral("the scale did not come back"));
         return true;
       }},
      {"File > Save As", [] { Click("MenuSaveDocumentAs"); }, [&] { return AnswerFileDialog(path); },
       [] {
         if (Unlocked())
           Click("MenuSaveDocumentAs");
       }},
      {"the save", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && QFileInfo::exists(path) && !frame->Data()->Modified() && Unlocked();
       }},
      {"File > Close", [] { Click("MenuCloseDocument"); }, [] { return DocumentFrames().empty() && Unlocked(); },
       [] {
         if (!DocumentFrames().empty() && Unlocked())
           Click("MenuCloseDocument");
       }},
      {"File > Open",
       [&] {
         // From here on every warning the program logs is kept: opening a file it saved itself
         // must give none.
         if (const std::shared_ptr<TLog<void>> log = TLog<void>::Installed())
           log->SetOnNewMsg([&openWarnings](const TLogMsg& message) {
             if (message.Severity == TZTKLoggerSeverity::Warning) {
               const std::lock_guard lock(openWarnings.Mutex);
               openWarnings.Texts << message.Msg;
             }
           });
         Click("MenuOpenDocument");
       },
       [&] { return AnswerFileDialog(path); },
       [] {
         if (Unlocked())
           Click("MenuOpenDocument");
       }},
      {"the opening", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const TPaintedLayer reopened = ReadLayer(*frame);
         if (reopened.Width != painted.Width || reopened.Height != painted.Height || reopened.Bpp != painted.Bpp)
           FailRoad("the opening", QStringLiteral("the reopened layer is %1 x %2 x %3")
                                       .arg(reopened.Width)
                                       .arg(reopened.Height)
                                       .arg(reopened.Bpp));
         for (TPoint at : stroke)
           if (reopened.White(at))
             FailRoad("the opening", QStringLiteral("the reopened layer is white at %1,%2").arg(at.X).arg(at.Y));
         for (TPoint at : untouched)
           if (!reopened.White(at))
             FailRoad("the opening", QStringLiteral("the reopened layer changed at %1,%2").arg(at.X).arg(at.Y));
         equal = reopened.Pixels == painted.Pixels;
         std::fprintf(stderr, "reopened %s, equal %d\n", qPrintable(frame->Data()->FileName()), int(equal));
         {
           const std::lock_guard lock(openWarnings.Mutex);
           if (!openWarnings.Texts.isEmpty())
             FailRoad("the opening", QStringLiteral("the log holds warnings: ") + openWarnings.Texts.join(QStringLiteral("; ")));
         }
         if (const std::shared_ptr<TLog<void>> log = TLog<void>::Installed())
           log->SetOnNewMsg({});
         // The pen is turned over at once, as a user may while the opening ends: the window may
         // still be blocked by the open command, which tells the menus before the window.
         const auto* form = qobject_cast<const TMainForm*>(MainWindow());
         std::fprintf(stderr, "the pen turned over while the window is blocked: %d\n",
                      int(form && form->BlockOverlayShown()));
         SendPenProximity(QPointingDevice::PointerType::Eraser, true);
         return true;
       }},
      // The program is quit with the pen turned over; the tip takes its variant back as the
      // window closes, so that the next start's tip paints with it. The one turn takes effect,
      // also when the window was still blocked when it came.
      {"the pen turned over", {},
       [] { return Unlocked() && Service<IBrushLibrary>()->GetActiveVariant() == ChosenEraserVariant; }},
      FileExit(),
  };

  const TTimerWarnings timerWarnings;
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s equal %d timer warnings %d\n", code, at, int(equal), TTimerWarnings::Counted());
  std::_Exit(code == 0 && equal && TTimerWarnings::Counted() == 0 ? 0 : 3);
}

// Runs the entry again on the road's root: the colours, the brush history and the variants of
// the pen's tip and eraser are those of the first start, and File > Open Recent opens the road's file.
[[noreturn]] void RunNextStart(const TRoot& root) {
  root.Apply();
  const QString path = RoadFile(root);
  bool restored = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the colours and the brushes restored", {},
       [&] {
         const auto colors = Service<IColors>();
         const auto history = Service<IBrushHistory>();
         const QString found =
             QStringLiteral("colours %1 / %2, brush history %3 first %4")
                 .arg(ColorText(colors->GetForegroundColor()), ColorText(colors->GetBackgroundColor()))
                 .arg(history->ItemCount())
                 .arg(history->ItemCount() > 0 ? history->GetItem(0).toString() : QString());
         std::fprintf(stderr, "%s\n", qPrintable(found));
         if (colors->GetForegroundColor() != ChosenForeground || colors->GetBackgroundColor() != ChosenBackground ||
             history->ItemCount() < 1 || history->GetItem(0) != ChosenPenVariant)
           FailRoad("the colours and the brushes restored", found);
         // The tip paints with the variant last used with it; turned over, the pen takes the
         // variant last used with the eraser, and turned back, the tip's again.
         const auto brushes = Service<IBrushLibrary>();
         SendPenProximity(QPointingDevice::PointerType::Pen, true);
         const QUuid tip = brushes->GetActiveVariant();
         SendPenProximity(QPointingDevice::PointerType::Eraser, true);
         const QUuid eraser = brushes->GetActiveVariant();
         SendPenProximity(QPointingDevice::PointerType::Pen, true);
         SendPenProximity(QPointingDevice::PointerType::Pen, false);
         const QUuid tipAgain = brushes->GetActiveVariant();
         if (tip != ChosenPenVariant || eraser != ChosenEraserVariant || tipAgain != ChosenPenVariant)
           FailRoad("the colours and the brushes restored",
                    QStringLiteral("the tip took the variant %1, the eraser %2, the tip again %3")
                        .arg(tip.toString(), eraser.toString(), tipAgain.toString()));
         restored = true;
         return true;
       }},
      {"File > Open Recent",
       [&] {
         QAction* item = MenuItem("MenuMRU1");
         if (!item || item->text() != QStringLiteral("1: ") + path)
           FailRoad("File > Open Recent", QStringLiteral("the first recent item is \"%1\"").arg(item ? item->text() : QString()));
         Click("MenuMRU1");
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         std::fprintf(stderr, "opened %s\n", qPrintable(frame->Data()->FileName()));
         if (QFileInfo(frame->Data()->FileName()) != QFileInfo(path))
           FailRoad("File > Open Recent", QStringLiteral("it opened ") + frame->Data()->FileName());
         return true;
       },
       [] {
         if (DocumentFrames().empty() && Unlocked())
           Click("MenuMRU1");
       }},
      FileExit(),
  };
  const TTimerWarnings timerWarnings;
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s restored %d timer warnings %d\n", code, at, int(restored),
               TTimerWarnings::Counted());
  std::_Exit(code == 0 && restored && TTimerWarnings::Counted() == 0 ? 0 : 3);
}

} // namespace

// The road a user takes: colours and brushes chosen, File > New, a stroke with the mouse, undone
// and redone from the button bar, and one with the pen, Save As into a VMD file, Close, Open the
// file again and Exit; the reopened layer equals the painted one byte for byte. The next start
// brings the choices back and opens the file from File > Open Recent.
TEST(Entry, ANewDocumentPaintedSavedAndReopenedKeepsItsPixels) {
  const TSharedRoot shared("VELMIRA_E2E_ROAD_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunMainRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit equal 1 timer warnings 0");
  // The next start restores what the first chose and offers the file among the recent ones.
  EXPECT_EXIT(RunNextStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit restored 1 timer warnings 0");
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Every case runs its program in a re-executed child; the style must be known here, before
  // the cases set it, or the child takes itself for the driver and makes a core application
  // whose event dispatcher never delivers the window system's events to the entry's windows.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The driver itself needs an application for its local server and process handling; a
  // child that runs the entry makes its own.
  QCoreApplication* application = nullptr;
  if (!::testing::internal::InDeathTestChild() && !qEnvironmentVariableIsSet(ChildVariable))
    application = new QCoreApplication(argc, argv);
  const int result = RUN_ALL_TESTS();
  delete application;
  return result;
}
