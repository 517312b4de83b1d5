#pragma once
// A buffered stream over a disk file.

#include "core/Core.Stream.h"

#include <QFile>
#include <QString>

enum class TFileMode {
  Read,       // an existing file, read only
  ReadWrite,  // an existing file, read and write, content kept
  Create      // create the file, or empty an existing one; read and write
};

// The file could not be opened or created; the message names it and the reason.
class EFileOpenError : public EStreamError {
public:
  using EStreamError::EStreamError;
};

class TFileStream : public TStream {
public:
  // Raises EFileOpenError when the file cannot be opened in that mode.
  TFileStream(const QString& fileName, TFileMode mode);
  ~TFileStream() override;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  void SetSize(int64_t size) override;

  // Writes are buffered: Flush raises EStreamWriteError when buffered bytes cannot reach the file.
  void Flush();
  QString FileName() const;

private:
  QFile FFile;
};
