#include "core/Velmira.ResourcePaths.h"

#include "core/base/Core.Exception.h"

#include <QDir>

#include <atomic>

namespace {
// Set once and never freed, so that any thread may read it without a lock, also while the
// program's statics end.
constinit std::atomic<const QString*> ResourcesPath{nullptr};
}  // namespace

void SetResourcesPath(const QString& path) {
  auto* value = new QString(path);
  const QString* expected = nullptr;
  if (ResourcesPath.compare_exchange_strong(expected, value, std::memory_order_acq_rel)) {
    return;
  }
  delete value;
  if (*expected != path) {
    throw EVelmiraError(QStringLiteral("The resources folder is already set to \"%1\"").arg(*expected));
  }
}

QString GetResourcesPath() {
  const QString* path = ResourcesPath.load(std::memory_order_acquire);
  return path != nullptr ? *path : QString();
}

QString GetStandardPath() { return QDir(GetResourcesPath()).filePath(QStringLiteral("Standard")); }

QString GetResourcesFileName() { return QDir(GetStandardPath()).filePath(QLatin1String(ResourcesFileName)); }
