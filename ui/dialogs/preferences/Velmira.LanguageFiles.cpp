/*
 * Builds a sorted list of the .lng files in a folder at construction, reading just a header's
 * worth of bytes from each; lookups then run on the list in memory and do not touch the folder
 * again.
 */
#include "ui/dialogs/preferences/Velmira.LanguageFiles.h"

#include "core/Core.Logging.h"
#include "core/Core.Translation.h"

#include <QDir>
#include <QFile>

TLanguageFiles::TLanguageFiles(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      TLog<TLanguageFiles>::Warning("Left out %s: %s", name, file.errorString());
      continue;
    }
    // Only the description: a file of any size costs one small read.
    const QByteArray head = file.read(TTranslation::DescriptionSize);
    if (head.size() < TTranslation::DescriptionSize) {
      // A short file is logged when it starts like a language file or has under 4 bytes, too few
      // to tell; other short files are dropped silently.
      if (head.startsWith("VLF\r") || head.size() < 4)
        TLog<TLanguageFiles>::Warning("Left out %s: shorter than its header", name);
      continue;
    }
    if (const auto header = ReadLanguageFileHeader(head))
      FFiles.push_back({name, *header});
  }
}

int TLanguageFiles::FindFile(const QString& fileName) const {
  if (fileName.isEmpty())
    return -1;
  for (size_t i = 0; i < FFiles.size(); ++i)
    if (FFiles[i].FileName.compare(fileName, Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}
