#include "core/Core.AtomicFile.h"

#include "core/Core.FileStream.h"
#include "core/Core.Logging.h"
#include "core/Core.SaveJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// ============================================================================
// System calls
// ============================================================================

TAtomicFileCalls::~TAtomicFileCalls() = default;

ssize_t TAtomicFileCalls::PWrite(int fd, const void* buffer, size_t count, off_t offset) {
  return ::pwrite(fd, buffer, count, offset);
}

int TAtomicFileCalls::DataSync(int fd) { return ::fdatasync(fd); }

int TAtomicFileCalls::Close(int fd) { return ::close(fd); }

int TAtomicFileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

namespace {

TAtomicFileCalls SystemCalls;
std::atomic<TAtomicFileCalls*> InstalledCalls{&SystemCalls};

TAtomicFileCalls& Calls() { return *InstalledCalls.load(); }

QByteArray Encoded(const QString& fileName) { return QFile::encodeName(fileName); }

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

[[noreturn]] void RaiseWriteError(const QString& target, int error) {
  throw EStreamError(QStringLiteral("Cannot write file \"%1\". %2").arg(target, SystemError(error)));
}

// ============================================================================
// TDescriptorStream
// ============================================================================

// A stream over the temporary file's descriptor. Writes gather in a buffer, so that a writer
// putting down a file field by field makes few system calls; every call's result is checked.
class TDescriptorStream : public TStream {
public:
  TDescriptorStream(int fd, const QString& target) : FFd(fd), FTarget(target) {}

  int64_t Read(void* buffer, int64_t count) override {
    if (count <= 0)
      return 0;
    Flush();
    ssize_t got;
    do
      got = ::pread(FFd, buffer, size_t(std::min(count, MaxCall)), off_t(FPosition));
    while (got < 0 && errno == EINTR);
    if (got < 0)
      throw EStreamError(QStringLiteral("Cannot read file \"%1\". %2").arg(FTarget, SystemError(errno)));
    FPosition += got;
    return got;
  }

  int64_t Write(const void* buffer, int64_t count) override {
    if (count <= 0)
      return 0;
    if (int64_t(FBuffer.size()) + count > BufferBytes)
      Flush();
    if (count >= BufferBytes) {
      WriteAt(static_cast<const uint8_t*>(buffer), count, FPosition);
    } else {
      if (FBuffer.empty())
        FBufferStart = FPosition;
      FBuffer.insert(FBuffer.end(), static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + count);
    }
    FPosition += count;
    FSize = std::max(FSize, FPosition);
    return count;
  }

  int64_t Seek(int64_t offset, TSeekOrigin origin) override {
    const int64_t base = origin == TSeekOrigin::Beginning ? 0 : origin == TSeekOrigin::Current ? FPosition : FSize;
    const int64_t target = SeekTarget(base, offset);
    // The buffer holds the bytes just before the position, so it goes out before a move.
    if (target != FPosition)
      Flush();
    FPosition = target;
    return target;
  }

  int64_t Size() override { return FSize; }

  void SetSize(int64_t size) override {
    Flush();
    if (size < 0)
      throw EStreamError("Negative stream size");
    int result;
    do
      result = ::ftruncate(FFd, off_t(size));
    while (result != 0 && errno == EINTR);
    if (result != 0)
      Fail(errno);
    FSize = size;
    FPosition = std::min(FPosition, size);
  }

  // Empties the file for a writer that starts it anew.
  void Restart() {
    FBuffer.clear();
    SetSize(0);
    FPosition = 0;
  }

  void Flush() {
    if (FError != 0)
      Fail(FError);
    if (FBuffer.empty())
      return;
    WriteAt(FBuffer.data(), int64_t(FBuffer.size()), FBufferStart);
    FBuffer.clear();
  }

  // For a file replaced by name: the stream goes on over the file that is there now.
  void SetDescriptor(int fd) { FFd = fd; }

private:
  static constexpr int64_t BufferBytes = 1 << 20;
  // Linux moves at most about 2 GiB per call.
  static constexpr int64_t MaxCall = 1 << 30;
  static constexpr int64_t WritebackBytes = 8 << 20;

  // A failed write fails every later one: a writer that goes on after it must not get a file
  // with a hole committed.
  [[noreturn]] void Fail(int error) {
    FError = error;
    RaiseWriteError(FTarget, error);
  }

  // A short write goes on with the rest; an interrupted one is repeated.
  void WriteAt(const uint8_t* data, int64_t count, int64_t offset) {
    if (FError != 0)
      Fail(FError);
    const int64_t start = offset;
    while (count > 0) {
      const ssize_t put = Calls().PWrite(FFd, data, size_t(std::min(count, MaxCall)), off_t(offset));
      if (put < 0 && errno == EINTR)
        continue;
      if (put < 0)
        Fail(errno);
      // A write that moves nothing would be repeated for ever.
      if (put == 0)
        Fail(ENOSPC);
      data += put;
      count -= put;
      offset += put;
    }
    StartWriteback(start, offset);
  }

  // Once WritebackBytes were written the system is told to start writing them out, so that the
  // disk works while the file is made and the sync at the end waits for the last part only. A
  // hint: it only starts writeback and consumes no error the sync must see, so its result
  // changes nothing.
  void StartWriteback(int64_t from, int64_t to) {
    FUnhintedFrom = std::min(FUnhintedFrom, from);
    FUnhintedTo = std::max(FUnhintedTo, to);
    if (FUnhintedTo - FUnhintedFrom < WritebackBytes)
      return;
    ::sync_file_range(FFd, FUnhintedFrom, FUnhintedTo - FUnhintedFrom, SYNC_FILE_RANGE_WRITE);
    FUnhintedFrom = INT64_MAX;
    FUnhintedTo = 0;
  }

  int FFd;
  QString FTarget;
  std::vector<uint8_t> FBuffer;
  int64_t FBufferStart = 0;
  int64_t FPosition = 0;
  int64_t FSize = 0;
  int64_t FUnhintedFrom = INT64_MAX;
  int64_t FUnhintedTo = 0;
  int FError = 0;
};

// The file a write to the name reaches: through a link, the file it points to.
QString PhysicalTarget(const QString& target) {
  const QFileInfo info(target);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// ".name.1a2b3c4d.ext": hidden, beside the target and with its extension.
QString TemporaryName(const QFileInfo& target) {
  const QString suffix = target.suffix();
  return target.dir().filePath(QStringLiteral(".%1.%2%3")
                                   .arg(target.completeBaseName())
                                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                   .arg(suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
}

// Tries enough names that a clash on each is practically impossible.
constexpr int NameAttempts = 100;

// While it is written the file is no more open than the one it replaces (a private file stays
// private), but its owner can write it, so that a writer by name can open it. A new file gets
// the permissions any new file gets.
mode_t CreationMode(const QString& target) {
  struct stat old {};
  return ::stat(Encoded(target).constData(), &old) == 0 ? (old.st_mode & 0777) | S_IRUSR | S_IWUSR : 0666;
}

}  // namespace

// ============================================================================
// TReplacementFile
// ============================================================================

struct TReplacementFile::Private {
  QString Target;
  QString FileName;
  // The journal's note of the file, so that a start after a killed save removes it.
  QString Note;
  int Fd = -1;
  std::unique_ptr<TDescriptorStream> Stream;
  bool Committed = false;

  // When a writer by name replaced the file (with a rename of its own), goes on with the file
  // now at the name, so that the file synced is the file renamed.
  void FollowReplacedFile();
  // Gives the file the permissions of the one it replaces, if there is one.
  void ApplyOldPermissions() const;
  void Close();
  void Discard();
};

namespace {
// The temporary files being written, so that a writer handed one by name writes it in place.
struct TPendingFile {
  QString FileName;
  QString Target;
  TDescriptorStream* Stream;
};
std::mutex PendingLock;
std::vector<TPendingFile> Pending;

void AddPending(const QString& fileName, const QString& target, TDescriptorStream* stream) {
  std::lock_guard lock(PendingLock);
  Pending.push_back({fileName, target, stream});
}

void RemovePending(const TDescriptorStream* stream) {
  std::lock_guard lock(PendingLock);
  std::erase_if(Pending, [stream](const TPendingFile& file) { return file.Stream == stream; });
}

const TPendingFile* FindPending(const QString& fileName) {
  const QString name = QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
  for (const TPendingFile& file : Pending)
    if (file.FileName == name)
      return &file;
  return nullptr;
}

TDescriptorStream* PendingStream(const QString& fileName) {
  std::lock_guard lock(PendingLock);
  const TPendingFile* file = FindPending(fileName);
  return file ? file->Stream : nullptr;
}

// Makes the rename itself durable. Best effort: the rename has happened when this runs, so the
// target already holds the new, synced bytes; a failure here would leave a caller told "not
// saved" with the old file gone. It only risks the name reverting after a crash, which is
// logged.
void SyncFolder(const QString& target) {
  const QString folder = QFileInfo(target).absolutePath();
  const int fd = ::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0)
    TLog<TReplacementFile>::Warning("Cannot sync folder %s: %s", folder, SystemError(errno));
  if (fd >= 0)
    ::close(fd);
}
}  // namespace

void TReplacementFile::Private::FollowReplacedFile() {
  struct stat ours {}, present {};
  if (::fstat(Fd, &ours) != 0 || ::stat(Encoded(FileName).constData(), &present) != 0)
    RaiseWriteError(Target, errno);
  if (ours.st_dev == present.st_dev && ours.st_ino == present.st_ino)
    return;
  const int fd = ::open(Encoded(FileName).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0)
    RaiseWriteError(Target, errno);
  ::close(std::exchange(Fd, fd));
  Stream->SetDescriptor(fd);
}

void TReplacementFile::Private::ApplyOldPermissions() const {
  struct stat old {};
  if (::stat(Encoded(Target).constData(), &old) == 0 && ::fchmod(Fd, old.st_mode & 07777) != 0)
    RaiseWriteError(Target, errno);
}

void TReplacementFile::Private::Close() {
  const int fd = std::exchange(Fd, -1);
  // Linux frees the descriptor even when close fails. An interrupted close lost nothing: the
  // data was synced before it.
  if (Calls().Close(fd) != 0 && errno != EINTR)
    RaiseWriteError(Target, errno);
}

void TReplacementFile::Private::Discard() {
  RemovePending(Stream.get());
  if (Fd >= 0)
    ::close(std::exchange(Fd, -1));
  ::unlink(Encoded(FileName).constData());
  TSaveJournal::Forget(std::exchange(Note, QString()));
}

TReplacementFile::TReplacementFile(const QString& target) : d(std::make_unique<Private>()) {
  d->Target = PhysicalTarget(target);
  const QFileInfo info(d->Target);
  const mode_t mode = CreationMode(d->Target);
  QString reason;
  for (int attempt = 0; attempt < NameAttempts && d->Fd < 0; ++attempt) {
    const QString name = TemporaryName(info);
    // Noted before it exists: a kill right after the creation must not leave it unknown.
    const QString note = TSaveJournal::Note(name);
    const int fd = ::open(Encoded(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      d->Fd = fd;
      d->FileName = name;
      d->Note = note;
    } else {
      const int error = errno;
      TSaveJournal::Forget(note);
      reason = SystemError(error);
      if (error != EEXIST)
        break;
    }
  }
  if (d->Fd < 0)
    throw EFileOpenError(QStringLiteral("Cannot create file \"%1\". %2").arg(d->Target, reason));
  d->Stream = std::make_unique<TDescriptorStream>(d->Fd, d->Target);
  AddPending(d->FileName, d->Target, d->Stream.get());
}

TReplacementFile::~TReplacementFile() {
  if (!d->Committed)
    d->Discard();
}

const QString& TReplacementFile::FileName() const { return d->FileName; }

TStream& TReplacementFile::Stream() { return *d->Stream; }

void TReplacementFile::Commit() {
  try {
    d->Stream->Flush();
    d->FollowReplacedFile();
    d->ApplyOldPermissions();
    // The descriptor the file was created with: a sync error is reported to every descriptor
    // open when it happened, and not to one opened after another had consumed it.
    int synced;
    do
      synced = Calls().DataSync(d->Fd);
    while (synced != 0 && errno == EINTR);
    if (synced != 0)
      RaiseWriteError(d->Target, errno);
    d->Close();
    if (Calls().Rename(Encoded(d->FileName).constData(), Encoded(d->Target).constData()) != 0)
      RaiseWriteError(d->Target, errno);
  } catch (...) {
    d->Discard();
    throw;
  }
  d->Committed = true;
  RemovePending(d->Stream.get());
  TSaveJournal::Forget(std::exchange(d->Note, QString()));
  SyncFolder(d->Target);
}

// ============================================================================
// SaveFileAtomically
// ============================================================================

void SaveFileAtomically(const QString& fileName, const std::function<void(TStream& stream)>& write) {
  if (TDescriptorStream* pending = PendingStream(fileName)) {
    pending->Restart();
    write(*pending);
    pending->Flush();
    return;
  }
  TReplacementFile file(fileName);
  write(file.Stream());
  file.Commit();
}

QString ReplacedFileName(const QString& fileName) {
  std::lock_guard lock(PendingLock);
  const TPendingFile* file = FindPending(fileName);
  return file ? file->Target : fileName;
}

TAtomicFileCalls* SetAtomicFileCalls(TAtomicFileCalls* calls) {
  TAtomicFileCalls* previous = InstalledCalls.exchange(calls ? calls : &SystemCalls);
  return previous == &SystemCalls ? nullptr : previous;
}

TAtomicFileCalls& AtomicFileCalls() { return Calls(); }
