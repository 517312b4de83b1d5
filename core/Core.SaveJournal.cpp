#include "core/Core.SaveJournal.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex FolderLock;
QString JournalFolder;

constexpr QLatin1String NoteSuffix(".save");
// A note holds a path; anything longer is no note of ours.
constexpr qint64 MaxNoteBytes = 1 << 16;

bool ProcessRuns(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

bool WriteNote(const QString& note, const QByteArray& path) {
  const QByteArray name = QFile::encodeName(note);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  qsizetype done = 0;
  while (done < path.size()) {
    const ssize_t put = ::write(fd, path.constData() + done, size_t(path.size() - done));
    if (put < 0 && errno == EINTR)
      continue;
    if (put <= 0)
      break;
    done += put;
  }
  const bool closed = ::close(fd) == 0;
  if (done == path.size() && closed)
    return true;
  ::unlink(name.constData());
  return false;
}

// Removes the noted file when it is a plain file; a folder or anything else under that name is
// not what the save made.
void RemoveNotedFile(const QByteArray& path, QStringList& removed) {
  struct stat info {};
  if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.constData()) == 0)
    removed.append(QFile::decodeName(path));
}

}  // namespace

void TSaveJournal::SetFolder(const QString& folder) {
  if (!folder.isEmpty())
    QDir().mkpath(folder);
  std::lock_guard lock(FolderLock);
  JournalFolder = folder;
}

QString TSaveJournal::Folder() {
  std::lock_guard lock(FolderLock);
  return JournalFolder;
}

QString TSaveJournal::Note(const QString& fileName) {
  const QString folder = Folder();
  if (folder.isEmpty())
    return QString();
  static std::atomic<uint32_t> counter{0};
  const QString note = QDir(folder).filePath(QStringLiteral("%1-%2-%3%4")
                                                 .arg(::getpid())
                                                 .arg(++counter)
                                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                                 .arg(NoteSuffix));
  return WriteNote(note, QFile::encodeName(fileName)) ? note : QString();
}

void TSaveJournal::Forget(const QString& note) {
  if (!note.isEmpty())
    ::unlink(QFile::encodeName(note).constData());
}

QStringList TSaveJournal::RemoveAbandoned() {
  QStringList removed;
  const QString folder = Folder();
  if (folder.isEmpty())
    return removed;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*") + NoteSuffix}, QDir::Files | QDir::Hidden)) {
    bool isNumber = false;
    const pid_t pid = pid_t(name.section(u'-', 0, 0).toLong(&isNumber));
    if (!isNumber || pid <= 0 || ProcessRuns(pid))
      continue;
    QFile note(dir.filePath(name));
    if (note.open(QIODevice::ReadOnly) && note.size() <= MaxNoteBytes) {
      const QByteArray path = note.readAll();
      if (!path.isEmpty() && !path.contains('\0'))
        RemoveNotedFile(path, removed);
    }
    note.close();
    note.remove();
  }
  return removed;
}
