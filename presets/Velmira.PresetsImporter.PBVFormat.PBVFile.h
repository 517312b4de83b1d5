#pragma once
// A preset package open for reading, with the bounds an outside archive is held to: how many
// entries it may have, how large one entry may be, and how much it may write in all.

#include "core/contracts/Velmira.Interfaces.ZipArchive.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TPBVFile {
public:
  static constexpr int64_t MaxEntries = 20000;
  static constexpr int64_t MaxXmlSize = int64_t(4) << 20;
  static constexpr int64_t MaxImageSize = int64_t(64) << 20;
  static constexpr int64_t MaxTotalSize = int64_t(1) << 30;

  // Nothing when the file is not a ZIP archive; raises EVelmiraError for one of more than
  // MaxEntries entries.
  static std::unique_ptr<TPBVFile> Open(IZipArchives& archives, const QString& fileName);

  int64_t Count() const { return FCount; }
  QString Name(int64_t index) { return FReader->Name(index); }
  // The first entry of that name without regard to case; -1 when none.
  int64_t IndexOf(const QString& name) { return FReader->IndexOf(name); }

  // Writes the entry into a new file, fileName or, when that is taken, a free "name_N" beside
  // it, and answers the name written. Raises EVelmiraError for an entry that is damaged, over
  // maxBytes or over what the package may still write; no part of the file stays then.
  QString ExtractTo(int64_t index, const QString& fileName, int64_t maxBytes);
  // The entry's bytes, held to the same bounds.
  QByteArray Read(int64_t index, int64_t maxBytes);

private:
  TPBVFile(std::unique_ptr<IZipArchiveReader> reader, int64_t count) : FReader(std::move(reader)), FCount(count) {}
  // The bound of the next entry, raising when its declared size already exceeds the total.
  int64_t Budget(int64_t index, int64_t maxBytes);

  std::unique_ptr<IZipArchiveReader> FReader;
  int64_t FCount = 0;
  int64_t FWritten = 0;
};
