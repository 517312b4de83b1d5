/*
 * Runs the static functions of TProductUpdaterInstaller against real Linux state where it can: the
 * test's own /proc entry and a flock on a file in a temporary folder. Waiting is tested with
 * scripted probes and short times instead of a process. The logged sentence tells its three
 * failing ends apart, so the default logger is swapped for a TKeptLog and put back afterwards. The
 * installation folder is static state too, and the last test resets it before judging the result.
 */
#include "app/updates/Velmira.ProductUpdater.Installer.h"

#include "engine/base/ZTK.Logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace InstallerTests {

// Keeps the messages logged while it is installed.
class TKeptLog : public TZTKLogger {
public:
  // Remembers the logger in use at construction, so the object has to be made before SetDefault
  // installs it; otherwise FPrevious would point at the object itself.
  TKeptLog() : FPrevious(TZTKLogger::Current()) {}
  ~TKeptLog() override = default;
  void Log(TZTKLoggerSeverity, const QString& msg) override {
    const std::lock_guard lock(FLock);
    FMessages << msg;
  }
  bool Accepts(TZTKLoggerSeverity) const override { return true; }
  // Empties the list under the same lock, so a case sees just the messages logged since the last
  // call.
  QStringList Take() {
    const std::lock_guard lock(FLock);
    return std::exchange(FMessages, {});
  }
  std::shared_ptr<TZTKLogger> FPrevious;

private:
  std::mutex FLock;
  QStringList FMessages;
};

TEST(UpdateInstaller, FindsARunningProcessByTheNameOfItsExecutable) {
  const QString path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  const QString self = QFileInfo(path).fileName();
  ASSERT_FALSE(self.isEmpty());
  EXPECT_TRUE(TProductUpdaterInstaller::IsProcessRunning(self));
  EXPECT_TRUE(TProductUpdaterInstaller::IsProcessRunning(self.toUpper()));
  EXPECT_TRUE(TProductUpdaterInstaller::IsProcessRunning(path));
  EXPECT_FALSE(TProductUpdaterInstaller::IsProcessRunning(QStringLiteral("no-such-velmira-helper")));
}

TEST(UpdateInstaller, StartedMeansSomeoneHoldsTheLockAndTheCheckCreatesNothing) {
  QTemporaryDir folder;
  const QString lock = folder.filePath(TProductUpdaterInstaller::LockName);
  EXPECT_FALSE(TProductUpdaterInstaller::IsStarted(lock));
  EXPECT_FALSE(QFileInfo::exists(lock));
  // A flock belongs to the open file description, so this descriptor conflicts with one that
  // IsStarted opens itself, and one process can play both holder and asker.
  const int held = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  EXPECT_FALSE(TProductUpdaterInstaller::IsStarted(lock)) << "a lock file left behind is no running installer";
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(TProductUpdaterInstaller::IsStarted(lock));
  EXPECT_TRUE(TProductUpdaterInstaller::IsStarted(lock)) << "the check leaves the lock to its holder";
  ::close(held);
  // Closing the last descriptor drops the lock while the file stays, so the answer follows the
  // lock and not the file's existence.
  EXPECT_FALSE(TProductUpdaterInstaller::IsStarted(lock));
}

TEST(UpdateInstaller, WaitingEndsWithTheInstallersLockItsEndOrTheTimeout) {
  struct TCase {
    int RunsFor; // checks that see the process running, -1 all
    int LocksAfter; // polls before it holds the lock, -1 never
    bool Started;
  };
  // The probes count after comparing: {-1, 3} says no to polls 0, 1 and 2 and yes to the fourth.
  // {4, -1} sees the process four times and then gone, which is logged as terminated, while {0,
  // -1} does not see it even once and is logged as not running. The last case has neither event
  // and runs into the timeout.
  const TCase cases[] = {{-1, 3, true}, {0, -1, false}, {4, -1, false}, {-1, -1, false}};
  // Matched to the cases by index, so both arrays must keep the same order.
  const char* const messages[] = {"Update installer is started", "Update installer process is not running",
                                  "Update installer process has been terminated",
                                  "Timeout while waiting for update installer"};
  auto log = std::make_shared<TKeptLog>();
  TZTKLogger::SetDefault(log);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TCase& c = cases[i];
    int running = 0, polls = 0;
    TProductUpdaterInstaller::TProbes probes;
    probes.IsProcessRunning = [&] { return c.RunsFor < 0 || running++ < c.RunsFor; };
    probes.IsStarted = [&] { return c.LocksAfter >= 0 && polls++ >= c.LocksAfter; };
    probes.Timeout = std::chrono::milliseconds(300);
    probes.Interval = std::chrono::milliseconds(1);
    EXPECT_EQ(TProductUpdaterInstaller::WaitForStart(probes), c.Started) << c.RunsFor << " " << c.LocksAfter;
    const QStringList logged = log->Take();
    ASSERT_EQ(logged.size(), 1) << logged.join(u'|').toStdString();
    EXPECT_TRUE(logged[0].endsWith(QString::fromLatin1(messages[i]))) << logged[0].toStdString();
  }
  TZTKLogger::SetDefault(log->FPrevious);
  EXPECT_EQ(TProductUpdaterInstaller::WaitTimeout, std::chrono::milliseconds(30000));
  EXPECT_EQ(TProductUpdaterInstaller::PollInterval, std::chrono::milliseconds(100));
  EXPECT_EQ(TProductUpdaterInstaller::ImageName, QStringLiteral("velmira-update"));
  EXPECT_EQ(TProductUpdaterInstaller::LockName, QStringLiteral("VelmiraUpdateInstaller.lock"));
}

// A named installation is the one handed over, never the folder of the running program (where
// the build keeps a real helper beside the tests).
TEST(UpdateInstaller, HandsOverTheNamedInstallationOnly) {
  QTemporaryDir installation;
  ASSERT_TRUE(installation.isValid());
  TProductUpdaterInstaller::SetInstallationFolder(installation.path());
  EXPECT_EQ(TProductUpdaterInstaller::InstallationFolder(), installation.path());
  const auto result = TProductUpdaterInstaller::HandOver(-1, QStringLiteral("program.zip"));
  TProductUpdaterInstaller::SetInstallationFolder({});
  EXPECT_EQ(result.Error, TRUPError::Unsupported);
  EXPECT_EQ(TProductUpdaterInstaller::InstallationFolder(), QCoreApplication::applicationDirPath());
}

} // namespace InstallerTests
