#include "commands/Velmira.Command.SafeSave.h"

#include "core/Core.SaveJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries enough names that a clash on each is practically impossible.
constexpr int NameAttempts = 100;

QByteArray Encoded(const QString& fileName) { return QFile::encodeName(fileName); }

class TDescriptor {
public:
  explicit TDescriptor(int fd) : FFd(fd) {}
  ~TDescriptor() {
    if (FFd >= 0) ::close(FFd);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return FFd; }
  // Closes now, so that a failing close (a delayed write error) is seen.
  bool Close() {
    const int fd = FFd;
    FFd = -1;
    return ::close(fd) == 0;
  }

private:
  int FFd;
};

// copy_file_range lets the kernel copy (or share extents) without passing the bytes through
// user space; a plain read and write loop covers file systems that refuse it.
bool CopyContents(int from, int to) {
  bool kernelCopy = true;
  for (;;) {
    if (kernelCopy) {
      const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
      if (copied > 0) continue;
      if (copied == 0) return true;
      if (errno == EINTR) continue;
      if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
      kernelCopy = false;
    }
    char buffer[1 << 16];
    const ssize_t read = ::read(from, buffer, sizeof buffer);
    if (read == 0) return true;
    if (read < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < read;) {
      const ssize_t written = ::write(to, buffer + done, size_t(read - done));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      done += written;
    }
  }
}

}  // namespace

QString DrawBackupFileName(const QString& fileName) {
  QRandomGenerator& random = *QRandomGenerator::global();
  return fileName + QStringLiteral("~%1%2").arg(random.bounded(2147483646)).arg(random.bounded(2147483646));
}

bool CopyFileExclusively(const QString& source, const QString& target) {
  TDescriptor from(::open(Encoded(source).constData(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (from.Get() < 0 || ::fstat(from.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const QByteArray targetName = Encoded(target);
  TDescriptor to(::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777));
  if (to.Get() < 0) return false;
  if (CopyContents(from.Get(), to.Get()) && to.Close()) return true;
  ::unlink(targetName.constData());
  return false;
}

namespace {

// Where the file system cannot link the file to the backup's name: a copy under a hidden
// temporary name, which then takes the backup's name unless a file came there meanwhile.
bool CopyToBackup(const QString& fileName, const QString& backup) {
  const QFileInfo info(backup);
  const QString copy = info.dir().filePath(
      QStringLiteral(".%1.%2").arg(info.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
  const QString note = TSaveJournal::Note(copy);
  bool made = CopyFileExclusively(fileName, copy);
  if (made) {
    const QByteArray from = Encoded(copy), to = Encoded(backup);
    made = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
    // A file system that cannot refuse to replace: the name was free when it was drawn.
    if (!made && errno == EINVAL && !QFileInfo::exists(backup))
      made = ::rename(from.constData(), to.constData()) == 0;
    if (!made)
      ::unlink(from.constData());
  }
  TSaveJournal::Forget(note);
  return made;
}

// The errors of a link that a copy may still serve: no links on this file system, or not
// between these two places.
bool CopyMayServe(int error) { return error == EXDEV || error == EPERM || error == EOPNOTSUPP || error == EMLINK; }

}  // namespace

QString MakeBackup(const QString& fileName, QString& lastTried, const std::function<QString(const QString&)>& draw) {
  // The file a link at the name points to is what is kept.
  const QString kept = QFileInfo(fileName).canonicalFilePath();
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    lastTried = draw(fileName);
    if (kept.isEmpty())
      break;
    if (::link(Encoded(kept).constData(), Encoded(lastTried).constData()) == 0)
      return lastTried;
    const int error = errno;
    // Only a clash with an existing name is worth another name.
    if (error == EEXIST)
      continue;
    if (CopyMayServe(error) && CopyToBackup(kept, lastTried))
      return lastTried;
    break;
  }
  return QString();
}
