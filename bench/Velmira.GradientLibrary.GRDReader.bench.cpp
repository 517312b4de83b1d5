// Loading a gradient file of 1,000 custom gradients of 8 segments each (the reader lists every
// entry with its segments) against a plain read of the same bytes from memory.

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.GradientLibrary.GRDReader.h"
#include "presets/Velmira.GradientLibrary.GRDUpdater.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Lets the library's updater write a file with a single entry, then builds the large file in
// memory by repeating that entry's bytes behind a new header.
QByteArray ThousandGradients() {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("bench.grd"));
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  // Each segment ends where the next begins, so the eight cover 0 to 1 without gaps: i = 3 runs
  // from 0.375 to 0.5 with its middle at 0.4375.
  for (int i = 0; i < 8; ++i)
    gradient.AddSegment(i / 8.0f, (i + 0.5f) / 8.0f, (i + 1) / 8.0f, TGradientColor::Create(0, 0, 0, 1),
                        TGradientColor::Create(1, 1, 1, 1), TGradientSegmentStyle::Linear);
  const TPreviewSurface preview = TPreviewSurface::Create(GradientPreviewSide, GradientPreviewSide);
  TGradientGRDUpdater(fileName).Insert(QUuid::createUuid(), QStringLiteral("first"), &preview, gradient);
  QFile written(fileName);
  written.open(QIODevice::ReadOnly);
  // The bytes must be in memory before the return, when the temporary folder is deleted with its
  // file.
  const QByteArray one = written.readAll();
  // The other entries repeat the first with ids of their own.
  QByteArray bytes = TPresetFileHeader::Create("GRD", 50, 1000);
  // Leaves out the first 8 bytes, since the header made above, with its count of 1000, replaces
  // them.
  const QByteArray entry = one.mid(8);
  for (int i = 0; i < 1000; ++i) {
    QByteArray copy = entry;
    // The counter takes two bytes, low one first, because one would repeat after 256 entries: 999
    // becomes 0xE7, 0x03.
    copy[8] = char(i & 0xFF);
    copy[9] = char(i >> 8);
    bytes.append(copy);
  }
  return bytes;
}

void BM_ReadGradients(benchmark::State& state) {
  const QByteArray bytes = ThousandGradients();
  for (auto _ : state) {
    // A new stream for each pass, so that reading starts at the first byte again.
    TMemoryStream stream(bytes);
    TGradientGRDReader reader(&stream);
    reader.ReadFile();
    if (reader.Count() != 1000)
      state.SkipWithError("not every gradient was listed");
    benchmark::DoNotOptimize(reader.Items().data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_PlainRead(benchmark::State& state) {
  const QByteArray bytes = ThousandGradients();
  // Allocated once outside the timed loop and left unfilled, as each pass overwrites it.
  QByteArray target(bytes.size(), Qt::Uninitialized);
  for (auto _ : state) {
    TMemoryStream stream(bytes);
    stream.ReadBuffer(target.data(), target.size());
    benchmark::DoNotOptimize(target.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

} // namespace

BENCHMARK(BM_ReadGradients)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
