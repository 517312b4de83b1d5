#pragma once
// Every file and folder below a folder, hidden ones included, for tests that check where an
// operation wrote.

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// The paths relative to root, sorted.
inline QStringList FolderListing(const QString& root) {
  QStringList names;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext())
    names << QDir(root).relativeFilePath(it.next());
  names.sort();
  return names;
}
