#pragma once
// A preset package being written: a new archive, or the existing one, whose entries a later
// one of the same name (compared without regard to case) replaces.

#include "core/contracts/Velmira.Interfaces.ZipArchive.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TPBVExportFile {
public:
  // Raises EVelmiraError for an existing file that is no ZIP archive.
  static std::unique_ptr<TPBVExportFile> Open(IZipArchives& archives, const QString& zipFileName);

  explicit TPBVExportFile(std::unique_ptr<IZipArchiveWriter> writer);

  // Deletes the entries of that name, then adds the bytes deflate-compressed under it.
  void AddEntry(const QString& name, const QByteArray& data);
  void SetComment(const QString& comment);
  // Writes the archive over the target; without it nothing reaches the target.
  void Close();

private:
  std::unique_ptr<IZipArchiveWriter> FWriter;
};
