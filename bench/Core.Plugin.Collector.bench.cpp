// Start-up registration of 200 libraries that the plug-in cache knows (none is loaded)
// against a bare dlopen and dlclose of the same 200 files; and reading a cache of
// 10,000 items against reading its bytes with a plain file.

#include "tests/Velmira.TestPaths.h"
#include "plugins/Core.Plugin.Collector.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace {

// Two pairs of timings, each setting plug-in cache work beside the bare system work on the same
// files. The fixtures fill a registry by hand and export it, so a cache file exists without
// running a plug-in. Copying, exporting and path conversion happen before the timed loops. Both
// sides of a pair report the same number of items per run, which makes their rates directly
// comparable.
constexpr int LibraryCount = 200;
constexpr int CacheItemCount = 10000;

// 200 copies of the filter library and a cache that lists an entry point of each.
struct TCachedLibraries {
  // Owns the folder and deletes it with its contents on destruction, so the fixture must outlive
  // the loop that uses the paths below.
  QTemporaryDir Dir;
  QStringList Paths;
  QString CacheFile;

  TCachedLibraries() {
    TPluginInterface plugins;
    for (int i = 0; i < LibraryCount; ++i) {
      // The number is padded to three digits: i = 7 gives plugins/lib007.plg. The cache file is
      // put beside this folder, not in it, so a search of the folder meets only the libraries.
      const QString path = QDir(Dir.path()).filePath(QStringLiteral("plugins/lib%1.plg").arg(i, 3, 10, QChar('0')));
      QDir().mkpath(QFileInfo(path).path());
      // Real copies, because the dynamic loader recognises one file behind several links and would
      // hand back the same loaded library 200 times.
      QFile::copy(QStringLiteral(VELMIRA_FILTER_PLUGIN), path);
      Paths.push_back(path);
      auto item = std::make_unique<TPluginRegistryItem>(
          QStringLiteral("filter.%1").arg(i).toUtf8(), path, TPluginKind::Filter, TPluginProperties(),
          TPluginSelectors(), AllPluginColorModes(), TPluginFeatures(), FilterPluginEntries("Effects", "Effect"));
      plugins.Registry().Add(item);
    }
    CacheFile = Dir.filePath(QStringLiteral("Plugin Cache"));
    // Exported once the loop has added every item. LoadFromFile is later given the same
    // configuration value.
    TPluginCollectorCache(plugins.Registry()).ExportRegistry(CacheFile, PluginCacheConfiguration);
  }
};

void BM_RegisterCachedLibraries(benchmark::State& state) {
  TCachedLibraries libraries;
  TPluginInterface plugins;
  int calls = 0;
  // Set before the first run and counting across all of them, so a single library started in any
  // run shows in the check after the loop.
  plugins.Loader().FOnPluginMain = [&](const char*, int32_t) { ++calls; };
  for (auto _ : state) {
    // Emptied at the start of a run, not at its end: each run registers from nothing, and the
    // entries of the last one remain to be counted after the loop.
    plugins.Registry().Clear();
    TPluginCollector collector(plugins.Registry(), plugins.Loader());
    // Must come before the search, which can register the libraries without loading them only if
    // their entries are already known.
    collector.Cache().LoadFromFile(libraries.CacheFile, PluginCacheConfiguration);
    collector.SearchDirectory(QFileInfo(libraries.Paths.front()).path());
    benchmark::DoNotOptimize(plugins.Registry().GetCount());
  }
  if (calls != 0 || plugins.Registry().GetCount() != LibraryCount)
    state.SkipWithError("a library was loaded, or an entry point is missing");
  state.SetItemsProcessed(state.iterations() * LibraryCount);
}

void BM_DlopenDlclose(benchmark::State& state) {
  TCachedLibraries libraries;
  std::vector<QByteArray> paths;
  for (const QString& path : libraries.Paths)
    paths.push_back(QFile::encodeName(path));
  for (auto _ : state) {
    for (const QByteArray& path : paths) {
      // RTLD_NOW resolves all symbols during the call, so that cost is inside the timing.
      // RTLD_LOCAL keeps the equal symbol names of the 200 copies from serving one another.
      void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
      benchmark::DoNotOptimize(handle);
      if (handle)
        dlclose(handle);
    }
  }
  state.SetItemsProcessed(state.iterations() * LibraryCount);
}

// A cache of 10,000 entry points of 1,000 libraries, with typical texts.
QString WriteLargeCache(const QTemporaryDir& dir) {
  TPluginRegistry registry;
  for (int i = 0; i < CacheItemCount; ++i) {
    // Ten items share a library through i / 10: items 0 to 9 name lib0.plg, item 9999 names
    // lib999.plg. The paths are only text; no such files are created here.
    auto item = std::make_unique<TPluginRegistryItem>(
        QStringLiteral("vendor.filter.%1").arg(i).toUtf8(), QStringLiteral("/opt/velmira/Plugins/lib%1.plg").arg(i / 10),
        TPluginKind::Filter, TPluginProperties(), TPluginSelectors(), AllPluginColorModes(), TPluginFeatures(),
        FilterPluginEntries(QStringLiteral("Effects/Stylise"), QStringLiteral("Effect number %1").arg(i)));
    registry.Add(item);
  }
  const QString file = dir.filePath(QStringLiteral("Plugin Cache"));
  TPluginCollectorCache(registry).ExportRegistry(file, PluginCacheConfiguration);
  return file;
}

void BM_LoadFromFile10000(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = WriteLargeCache(dir);
  TPluginRegistry registry;
  for (auto _ : state) {
    // A new cache object in each run, so the count checked below comes from this load alone.
    TPluginCollectorCache cache(registry);
    cache.LoadFromFile(file, PluginCacheConfiguration);
    if (cache.Count() != CacheItemCount)
      state.SkipWithError("the cache did not load");
  }
  state.SetItemsProcessed(state.iterations() * CacheItemCount);
}

void BM_ReadCacheBytes(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = WriteLargeCache(dir);
  for (auto _ : state) {
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(in.readAll());
  }
  // Counts cache items, not bytes, to give a rate that can be set beside that of
  // BM_LoadFromFile10000.
  state.SetItemsProcessed(state.iterations() * CacheItemCount);
}

}  // namespace

BENCHMARK(BM_RegisterCachedLibraries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DlopenDlclose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromFile10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCacheBytes)->Unit(benchmark::kMillisecond);
