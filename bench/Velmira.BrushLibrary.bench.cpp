// Starting the brush library over 5,000 variants in 100 categories: warm from the brush cache,
// against a plain read of the cache file's bytes (the least a warm start must do), and cold from
// the XML files, against the warm start.

#include "presets/Velmira.BrushLibrary.h"
#include "tests/support/Velmira.BrushLibraryKit.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

namespace {

// A tree of 5,000 variant files is written once, and the brush library is then started over it
// repeatedly, with its cache file or without. Tree() builds this on first use and all three
// benchmarks share it, so whichever runs first pays for the setup before its loop. The constructor
// ends with one start and release, which has to come before the warm measurements because they
// expect the cache file to be there. Start() performs the same steps for warm and cold, and the
// cache path alone makes the difference.
struct TBrushLibraryBenchTree {
  TBrushLibraryKit Kit;
  // Its initialiser reads Kit, so it has to be declared after it.
  QString CacheFile = Kit.Dir.filePath(QStringLiteral("Brush Settings"));

  TBrushLibraryBenchTree() {
    for (int c = 0; c < 100; ++c) {
      const QString folder = QDir(Kit.UserFolder()).filePath(QStringLiteral("Category %1").arg(c));
      for (int v = 0; v < 50; ++v) {
        TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
        // Sizes run from 1 to 50 within a category, so the variants of one folder differ from each
        // other and from a size of 0.
        settings.Size_Size = uint16_t(1 + v);
        TBrushLibraryKit::WriteVariant(folder, QStringLiteral("Variant %1.xml").arg(v), QUuid::createUuid(),
                                       QStringLiteral("Variant %1").arg(v), settings);
      }
    }
    auto library = Start();
    library->Release();
  }
  // An empty name stands for the shared CacheFile. The library is initialised with the cache
  // before LoadBrushes() goes through the user folder, so cached data can be used there.
  std::shared_ptr<TBrushLibrary> Start(const QString& cacheFile = QString()) {
    auto library = std::make_shared<TBrushLibrary>(Kit.Resources, nullptr,
                                                   TBrushLibraryFolders{Kit.StandardFolder(), Kit.UserFolder()},
                                                   QStringLiteral("1.0"));
    library->Initialize(cacheFile.isEmpty() ? CacheFile : cacheFile);
    library->LoadBrushes(Kit.UserFolder());
    return library;
  }
};

TBrushLibraryBenchTree& Tree() {
  static TBrushLibraryBenchTree tree;
  return tree;
}

void BM_BrushLibraryWarmStart(benchmark::State& state) {
  TBrushLibraryBenchTree& tree = Tree();
  for (auto _ : state) {
    // The library leaves scope at the end of the pass, so letting go of it is part of the time.
    // Fetching the active variant makes sure that the start gave something usable to ask for.
    auto library = tree.Start();
    benchmark::DoNotOptimize(library->GetVariant(library->GetActiveVariant()));
  }
}
BENCHMARK(BM_BrushLibraryWarmStart)->Unit(benchmark::kMillisecond);

void BM_BrushCacheBytesRead(benchmark::State& state) {
  TBrushLibraryBenchTree& tree = Tree();
  for (auto _ : state) {
    QFile file(tree.CacheFile);
    // Opened anew in each pass, as a warm start has to do, but the bytes are not interpreted.
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(file.readAll());
  }
}
BENCHMARK(BM_BrushCacheBytesRead)->Unit(benchmark::kMillisecond);

void BM_BrushLibraryColdStart(benchmark::State& state) {
  TBrushLibraryBenchTree& tree = Tree();
  // A path at which no cache has been written. It has to stay that way through all passes, or the
  // later ones would start warm; the loop therefore starts libraries without calling Release() on
  // them.
  const QString none = tree.Kit.Dir.filePath(QStringLiteral("no cache"));
  for (auto _ : state) {
    auto library = tree.Start(none);
    benchmark::DoNotOptimize(library->GetVariant(library->GetActiveVariant()));
  }
}
BENCHMARK(BM_BrushLibraryColdStart)->Unit(benchmark::kMillisecond);

} // namespace
