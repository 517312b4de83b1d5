#pragma once
// Writes ZIP archives with libzip for tests of the readers of packages: entries of any name,
// stored or deflated, with a Unix mode (file type and permissions) or none, and a way to make an
// entry declare a size it does not have.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

#include <zip.h>

class TZipPackageBuilder {
public:
  TZipPackageBuilder& Add(const QString& name, const QByteArray& bytes, bool stored = false, uint32_t unixMode = 0) {
    FEntries.push_back({name, bytes, stored, unixMode});
    return *this;
  }

  // Writes the archive; false when libzip refuses it.
  bool Write(const QString& fileName) const {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
      return false;
    for (const TEntry& entry : FEntries) {
      zip_source_t* source = zip_source_buffer(archive, entry.Bytes.constData(), zip_uint64_t(entry.Bytes.size()), 0);
      const QByteArray name = entry.Name.toUtf8();
      const zip_int64_t index =
          source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
      if (index < 0) {
        zip_source_free(source);
        zip_discard(archive);
        return false;
      }
      if (entry.Stored)
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
      if (entry.UnixMode != 0)
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, entry.UnixMode << 16);
    }
    return zip_close(archive) == 0;
  }

  // Makes the stored entry of that name declare size as its uncompressed size, in its local
  // header and in the central directory alike, so the archive's directory still checks.
  static bool PatchDeclaredSize(const QString& fileName, const QString& entryName, uint32_t size) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite))
      return false;
    QByteArray bytes = file.readAll();
    const QByteArray name = entryName.toUtf8();
    int patched = 0;
    for (const auto& [signature, sizeOffset, nameOffset] :
         {std::tuple{QByteArray("PK\x03\x04", 4), 22, 30}, std::tuple{QByteArray("PK\x01\x02", 4), 24, 46}}) {
      for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
        if (bytes.mid(at + nameOffset, name.size()) != name)
          continue;
        for (int i = 0; i < 4; ++i)
          bytes[at + sizeOffset + i] = char((size >> (8 * i)) & 0xFF);
        ++patched;
      }
    }
    file.seek(0);
    return patched == 2 && file.write(bytes) == bytes.size();
  }

private:
  struct TEntry {
    QString Name;
    QByteArray Bytes;
    bool Stored = false;
    uint32_t UnixMode = 0;
  };
  std::vector<TEntry> FEntries;
};
