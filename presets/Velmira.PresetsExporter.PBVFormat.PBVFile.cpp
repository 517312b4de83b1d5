/*
 * Wraps an archive writer so that adding an entry replaces its namesakes; entries and comment come
 * first, Close last.
 */
#include "presets/Velmira.PresetsExporter.PBVFormat.PBVFile.h"

std::unique_ptr<TPBVExportFile> TPBVExportFile::Open(IZipArchives& archives, const QString& zipFileName) {
  return std::make_unique<TPBVExportFile>(archives.OpenForWriting(zipFileName));
}

TPBVExportFile::TPBVExportFile(std::unique_ptr<IZipArchiveWriter> writer) : FWriter(std::move(writer)) {}

// The index is looked up again after each deletion, as removing an entry can shift the others; the
// loop ends at a negative index.
void TPBVExportFile::AddEntry(const QString& name, const QByteArray& data) {
  // Every one of them: an archive written elsewhere may hold a name twice.
  for (int64_t existing = FWriter->IndexOf(name); existing >= 0; existing = FWriter->IndexOf(name))
    FWriter->Delete(existing);
  FWriter->Add(name, data);
}

void TPBVExportFile::SetComment(const QString& comment) { FWriter->SetComment(comment); }

void TPBVExportFile::Close() { FWriter->Commit(); }
