#include "document/fonts/Core.FontEngine.DefaultFontName.h"

#include <mutex>

namespace {

std::mutex Lock;
QString& Name() {
  static QString name = QStringLiteral("Arial");
  return name;
}

} // namespace

QString DefaultFontName() {
  std::lock_guard lock(Lock);
  return Name();
}

void SetDefaultFontName(const QString& name) {
  std::lock_guard lock(Lock);
  Name() = name;
}
