// Loading a custom shape file of 1,000 shapes of 100 figures (four path elements each) as the
// library loads it (a file stream and the reader, which decodes every figure) against a plain
// read of the same bytes into memory, alternately in the same run; "ratio" is the loading's
// time over the plain read's. The file lies in the temporary folder and is read from the page
// cache.

#include "core/Core.FileStream.h"
#include "presets/Velmira.CustomShapeLibrary.VSHReader.h"
#include "presets/Velmira.CustomShapeLibrary.VSHWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int32_t ShapeCount = 1000;
constexpr int32_t FiguresPerShape = 100;

QString WriteShapes(const QTemporaryDir& dir) {
  std::vector<TCustomShapeVSHEntry> entries;
  for (int32_t i = 0; i < ShapeCount; ++i) {
    TCustomShapeVSHEntry entry{QUuid(uint(i + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 5), QStringLiteral("Shape %1").arg(i), {}};
    for (int32_t f = 0; f < FiguresPerShape; ++f) {
      const float at = float(f) / FiguresPerShape;
      entry.Data.AddFigure(TVectorFigure{uint8_t(f), 255,
                                         {{TVectorFigurePathKind::Start, {}, {}, {}, {}, {}},
                                          {TVectorFigurePathKind::Line, {-1, at}, {1, at}, {}, {}, {}},
                                          {TVectorFigurePathKind::Bezier, {1, at}, {0.5f, -at}, {-0.5f, at}, {-1, at}, {}},
                                          {TVectorFigurePathKind::Stop, {}, {}, {}, {}, {}}}});
    }
    entries.push_back(std::move(entry));
  }
  const QString fileName = dir.filePath(QStringLiteral("Large.vsh"));
  TCustomShapeVSHWriter::SaveToFile(fileName, entries);
  return fileName;
}

template <class TRun>
double ShapeSeconds(TRun run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadAgainstPlainRead(benchmark::State& state) {
  const QTemporaryDir dir;
  const QString fileName = WriteShapes(dir);
  double loading = 0, plain = 0;
  for (auto _ : state) {
    plain += ShapeSeconds([&] {
      QFile file(fileName);
      file.open(QIODevice::ReadOnly);
      benchmark::DoNotOptimize(file.readAll());
    });
    loading += ShapeSeconds([&] {
      TFileStream stream(fileName, TFileMode::Read);
      TCustomShapeVSHReader reader(&stream);
      if (!reader.ReadFile() || reader.Count() != ShapeCount ||
          reader.Items().back().Data.Figures.size() != size_t(FiguresPerShape))
        state.SkipWithError("the file was not loaded whole");
      benchmark::DoNotOptimize(reader.Items().data());
    });
  }
  state.counters["loading_ms"] = benchmark::Counter(loading * 1000 / double(state.iterations()));
  state.counters["plain_ms"] = benchmark::Counter(plain * 1000 / double(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(loading / plain);
}
BENCHMARK(BM_LoadAgainstPlainRead)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
