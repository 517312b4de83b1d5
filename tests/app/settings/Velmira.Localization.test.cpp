#include "app/settings/Velmira.Localization.h"

#include "app/settings/Velmira.Preferences.h"
#include "tests/support/LanguageFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An installation's Locales folder with a German and an English file, and a user's
// preferences naming a language file.
struct TLanguageSetup {
  QTemporaryDir dir;
  QString locales = dir.filePath(QStringLiteral("Locales"));
  QString preferences = dir.filePath(QStringLiteral("Preferences.xml"));

  TLanguageSetup() {
    QDir().mkpath(locales);
    WriteLanguage(QStringLiteral("Velmira-de_DE.lng"), 1031, {{0, "OK", "OK (de)"}});
    WriteLanguage(QStringLiteral("Velmira-en_US.lng"), 1033, {{0, "OK", "OK (en)"}});
    WriteLanguage(QStringLiteral("Velmira-fr_FR.lng"), 1036,
                  {{0, "OK", "D'accord"},
                   {SuperFastHash(QStringLiteral("MainForm")), "OK", "Valider"},
                   {PresetTranslationContext, "Soft Round", "Rond doux"},
                   {0, "Hard", "Dur"}});
  }
  void WriteLanguage(const QString& name, int32_t code, const std::vector<TEntry>& entries) {
    QFile file(QDir(locales).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(LanguageFile(code, int32_t(entries.size()), 1, Compressed(Entries(entries))));
  }
  void Prefer(const QString& languageFile) {
    TPreferences values;
    values.SetValue(TPreferencesEntry::LanguageFile, languageFile);
    values.SaveTo(preferences);
  }
  std::unique_ptr<TLocalization> Started(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
    auto localization = std::make_unique<TLocalization>(preferences, locales, locale);
    localization->Initialize();
    return localization;
  }
};
}  // namespace

TEST(TLocalization, ChoosesTheNamedFileOrTheLocalesDefault) {
  struct TCase {
    const char* what;
    QString preferred;
    QLocale locale;
    const char* file;
    int32_t code;
  };
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  const TCase cases[] = {
      {"a named file", QStringLiteral("Velmira-fr_FR.lng"), us, "Velmira-fr_FR.lng", 1036},
      {"nothing named", QString(), us, "Velmira-en_US.lng", 1033},
      {"a missing file", QStringLiteral("Velmira-xx.lng"), us, "Velmira-en_US.lng", 1033},
      {"German in Austria", QString(), QLocale(QLocale::German, QLocale::Austria), "Velmira-de_DE.lng", 1031},
      {"German in Liechtenstein", QString(), QLocale(QLocale::German, QLocale::Liechtenstein), "Velmira-de_DE.lng", 1031},
      {"German in Belgium", QString(), QLocale(QLocale::German, QLocale::Belgium), "Velmira-en_US.lng", 1033},
      {"French in Switzerland", QString(), QLocale(QLocale::French, QLocale::Switzerland), "Velmira-en_US.lng", 1033},
      {"a path out of the folder", QStringLiteral("../Locales/Velmira-fr_FR.lng"), us, "Velmira-en_US.lng", 1033},
      {"a sub-folder", QStringLiteral("./Velmira-fr_FR.lng"), us, "Velmira-en_US.lng", 1033},
      {"the parent folder", QStringLiteral(".."), us, "Velmira-en_US.lng", 1033},
  };
  for (const TCase& c : cases) {
    TLanguageSetup setup;
    setup.Prefer(c.preferred);
    const auto localization = setup.Started(c.locale);
    EXPECT_EQ(localization->LanguageFile(), QDir(setup.locales).filePath(QString::fromUtf8(c.file))) << c.what;
    EXPECT_EQ(localization->LanguageCode(), c.code) << c.what;
  }
}

TEST(TLocalization, AnAbsolutePathIsRefused) {
  TLanguageSetup setup;
  setup.Prefer(QDir(setup.locales).filePath(QStringLiteral("Velmira-fr_FR.lng")));
  EXPECT_EQ(setup.Started()->LanguageCode(), 1033);
}

TEST(TLocalization, NoLanguageFileLeavesEveryTextEnglish) {
  TLanguageSetup setup;
  QDir(setup.locales).removeRecursively();
  const auto localization = setup.Started();
  EXPECT_EQ(localization->LanguageCode(), -1);
  EXPECT_EQ(localization->TranslateText(QStringLiteral("OK")), QStringLiteral("OK"));
  EXPECT_EQ(localization->TranslatePreset(QStringLiteral("!Soft Round!")), QStringLiteral("Soft Round"));
}

TEST(TLocalization, ADamagedLanguageFileLeavesEnglishAndStartUpGoesOn) {
  TLanguageSetup setup;
  QFile file(QDir(setup.locales).filePath(QStringLiteral("Velmira-en_US.lng")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(LanguageFile(1033, 1, 1, QByteArray("\x78\x9C garbage", 10)));
  file.close();
  const auto localization = setup.Started();
  EXPECT_EQ(localization->TranslateText(QStringLiteral("OK")), QStringLiteral("OK"));
}

TEST(TLocalization, TranslatesByContextThenGlobally) {
  TLanguageSetup setup;
  setup.Prefer(QStringLiteral("Velmira-fr_FR.lng"));
  const auto localization = setup.Started();
  const uint32_t mainForm = SuperFastHash(QStringLiteral("MainForm"));
  struct TCase {
    const char* input;
    uint32_t source;
    const char* expected;
  };
  const TCase cases[] = {
      {"OK", mainForm, "Valider"},      {"OK", 0, "D'accord"},   {"OK", 42, "D'accord"},
      {"Hard", mainForm, "Dur"},        {"Soft Round", 0, "Soft Round"}, {"Missing", mainForm, "Missing"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(localization->Translate(QString::fromUtf8(c.input), c.source), QString::fromUtf8(c.expected)) << c.input;
  EXPECT_EQ(localization->TranslateText(QStringLiteral("OK")), QStringLiteral("D'accord"));
}

TEST(TLocalization, PresetNamesAreTranslatedOnlyWithinExclamationMarks) {
  TLanguageSetup setup;
  setup.Prefer(QStringLiteral("Velmira-fr_FR.lng"));
  const auto localization = setup.Started();
  struct TCase {
    const char* input;
    const char* expected;
  };
  const TCase cases[] = {
      {"!Soft Round!", "Rond doux"}, {"!!Soft Round!!!", "Rond doux"}, {"Soft Round", "Soft Round"},
      {"!Soft Round", "!Soft Round"}, {"!Hard!", "Dur"},                {"!Unknown!", "Unknown"},
      {"!", ""},                      {"!!", ""},                        {"", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(localization->TranslatePreset(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}
