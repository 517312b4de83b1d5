/*
 * Keeps one shared name behind a mutex and returns copies, so a caller's string is unaffected by a
 * later change.
 */
#include "document/fonts/Core.FontEngine.DefaultFontName.h"

#include <mutex>

namespace {

std::mutex DefaultFontLock;
QString& DefaultFont() {
  static QString name = QStringLiteral("Arial");
  return name;
}

} // namespace

QString DefaultFontName() {
  std::lock_guard lock(DefaultFontLock);
  return DefaultFont();
}

void SetDefaultFontName(const QString& name) {
  std::lock_guard lock(DefaultFontLock);
  DefaultFont() = name;
}
