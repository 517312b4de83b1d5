// Saving a 6000 x 4000 document of six RGBA8 layers of noise as the save command does (a
// replacement file handed to the VMD saver, then committed over the old file) against writing
// the same bytes once with write and fsync, alternately in the same run; "ratio" is the save's
// time over the plain write's. Raw rows and RLE-coded rows. The files go to the temporary
// folder: TMPDIR picks the disk.

#include "files/vmd/Core.VMD.FileSaver.h"

#include "bench/ZTK.BenchEngine.h"
#include "core/Core.AtomicFile.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int32_t Width = 6000;
constexpr int32_t Height = 4000;
constexpr int32_t LayerCount = 6;

// Four bytes of noise per pixel.
std::vector<uint32_t> NoisePixels(uint32_t seed) {
  std::vector<uint32_t> pixels(size_t(Width) * Height);
  std::mt19937 random(seed);
  std::generate(pixels.begin(), pixels.end(), std::ref(random));
  return pixels;
}

struct TFixture {
  std::unique_ptr<TDocumentData> Document;
  QTemporaryDir Dir;

  TFixture() {
    LargeBenchEngine();
    Document = std::make_unique<TDocumentData>(QString(), Width, Height, 72, TZTKColorMode::RGB8, false,
                                               QStringLiteral("Velmira"));
    for (int32_t i = 0; i < LayerCount; ++i) {
      Document->Layer().NewPixel(QStringLiteral("Layer"), Width, Height, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0},
                                 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
      const std::vector<uint32_t> pixels = NoisePixels(uint32_t(i));
      TZTKBitmapHelper(Document->Layer().Active()->Pixel()).WriteRect(0, 0, Width, Height, pixels.data());
    }
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void SaveAsTheCommandDoes(TDocumentData& document, const QString& target, TWriterBaseOptions options) {
  TReplacementFile replacement(target);
  if (!TFileSaver(replacement.FileName(), options).SaveDocument(&document, TFileSaverVersion::Version5))
    std::abort();
  replacement.Commit();
}

void WriteAndSync(const QString& fileName, const QByteArray& bytes) {
  const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fsync(fd) != 0 ||
      ::close(fd) != 0)
    std::abort();
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

void BM_SaveAgainstWrite(benchmark::State& state) {
  TFixture& fixture = Fixture();
  const TWriterBaseOptions options =
      state.range(0) != 0 ? TWriterBaseOptions{TWriterBaseOption::Compression} : TWriterBaseOptions{};
  const QString target = fixture.Dir.filePath(QStringLiteral("bench.vmd"));
  // The first save makes the bytes to compare with, and an old file for the others to replace.
  SaveAsTheCommandDoes(*fixture.Document, target, options);
  QFile saved(target);
  if (!saved.open(QIODevice::ReadOnly))
    std::abort();
  const QByteArray bytes = saved.readAll();
  double saveSeconds = 0, writeSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    SaveAsTheCommandDoes(*fixture.Document, target, options);
    const auto savedAt = std::chrono::steady_clock::now();
    WriteAndSync(fixture.Dir.filePath(QStringLiteral("plain.bin")), bytes);
    const auto writtenAt = std::chrono::steady_clock::now();
    state.SetIterationTime(Seconds(savedAt - start));
    saveSeconds += Seconds(savedAt - start);
    writeSeconds += Seconds(writtenAt - savedAt);
  }
  state.counters["file_MB"] = double(bytes.size()) / 1e6;
  state.counters["write_ms"] = writeSeconds * 1e3 / double(state.iterations());
  state.counters["ratio"] = saveSeconds / writeSeconds;
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

BENCHMARK(BM_SaveAgainstWrite)
    ->ArgName("rle")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
}  // namespace
