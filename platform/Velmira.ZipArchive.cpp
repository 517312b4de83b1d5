#include "platform/Velmira.ZipArchive.h"

#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"

#include <QFile>
#include <QHash>

#include <zip.h>

#include <optional>
#include <vector>

namespace {

struct TZipEntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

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
      for (int64_t i = count - 1; i >= 0; --i)
        FFolded->insert(Name(i).toCaseFolded(), i);
    }
    const auto found = FFolded->find(name.toCaseFolded());
    return found != FFolded->end() ? found.value() : -1;
  }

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
    std::vector<char> block(size_t(std::min<int64_t>(TZipArchives::BlockSize, std::max<int64_t>(size, 1))));
    int64_t total = 0;
    // One byte beyond the declared size is asked for, so that an entry longer than it says
    // is caught; libzip checks the checksum when the entry's end is read.
    while (true) {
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

}  // namespace

std::unique_ptr<IZipArchiveReader> TZipArchives::OpenForReading(const QString& fileName) {
  const QByteArray path = QFile::encodeName(fileName);
  int error = 0;
  zip_t* archive = zip_open(path.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive)
    return nullptr;
  return std::make_unique<TZipArchiveReader>(archive);
}

void RegisterZipArchiveTypes() { TTypesRegistry::Add<IZipArchives, TZipArchives>().AsSingleton(); }
