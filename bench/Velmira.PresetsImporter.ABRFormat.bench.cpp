// Importing a 50 MB brush set of 500 sampled tips (version 6, half of them PackBits) into
// fresh brush and captured libraries, against a plain read of the file's bytes.

#include "bench/Velmira.PresetsImporter.BenchImports.h"
#include "tests/support/Velmira.ABRWriter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>


namespace {

constexpr int TipCount = 500;
// 316 × 316 bytes: 100 kB a tip, 50 MB in all.
constexpr int TipSide = 316;

const QString& BrushSetFile() {
  static QTemporaryDir dir;
  static const QString file = [] {
    std::vector<QByteArray> brushes;
    for (int i = 0; i < TipCount; ++i) {
      const ABRWriter::TTip raw =
          ABRWriter::RawTip(TipSide, TipSide, [i](int x, int y) { return (x * 31 + y * 17 + i * 7) & 0xFF; });
      brushes.push_back(ABRWriter::Version6Brush(2, i % 2 ? ABRWriter::PackedTip(raw) : raw));
    }
    const QString name = dir.filePath(QStringLiteral("Bench Set.abr"));
    ABRWriter::Write(name, ABRWriter::Version6(2, brushes));
    return name;
  }();
  return file;
}

void BM_ImportBrushSet(benchmark::State& state) {
  const QString file = BrushSetFile();
  RunFreshImports(state, TipCount, [&file](TPresetsImporterKit& kit) { return kit.ABRFormat.Import(file); });
  state.SetBytesProcessed(state.iterations() * QFileInfo(file).size());
}
BENCHMARK(BM_ImportBrushSet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadBrushSetBytes(benchmark::State& state) {
  const QString file = BrushSetFile();
  for (auto _ : state) {
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    benchmark::DoNotOptimize(bytes.constData());
  }
  state.SetBytesProcessed(state.iterations() * QFileInfo(file).size());
}
BENCHMARK(BM_ReadBrushSetBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
