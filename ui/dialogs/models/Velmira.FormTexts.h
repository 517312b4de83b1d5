#pragma once
// The texts of one dialog: each English text is translated in the dialog's context first,
// then in the global one; without a localization the texts stay as they are.

#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>
#include <QStringList>

#include <memory>

class TFormTexts {
public:
  TFormTexts(std::shared_ptr<ILocalization> localization, const QString& formName);

  QString operator()(const char* text) const;
  QString operator()(const QString& text) const;
  // A translated text with its placeholders ("%s", "%d") filled with values in turn; a
  // placeholder without a value stays, a value without a placeholder is dropped.
  static QString Fill(const QString& format, const QStringList& values);
  // The localization the texts pass through; a pass-through one when there is none.
  const ILocalization& Localization() const;

private:
  std::shared_ptr<ILocalization> FLocalization;
  uint32_t FContext = 0;
};
