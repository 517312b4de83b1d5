#include "core/Velmira.ResourcePaths.h"

#include <QDir>

namespace {
QString& ResourcesPath() {
  static QString path;
  return path;
}
}  // namespace

void SetResourcesPath(const QString& path) { ResourcesPath() = path; }

QString GetResourcesPath() { return ResourcesPath(); }

QString GetStandardPath() { return QDir(GetResourcesPath()).filePath(QStringLiteral("Standard")); }

QString GetResourcesFileName() { return QDir(GetStandardPath()).filePath(QLatin1String(ResourcesFileName)); }
