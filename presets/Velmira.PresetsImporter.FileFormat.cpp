/*
 * Handles the files at both ends of a whole-file import: the copy of the source into the user
 * folder, and the move of the migrated copy to its final name. Import runs the migration between
 * the two, so the source itself is only read.
 */
#include "presets/Velmira.PresetsImporter.FileFormat.h"

#include "core/Core.Common.h"
#include "core/base/Core.Exception.h"
#include "presets/Velmira.PresetsImporter.SafePath.h"

#include <QDir>

QString CopyToTemporaryImportFile(const QString& source, const QString& folder) {
  if (!QDir().mkpath(folder))
    throw EVelmiraError(QStringLiteral("Cannot create the folder %1").arg(folder));
  QFile input(source);
  if (!input.open(QIODevice::ReadOnly))
    throw EVelmiraError(QStringLiteral("Cannot read %1: %2").arg(source, input.errorString()));
  // The ".tmp" name is no file of any kind, so a copy left by a crash is never loaded.
  return CreateExclusiveFile(QDir(folder).filePath(QStringLiteral("Import.tmp")), [&](QFile& output) {
    while (!input.atEnd()) {
      const QByteArray block = input.read(1 << 20);
      // An empty block alone may be the end of the file; the error state tells a failed read
      // apart.
      if (block.isEmpty() && input.error() != QFileDevice::NoError)
        throw EVelmiraError(QStringLiteral("Cannot read %1: %2").arg(source, input.errorString()));
      if (output.write(block) != block.size())
        throw EVelmiraError(QStringLiteral("Cannot write %1: %2").arg(output.fileName(), output.errorString()));
    }
  });
}

QString RenameImportFileIntoPlace(const QString& temporary, const QString& target, bool force) {
  // The name can be taken between the search and the rename, so a failed rename searches again,
  // three times at most.
  for (int32_t attempt = 0; attempt < 3; ++attempt) {
    const std::optional<QString> name = GetUniqueFileName(target, force);
    if (!name)
      break;
    // QFile::rename never replaces an existing file.
    if (QFile::rename(temporary, *name))
      return *name;
  }
  QFile::remove(temporary);
  throw EVelmiraError(QStringLiteral("Cannot create the file %1").arg(target));
}
