/*
 * Reads package entries under limits on their number, their single size and their total. Both ways
 * of reading pass Budget first and then add the delivered bytes to FWritten, which is not reset,
 * so the total covers the whole life of the object.
 */
#include "presets/Velmira.PresetsImporter.PBVFormat.PBVFile.h"

#include "core/base/Core.Exception.h"
#include "presets/Velmira.PresetsImporter.SafePath.h"

std::unique_ptr<TPBVFile> TPBVFile::Open(IZipArchives& archives, const QString& fileName) {
  std::unique_ptr<IZipArchiveReader> reader = archives.OpenForReading(fileName);
  if (!reader)
    return nullptr;
  const int64_t count = reader->Count();
  if (count > MaxEntries)
    throw EVelmiraError(QStringLiteral("The preset package %1 holds more than %2 entries").arg(fileName).arg(MaxEntries));
  return std::unique_ptr<TPBVFile>(new TPBVFile(std::move(reader), std::max<int64_t>(count, 0)));
}

int64_t TPBVFile::Budget(int64_t index, int64_t maxBytes) {
  const int64_t size = FReader->Size(index);
  // Subtracting avoids the overflow that size + FWritten could meet. With 1000 MiB delivered, 24
  // MiB are left: an entry of 24 MiB passes and one of 25 MiB raises.
  if (size > MaxTotalSize - FWritten)
    throw EVelmiraError(QStringLiteral("The preset package holds more than %1 MiB").arg(MaxTotalSize >> 20));
  return maxBytes;
}

QString TPBVFile::ExtractTo(int64_t index, const QString& fileName, int64_t maxBytes) {
  const int64_t bound = Budget(index, maxBytes);
  // CreateExclusiveFile removes the partial file when an exception leaves this callback.
  return CreateExclusiveFile(fileName, [&](QFile& file) {
    FReader->Read(index, bound, [&](const char* data, int64_t size) {
      FWritten += size;
      if (file.write(data, size) != size)
        throw EVelmiraError(QStringLiteral("Cannot write the file %1: %2").arg(file.fileName(), file.errorString()));
    });
  });
}

QByteArray TPBVFile::Read(int64_t index, int64_t maxBytes) {
  const int64_t bound = Budget(index, maxBytes);
  QByteArray bytes;
  FReader->Read(index, bound, [&](const char* data, int64_t size) {
    FWritten += size;
    bytes.append(data, qsizetype(size));
  });
  return bytes;
}
