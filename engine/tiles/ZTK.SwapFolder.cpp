/*
 * Creates the private swap folder and the locked files in it, and deletes files whose owners are
 * gone. An advisory lock links the two: ZTKCreateSwapFile takes it on a new file, and
 * ZTKDeleteStaleSwapFiles removes a file only after a trial lock on it succeeds. The cleanup works
 * through an open folder descriptor, so it stays in the folder it checked even if the path comes
 * to name another.
 */
#include "engine/tiles/ZTK.SwapFolder.h"

#include "engine/base/ZTK.Logger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ErrorText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
class TDescriptor {
public:
  // A negative fd is accepted and not closed, so the result of a failed open can be wrapped
  // directly.
  explicit TDescriptor(int fd) : FFd(fd) {}
  ~TDescriptor() {
    if (FFd >= 0) {
      ::close(FFd);
    }
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return FFd; }

private:
  int FFd;
};

bool IsPrivate(const struct stat& info) {
  // The mask 077 covers the rights of group and others: 0700 passes, while 0750 leaves 050 and
  // fails.
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Opens folder itself, never a link in its place; -1 when it is missing or not a folder.
int OpenFolder(const QString& folder) {
  return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

void MakeFolders(const QString& folder) {
  const QStringList parts = folder.split(QLatin1Char('/'));
  QString path = folder.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
  for (const QString& part : parts) {
    if (part.isEmpty()) {
      continue;
    }
    path += part;
    // An existing parent is no error. A plain file at the end of the path gives EEXIST too, and
    // O_DIRECTORY in OpenFolder refuses it later.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
      throw EZTKSwapError(
          QStringLiteral("Cannot create the swap folder \"%1\": %2").arg(folder, ErrorText(errno)));
    }
    path += QLatin1Char('/');
  }
}

bool IsStaleSwapFile(int dirFd, const char* name) {
  struct stat info {};
  if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return false;
  }
  if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    return false;
  }
  // A file that a running process still holds is in use, not stale.
  const TDescriptor file(::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  // LOCK_NB fails at once instead of waiting for the holder, and a file that cannot be opened is
  // kept as well.
  return file.Get() >= 0 && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

void ZTKEnsurePrivateFolder(const QString& folder) {
  MakeFolders(folder);
  const TDescriptor dir(OpenFolder(folder));
  struct stat info {};
  if (dir.Get() < 0 || ::fstat(dir.Get(), &info) != 0 || !IsPrivate(info)) {
    throw EZTKSwapError(QStringLiteral("The swap folder \"%1\" is not private").arg(folder));
  }
}

int ZTKCreateSwapFile(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // The lock lasts while the descriptor is open, so the caller must keep fd open as long as it
  // needs the file.
  if (fd >= 0) {
    ::flock(fd, LOCK_EX | LOCK_NB);  // fresh file: nobody else can hold it
  }
  return fd;
}

QString ZTKSwapFileName(const QString& basePath, int32_t id) {
  return QStringLiteral("%1-%2.tmp").arg(basePath).arg(id);
}

void ZTKDeleteStaleSwapFiles(const QString& folder, const QString& product) {
  // O_NOFOLLOW covers just the last part of a path, and a trailing slash would let a link there be
  // followed; cleanPath removes it.
  const TDescriptor dir(OpenFolder(QDir::cleanPath(folder)));
  struct stat info {};
  if (dir.Get() < 0 || ::fstat(dir.Get(), &info) != 0 || !IsPrivate(info)) {
    return;
  }
  // closedir closes the descriptor given to fdopendir, so the listing gets a duplicate and dir
  // stays usable for the calls relative to it.
  const int listingFd = ::dup(dir.Get());
  DIR* listing = listingFd >= 0 ? ::fdopendir(listingFd) : nullptr;
  if (listing == nullptr) {
    if (listingFd >= 0) {
      ::close(listingFd);
    }
    return;
  }
  // For the product "Demo", "Demo 4711-2.tmp" matches and "Demo-2.tmp" does not. Escaping makes a
  // dot in the product match only a dot.
  const QRegularExpression pattern(
      QStringLiteral("^%1 [0-9]{1,10}-[0-9]{1,10}\\.tmp$").arg(QRegularExpression::escape(product)));
  while (const dirent* entry = ::readdir(listing)) {
    const QString name = QFile::decodeName(entry->d_name);
    if (!pattern.match(name).hasMatch() || !IsStaleSwapFile(dir.Get(), entry->d_name)) {
      continue;
    }
    if (::unlinkat(dir.Get(), entry->d_name, 0) != 0) {
      TZTKLogger::Warning(QStringLiteral("Cannot delete the swap file \"%1\": %2")
                              .arg(QDir(folder).filePath(name), ErrorText(errno)));
    }
  }
  ::closedir(listing);
}
