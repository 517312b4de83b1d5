// Loading and saving the 72 preferences against QSettings (INI) holding the same 72 values
// under the same group and key names. Every value differs from its default, so that our
// file holds all of them too. QSettings keeps files it has parsed in a process-wide cache
// while they are unchanged, so each load reads another of many copies of the file.

#include "app/settings/Velmira.Preferences.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int Copies = 512;

// Every entry changed from its default, kept as our preferences keep it.
TPreferences Changed() {
  TPreferences preferences;
  for (int32_t i = 0; i < PreferencesEntryCount; ++i) {
    const auto entry = TPreferencesEntry(i);
    const TVariantValue value = preferences.Entry(entry).FDefault;
    if (value.IsBoolean())
      preferences.SetValue(entry, !value.AsBoolean());
    else if (value.IsInteger())
      preferences.SetValue(entry, int32_t(value.AsInteger() + 1));
    else
      preferences.SetValue(entry, value.AsText().size() == 6 ? QStringLiteral("123456") : value.AsText() + u'1');
  }
  return preferences;
}

QString Key(const TPreferences& preferences, TPreferencesEntry entry) {
  return PreferencesGroupName(preferences.Entry(entry).FGroup) + u'/' + PreferencesEntryName(entry);
}

QVariant AsVariant(const TVariantValue& value) {
  if (value.IsBoolean())
    return value.AsBoolean();
  if (value.IsInteger())
    return value.AsInteger();
  return value.AsText();
}

void WriteSettings(const TPreferences& preferences, const QString& fileName) {
  QSettings settings(fileName, QSettings::IniFormat);
  for (int32_t i = 0; i < PreferencesEntryCount; ++i)
    settings.setValue(Key(preferences, TPreferencesEntry(i)), AsVariant(preferences.Entry(TPreferencesEntry(i)).FValue));
  settings.sync();
}

struct TFiles {
  QTemporaryDir Dir;
  std::vector<QString> Xml, Ini;

  TFiles() {
    TPreferences preferences = Changed();
    for (int i = 0; i < Copies; ++i) {
      Xml.push_back(Dir.filePath(QStringLiteral("Preferences%1.xml").arg(i)));
      Ini.push_back(Dir.filePath(QStringLiteral("Preferences%1.ini").arg(i)));
      if (!preferences.SaveTo(Xml.back()))
        std::abort();
      WriteSettings(preferences, Ini.back());
    }
  }
};

TFiles& Files() {
  static TFiles files;
  return files;
}

void BM_PreferencesLoad(benchmark::State& state) {
  TFiles& files = Files();
  int k = 0;
  for (auto _ : state) {
    TPreferences preferences;
    benchmark::DoNotOptimize(preferences.LoadFrom(files.Xml[size_t(k)]));
    k = (k + 1) % Copies;
  }
}

void BM_QSettingsLoad(benchmark::State& state) {
  TFiles& files = Files();
  const TPreferences preferences;
  std::vector<QString> keys;
  for (int32_t i = 0; i < PreferencesEntryCount; ++i)
    keys.push_back(Key(preferences, TPreferencesEntry(i)));
  int k = 0;
  for (auto _ : state) {
    QSettings settings(files.Ini[size_t(k)], QSettings::IniFormat);
    for (const QString& key : keys)
      benchmark::DoNotOptimize(settings.value(key));
    k = (k + 1) % Copies;
  }
}

void BM_PreferencesSave(benchmark::State& state) {
  TPreferences preferences = Changed();
  const QString file = Files().Dir.filePath(QStringLiteral("Saved.xml"));
  for (auto _ : state)
    benchmark::DoNotOptimize(preferences.SaveTo(file));
}

void BM_QSettingsSave(benchmark::State& state) {
  const TPreferences preferences = Changed();
  const QString file = Files().Dir.filePath(QStringLiteral("Saved.ini"));
  for (auto _ : state)
    WriteSettings(preferences, file);
}

}  // namespace

BENCHMARK(BM_PreferencesLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSettingsLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreferencesSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSettingsSave)->Unit(benchmark::kMicrosecond);
