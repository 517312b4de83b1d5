/*
 * Launches the helper that replaces the installation and finds out whether it is at work. HandOver
 * looks for the helper in the installation folder and calls Start, which passes on the open
 * package, the folder, the lock file's name and this process's id. A successful HandOver means no
 * more than that a process was launched; WaitForStart then polls the process list and the lock
 * until the helper holds it, ends or runs out of time. Both sides must use the same LockFileName,
 * or the wait never succeeds.
 */
#include "app/updates/Velmira.ProductUpdater.Installer.h"

#include "app/environment/Velmira.Folders.h"
#include "app/environment/Velmira.SingleInstance.LocalSocket.h"
#include "core/Core.Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <spawn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <vector>
#include <unistd.h>

const QString TProductUpdaterInstaller::ImageName = QStringLiteral("velmira-update");
const QString TProductUpdaterInstaller::LockName = QStringLiteral("VelmiraUpdateInstaller.lock");

extern char** environ;

namespace {

using TInstallerLog = TLog<TProductUpdaterInstaller>;

// The executable of a process, without the mark the kernel adds once the file was replaced.
QString ProcessImage(const QString& processFolder) {
  // The link target is empty when the process has ended or its link may not be read;
  // IsProcessRunning then passes over it.
  QString image = QFile::symLinkTarget(processFolder + QStringLiteral("/exe"));
  // A helper whose file was replaced while it runs shows as ".../velmira-update (deleted)", which
  // would not match ImageName without the cut.
  const QString deleted = QStringLiteral(" (deleted)");
  if (image.endsWith(deleted))
    image.chop(deleted.size());
  return image;
}

} // namespace

QString TProductUpdaterInstaller::LockFileName() { return JoinPath(SingleInstanceRuntimeFolder(), LockName); }

bool TProductUpdaterInstaller::IsProcessRunning(const QString& imageName) {
  const QDir processes(QStringLiteral("/proc"));
  for (const QString& entry : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // Folders of /proc named by a number are processes; others, such as "sys", are skipped.
    bool number = false;
    entry.toUInt(&number);
    if (!number)
      continue;
    const QString image = ProcessImage(processes.filePath(entry));
    if (image.isEmpty())
      continue;
    // A match tells that some process has this image name, not that it is the one Start launched.
    if (QFileInfo(image).fileName().compare(imageName, Qt::CaseInsensitive) == 0 ||
        image.compare(imageName, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

bool TProductUpdaterInstaller::IsStarted(const QString& lockFileName) {
  const int descriptor = ::open(QFile::encodeName(lockFileName).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0)
    return false;
  // A shared lock is refused with EWOULDBLOCK just while another open file holds an exclusive one.
  // If it is granted instead, nobody was holding the file exclusively, and the close below
  // releases it at once.
  const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(descriptor);
  return held;
}

int64_t TProductUpdaterInstaller::Start(const QString& helper, int descriptor, const QString& installation,
                                        const QString& lockFileName, int64_t waitPid) {
  // The helper finds the package as its descriptor 3; no other descriptor of the program
  // reaches it.
  constexpr int PackageDescriptor = 3;
  // The copy is numbered 4 or higher on purpose. If descriptor were already 3, a dup2 onto itself
  // would leave its close-on-exec flag as it was; from another number, dup2 always makes a 3 that
  // survives the exec.
  const int handed = ::fcntl(descriptor, F_DUPFD_CLOEXEC, PackageDescriptor + 1);
  if (handed < 0)
    return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the order they are added, so this has to precede the close-from, which
  // closes handed in the child.
  posix_spawn_file_actions_adddup2(&actions, handed, PackageDescriptor);
  // Also those left inheritable (a pipe of a parent process, a plug-in's file): a pipe's reader
  // would otherwise wait for the helper too.
  posix_spawn_file_actions_addclosefrom_np(&actions, PackageDescriptor + 1);
  const QByteArray program = QFile::encodeName(helper);
  std::vector<QByteArray> arguments{program,
                                    QByteArrayLiteral("--package-fd=") + QByteArray::number(PackageDescriptor),
                                    QByteArrayLiteral("--installation=") + QFile::encodeName(installation),
                                    QByteArrayLiteral("--lock=") + QFile::encodeName(lockFileName),
                                    QByteArrayLiteral("--wait-pid=") + QByteArray::number(qint64(waitPid))};
  // These pointers lead into the buffers of arguments, which must stay unchanged until posix_spawn
  // has returned; the list ends with a null pointer.
  std::vector<char*> argv;
  for (QByteArray& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns the error number itself and does not search PATH, so helper has to be a
  // path.
  const int failed = ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(handed);
  if (failed != 0) {
    TInstallerLog::Error("Update installer %s could not be started", helper);
    return -1;
  }
  return pid;
}

namespace {
QString& NamedInstallationFolder() {
  static QString folder;
  return folder;
}
} // namespace

void TProductUpdaterInstaller::SetInstallationFolder(const QString& folder) { NamedInstallationFolder() = folder; }

QString TProductUpdaterInstaller::InstallationFolder() {
  const QString& named = NamedInstallationFolder();
  return named.isEmpty() ? QCoreApplication::applicationDirPath() : named;
}

TRUPResultOrError<TRUPUpdateResult> TProductUpdaterInstaller::HandOver(int descriptor, const QString& fileName) {
  const QString folder = InstallationFolder();
  const QString helper = QDir(folder).filePath(ImageName);
  // isExecutable is false for a missing file too, so an absent helper and one that may not be run
  // both end as Unsupported.
  if (folder.isEmpty() || !QFileInfo(helper).isExecutable()) {
    TInstallerLog::Warning("No update installer beside the program");
    return RUPUpdateResultFromError(TRUPError::Unsupported);
  }
  TInstallerLog::Info("Starting update installer for %s", fileName);
  // The helper receives the descriptor and not fileName, so it can still read the package after
  // TRUPLibrary has unlinked the file.
  if (Start(helper, descriptor, folder, LockFileName(), int64_t(::getpid())) <= 0)
    return RUPUpdateResultFromError(TRUPError::Fatal);
  return TRUPResultOrError<TRUPUpdateResult>::FromValue(TRUPUpdateResult::SuccessFinalizePending);
}

bool TProductUpdaterInstaller::WaitForStart() { return WaitForStart(TProbes{}); }

bool TProductUpdaterInstaller::WaitForStart(const TProbes& probes) {
  // Asked once before the loop so that the log can tell a helper that never ran from one that
  // ended during the wait.
  if (!probes.IsProcessRunning()) {
    TInstallerLog::Warning("Update installer process is not running");
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    // The time is checked before the probes, so a timeout of zero fails even if the lock is held.
    // With the defaults of 30000 and 100 milliseconds there are at most about 300 rounds.
    if (std::chrono::steady_clock::now() - start >= probes.Timeout) {
      TInstallerLog::Warning("Timeout while waiting for update installer");
      return false;
    }
    // Checked ahead of the lock, so a lock held while no helper runs does not count as a start.
    if (!probes.IsProcessRunning()) {
      TInstallerLog::Warning("Update installer process has been terminated");
      return false;
    }
    if (probes.IsStarted()) {
      TInstallerLog::Info("Update installer is started");
      return true;
    }
    std::this_thread::sleep_for(probes.Interval);
  }
}
