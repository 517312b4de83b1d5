// Writing an error report file (2,000 lines of report text and a 1 MiB screenshot) against a
// plain copy of the same bytes and zlib's one-call compress2 at level 9, the floor the file's
// streamed compression is measured by.

#include "app/services/Velmira.ErrorReportUploader.FileFormat.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstring>
#include <random>

namespace {

QStringList ReportLines() {
  QStringList lines;
  for (int i = 0; i < 2000; ++i)
    lines << QStringLiteral("%1: velmira [velmira+0x%2] TPaintCore::Stroke (Layer %3, 2048x1536@300)")
                 .arg(i)
                 .arg(0x10000 + i * 37, 8, 16, QLatin1Char('0'))
                 .arg(i % 17);
  return lines;
}

// A JPEG-like picture: little left to compress.
QByteArray Screenshot() {
  QByteArray bytes(1048576, '\0');
  // The fixed seed gives the same bytes in every run, so results can be compared.
  std::mt19937 random(7);
  for (char& byte : bytes)
    byte = char(random() & 0xFF);
  // Must follow the random fill, which would overwrite these four leading bytes.
  std::memcpy(bytes.data(), "\xFF\xD8\xFF\xE0", 4);
  return bytes;
}

// Made once and shared, so all three benchmarks work on identical bytes.
const QByteArray& Text() {
  static const QByteArray text = TErrorReportFileFormat::Text(ReportLines());
  return text;
}
const QByteArray& Shot() {
  static const QByteArray shot = Screenshot();
  return shot;
}

void BM_ReportFile(benchmark::State& state) {
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TErrorReportFileFormat::Write(buffer, Text(), Shot());
    benchmark::DoNotOptimize(buffer.data().size());
  }
  // Counts the bytes put in, not those written, so the three throughputs compare directly.
  state.SetBytesProcessed(state.iterations() * (Text().size() + Shot().size()));
}

void BM_PlainCopy(benchmark::State& state) {
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write(Text());
    buffer.write(Shot());
    benchmark::DoNotOptimize(buffer.data().size());
  }
  state.SetBytesProcessed(state.iterations() * (Text().size() + Shot().size()));
}

void BM_Compress2Level9(benchmark::State& state) {
  // compressBound covers the worst case, so incompressible input fits too; allocating here keeps
  // it out of the timing.
  std::vector<Bytef> out(compressBound(uLong(Shot().size())) + compressBound(uLong(Text().size())));
  for (auto _ : state) {
    // Capacity on the way in, compressed length on the way out, hence set afresh before each call.
    uLongf size = uLongf(out.size());
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(Text().constData()), uLong(Text().size()), 9);
    uLongf second = uLongf(out.size());
    // Overwrites the first result, of which only the length is still needed.
    compress2(out.data(), &second, reinterpret_cast<const Bytef*>(Shot().constData()), uLong(Shot().size()), 9);
    benchmark::DoNotOptimize(size + second);
  }
  state.SetBytesProcessed(state.iterations() * (Text().size() + Shot().size()));
}

} // namespace

BENCHMARK(BM_ReportFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compress2Level9)->Unit(benchmark::kMillisecond);
