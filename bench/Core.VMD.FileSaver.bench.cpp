// Saving and opening documents of ten 4096 x 4096 layers, RGBA8 and RGBA16, flat, gradient
// and noise, in raw-pixel MB/s; beside them, the pixels of one such layer encoded and decoded
// by libpng at its fastest setting, the same rows compressed one by one with zlib at levels
// 1 and 6 on one thread, and a plain write and read of the same bytes. A save ends with the
// file flushed to disk, so ZlibRowsSaved adds to zlib's level 6 the same write: the rows framed
// as a document frames them, saved atomically into the same folder. The files go to the
// temporary folder: TMPDIR=/dev/shm measures both without the disk.

#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.FileSaver.h"

#include "bench/Core.VMD.PngEncoder.h"
#include "bench/ZTK.BenchEngine.h"
#include "core/Core.AtomicFile.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int32_t Side = 4096;
constexpr int32_t LayerCount = 10;

enum class TPattern { Flat, Gradient, Noise };

// One layer's pixels in the engine's layout (blue, green, red, alpha; 16-bit channels 0..32768).
std::vector<uint8_t> LayerPixels(bool sixteen, TPattern pattern, uint32_t seed) {
  const int bpp = sixteen ? 8 : 4;
  std::vector<uint8_t> bytes(size_t(Side) * Side * bpp);
  uint32_t state = 0x9E3779B9u ^ seed;
  for (int32_t y = 0; y < Side; ++y) {
    for (int32_t x = 0; x < Side; ++x) {
      uint32_t channel[4] = {};
      for (int c = 0; c < 4; ++c) {
        switch (pattern) {
        case TPattern::Flat: channel[c] = 60u + 40u * c; break;
        case TPattern::Gradient: channel[c] = c == 3 ? 255u : uint32_t((x * (c + 1) + y * (3 - c)) / 32) % 256; break;
        case TPattern::Noise:
          state ^= state << 13;
          state ^= state >> 17;
          state ^= state << 5;
          channel[c] = state;
          break;
        }
      }
      uint8_t* pixel = bytes.data() + (size_t(y) * Side + x) * bpp;
      for (int c = 0; c < 4; ++c) {
        if (sixteen) {
          const uint16_t value = pattern == TPattern::Noise ? uint16_t(channel[c] % 32769) : uint16_t(channel[c] % 256 * 128);
          std::memcpy(pixel + c * 2, &value, 2);
        } else {
          pixel[c] = uint8_t(channel[c]);
        }
      }
    }
  }
  return bytes;
}

struct TFixture {
  bool Sixteen = false;
  TPattern Pattern = TPattern::Flat;
  std::unique_ptr<TDocumentData> Document;
  std::vector<uint8_t> FirstLayer;
  QTemporaryDir Dir;
  QString FileName() const { return Dir.filePath(QStringLiteral("bench.vmd")); }
  int64_t RawBytes() const { return int64_t(Side) * Side * (Sixteen ? 8 : 4) * LayerCount; }
};

// The document of the running benchmark; the one before is freed first.
TFixture& Fixture(bool sixteen, TPattern pattern) {
  // The engine first, so that it outlives the documents at the program's end.
  LargeBenchEngine();
  static std::unique_ptr<TFixture> fixture;
  if (fixture && fixture->Sixteen == sixteen && fixture->Pattern == pattern)
    return *fixture;
  fixture.reset();
  fixture = std::make_unique<TFixture>();
  fixture->Sixteen = sixteen;
  fixture->Pattern = pattern;
  fixture->Document = std::make_unique<TDocumentData>(QString(), Side, Side, 72,
                                                      sixteen ? TZTKColorMode::RGB16 : TZTKColorMode::RGB8, false,
                                                      QStringLiteral("Velmira"));
  for (int32_t i = 0; i < LayerCount; ++i) {
    fixture->Document->Layer().NewPixel(QStringLiteral("Layer"), Side, Side, TZTKColorFormat::RGBA8,
                                        TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend,
                                        false, -1);
    const std::vector<uint8_t> pixels = LayerPixels(sixteen, pattern, uint32_t(i));
    TZTKBitmapHelper(fixture->Document->Layer().Active()->Pixel()).WriteRect(0, 0, Side, Side, pixels.data());
    if (i == 0)
      fixture->FirstLayer = pixels;
  }
  return *fixture;
}

bool Sixteen(const benchmark::State& state) { return state.range(0) == 16; }
TPattern Pattern(const benchmark::State& state) { return TPattern(state.range(1)); }

void Save(TFixture& fixture) {
  TFileSaver saver(fixture.FileName(), {TWriterBaseOption::Compression});
  if (!saver.SaveDocument(fixture.Document.get(), TFileSaverVersion::Version5))
    std::abort();
}

void BM_Save(benchmark::State& state) {
  TFixture& fixture = Fixture(Sixteen(state), Pattern(state));
  for (auto _ : state)
    Save(fixture);
  state.SetBytesProcessed(state.iterations() * fixture.RawBytes());
  state.counters["file_MB"] = double(QFile(fixture.FileName()).size()) / 1e6;
}

void BM_Open(benchmark::State& state) {
  TFixture& fixture = Fixture(Sixteen(state), Pattern(state));
  Save(fixture);
  for (auto _ : state) {
    TFileLoader loader(fixture.FileName(), {TReaderBaseOption::Mode16Bit});
    std::unique_ptr<TDocumentData> document;
    if (!loader.LoadDocument(document, QStringLiteral("Open"), 1, QStringLiteral("Velmira")))
      std::abort();
    benchmark::DoNotOptimize(document.get());
  }
  state.SetBytesProcessed(state.iterations() * fixture.RawBytes());
}

// libpng wants RGBA with big-endian 16-bit channels; the conversion is part of its price.
std::vector<uint8_t> PngEncode(const std::vector<uint8_t>& pixels, bool sixteen) {
  const size_t rowSize = size_t(Side) * (sixteen ? 8 : 4);
  return PngEncodeRows(Side, Side, sixteen ? 16 : 8, PNG_COLOR_TYPE_RGB_ALPHA, sixteen,
                       [&](int32_t y) { return pixels.data() + y * rowSize; });
}

void BM_PngEncode(benchmark::State& state) {
  TFixture& fixture = Fixture(Sixteen(state), Pattern(state));
  for (auto _ : state)
    benchmark::DoNotOptimize(PngEncode(fixture.FirstLayer, fixture.Sixteen).data());
  state.SetBytesProcessed(state.iterations() * int64_t(fixture.FirstLayer.size()));
}

void BM_PngDecode(benchmark::State& state) {
  TFixture& fixture = Fixture(Sixteen(state), Pattern(state));
  const std::vector<uint8_t> encoded = PngEncode(fixture.FirstLayer, fixture.Sixteen);
  std::vector<uint8_t> pixels(fixture.FirstLayer.size());
  const size_t rowSize = size_t(Side) * (fixture.Sixteen ? 8 : 4);
  for (auto _ : state) {
    PngDecodeRows(encoded, fixture.Sixteen, Side, rowSize, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetBytesProcessed(state.iterations() * int64_t(fixture.FirstLayer.size()));
}

// Every row compressed as a zlib stream of its own, as the 16-bit rows of a document are;
// sink receives each row's code.
template <typename TSink>
void DeflateRows(const std::vector<uint8_t>& pixels, int level, TSink&& sink) {
  const size_t rowSize = pixels.size() / Side;
  std::vector<uint8_t> out(compressBound(uLong(rowSize)));
  z_stream z{};
  deflateInit(&z, level);
  for (int32_t y = 0; y < Side; ++y) {
    deflateReset(&z);
    z.next_in = const_cast<Bytef*>(pixels.data() + y * rowSize);
    z.avail_in = uInt(rowSize);
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    sink(out.data(), uint32_t(z.total_out));
  }
  deflateEnd(&z);
}

void BM_ZlibRows(benchmark::State& state) {
  TFixture& fixture = Fixture(Sixteen(state), Pattern(state));
  for (auto _ : state)
    DeflateRows(fixture.FirstLayer, int(state.range(2)), [](const uint8_t* code, uint32_t) {
      benchmark::DoNotOptimize(code);
    });
  state.SetBytesProcessed(state.iterations() * int64_t(fixture.FirstLayer.size()));
}

// Level 6 as above, each row then written behind its byte count into a file saved as a
// document is, beside the document.
void BM_ZlibRowsSaved(benchmark::State& state) {
  TFixture& fixture = Fixture(Sixteen(state), Pattern(state));
  for (auto _ : state)
    SaveFileAtomically(fixture.Dir.filePath(QStringLiteral("rows.bin")), [&](TStream& stream) {
      TStreamHelper out(stream);
      DeflateRows(fixture.FirstLayer, 6, [&](const uint8_t* code, uint32_t size) {
        out.WriteCardinal(size);
        stream.WriteBuffer(code, size);
      });
    });
  state.SetBytesProcessed(state.iterations() * int64_t(fixture.FirstLayer.size()));
}

void BM_RawWrite(benchmark::State& state) {
  TFixture& fixture = Fixture(Sixteen(state), Pattern(state));
  for (auto _ : state) {
    QFile file(fixture.Dir.filePath(QStringLiteral("raw.bin")));
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(fixture.FirstLayer.data()),
                                                       qint64(fixture.FirstLayer.size())) != qint64(fixture.FirstLayer.size()))
      std::abort();
    file.flush();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(fixture.FirstLayer.size()));
}

void BM_RawRead(benchmark::State& state) {
  TFixture& fixture = Fixture(Sixteen(state), Pattern(state));
  QFile out(fixture.Dir.filePath(QStringLiteral("raw.bin")));
  if (!out.open(QIODevice::WriteOnly))
    std::abort();
  out.write(reinterpret_cast<const char*>(fixture.FirstLayer.data()), qint64(fixture.FirstLayer.size()));
  out.close();
  std::vector<uint8_t> back(fixture.FirstLayer.size());
  for (auto _ : state) {
    QFile file(out.fileName());
    if (!file.open(QIODevice::ReadOnly) ||
        file.read(reinterpret_cast<char*>(back.data()), qint64(back.size())) != qint64(back.size()))
      std::abort();
    benchmark::DoNotOptimize(back.data());
  }
  state.SetBytesProcessed(state.iterations() * int64_t(back.size()));
}

// Every measurement of one document runs before the next document is built.
const bool Registered = [] {
  using TBody = void (*)(benchmark::State&);
  const std::pair<const char*, TBody> families[] = {{"Save", BM_Save},           {"Open", BM_Open},
                                                    {"PngEncode", BM_PngEncode}, {"PngDecode", BM_PngDecode},
                                                    {"RawWrite", BM_RawWrite},   {"RawRead", BM_RawRead}};
  for (int bits : {8, 16}) {
    for (int pattern = 0; pattern < 3; ++pattern) {
      for (const auto& [name, body] : families)
        benchmark::RegisterBenchmark(name, body)
            ->ArgNames({"bits", "pattern"})
            ->Args({bits, pattern})
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
      for (int level : {1, 6})
        benchmark::RegisterBenchmark("ZlibRows", BM_ZlibRows)
            ->ArgNames({"bits", "pattern", "level"})
            ->Args({bits, pattern, level})
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("ZlibRowsSaved", BM_ZlibRowsSaved)
          ->ArgNames({"bits", "pattern"})
          ->Args({bits, pattern})
          ->Iterations(1)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();
}  // namespace
