// Loading and saving a settings file of 72 keys (the size of the preferences), against
// reading and writing the same bytes with a plain file.

#include "core/Core.XMLParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
const TXMLDefinition PreferencesDefinition{QStringLiteral("<!-- Velmira Preferences -->"), QStringLiteral("Velmira-Preferences")};

class TPreferencesParser : public TCustomXMLParser {
public:
  TPreferencesParser(const QString& fileName, bool parseFile) : TCustomXMLParser(PreferencesDefinition, fileName, parseFile) {}
};

// A file of 72 keys in one entry, as the preferences store writes them.
QString WriteSample(const QTemporaryDir& dir) {
  const QString name = dir.filePath(QStringLiteral("Preferences.xml"));
  TPreferencesParser store(name, false);
  for (int i = 0; i < 72; ++i)
    store.WriteString(QStringLiteral("Preferences"), QStringLiteral("Key%1").arg(i), QStringLiteral("Value & %1").arg(i * 37));
  store.UpdateFile();
  return name;
}

void BM_SettingsLoad(benchmark::State& state) {
  QTemporaryDir dir;
  const QString name = WriteSample(dir);
  for (auto _ : state) {
    TPreferencesParser store(name, true);
    benchmark::DoNotOptimize(store.EntryCount());
  }
}

void BM_SettingsSave(benchmark::State& state) {
  QTemporaryDir dir;
  TPreferencesParser store(WriteSample(dir), true);
  for (auto _ : state)
    store.UpdateFile();
}

void BM_PlainFileRead(benchmark::State& state) {
  QTemporaryDir dir;
  const QString name = WriteSample(dir);
  for (auto _ : state) {
    QFile file(name);
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(file.readAll());
  }
}

void BM_PlainFileWrite(benchmark::State& state) {
  QTemporaryDir dir;
  const QString name = WriteSample(dir);
  QFile source(name);
  source.open(QIODevice::ReadOnly);
  const QByteArray bytes = source.readAll();
  for (auto _ : state) {
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
  }
}
}  // namespace

BENCHMARK(BM_SettingsLoad);
BENCHMARK(BM_SettingsSave);
BENCHMARK(BM_PlainFileRead);
BENCHMARK(BM_PlainFileWrite);
