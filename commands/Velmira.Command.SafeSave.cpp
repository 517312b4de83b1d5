#include "commands/Velmira.Command.SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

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

QString MakeBackupCopy(const QString& fileName, QString& lastTried,
                       const std::function<QString(const QString&)>& draw) {
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    lastTried = draw(fileName);
    if (CopyFileExclusively(fileName, lastTried)) return lastTried;
    // Only a clash with an existing name is worth another name.
    if (!QFileInfo::exists(lastTried)) break;
  }
  return QString();
}
