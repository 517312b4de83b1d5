// The update helper as the program hands over to it: started on the verified package's
// descriptor, it holds the installer lock while the program still runs, then swaps the
// installation and starts the new version with -UpdateInstalled; a package that reaches outside
// changes nothing.

#include "app/updates/Velmira.ProductUpdater.Installer.h"

#include "platform/Velmira.UpdatePackage.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/support/Velmira.ZipPackageBuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// A build without the updates has no helper.
#ifdef VELMIRA_UPDATE_HELPER
namespace UpdateHelperTests {

// What one hand-over showed. The defaults are the failing values, so a hand-over that stops early
// fails the tests' checks without an error path of its own.
struct THandOver {
  bool HeldTheLock = false;
  bool UnchangedWhileRunning = false;
  // Stays -1 when the helper could not be started, could not be waited for or was ended by a
  // signal.
  int ExitCode = -1;
};

// Gives each test a temporary folder with an installation, the lock file's path beside it and a
// running process that plays the program. HandOver then takes the helper through the whole
// exchange.
class UpdateHelper : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    Installation = FFolder.filePath(QStringLiteral("velmira"));
    // Lies beside the installation folder, not in it, so swapping that folder does not move the
    // lock.
    Lock = FFolder.filePath(TProductUpdaterInstaller::LockName);
    Started = FFolder.filePath(QStringLiteral("started"));
    ASSERT_TRUE(QDir().mkpath(Installation));
    Write(Installation + QStringLiteral("/velmira"), "old program");
    // The program the helper waits for.
    FProgram.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(FProgram.waitForStarted());
  }
  void TearDown() override {
    FProgram.kill();
    FProgram.waitForFinished();
  }
  // The assertion leaves only this function, not the calling test. The file is closed, and so
  // flushed, when the function returns.
  static void Write(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // The marker keeps a missing file apart from an empty one, which the wait for the started
  // program relies on.
  static QByteArray Read(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // Starts the helper on the package as the program does, waits until it holds the lock, ends
  // the program and waits for the helper.
  THandOver HandOver(const TZipPackageBuilder& package) {
    THandOver result;
    const QString fileName = FFolder.filePath(QStringLiteral("package.zip"));
    if (!package.Write(fileName))
      return result;
    const int descriptor = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    // Our copy of the descriptor is closed straight after this call, whether or not it succeeded,
    // so the helper has to work from its own.
    const int64_t helper = TProductUpdaterInstaller::Start(QStringLiteral(VELMIRA_UPDATE_HELPER), descriptor,
                                                           Installation, Lock, FProgram.processId());
    ::close(descriptor);
    if (helper <= 0)
      return result;
    TProductUpdaterInstaller::TProbes probes;
    probes.IsStarted = [this] { return TProductUpdaterInstaller::IsStarted(Lock); };
    probes.Timeout = std::chrono::milliseconds(30000);
    // Must come before the kill below: the lock has to be seen while the program still runs, for
    // at most 30 seconds.
    result.HeldTheLock = TProductUpdaterInstaller::WaitForStart(probes);
    result.UnchangedWhileRunning = Read(Installation + QStringLiteral("/velmira")) == "old program";
    // The wait after the kill reaps the process. Until then its id would live on as a zombie's.
    FProgram.kill();
    FProgram.waitForFinished();
    int status = 0;
    // waitpid works only on a child of this process, so Start has to leave the helper as one.
    // WEXITSTATUS has a meaning only after WIFEXITED.
    if (::waitpid(pid_t(helper), &status, 0) == pid_t(helper) && WIFEXITED(status))
      result.ExitCode = WEXITSTATUS(status);
    return result;
  }

  QTemporaryDir FFolder;
  QProcess FProgram;
  QString Installation, Lock, Started;
};

TEST_F(UpdateHelper, SwapsTheInstallationOnceTheProgramEndedAndStartsTheNewVersion) {
  // The new program is a script that writes its own path and arguments to the Started file, which
  // proves both that it ran and how it was called.
  const QByteArray script = "#!/bin/sh\necho \"$0 $*\" > '" + QFile::encodeName(Started) + "'\n";
  TZipPackageBuilder package;
  package.Add(QStringLiteral("velmira"), script, false, 0100755)
      .Add(QStringLiteral("share/Standard/Messages.dat"), "messages");
  const THandOver handOver = HandOver(package);
  EXPECT_TRUE(handOver.HeldTheLock);
  EXPECT_TRUE(handOver.UnchangedWhileRunning);
  // Fatal, because the checks below make sense only after a finished swap.
  ASSERT_EQ(handOver.ExitCode, 0);
  EXPECT_EQ(Read(Installation + QStringLiteral("/share/Standard/Messages.dat")), "messages");
  EXPECT_EQ(Read(TUpdatePackage::PreviousFolder(Installation) + QStringLiteral("/velmira")), "old program");
  QElapsedTimer waited;
  waited.start();
  // The helper may exit before the new program has written anything, and the shell creates the
  // file before echo fills it, so both missing and empty mean waiting on. After 30 seconds the
  // loop gives up and the comparison below fails.
  while (Read(Started).isEmpty() || Read(Started) == "<missing>") {
    if (waited.elapsed() > 30000)
      break;
    QThread::msleep(20);
  }
  EXPECT_EQ(Read(Started).trimmed(), QFile::encodeName(Installation + QStringLiteral("/velmira -UpdateInstalled")));
}

TEST_F(UpdateHelper, ARefusedPackageLeavesTheInstallationAsItWas) {
  TZipPackageBuilder package;
  package.Add(QStringLiteral("velmira"), "new", false, 0100755).Add(QStringLiteral("../outside"), "x");
  const THandOver handOver = HandOver(package);
  EXPECT_TRUE(handOver.HeldTheLock);
  EXPECT_EQ(handOver.ExitCode, 4);
  EXPECT_EQ(Read(Installation + QStringLiteral("/velmira")), "old program");
  // Unpacked into a folder beside the installation, "../outside" would land exactly here.
  EXPECT_FALSE(QFileInfo::exists(FFolder.filePath(QStringLiteral("outside"))));
  EXPECT_FALSE(QFileInfo::exists(Installation + QStringLiteral(".staging")));
  EXPECT_FALSE(QFileInfo::exists(Started));
}

} // namespace UpdateHelperTests
#endif
