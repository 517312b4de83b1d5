/*
 * Collects local paths from a drop; duplicates stay, and no URLs give an empty list.
 */
#include "ui/mainwindow/MainformUnit.DroppedFiles.h"

#include <QUrl>

QStringList DroppedLocalFiles(const QMimeData& data) {
  QStringList files;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile())
      files.append(url.toLocalFile());
  return files;
}
