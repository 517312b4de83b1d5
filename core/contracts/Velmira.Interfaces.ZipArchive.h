#pragma once
// Reading and writing ZIP archives (preset packages), over the platform's ZIP library, so that
// the layers without it can open and write packages.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// One archive open for reading; closed when destroyed. Not for use from two threads at once.
class IZipArchiveReader {
public:
  virtual ~IZipArchiveReader() = default;
  virtual int64_t Count() = 0;
  // The entry's name as stored (its encoding guessed: UTF-8 or the old code page 437).
  virtual QString Name(int64_t index) = 0;
  // The uncompressed size the archive declares for the entry; -1 when it declares none.
  virtual int64_t Size(int64_t index) = 0;
  // The index of the first entry whose name equals name without regard to case (full Unicode
  // folding, not ASCII only); -1 when none does.
  virtual int64_t IndexOf(const QString& name) = 0;
  // Hands the entry's bytes to sink in blocks. Raises EVelmiraError, after handing on what
  // was read, when the entry cannot be read, its checksum fails, it declares more than
  // maxBytes or its bytes differ in number from the declared size.
  virtual void Read(int64_t index, int64_t maxBytes, const std::function<void(const char*, int64_t)>& sink) = 0;
};

// One archive open for writing: a new one (also for an empty file), or a copy of an existing
// one that the changes go into. Nothing reaches the target before Commit; destroyed without it, the target stays
// byte-identical and nothing is left beside it. Not for use from two threads at once.
class IZipArchiveWriter {
public:
  virtual ~IZipArchiveWriter() = default;
  // The index of an entry whose name equals name without regard to case (full Unicode
  // folding); -1 when none does.
  virtual int64_t IndexOf(const QString& name) = 0;
  // IndexOf no longer answers the entry.
  virtual void Delete(int64_t index) = 0;
  // Adds the bytes as a deflate-compressed entry of that name (stored as UTF-8, "\" kept).
  virtual void Add(const QString& name, const QByteArray& data) = 0;
  virtual void SetComment(const QString& comment) = 0;
  // Writes the archive beside the target, syncs it and renames it over the target. Raises
  // EVelmiraError, the target unchanged, when a step fails.
  virtual void Commit() = 0;
};

class IZipArchives {
public:
  virtual ~IZipArchives() = default;
  // The archive open for reading, its directory checked; nothing when the file is missing or
  // not a ZIP archive.
  virtual std::unique_ptr<IZipArchiveReader> OpenForReading(const QString& fileName) = 0;
  // The archive fileName open for writing: a new one when no file has that name, else the
  // existing archive. Raises EVelmiraError when an existing file is no ZIP archive or the
  // folder takes no file.
  virtual std::unique_ptr<IZipArchiveWriter> OpenForWriting(const QString& fileName) = 0;
};
