// The recorded events of a document in its file: 10,000 items of 500 points each (about
// 40 MB of item records) saved as the compressed events block of a small document and read
// back, in MB/s of item records, beside zlib compressing and uncompressing the same record
// bytes at the same level in one piece (uncompressing into a reused buffer, and into one
// allocated per run as the loaded items are). The memory each adds at its peak (above what the
// process held before) shows whether the block stays bounded: the records are written and
// read one at a time. On a loaded machine the wall-clock ratios wait on other processes, so the
// ratios of the thread's CPU time are reported beside them.

#include "bench/ZTK.BenchEngine.h"
#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Writer.h"
#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.FileSaver.h"
#include "tests/support/Core.Events.TestItems.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Items = 10000;
constexpr int PointsPerItem = 500;

// Resident and peak resident memory of this process, in bytes.
int64_t StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::strlen(field)) * 1024;
  return 0;
}

// Starts a new peak at the present resident size.
int64_t ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusBytes("VmRSS:");
}

struct TFixture {
  QTemporaryDir Dir;
  QString FileName = Dir.filePath(QStringLiteral("events.vmd"));
  std::unique_ptr<TDocumentData> Document;
  QByteArray Records;

  TFixture() {
    BenchEngine();
    RegisterTestEventsItems();
    Document = std::make_unique<TDocumentData>(QString(), 64, 64, 72, TZTKColorMode::RGB8, false,
                                               QStringLiteral("Velmira 1.0"));
    Document->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    std::vector<TPoint> points(PointsPerItem);
    TMemoryStream record;
    for (int i = 0; i < Items; ++i) {
      for (int p = 0; p < PointsPerItem; ++p) points[size_t(p)] = {(i * 7 + p * 3) % 4000, (i * 5 + p) % 3000};
      auto item = NewEventsItem<TTestEventsItem>();
      item->FInteger = i;
      item->FGuid = TEventsPointArray::Create(points);
      record.SetSize(0);
      TEventsWriter::WriteItem(item.get(), &record);
      Records.append(reinterpret_cast<const char*>(record.Memory()), qsizetype(record.Size()));
      Document->Events().Add(item);
    }
  }
  bool Save() {
    TFileSaver saver(FileName, {TWriterBaseOption::Events, TWriterBaseOption::Compression});
    return saver.SaveDocument(Document.get(), TFileSaverVersion::Version5);
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

// CPU time of the calling thread, in seconds.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct TFigures {
  double Seconds = 0;
  double CpuSeconds = 0;
  int64_t Peak = 0;
};

template <class TWork>
TFigures Measure(benchmark::State& state, TWork work) {
  TFigures figures;
  for (auto _ : state) {
    const int64_t before = ResetPeak();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadSeconds();
    if (!work()) state.SkipWithError("the work failed");
    figures.CpuSeconds += ThreadSeconds() - cpuStart;
    figures.Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.Peak = std::max(figures.Peak, StatusBytes("VmHWM:") - before);
  }
  const double n = double(state.iterations());
  figures.Seconds /= n;
  figures.CpuSeconds /= n;
  state.counters["MB/s"] = double(Fixture().Records.size()) / 1e6 / figures.Seconds;
  state.counters["peak_extra_MB"] = double(figures.Peak) / 1e6;
  state.counters["records_MB"] = double(Fixture().Records.size()) / 1e6;
  return figures;
}

TFigures& SaveFigures() {
  static TFigures figures;
  return figures;
}
TFigures& LoadFigures() {
  static TFigures figures;
  return figures;
}

void BM_SaveEventsBlock(benchmark::State& state) {
  TFixture& fixture = Fixture();
  SaveFigures() = Measure(state, [&] { return fixture.Save(); });
}

void BM_LoadEventsBlock(benchmark::State& state) {
  TFixture& fixture = Fixture();
  fixture.Save();
  int32_t count = 0;
  LoadFigures() = Measure(state, [&] {
    TFileLoader loader(fixture.FileName, {TReaderBaseOption::Events});
    std::unique_ptr<TDocumentData> document;
    const bool ok = loader.LoadDocument(document, QStringLiteral("Open"), 1, QStringLiteral("Velmira"));
    count = ok ? document->Events().Count() : 0;
    return ok && count == Items;
  });
  state.counters["items"] = count;
}

QByteArray& Compressed() {
  static QByteArray bytes;
  return bytes;
}

void BM_ZlibCompress(benchmark::State& state) {
  const QByteArray& records = Fixture().Records;
  const TFigures zlib = Measure(state, [&] {
    uLongf size = compressBound(uLong(records.size()));
    Compressed().resize(qsizetype(size));
    const bool ok = compress2(reinterpret_cast<Bytef*>(Compressed().data()), &size,
                              reinterpret_cast<const Bytef*>(records.constData()), uLong(records.size()),
                              Z_BEST_SPEED) == Z_OK;
    Compressed().resize(qsizetype(size));
    return ok;
  });
  if (SaveFigures().Seconds > 0) {
    state.counters["save_speed_ratio"] = zlib.Seconds / SaveFigures().Seconds;
    state.counters["save_cpu_ratio"] = zlib.CpuSeconds / SaveFigures().CpuSeconds;
  }
}

// Arg 0 inflates into one buffer that every run reuses, so its pages are in place after the
// first; arg 1 into a buffer allocated in each run, as the loader's items are allocated in
// each, so that both sides pay for bringing in new memory.
void BM_ZlibUncompress(benchmark::State& state) {
  const bool fresh = state.range(0) == 1;
  const QByteArray& records = Fixture().Records;
  QByteArray reused(fresh ? 0 : records.size(), Qt::Uninitialized);
  const TFigures zlib = Measure(state, [&] {
    QByteArray owned;
    if (fresh)
      owned = QByteArray(records.size(), Qt::Uninitialized);
    QByteArray& out = fresh ? owned : reused;
    uLongf size = uLongf(out.size());
    return uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                      reinterpret_cast<const Bytef*>(Compressed().constData()), uLong(Compressed().size())) == Z_OK &&
           size == uLongf(records.size());
  });
  if (LoadFigures().Seconds > 0) {
    state.counters["load_speed_ratio"] = zlib.Seconds / LoadFigures().Seconds;
    state.counters["load_cpu_ratio"] = zlib.CpuSeconds / LoadFigures().CpuSeconds;
  }
}

}  // namespace

BENCHMARK(BM_SaveEventsBlock)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LoadEventsBlock)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ZlibUncompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
