// Opening a document of ten 8000 x 8000 RGBA8 layers, as a painting's layers mostly are:
// transparent, with a flat area and a band of painted pixels each. Beside it, the same pixels
// decoded by libpng on one thread (encoded at its fastest setting without filtering), and a
// plain read of the file in pieces on the engine's pool. Ratio prints ours ÷ libpng as speed,
// and ours ÷ the raw read as a bound: pixels per second opened against file bytes per second
// read. The file goes to the temporary folder: TMPDIR=/dev/shm measures without the disk.

#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.FileSaver.h"

#include "bench/Core.VMD.PngEncoder.h"
#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Executor.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int32_t Side = 8000;
constexpr int32_t LayerCount = 10;
constexpr int64_t RowBytes = int64_t(Side) * 4;
constexpr int64_t PixelBytes = RowBytes * Side * LayerCount;

// Row y of layer i in the engine's order (blue, green, red, alpha).
void LayerRow(int32_t layer, int32_t y, uint8_t* row) {
  std::memset(row, 0, size_t(RowBytes));
  const int32_t flatTop = 1000 + layer * 300, paintedTop = 5000 + layer * 200;
  if (y >= flatTop && y < flatTop + 3000)
    for (int32_t x = 500; x < 7500; ++x) {
      const uint8_t pixel[4] = {uint8_t(40 + layer), 80, uint8_t(120 + layer), 255};
      std::memcpy(row + x * 4, pixel, 4);
    }
  if (y >= paintedTop && y < paintedTop + 480)
    for (int32_t x = 0; x < Side; ++x)
      for (int c = 0; c < 4; ++c)
        row[x * 4 + c] = c == 3 ? 255 : uint8_t(x * (c + 1) + y * (3 - c) + layer * 7);
}

struct TFixture {
  QTemporaryDir Dir;
  std::vector<std::vector<uint8_t>> Png;
  QString FileName() const { return Dir.filePath(QStringLiteral("bench.vmd")); }
};

// Saves the document and encodes its layers as PNG once; the document is freed before the
// opens, so that what they make stays within the engine's budget.
TFixture& Fixture() {
  LargeBenchEngine();
  static const std::unique_ptr<TFixture> fixture = [] {
    auto made = std::make_unique<TFixture>();
    TDocumentData document(QString(), Side, Side, 72, TZTKColorMode::RGB8, false, QStringLiteral("Velmira"));
    std::vector<uint8_t> band(size_t(RowBytes) * 64);
    for (int32_t i = 0; i < LayerCount; ++i) {
      document.Layer().NewPixel(QStringLiteral("Layer"), Side, Side, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0},
                                100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
      TZTKBitmapHelper helper(document.Layer().Active()->Pixel());
      for (int32_t top = 0; top < Side; top += 64) {
        const int32_t rows = std::min(64, Side - top);
        for (int32_t r = 0; r < rows; ++r)
          LayerRow(i, top + r, band.data() + r * RowBytes);
        helper.WriteRect(0, top, Side, top + rows, band.data());
      }
      std::vector<uint8_t> row(static_cast<size_t>(RowBytes));
      made->Png.push_back(PngEncodeRows(Side, Side, 8, PNG_COLOR_TYPE_RGB_ALPHA, false, [&](int32_t y) {
        LayerRow(i, y, row.data());
        return row.data();
      }));
    }
    TFileSaver saver(made->FileName(), {TWriterBaseOption::Compression});
    if (!saver.SaveDocument(&document, TFileSaverVersion::Version5))
      std::abort();
    return made;
  }();
  return *fixture;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Seconds of the last run of each, for the ratios.
double OpenSeconds = 0, PngSeconds = 0, RawSeconds = 0;

void BM_Open(benchmark::State& state) {
  TFixture& fixture = Fixture();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TFileLoader loader(fixture.FileName(), {});
    std::unique_ptr<TDocumentData> document;
    if (!loader.LoadDocument(document, QStringLiteral("Open"), 1, QStringLiteral("Velmira")) ||
        document->Layer().Count() != LayerCount)
      std::abort();
    OpenSeconds = Seconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(OpenSeconds);
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * PixelBytes);
  state.counters["file_MB"] = double(QFile(fixture.FileName()).size()) / 1e6;
}

// Every layer decoded on this thread into one layer's room.
void BM_PngDecode(benchmark::State& state) {
  TFixture& fixture = Fixture();
  std::vector<uint8_t> pixels(size_t(RowBytes) * Side);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::vector<uint8_t>& encoded : fixture.Png) {
      PngDecodeRows(encoded, false, Side, size_t(RowBytes), pixels.data());
      benchmark::DoNotOptimize(pixels.data());
    }
    PngSeconds = Seconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(PngSeconds);
  }
  state.SetBytesProcessed(state.iterations() * PixelBytes);
}

// The file read in pieces of 8 MiB, each by a worker of the pool, into memory.
void BM_RawRead(benchmark::State& state) {
  TFixture& fixture = Fixture();
  const QByteArray name = QFile::encodeName(fixture.FileName());
  const int64_t size = QFile(fixture.FileName()).size();
  constexpr int64_t Piece = 8 << 20;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int file = open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
      std::abort();
    ZTKRunRanges((size + Piece - 1) / Piece, 1, [&](int64_t begin, int64_t end) {
      for (int64_t k = begin; k < end; ++k) {
        const int64_t at = k * Piece, count = std::min(Piece, size - at);
        if (pread(file, bytes.data() + at, size_t(count), off_t(at)) != count)
          std::abort();
      }
    });
    close(file);
    benchmark::DoNotOptimize(bytes.data());
    RawSeconds = Seconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(RawSeconds);
  }
  state.SetBytesProcessed(state.iterations() * size);
}

void BM_Ratio(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(OpenSeconds);
  const double fileBytes = double(QFile(Fixture().FileName()).size());
  const double oursOverPng = PngSeconds / OpenSeconds;
  const double oursOverRaw = (double(PixelBytes) / OpenSeconds) / (fileBytes / RawSeconds);
  state.counters["open_s"] = OpenSeconds;
  state.counters["ours_over_png"] = oursOverPng;
  state.counters["ours_over_raw_read"] = oursOverRaw;
  std::printf("open %.3f s, libpng 1 thread %.3f s, raw read %.4f s: ours / libpng %.2fx, ours / raw read %.2fx\n",
              OpenSeconds, PngSeconds, RawSeconds, oursOverPng, oursOverRaw);
}

const bool Registered = [] {
  using TBody = void (*)(benchmark::State&);
  const std::pair<const char*, TBody> families[] = {{"Open", BM_Open}, {"PngDecode", BM_PngDecode},
                                                    {"RawRead", BM_RawRead}};
  for (const auto& [name, body] : families)
    benchmark::RegisterBenchmark(name, body)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Ratio", BM_Ratio)->Iterations(1);
  return true;
}();
}  // namespace
