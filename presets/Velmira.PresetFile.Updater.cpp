/*
 * Gives in-place edits positioned access to one descriptor, opened by the constructor and closed
 * by the destructor. Read and WriteAt name their offset in each call, so FPosition is the cursor
 * and the descriptor's own offset plays no part. FSize is taken from fstat once and afterwards
 * kept current by WriteAt and SetSize. Writes are not forced to disk until Sync, which callers
 * place between writes whose order matters.
 */
#include "presets/Velmira.PresetFile.Updater.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void RaiseWriteError(const QString& fileName, int error) {
  throw EStreamError(
      QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, QString::fromLocal8Bit(std::strerror(error))));
}

} // namespace

TPresetFileEdit::TPresetFileEdit(const QString& fileName) : FFileName(fileName) {
  const QByteArray name = QFile::encodeName(fileName);
  FFd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
  if (FFd < 0) {
    // A missing file leaves FFd at -1: reads then give 0 bytes, Sync does nothing, and WriteAt and
    // SetSize raise with EBADF.
    if (errno == ENOENT)
      return;
    throw EFileOpenError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, QString::fromLocal8Bit(std::strerror(errno))));
  }
  struct stat status {};
  if (::fstat(FFd, &status) == 0)
    FSize = status.st_size;
}

TPresetFileEdit::~TPresetFileEdit() {
  if (FFd >= 0)
    AtomicFileCalls().Close(FFd);
}

int64_t TPresetFileEdit::Read(void* buffer, int64_t count) {
  if (FFd < 0 || count <= 0)
    return 0;
  int64_t done = 0;
  // pread may deliver less than asked, so the loop goes on behind what arrived.
  while (done < count) {
    const ssize_t got = ::pread(FFd, static_cast<char*>(buffer) + done, size_t(count - done), off_t(FPosition));
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      break;
    done += got;
    FPosition += got;
  }
  return done;
}

int64_t TPresetFileEdit::Write(const void* buffer, int64_t count) {
  if (count <= 0)
    return 0;
  WriteAt(FPosition, QByteArray(static_cast<const char*>(buffer), qsizetype(count)));
  FPosition += count;
  return count;
}

int64_t TPresetFileEdit::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == TSeekOrigin::Beginning ? 0 : origin == TSeekOrigin::Current ? FPosition : FSize;
  FPosition = SeekTarget(base, offset);
  return FPosition;
}

void TPresetFileEdit::SetSize(int64_t size) {
  if (FFd < 0 || size < 0 || ::ftruncate(FFd, off_t(size)) != 0)
    RaiseWriteError(FFileName, FFd < 0 ? EBADF : size < 0 ? EINVAL : errno);
  FSize = size;
}

void TPresetFileEdit::WriteAt(int64_t offset, const QByteArray& bytes) {
  if (FFd < 0)
    RaiseWriteError(FFileName, EBADF);
  ssize_t put;
  do
    put = AtomicFileCalls().PWrite(FFd, bytes.constData(), size_t(bytes.size()), off_t(offset));
  while (put < 0 && errno == EINTR);
  if (put < 0)
    RaiseWriteError(FFileName, errno);
  // A field is written whole or the edit stops: a short write leaves part of it behind.
  if (put != bytes.size())
    RaiseWriteError(FFileName, ENOSPC);
  // With FSize 1000, 510 bytes at 200 leave it at 1000; at 800 they make it 1310.
  FSize = std::max(FSize, offset + int64_t(bytes.size()));
}

void TPresetFileEdit::Sync() {
  if (FFd >= 0 && AtomicFileCalls().DataSync(FFd) != 0)
    RaiseWriteError(FFileName, errno);
}
