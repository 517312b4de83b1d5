#pragma once
// The localisation service: loads the language file named by the LanguageFile preference
// (or the default for the user's locale) from the Locales folder, once at start.

#include "core/Core.Translation.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QLocale>
#include <QString>

class TLocalization : public ILocalization {
public:
  // The user's preferences file, the installation's Locales folder and the system locale.
  TLocalization();
  TLocalization(const QString& preferencesFileName, const QString& localesPath, const QLocale& systemLocale);

  void Initialize() override;
  int32_t LanguageCode() const override;
  QString LanguageFile() const override;
  QString Translate(const QString& input, uint32_t source) const override;
  QString TranslateText(const QString& input) const override;
  QString TranslatePreset(const QString& input) const override;

  // The file Initialize loads. The preference may only name a file inside the Locales
  // folder: anything with a folder part, or a file that does not exist, gives the default.
  QString ChooseLanguageFile() const;

private:
  TTranslation FTranslation;
  QString FLanguageFile;
  QString FPreferencesFileName;
  QString FLocalesPath;
  QLocale FSystemLocale;
};

// "Velmira-de_DE.lng" for the German user-interface languages, else "Velmira-en_US.lng".
QString DefaultLanguageFileName(const QLocale& systemLocale);

void RegisterLocalizationTypes();
