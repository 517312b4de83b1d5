#include "app/settings/Velmira.Localization.QtTranslator.h"

TLocalizationQtTranslator::TLocalizationQtTranslator(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

QString TLocalizationQtTranslator::translate(const char*, const char* sourceText, const char*, int) const {
  if (!sourceText || !*sourceText)
    return {};
  const QString english = QString::fromUtf8(sourceText);
  const QString translated = FLocalization->TranslateText(english);
  return translated == english ? QString() : translated;
}
