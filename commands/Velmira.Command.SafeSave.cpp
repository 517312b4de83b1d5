#include "commands/Velmira.Command.SafeSave.h"

#include "core/Core.FileStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries enough names that a clash on each is practically impossible.
constexpr int NameAttempts = 100;

QByteArray Encoded(const QString& fileName) { return QFile::encodeName(fileName); }

QString SystemError(int error = errno) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file a write to the name reaches: through a link, the file it points to.
QString PhysicalTarget(const QString& target) {
  const QFileInfo info(target);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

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

TReplacementFile::TReplacementFile(const QString& target) : FTarget(PhysicalTarget(target)) {
  const QFileInfo info(FTarget);
  const QString suffix = info.suffix();
  QString reason;
  for (int attempt = 0; attempt < NameAttempts && FFileName.isEmpty(); ++attempt) {
    const QString name =
        info.dir().filePath(QStringLiteral(".%1.%2.%3")
                                .arg(info.completeBaseName())
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                .arg(suffix));
    const int fd = ::open(Encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      FFileName = name;
    } else {
      const int error = errno;
      reason = SystemError(error);
      if (error != EEXIST) break;
    }
  }
  if (FFileName.isEmpty())
    throw EFileOpenError(QStringLiteral("Cannot create file in \"%1\". %2").arg(info.absolutePath(), reason));
}

TReplacementFile::~TReplacementFile() {
  if (!FCommitted) ::unlink(Encoded(FFileName).constData());
}

void TReplacementFile::Commit() {
  const QByteArray name = Encoded(FFileName);
  const QByteArray target = Encoded(FTarget);
  TDescriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC));
  struct stat old {};
  const bool replaces = ::stat(target.constData(), &old) == 0;
  if (file.Get() < 0 || ::fsync(file.Get()) != 0 || (replaces && ::fchmod(file.Get(), old.st_mode & 07777) != 0) ||
      ::rename(name.constData(), target.constData()) != 0) {
    const QString reason = SystemError();
    throw EStreamError(QStringLiteral("Cannot write file \"%1\". %2").arg(FTarget, reason));
  }
  FCommitted = true;
  // The rename itself reaches the disk with the folder.
  TDescriptor folder(::open(Encoded(QFileInfo(FTarget).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) ::fsync(folder.Get());
}
