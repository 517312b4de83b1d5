// Writing and reading a 50 MB recording (100,000 small items and 1,000 items with large point
// arrays) as an event file, beside a plain write and read of as many bytes through QFile:
// the price of the item records, the scrambling and the property streams.

#include "files/events/Core.Events.Reader.h"
#include "files/events/Core.Events.Writer.h"
#include "tests/support/Core.Events.TestItems.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int SmallItems = 100000;
constexpr int LargeItems = 1000;
constexpr int PointsPerLargeItem = 6000;  // 48 KB each

const TEvents& Recording() {
  static const TEvents events = [] {
    RegisterTestEventsItems();
    TEvents list;
    std::vector<TPoint> points(PointsPerLargeItem);
    for (int i = 0; i < PointsPerLargeItem; ++i)
      points[size_t(i)] = {i, -i};
    for (int i = 0; i < SmallItems + LargeItems; ++i) {
      auto item = NewEventsItem<TTestEventsItem>();
      item->FInteger = i;
      if (i % (SmallItems / LargeItems + 1) == 0)
        item->FGuid = TEventsPointArray::Create(points);
      list.Add(item);
    }
    return list;
  }();
  return events;
}

struct TFixture {
  QTemporaryDir Dir;
  QString Path = Dir.filePath(QStringLiteral("bench.vme"));
  QString PlainPath = Dir.filePath(QStringLiteral("plain.bin"));
  int64_t Bytes = 0;
  TFixture() {
    const TEvents& events = Recording();
    TEventsWriter(&events, &events.Protection()).WriteVME(Path, 0);
    Bytes = QFileInfo(Path).size();
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void Report(benchmark::State& state) {
  state.SetBytesProcessed(int64_t(state.iterations()) * Fixture().Bytes);
  state.SetItemsProcessed(int64_t(state.iterations()) * Recording().Count());
}

void BM_EventsWriteVME(benchmark::State& state) {
  const TEvents& events = Recording();
  for (auto _ : state)
    TEventsWriter(&events, &events.Protection()).WriteVME(Fixture().Path, 0);
  Report(state);
}

void BM_EventsReadVME(benchmark::State& state) {
  for (auto _ : state) {
    TEvents events;
    TEventsReader reader(&events);
    benchmark::DoNotOptimize(reader.ReadVME(Fixture().Path));
  }
  Report(state);
}

void BM_PlainWrite(benchmark::State& state) {
  const QByteArray bytes(qsizetype(Fixture().Bytes), 'x');
  for (auto _ : state) {
    // Through QSaveFile as well: both writes end with the file synced and renamed.
    QSaveFile file(Fixture().PlainPath);
    file.open(QIODevice::WriteOnly);
    for (qsizetype at = 0; at < bytes.size(); at += 32768)
      file.write(bytes.constData() + at, std::min<qsizetype>(32768, bytes.size() - at));
    file.commit();
  }
  Report(state);
}

void BM_PlainRead(benchmark::State& state) {
  {
    QFile file(Fixture().PlainPath);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QByteArray(qsizetype(Fixture().Bytes), 'x'));
  }
  for (auto _ : state) {
    QFile file(Fixture().PlainPath);
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(file.readAll());
  }
  Report(state);
}
}  // namespace

BENCHMARK(BM_EventsWriteVME)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventsReadVME)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
