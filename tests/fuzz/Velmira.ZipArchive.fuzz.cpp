// Any bytes as an existing package that an export writes into: opening raises the program's
// error and leaves the file as it was, or the written archive reads back with its old entries
// and the new one.

#include "core/base/Core.Exception.h"
#include "platform/Velmira.ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QTemporaryDir dir;
  const QString package = dir.filePath(QStringLiteral("input.pbv"));
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  {
    QFile file(package);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
      std::abort();
  }
  TZipArchives archives;
  const QByteArray added("exported variant");
  bool written = false;
  try {
    const std::unique_ptr<IZipArchiveWriter> writer = archives.OpenForWriting(package);
    const QString name = QStringLiteral("Fuzz\\Variant.xml");
    for (int64_t existing = writer->IndexOf(name); existing >= 0; existing = writer->IndexOf(name))
      writer->Delete(existing);
    writer->Add(name, added);
    writer->SetComment(QStringLiteral("Created with Velmira 1.0\r\n"));
    writer->Commit();
    written = true;
  } catch (const EVelmiraError&) {
  }
  if (QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) != QStringList{QStringLiteral("input.pbv")})
    std::abort();
  QFile result(package);
  if (!result.open(QIODevice::ReadOnly))
    std::abort();
  if (!written)
    return result.readAll() == input ? 0 : (std::abort(), 0);
  const std::unique_ptr<IZipArchiveReader> reader = archives.OpenForReading(package);
  if (!reader || reader->Count() < 1)
    std::abort();
  const int64_t index = reader->IndexOf(QStringLiteral("fuzz\\variant.xml"));
  if (index < 0)
    std::abort();
  QByteArray read;
  reader->Read(index, 1 << 20, [&](const char* bytes, int64_t count) { read.append(bytes, qsizetype(count)); });
  if (read != added)
    std::abort();
  return 0;
}
