// Listing a captured-brush file of 10,000 entries of 32 x 32 pixels as the library loads it
// (a file stream and the reader) against a plain read of the same bytes into memory,
// alternately in the same run; "ratio" is the listing's time over the plain read's. The file
// lies in the temporary folder and is read from the page cache.

#include "presets/Velmira.CapturedLibrary.CBRReader.h"

#include "tests/presets/CBRTestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int32_t EntryCount = 10000;
constexpr int32_t Side = 32;

QString WriteLargeFile(const QTemporaryDir& dir) {
  QByteArray bytes = TestCBRHeader(EntryCount);
  for (int32_t i = 0; i < EntryCount; ++i)
    bytes.append(TestCBREntryBytes(
        {Side, Side, 1, QUuid(uint(i + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), 0, QStringLiteral("Tip %1").arg(i)}));
  const QString fileName = dir.filePath(QStringLiteral("Large.cbr"));
  WriteTestFile(fileName, bytes);
  return fileName;
}

template <class TRun>
double Seconds(TRun run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ListAgainstPlainRead(benchmark::State& state) {
  const QTemporaryDir dir;
  const QString fileName = WriteLargeFile(dir);
  double listing = 0, plain = 0;
  for (auto _ : state) {
    plain += Seconds([&] {
      QFile file(fileName);
      file.open(QIODevice::ReadOnly);
      benchmark::DoNotOptimize(file.readAll());
    });
    listing += Seconds([&] {
      TFileStream stream(fileName, TFileMode::Read);
      TCapturedCBRReader reader(&stream);
      if (!reader.ReadFile() || reader.Count() != EntryCount)
        state.SkipWithError("the file was not listed whole");
      benchmark::DoNotOptimize(reader.Items().data());
    });
  }
  state.counters["listing_ms"] = benchmark::Counter(listing * 1000 / double(state.iterations()));
  state.counters["plain_ms"] = benchmark::Counter(plain * 1000 / double(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(listing / plain);
}
BENCHMARK(BM_ListAgainstPlainRead)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
