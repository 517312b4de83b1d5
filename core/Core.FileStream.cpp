#include "core/Core.FileStream.h"

#include <algorithm>

namespace {
QIODevice::OpenMode OpenModeOf(TFileMode mode) {
  switch (mode) {
  case TFileMode::Read:
    return QIODevice::ReadOnly;
  case TFileMode::ReadWrite:
    return QIODevice::ReadWrite | QIODevice::ExistingOnly;
  case TFileMode::Create:
    return QIODevice::ReadWrite | QIODevice::Truncate;
  }
  return QIODevice::ReadOnly;
}
}  // namespace

TFileStream::TFileStream(const QString& fileName, TFileMode mode) : FFile(fileName) {
  if (!FFile.open(OpenModeOf(mode))) {
    const QString format = mode == TFileMode::Create ? QStringLiteral("Cannot create file \"%1\". %2")
                                                     : QStringLiteral("Cannot open file \"%1\". %2");
    throw EFileOpenError(format.arg(fileName, FFile.errorString()));
  }
}

TFileStream::~TFileStream() = default;

int64_t TFileStream::Read(void* buffer, int64_t count) {
  if (count <= 0)
    return 0;
  return std::max<int64_t>(FFile.read(static_cast<char*>(buffer), count), 0);
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  if (count <= 0)
    return 0;
  return std::max<int64_t>(FFile.write(static_cast<const char*>(buffer), count), 0);
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == TSeekOrigin::Beginning ? 0 : origin == TSeekOrigin::Current ? FFile.pos() : FFile.size();
  const int64_t target = SeekTarget(base, offset);
  if (!FFile.seek(target))
    throw EStreamError(QStringLiteral("Cannot seek in \"%1\". %2").arg(FFile.fileName(), FFile.errorString()));
  return target;
}

int64_t TFileStream::Size() { return FFile.size(); }

void TFileStream::SetSize(int64_t size) {
  const int64_t position = FFile.pos();
  if (size < 0 || !FFile.resize(size))
    throw EStreamError(QStringLiteral("Cannot resize \"%1\". %2").arg(FFile.fileName(), FFile.errorString()));
  // QFile keeps the bytes it read ahead, which may now lie past the end, and moves to the
  // end when its read-ahead did. Only a backward seek makes it drop those bytes: step past
  // the kept position and back.
  const int64_t kept = std::min(position, size);
  if (!FFile.seek(kept + 1) || !FFile.seek(kept))
    throw EStreamError(QStringLiteral("Cannot seek in \"%1\". %2").arg(FFile.fileName(), FFile.errorString()));
}

void TFileStream::Flush() {
  if (!FFile.flush())
    throw EStreamWriteError();
}

QString TFileStream::FileName() const { return FFile.fileName(); }
