// Migrating a "Brushes" folder of 2 GiB (64 category folders of 1 MiB files) from an earlier
// release, against std::filesystem::copy of the same tree. VELMIRA_BENCH_BRUSHES_MIB sets
// another size, for a machine whose disk cannot take three copies of 2 GiB.

#include "presets/Velmira.PresetsMigrator.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

constexpr int FolderCount = 64;
constexpr qsizetype FileSize = qsizetype(1) << 20;

int FilesPerFolder() {
  static const int files = [] {
    bool ok = false;
    const int mib = qEnvironmentVariableIntValue("VELMIRA_BENCH_BRUSHES_MIB", &ok);
    return std::max(1, (ok && mib > 0 ? mib : 2048) / FolderCount);
  }();
  return files;
}

int64_t TreeBytes() { return int64_t(FolderCount) * FilesPerFolder() * FileSize; }

// The old release's user folder, holding the tree and the file that marks it as installed.
const QTemporaryDir& OldRelease() {
  static QTemporaryDir dir;
  static const bool written = [] {
    QByteArray bytes(FileSize, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
      bytes[i] = char((i * 2654435761u) >> 13);
    QFile(dir.filePath(QStringLiteral("Session.xml"))).open(QIODevice::WriteOnly);
    for (int f = 0; f < FolderCount; ++f) {
      const QString folder = dir.filePath(QStringLiteral("Brushes/Category %1").arg(f));
      QDir().mkpath(folder);
      for (int i = 0; i < FilesPerFolder(); ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("Variant %1.xml").arg(i)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
      }
    }
    return true;
  }();
  (void)written;
  return dir;
}

void BM_MigrateBrushes(benchmark::State& state) {
  const QString old = OldRelease().path();
  auto preferences = std::make_shared<TStandInPreferences>();
  preferences->SetValue(TPreferencesEntry::MigratePresets, true);
  std::optional<QTemporaryDir> scratch;
  for (auto _ : state) {
    state.PauseTiming();
    scratch.reset();
    scratch.emplace();
    // The old folder is reached through a link, so that the release list names it as it is.
    QFile::link(old, scratch->filePath(QStringLiteral("Old")));
    TPresetsMigrator migrator(preferences, {scratch->path(), scratch->filePath(QStringLiteral("cache")),
                                            {{QStringLiteral("Old"), QStringLiteral("Old")},
                                             {QStringLiteral("New"), QStringLiteral("New")}}});
    state.ResumeTiming();
    if (!migrator.Migrate())
      state.SkipWithError("the presets were not migrated");
  }
  state.SetBytesProcessed(state.iterations() * TreeBytes());
}
BENCHMARK(BM_MigrateBrushes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StdFilesystemCopy(benchmark::State& state) {
  const std::filesystem::path old = QFile::encodeName(OldRelease().filePath(QStringLiteral("Brushes"))).toStdString();
  std::optional<QTemporaryDir> scratch;
  for (auto _ : state) {
    state.PauseTiming();
    scratch.reset();
    scratch.emplace();
    const std::filesystem::path target = QFile::encodeName(scratch->filePath(QStringLiteral("Brushes"))).toStdString();
    state.ResumeTiming();
    std::filesystem::copy(old, target, std::filesystem::copy_options::recursive);
  }
  state.SetBytesProcessed(state.iterations() * TreeBytes());
}
BENCHMARK(BM_StdFilesystemCopy)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
