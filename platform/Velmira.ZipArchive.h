#pragma once
// ZIP archives read and written through libzip.

#include "core/contracts/Velmira.Interfaces.ZipArchive.h"

class TZipArchives : public IZipArchives {
public:
  // Blocks handed to a reader's sink.
  static constexpr int64_t BlockSize = 1 << 20;

  std::unique_ptr<IZipArchiveReader> OpenForReading(const QString& fileName) override;
  std::unique_ptr<IZipArchiveWriter> OpenForWriting(const QString& fileName) override;
};

void RegisterZipArchiveTypes();
