#pragma once
// Translation of the program's English source texts into the user's language.

#include <QString>

class ILocalization {
public:
  virtual ~ILocalization() = default;
  // The text itself when no translation exists.
  virtual QString TranslateText(const QString& text) = 0;
};
