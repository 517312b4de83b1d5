#include "core/Core.ResourcesPacker.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext())
    files.append(QDir(folder).relativeFilePath(it.next()));
  files.sort(Qt::CaseSensitive);
  return files;
}
}  // namespace

int PackResourcesFolder(const QString& folder, const QString& containerFileName,
                        TResourcesStorageFileAttributes attributes, const TResourcesStorageCipherSettings& settings) {
  if (!QFileInfo(folder).isDir())
    throw EVelmiraError(QStringLiteral("\"%1\" is not a folder").arg(folder));
  // The folder iterator answers paths as given; an absolute root keeps entry names
  // relative to the folder whatever the working folder is.
  const QString root = QFileInfo(folder).absoluteFilePath();
  const QString container = QFileInfo(containerFileName).absoluteFilePath();
  TResourcesStorage storage(settings);
  if (!storage.Open(containerFileName, TFileMode::Create))
    throw EVelmiraError(QStringLiteral("Cannot create the resource container \"%1\"").arg(containerFileName));
  int count = 0;
  for (const QString& name : FilesUnder(root)) {
    const QString path = QDir(root).absoluteFilePath(name);
    if (path == container)
      continue;
    TFileStream input(path, TFileMode::Read);
    if (!storage.AddFile(name, input, attributes))
      throw EVelmiraError(QStringLiteral("Cannot pack \"%1\": unsafe name, duplicate or too large").arg(name));
    ++count;
  }
  return count;
}
