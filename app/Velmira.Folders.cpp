/*
 * Joins the user's generic data location with the program's folder names, yielding paths without
 * creating the folders.
 */
#include "app/Velmira.Folders.h"

#include <QDir>
#include <QStandardPaths>

QString GetUserDataPath() {
  static const QString path =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Velmira"));
  return path;
}

QString GetLogsPath() { return QDir(GetUserDataPath()).filePath(QStringLiteral("Logs")); }
