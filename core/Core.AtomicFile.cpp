#include "core/Core.AtomicFile.h"

#include "core/Core.FileStream.h"

#include <QSaveFile>

#include <algorithm>

#ifdef __linux__
#include <fcntl.h>
#endif

namespace {
// The write-only stream over the temporary file. QSaveFile keeps the temporary name private and discards
// the file unless commit succeeds.
class TSaveFileStream : public TStream {
public:
  explicit TSaveFileStream(QSaveFile& file) : FFile(file) {}

  int64_t Read(void* buffer, int64_t count) override {
    return count <= 0 ? 0 : std::max<int64_t>(FFile.read(static_cast<char*>(buffer), count), 0);
  }

  int64_t Write(const void* buffer, int64_t count) override {
    const int64_t written = count <= 0 ? 0 : std::max<int64_t>(FFile.write(static_cast<const char*>(buffer), count), 0);
    StartWriteback();
    return written;
  }

  int64_t Seek(int64_t offset, TSeekOrigin origin) override {
    const int64_t base = origin == TSeekOrigin::Beginning ? 0 : origin == TSeekOrigin::Current ? FFile.pos() : FFile.size();
    if (offset < -base || offset > INT64_MAX - base)
      throw EStreamError("Seek outside the stream");
    if (!FFile.seek(base + offset))
      throw EStreamError(QStringLiteral("Cannot seek in \"%1\". %2").arg(FFile.fileName(), FFile.errorString()));
    return base + offset;
  }

  int64_t Size() override { return FFile.size(); }

  void SetSize(int64_t size) override {
    if (size < 0 || !FFile.resize(size))
      throw EStreamError(QStringLiteral("Cannot resize \"%1\". %2").arg(FFile.fileName(), FFile.errorString()));
  }

private:
  // Every WritebackBytes the system is told to start writing what it holds of the file, so
  // that the disk works while the file is made and the flush at the end waits for the last
  // part only. A hint: its failure changes nothing, and systems without it only flush at the end.
#ifdef __linux__
  static constexpr int64_t WritebackBytes = 8 << 20;

  void StartWriteback() {
    const int64_t end = FFile.pos();
    if (end - FWrittenBack < WritebackBytes)
      return;
    sync_file_range(FFile.handle(), FWrittenBack, end - FWrittenBack, SYNC_FILE_RANGE_WRITE);
    FWrittenBack = end;
  }

  int64_t FWrittenBack = 0;
#else
  void StartWriteback() {}
#endif

  QSaveFile& FFile;
};
}  // namespace

void SaveFileAtomically(const QString& fileName, const std::function<void(TStream& stream)>& write) {
  QSaveFile file(fileName);
  // Writing in place when the folder forbids a temporary file would destroy the old file on failure.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly))
    throw EFileOpenError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
  TSaveFileStream stream(file);
  try {
    write(stream);
  } catch (...) {
    file.cancelWriting();
    throw;
  }
  if (!file.commit())
    throw EStreamError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
}
