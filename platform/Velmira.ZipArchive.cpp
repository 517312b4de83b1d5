/*
 * Reads and changes ZIP archives through libzip behind the two archive interfaces. A reader works
 * directly on the opened file and never writes to it. A writer gathers deletions, additions and
 * the comment in libzip's memory, and they reach the target only through Commit; destroying the
 * writer without it drops them. Both look names up without regard to case through a table of
 * folded names, which the reader builds on demand and the writer keeps up to date. Most failures
 * are raised as EVelmiraError, but OpenForReading answers null.
 */
#include "platform/Velmira.ZipArchive.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

struct TZipEntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Owns the archive handle from construction on; copying is ruled out because two owners would
// discard it twice.
class TZipArchiveReader : public IZipArchiveReader {
public:
  explicit TZipArchiveReader(zip_t* archive) : FArchive(archive) {}
  ~TZipArchiveReader() override { zip_discard(FArchive); }
  TZipArchiveReader(const TZipArchiveReader&) = delete;
  TZipArchiveReader& operator=(const TZipArchiveReader&) = delete;

  int64_t Count() override { return zip_get_num_entries(FArchive, 0); }

  QString Name(int64_t index) override {
    const char* name = zip_get_name(FArchive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    return name ? QString::fromUtf8(name) : QString();
  }

  // Answers -1 when the entry cannot be examined, states no size, or states one beyond the signed
  // range; Read turns that into an exception.
  int64_t Size(int64_t index) override {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(FArchive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
      return -1;
    return stat.size > zip_uint64_t(INT64_MAX) ? -1 : int64_t(stat.size);
  }

  // The folded names are indexed at the first look-up, so that finding every entry's partner
  // stays linear in the number of entries.
  int64_t IndexOf(const QString& name) override {
    if (!FFolded) {
      FFolded.emplace();
      const int64_t count = Count();
      // Goes from last to first because a later insert replaces an earlier one: if entries 0 and 3
      // are "A.txt" and "a.TXT", the table ends up with 0, the first of them.
      for (int64_t i = count - 1; i >= 0; --i)
        FFolded->insert(Name(i).toCaseFolded(), i);
    }
    const auto found = FFolded->find(name.toCaseFolded());
    return found != FFolded->end() ? found.value() : -1;
  }

  // Hands the entry to the sink block by block. Blocks arrive before the length and checksum are
  // confirmed, so after an exception whatever the sink has gathered is not a verified entry.
  void Read(int64_t index, int64_t maxBytes, const std::function<void(const char*, int64_t)>& sink) override {
    const int64_t size = Size(index);
    if (size < 0)
      throw EVelmiraError(QStringLiteral("The package entry \"%1\" declares no size").arg(Name(index)));
    if (size > maxBytes)
      throw EVelmiraError(QStringLiteral("The package entry \"%1\" is too large").arg(Name(index)));
    std::unique_ptr<zip_file_t, TZipEntryCloser> file(zip_fopen_index(FArchive, zip_uint64_t(index), 0));
    if (!file)
      throw EVelmiraError(QStringLiteral("The package entry \"%1\" cannot be read: %2")
                              .arg(Name(index), QString::fromUtf8(zip_strerror(FArchive))));
    // At least one byte, so that an empty entry still has room for the read that finds its end.
    std::vector<char> block(size_t(std::min<int64_t>(TZipArchives::BlockSize, std::max<int64_t>(size, 1))));
    int64_t total = 0;
    // One byte beyond the declared size is asked for, so that an entry longer than it says
    // is caught; libzip checks the checksum when the entry's end is read.
    while (true) {
      // For a declared size of 3 the block holds 3 bytes: the first read asks for min(3, 4) = 3,
      // the next for min(3, 1) = 1 and should get 0, the end of the entry. A byte there instead
      // makes the total 4 and is refused.
      const int64_t wanted = std::min<int64_t>(int64_t(block.size()), size - total + 1);
      const zip_int64_t got = zip_fread(file.get(), block.data(), zip_uint64_t(wanted));
      if (got < 0)
        throw EVelmiraError(QStringLiteral("The package entry \"%1\" is damaged: %2")
                                .arg(Name(index), QString::fromUtf8(zip_file_strerror(file.get()))));
      if (got == 0)
        break;
      total += got;
      if (total > size)
        throw EVelmiraError(QStringLiteral("The package entry \"%1\" is longer than it declares").arg(Name(index)));
      sink(block.data(), got);
    }
    if (total != size)
      throw EVelmiraError(QStringLiteral("The package entry \"%1\" is shorter than it declares").arg(Name(index)));
  }

private:
  zip_t* FArchive;
  std::optional<QHash<QString, int64_t>> FFolded;
};

QString ArchiveError(zip_t* archive) { return QString::fromUtf8(zip_strerror(archive)); }

// The changes go into a copy of the archive made as the atomic save's temporary file: libzip
// writes its own temporary file beside that copy and renames it over it at zip_close, and the
// save then syncs the copy and renames it over the target. A failure at any step leaves the
// target as it was.
class TZipArchiveWriter : public IZipArchiveWriter {
public:
  // If opening fails the constructor throws and the destructor does not run, so the error text is
  // built here and nothing of libzip's is left to release.
  explicit TZipArchiveWriter(const QString& fileName) : FTarget(fileName), FReplacement(fileName) {
    // An empty file is taken as no archive, as libzip refuses it.
    const bool existing = QFileInfo(fileName).isFile() && QFileInfo(fileName).size() > 0;
    if (existing)
      CopyInto(fileName, FReplacement.FileName());
    // The path is taken after the copy is complete, and libzip opens the file by name.
    const QByteArray path = QFile::encodeName(FReplacement.FileName());
    int error = 0;
    // The empty temporary file is taken as a new archive.
    FArchive = zip_open(path.constData(), existing ? ZIP_CHECKCONS : ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!FArchive) {
      zip_error_t reason;
      zip_error_init_with_code(&reason, error);
      const QString text = QString::fromUtf8(zip_error_strerror(&reason));
      zip_error_fini(&reason);
      throw EVelmiraError(QStringLiteral("The file \"%1\" is not a package: %2").arg(fileName, text));
    }
    // Indexes the entries already present, so that IndexOf finds them as well as those added
    // later.
    const zip_int64_t count = zip_get_num_entries(FArchive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
      if (const char* name = zip_get_name(FArchive, zip_uint64_t(i), ZIP_FL_ENC_GUESS))
        FFolded.insert(QString::fromUtf8(name).toCaseFolded(), i);
  }

  // Reached with a handle only when Commit did not succeed; pending changes are then dropped. The
  // handle goes before FReplacement, whose destructor runs after this body.
  ~TZipArchiveWriter() override {
    if (FArchive)
      zip_discard(FArchive);
  }
  TZipArchiveWriter(const TZipArchiveWriter&) = delete;
  TZipArchiveWriter& operator=(const TZipArchiveWriter&) = delete;

  int64_t IndexOf(const QString& name) override {
    const auto found = FFolded.find(name.toCaseFolded());
    return found != FFolded.end() ? found.value() : -1;
  }

  void Delete(int64_t index) override {
    // The name belongs to the entry and goes with it.
    const char* name = zip_get_name(FArchive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    const QString folded = name ? QString::fromUtf8(name).toCaseFolded() : QString();
    if (!name || zip_delete(FArchive, zip_uint64_t(index)) != 0)
      throw EVelmiraError(QStringLiteral("Cannot delete an entry of \"%1\": %2").arg(FTarget, ArchiveError(FArchive)));
    // Removes just this pair of name and index; another entry with the same folded name stays
    // findable. Indexes of other entries do not shift on a deletion, so the table needs no
    // renumbering.
    FFolded.remove(folded, index);
  }

  // Adds a new entry and does not replace: libzip refuses a name that is already present, so a
  // caller who wants to replace one deletes it first.
  void Add(const QString& name, const QByteArray& data) override {
    const QByteArray encoded = name.toUtf8();
    // libzip frees the copy when the archive is closed or discarded.
    void* copy = std::malloc(size_t(std::max<qsizetype>(data.size(), 1)));
    if (!copy)
      throw std::bad_alloc();
    std::memcpy(copy, data.constData(), size_t(data.size()));
    // The last argument gives the buffer to the source. Until the source exists the copy is freed
    // by hand; afterwards freeing the source frees it too.
    zip_source_t* source = zip_source_buffer(FArchive, copy, zip_uint64_t(data.size()), 1);
    if (!source) {
      std::free(copy);
      throw EVelmiraError(QStringLiteral("Cannot add \"%1\" to \"%2\": %3").arg(name, FTarget, ArchiveError(FArchive)));
    }
    const zip_int64_t index = zip_file_add(FArchive, encoded.constData(), source, ZIP_FL_ENC_UTF_8);
    // A failed add leaves the source with the caller; after a successful one it belongs to the
    // archive and must not be freed here.
    if (index < 0) {
      zip_source_free(source);
      throw EVelmiraError(QStringLiteral("Cannot add \"%1\" to \"%2\": %3").arg(name, FTarget, ArchiveError(FArchive)));
    }
    if (zip_set_file_compression(FArchive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) != 0)
      throw EVelmiraError(QStringLiteral("Cannot compress \"%1\" in \"%2\": %3").arg(name, FTarget, ArchiveError(FArchive)));
    FFolded.insert(name.toCaseFolded(), index);
  }

  void SetComment(const QString& comment) override {
    const QByteArray encoded = comment.toUtf8();
    // The ZIP format stores the comment's length in 16 bits, and the limit counts UTF-8 bytes:
    // 40000 letters of two bytes each make 80000 and are refused.
    if (encoded.size() > UINT16_MAX ||
        zip_set_archive_comment(FArchive, encoded.constData(), zip_uint16_t(encoded.size())) != 0)
      throw EVelmiraError(QStringLiteral("Cannot set the comment of \"%1\": %2").arg(FTarget, ArchiveError(FArchive)));
  }

  // The last call on a writer. A successful zip_close frees the handle, so it is cleared to keep
  // the destructor from discarding it again; a failed one leaves it valid for the error text and
  // the destructor. Only then is the finished copy put in the target's place.
  void Commit() override {
    if (zip_close(FArchive) != 0)
      throw EVelmiraError(QStringLiteral("Cannot write \"%1\": %2").arg(FTarget, ArchiveError(FArchive)));
    FArchive = nullptr;
    FReplacement.Commit();
  }

private:
  static void CopyInto(const QString& source, const QString& target) {
    QFile from(source);
    QFile to(target);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw EVelmiraError(QStringLiteral("Cannot read \"%1\"").arg(source));
    std::vector<char> block(size_t(TZipArchives::BlockSize));
    while (true) {
      const qint64 got = from.read(block.data(), qint64(block.size()));
      if (got < 0)
        throw EVelmiraError(QStringLiteral("Cannot read \"%1\"").arg(source));
      if (got == 0)
        break;
      if (to.write(block.data(), got) != got)
        throw EVelmiraError(QStringLiteral("Cannot write \"%1\"").arg(target));
    }
    // Flushed explicitly, since closing in the destructor could not report that the last buffered
    // bytes failed to reach the disk.
    if (!to.flush())
      throw EVelmiraError(QStringLiteral("Cannot write \"%1\"").arg(target));
  }

  QString FTarget;
  TReplacementFile FReplacement;
  zip_t* FArchive = nullptr;
  // An archive may hold names that differ only in case, or are even equal.
  QMultiHash<QString, int64_t> FFolded;
};

}  // namespace

// Throws when the file exists with content but is no readable archive; a missing or empty file
// starts a new one.
std::unique_ptr<IZipArchiveWriter> TZipArchives::OpenForWriting(const QString& fileName) {
  return std::make_unique<TZipArchiveWriter>(fileName);
}

// Answers null for a file that is missing, damaged or no archive, without saying which.
std::unique_ptr<IZipArchiveReader> TZipArchives::OpenForReading(const QString& fileName) {
  const QByteArray path = QFile::encodeName(fileName);
  int error = 0;
  zip_t* archive = zip_open(path.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive)
    return nullptr;
  return std::make_unique<TZipArchiveReader>(archive);
}

void RegisterZipArchiveTypes() { TTypesRegistry::Add<IZipArchives, TZipArchives>().AsSingleton(); }
