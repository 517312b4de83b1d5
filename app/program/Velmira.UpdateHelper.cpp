// velmira-update: replaces the installation with a verified update package and starts the new
// version. The program starts it with the package open as a descriptor and closes once the
// helper holds the installer lock:
//
//   velmira-update --package-fd=3 --installation=/opt/velmira --lock=$XDG_RUNTIME_DIR/VelmiraUpdateInstaller.lock
//                  --wait-pid=<the program's process> [--program=velmira]
//
// It waits for the program to end, unpacks the package into a staging folder beside the
// installation, swaps the two by renaming (the old installation stays as "<installation>.previous",
// and a failed swap puts it back) and starts "<installation>/<program> -UpdateInstalled".
// Exit codes: 0 done, 1 bad arguments, 2 another installer runs, 3 the program did not end,
// 4 the package was refused, 5 the swap failed, 6 the new version could not be started.

#include "platform/Velmira.UpdatePackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto ProgramEndTimeout = std::chrono::seconds(120);

QString Option(const QStringList& arguments, const QString& name) {
  const QString prefix = QStringLiteral("--") + name + u'=';
  for (const QString& argument : arguments)
    if (argument.startsWith(prefix))
      return argument.mid(prefix.size());
  return {};
}

bool ProcessEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

int Fail(int code, const QString& why) {
  std::fprintf(stderr, "velmira-update: %s\n", qPrintable(why));
  return code;
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  bool descriptorNumber = false, pidNumber = false;
  const int package = Option(arguments, QStringLiteral("package-fd")).toInt(&descriptorNumber);
  const pid_t program = pid_t(Option(arguments, QStringLiteral("wait-pid")).toInt(&pidNumber));
  const QString installation = QDir::cleanPath(Option(arguments, QStringLiteral("installation")));
  const QString lockFile = Option(arguments, QStringLiteral("lock"));
  QString programName = Option(arguments, QStringLiteral("program"));
  if (programName.isEmpty())
    programName = QStringLiteral("velmira");
  if (!descriptorNumber || package < 0 || !pidNumber || program <= 0 || !QDir::isAbsolutePath(installation) ||
      installation == QLatin1String("/") || lockFile.isEmpty() || programName.contains(u'/'))
    return Fail(1, QStringLiteral("bad arguments"));

  // Held until the process ends: the program closes only once it sees the lock taken.
  const int lock = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0)
    return Fail(2, QStringLiteral("another update installer runs"));

  const auto start = std::chrono::steady_clock::now();
  while (!ProcessEnded(program)) {
    if (std::chrono::steady_clock::now() - start > ProgramEndTimeout)
      return Fail(3, QStringLiteral("the program did not end"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  const QString staging = installation + QStringLiteral(".staging");
  QDir(staging).removeRecursively();
  try {
    TUpdatePackage::Unpack(package, staging);
  } catch (const EUpdatePackageError& e) {
    return Fail(4, e.Message());
  }
  ::close(package);
  if (!TUpdatePackage::Swap(installation, staging)) {
    QDir(staging).removeRecursively();
    return Fail(5, QStringLiteral("the installation could not be replaced"));
  }

  const QByteArray executable = QFile::encodeName(QDir(installation).filePath(programName));
  QByteArray updated("-UpdateInstalled");
  char* const child[] = {const_cast<char*>(executable.constData()), updated.data(), nullptr};
  pid_t started = 0;
  if (::posix_spawn(&started, executable.constData(), nullptr, nullptr, child, environ) != 0)
    return Fail(6, QStringLiteral("the new version could not be started"));
  return 0;
}
