// The program's start and end under an X server: the entry function in a child process for the
// windows and the settings files, and two real velmira processes for the single instance.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/dialogs/ErrorFormUnit.h"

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
        if (auto* form = qobject_cast<TErrorForm*>(window); form && form->isVisible()) {
          std::fprintf(stderr, "error window: %s\n", qPrintable(form->ErrorMsg()));
          form->done(QDialog::Accepted);
        }
        // The program's own message box, which the error handler shows without a full report.
        if (auto* message = qobject_cast<QDialog*>(window); message && message->isVisible() &&
                                                            window->inherits("TMessageForm")) {
          for (const QLabel* label : message->findChildren<QLabel*>())
            if (!label->text().isEmpty())
              std::fprintf(stderr, "error window: %s\n", qPrintable(label->text()));
          message->done(1);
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
