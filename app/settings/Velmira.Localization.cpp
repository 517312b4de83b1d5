#include "app/settings/Velmira.Localization.h"

#include "app/environment/Velmira.Folders.h"
#include "app/settings/Velmira.Preferences.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <QDir>
#include <QFileInfo>

namespace {
// German as spoken in Germany, Switzerland, Austria, Luxembourg and Liechtenstein.
bool SpeaksGerman(const QLocale& locale) {
  if (locale.language() != QLocale::German)
    return false;
  switch (locale.territory()) {
    case QLocale::Germany:
    case QLocale::Switzerland:
    case QLocale::Austria:
    case QLocale::Luxembourg:
    case QLocale::Liechtenstein: return true;
    default: return false;
  }
}

bool IsBareFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(u'/') && !name.contains(u'\\') && !QDir::isAbsolutePath(name);
}
}  // namespace

TLocalization::TLocalization() : TLocalization(GetPreferencesFileName(), GetLocalesPath(), QLocale::system()) {}

TLocalization::TLocalization(const QString& preferencesFileName, const QString& localesPath,
                             const QLocale& systemLocale)
    : FPreferencesFileName(preferencesFileName), FLocalesPath(localesPath), FSystemLocale(systemLocale) {}

QString TLocalization::ChooseLanguageFile() const {
  // Read before the preferences service exists, straight from its file.
  const TPreferencesXMLParser preferences(FPreferencesFileName, QFileInfo::exists(FPreferencesFileName));
  const QString chosen = preferences.ReadString(PreferencesGroupName(TPreferencesGroup::UserInterface),
                                                PreferencesEntryName(TPreferencesEntry::LanguageFile), QString());
  const QDir locales(FLocalesPath);
  if (IsBareFileName(chosen) && QFileInfo(locales.filePath(chosen)).isFile())
    return locales.filePath(chosen);
  return locales.filePath(DefaultLanguageFileName(FSystemLocale));
}

QString DefaultLanguageFileName(const QLocale& systemLocale) {
  return SpeaksGerman(systemLocale) ? QStringLiteral("Velmira-de_DE.lng") : QStringLiteral("Velmira-en_US.lng");
}

void TLocalization::Initialize() {
  try {
    FLanguageFile = ChooseLanguageFile();
    TLog<TLocalization>::Info("Using language file %s", FLanguageFile);
    FTranslation.Load(FLanguageFile);
  } catch (const std::exception& e) {
    TLog<TLocalization>::Error(e, "Failed to initialize");
  }
}

int32_t TLocalization::LanguageCode() const { return FTranslation.Code(); }
QString TLocalization::LanguageFile() const { return FLanguageFile; }

QString TLocalization::Translate(const QString& input, uint32_t source) const {
  if (source == GlobalTranslationContext)
    return FTranslation.Translate({GlobalTranslationContext}, input);
  return FTranslation.Translate({source, GlobalTranslationContext}, input);
}

QString TLocalization::TranslateText(const QString& input) const { return Translate(input, GlobalTranslationContext); }

QString TLocalization::TranslatePreset(const QString& input) const {
  if (!input.startsWith(u'!') || !input.endsWith(u'!'))
    return input;
  qsizetype first = 0, last = input.size();
  while (first < last && input.at(first) == u'!')
    ++first;
  while (last > first && input.at(last - 1) == u'!')
    --last;
  return FTranslation.Translate({PresetTranslationContext, GlobalTranslationContext}, input.mid(first, last - first));
}

void RegisterLocalizationTypes() { TTypesRegistry::Add<ILocalization, TLocalization>().AsSingleton(); }
