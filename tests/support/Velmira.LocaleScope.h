#pragma once
// Runs with a fixed default locale and restores the previous one.

#include <QLocale>

class TLocaleScope {
public:
  explicit TLocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~TLocaleScope() { QLocale::setDefault(FPrevious); }
  TLocaleScope(const TLocaleScope&) = delete;
  TLocaleScope& operator=(const TLocaleScope&) = delete;

private:
  QLocale FPrevious;
};
