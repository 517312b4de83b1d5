// A "Messages.dat" shipped in the Standard folder: its one ShowOnlyOnce message comes up once
// the main window is shown, and its button closes it and opens Edit > Preferences; the next
// start shows nothing.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "app/welcome/Velmira.WelcomeMessage.Encryption.h"
#include "app/welcome/Velmira.WelcomeMessagesKey.h"
#include "ui/dialogs/preferences/PreferencesFormUnit.h"

#include <QPushButton>

#include <unistd.h>

namespace WelcomeMessagesE2E {

// Sets up a temporary program folder with an enciphered message file and starts this same test
// driver from it twice, as a child process on one root. An environment variable names the start to
// play: the test body looks at it first and enters a run function that does not return, while the
// parent goes on to build the folder. The first start answers the message and the preferences
// window it opens; the second watches for 3 s that no message comes. The parent judges both by
// exit code and by a summary line in their output.
constexpr char WelcomeMessageJson[] =
    R"({"items":[{"identifier":"{6A2F0C1E-93B4-4D75-A8E6-1F0B2C3D4E5F}",)"
    R"("showOptions":{"showMode":"ShowOnlyOnce"},"filters":[{"kind":"Origin","value":"Startup"}],)"
    R"("caption":{"english":"Welcome to %s"},"text":{"english":"Thank you for choosing %s."},)"
    R"("buttons":[{"caption":{"english":"Settings"},"url":{"english":"MenuCommand:TPreferencesCommand"},)"
    R"("top":300,"left":20,"width":120,"height":24}]}]})";

// A program folder beside the program's own: a link to this driver, the filter library, the
// Standard folder's container and the shipped message file.
class TWelcomeInstallation {
public:
  // Made beside the real program, so that a hard link to the driver can work; where it fails, the
  // file is copied. Failures are gathered in FValid, and && skips the remaining steps after the
  // first one.
  TWelcomeInstallation() : FFolder(Program().absolutePath() + QStringLiteral("/e2e-welcome-XXXXXX")) {
    const QString self = QCoreApplication::applicationFilePath();
    const QString driver = FFolder.filePath(QStringLiteral("e2e_tests"));
    // The folder must exist before the container is linked into it and the message file is written
    // there.
    QDir().mkpath(FFolder.filePath(QStringLiteral("Standard")));
    const QString from = Program().absolutePath();
    FValid = FFolder.isValid() &&
             (::link(QFile::encodeName(self).constData(), QFile::encodeName(driver).constData()) == 0 ||
              QFile::copy(self, driver)) &&
             QFile::link(from + QStringLiteral("/Filter.plg"), FFolder.filePath(QStringLiteral("Filter.plg"))) &&
             QFile::link(from + QStringLiteral("/Standard/Resources.dat"),
                         FFolder.filePath(QStringLiteral("Standard/Resources.dat")));
    QFile messages(FFolder.filePath(QStringLiteral("Standard/Messages.dat")));
    FValid = FValid && messages.open(QIODevice::WriteOnly) &&
             messages.write(EncipherWelcomeMessages(QString::fromUtf8(WelcomeMessageJson), QStringLiteral(VELMIRA_WELCOME_MESSAGES_KEY))) > 0;
  }
  // Static because the constructor calls it to initialise FFolder, before the object is complete.
  static QFileInfo Program() { return QFileInfo(QStringLiteral(VELMIRA_PROGRAM)); }
  bool IsValid() const { return FValid; }

  // The caller owns the process, so its exit code can still be read afterwards. On a timeout the
  // returned text lacks the summary line, which fails the caller's check.
  QString RunChild(const TRoot& root, const char* child, QProcess& process) const {
    QProcessEnvironment env = root.Environment();
    env.insert(QString::fromLatin1(ChildVariable), QString::fromLatin1(child));
    process.setProcessEnvironment(env);
    // Both channels are merged so that one read returns the summary together with everything else
    // the child printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(FFolder.filePath(QStringLiteral("e2e_tests")), {QStringLiteral("--gtest_filter=WelcomeMessages.*")});
    if (!process.waitForFinished(300000))
      return QStringLiteral("the child did not end");
    return QString::fromLocal8Bit(process.readAll());
  }

private:
  // Deletes the folder when it is destroyed, so the installation has to outlive both children.
  QTemporaryDir FFolder;
  bool FValid = false;
};

// Null also when some other modal window is open, so callers simply go on waiting.
QWidget* WelcomeWindow() {
  QWidget* modal = ModalWindow();
  return modal && modal->objectName() == QLatin1String("WelcomeMessageForm") ? modal : nullptr;
}

[[noreturn]] void RunFirstStart() {
  bool welcomed = false, ok = false;
  const std::vector<TRoadStep> steps{
      {"the welcome window shows after the main window", {},
       [&] {
         QWidget* main = MainWindow();
         QWidget* welcome = WelcomeWindow();
         if (!welcome || !main || !main->isVisible())
           return false;
         // The title also shows that the caption's %s was filled in.
         if (welcome->windowTitle() != QLatin1String("Welcome to Velmira"))
           FailRoad("the welcome window", Describe(welcome));
         welcomed = true;
         // The click is queued, so this condition returns before the button closes the window and
         // opens the next one.
         for (QPushButton* button : welcome->findChildren<QPushButton*>())
           if (button->text() == QLatin1String("Settings"))
             QTimer::singleShot(0, button, &QPushButton::click);
         return true;
       },
       {}, 3000, 120000},
      {"its button opens Edit > Preferences", {},
       [&] {
         auto* form = qobject_cast<TPreferencesForm*>(ModalWindow());
         if (!form || !form->isVisible())
           return false;
         // True only if the message was seen before the preferences came up.
         ok = welcomed;
         QTimer::singleShot(0, form, &QDialog::reject);
         return true;
       }},
      {"the preferences window closed", {}, [] { return !ModalWindow() && Unlocked(); }},
      FileExit()};
  WalkRoadAndExit(steps, "welcome", ok);
}

[[noreturn]] void RunSecondStart() {
  bool none = true;
  QElapsedTimer sinceReady;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"no welcome window for 3 s", [&] { sinceReady.start(); },
       [&] {
         if (WelcomeWindow())
           none = false;
         // A message ends the wait early with none already false; otherwise the step holds until
         // more than 3000 ms have passed.
         return !none || sinceReady.elapsed() > 3000;
       },
       {}, 3000, 10000},
      FileExit()};
  WalkRoadAndExit(steps, "none", none);
}

}  // namespace WelcomeMessagesE2E

TEST(WelcomeMessages, AShippedMessageShowsOnceAndItsButtonOpensThePreferences) {
  using namespace WelcomeMessagesE2E;
  // Comes before the root and the installation are made, so a child does not build a folder of its
  // own.
  if (qEnvironmentVariable(ChildVariable) == u"WelcomeFirst")
    RunFirstStart();
  if (qEnvironmentVariable(ChildVariable) == u"WelcomeSecond")
    RunSecondStart();
  TRoot root;
  TWelcomeInstallation installation;
  ASSERT_TRUE(installation.IsValid());
  QProcess first;
  const QString firstOutput = installation.RunChild(root, "WelcomeFirst", first);
  EXPECT_EQ(first.exitCode(), 0) << firstOutput.toStdString();
  EXPECT_TRUE(firstOutput.contains("code 0 step Exit welcome 1")) << firstOutput.toStdString();
  QProcess second;
  // Same root and same folder as before, so the message file is still there and just the earlier
  // start makes the difference.
  const QString secondOutput = installation.RunChild(root, "WelcomeSecond", second);
  EXPECT_EQ(second.exitCode(), 0) << secondOutput.toStdString();
  EXPECT_TRUE(secondOutput.contains("code 0 step Exit none 1")) << secondOutput.toStdString();
}
