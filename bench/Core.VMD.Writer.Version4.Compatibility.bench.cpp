// Version-4 files beside version 5, on a document of a white background and ten 4096 x 4096
// RGBA8 layers with gradient pixels: a compatibility save against the version-5 save and
// against libpng encoding the flattened image (fastest setting, no filter), and a legacy
// open against the version-5 open of the same pixels.

#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.FileSaver.h"
#include "files/vmd/Core.VMD.RLE.h"

#include "bench/Core.VMD.PngEncoder.h"
#include "bench/ZTK.BenchEngine.h"
#include "core/Core.FileStream.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {
// The in-memory document and the hand-written legacy file both take their dimensions from these
// constants, so a change here keeps the two comparable.
constexpr int32_t Side = 4096;
constexpr int32_t LayerCount = 10;

// The colour sums are narrowed to a byte and wrap: at x 4095, y 0, seed 0, channel 2 gives 12285 /
// 32 = 383, stored as 127. Alpha is 128 to 137 for seeds 0 to 9, so no layer is fully opaque.
std::vector<uint8_t> Gradient(uint32_t seed) {
  std::vector<uint8_t> bytes(size_t(Side) * Side * 4);
  for (int32_t y = 0; y < Side; ++y)
    for (int32_t x = 0; x < Side; ++x)
      for (int c = 0; c < 4; ++c)
        bytes[(size_t(y) * Side + x) * 4 + c] =
            c == 3 ? uint8_t(128 + seed) : uint8_t((x * (c + 1) + y * (3 - c) + int32_t(seed) * 7) / 32);
  return bytes;
}

// Planar run-length rows of a legacy normal-layer block.
void WriteLegacyRows(TStream& out, const std::vector<uint8_t>& pixels, int bpp) {
  // One row is 4 planes of 4096 bytes, 16384 in all; the code buffer has twice that as room for
  // rows that grow when encoded.
  std::vector<uint8_t> planes(size_t(Side) * 4), code(planes.size() * 2);
  const TRLEDecoder coder(8);
  TStreamHelper helper(out);
  for (int32_t y = 0; y < Side; ++y) {
    // Channel k of pixel x lands at k * 4096 + x, so channel 2 of pixel 5 is at 8197. With 3-byte
    // pixels the fourth plane is filled with 255.
    for (int32_t x = 0; x < Side; ++x)
      for (int k = 0; k < 4; ++k)
        planes[size_t(k) * Side + x] = k < bpp ? pixels[(size_t(y) * Side + x) * bpp + k] : 255;
    uint32_t stored = 0;
    coder.Encode(planes.data(), code.data(), uint32_t(planes.size()), stored);
    // The encoded size varies by row, so it goes ahead of the code.
    helper.WriteCardinal(stored);
    out.WriteBuffer(code.data(), stored);
  }
}

struct TFixture {
  std::unique_ptr<TDocumentData> Document;
  QTemporaryDir Dir;
  QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
  // Counts the ten gradient layers only, 671088640 bytes; the background is left out of the
  // reported rate.
  int64_t RawBytes() const { return int64_t(Side) * Side * 4 * LayerCount; }

  TFixture() {
    // Comes before the document is made, so that the engine outlives it at the program's end.
    LargeBenchEngine();
    Document = std::make_unique<TDocumentData>(QString(), Side, Side, 72, TZTKColorMode::RGB8, false,
                                               QStringLiteral("Velmira"));
    TLayerAccess& layers = Document->Layer();
    layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    TFileStream legacy(Path("legacy.vmd"), TFileMode::Create);
    TStreamHelper out(legacy);
    legacy.WriteBuffer("VMD", 3);
    out.WriteByte(4);
    for (uint32_t value : {uint32_t(Side), uint32_t(Side), 72u, 2u, 0u})
      out.WriteCardinal(value);
    // The payload's length is unknown until it is written, so a zero holds its place and is
    // patched afterwards. The length leaves out the 8 bytes of id and length: a 61-byte layer
    // record spans 69 bytes and stores 61. Without the final seek to the end, the next block would
    // overwrite this payload.
    const auto block = [&](uint32_t id, const std::function<void()>& payload) {
      const int64_t start = legacy.Position();
      out.WriteCardinal(id);
      out.WriteCardinal(0);
      payload();
      const int64_t end = legacy.Position();
      legacy.SetPosition(start + 4);
      out.WriteCardinal(uint32_t(end - start - 8));
      legacy.SetPosition(end);
    };
    const auto layerRecord = [&] {
      // Byte 1 is the length of the name that follows it. Replacing five bytes with five keeps the
      // record at 61 bytes and the later offsets in place.
      QByteArray record(61, '\0');
      record[1] = 5;
      record.replace(2, 5, "Layer");
      record[54] = record[55] = char(255);
      legacy.WriteBuffer(record.constData(), record.size());
    };
    const auto pixelHead = [&] {
      out.WriteInteger(0);
      out.WriteInteger(0);
      out.WriteCardinal(uint32_t(Side));
      out.WriteCardinal(uint32_t(Side));
    };
    block(0, [&] {
      // The background counts as a layer, giving 11, the number Open checks for.
      out.WriteCardinal(LayerCount + 1);
      out.WriteInteger(0);
      out.WriteByte(2);
      legacy.WriteBuffer("\xFF\xFF\xFF", 3);
    });
    block(2, layerRecord);
    block(4, [&] {
      pixelHead();
      WriteLegacyRows(legacy, std::vector<uint8_t>(size_t(Side) * Side * 3, 255), 3);
    });
    for (int32_t i = 0; i < LayerCount; ++i) {
      layers.NewPixel(QStringLiteral("Layer"), Side, Side, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                      TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
      // The same pixels go into the document and the legacy file, so both opens decode equal
      // content. Active() must still be the layer just added by NewPixel.
      const std::vector<uint8_t> pixels = Gradient(uint32_t(i));
      TZTKBitmapHelper(layers.Active()->Pixel()).WriteRect(0, 0, Side, Side, pixels.data());
      block(2, layerRecord);
      block(4, [&] {
        pixelHead();
        WriteLegacyRows(legacy, pixels, 4);
      });
    }
  }
};

// Built on the first call and shared by the benchmarks, which therefore reach it before their
// timed loops; with a single iteration, the construction would otherwise swamp the result.
TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void Save(TFileSaverVersion version, const char* name) {
  TFileSaver saver(Fixture().Path(name), {TWriterBaseOption::Compression});
  if (!saver.SaveDocument(Fixture().Document.get(), version))
    std::abort();
}

void Open(const char* name) {
  TFileLoader loader(Fixture().Path(name), {TReaderBaseOption::Legacy});
  std::unique_ptr<TDocumentData> document;
  // A load that reports success but lacks layers also aborts, so that a partial open never yields
  // a time.
  if (!loader.LoadDocument(document, QStringLiteral("Open"), 1, QStringLiteral("Velmira")) || !document ||
      document->Layer().Count() != LayerCount + 1)
    std::abort();
  // The document is freed on return, so its destruction is part of the measured time.
  benchmark::DoNotOptimize(document.get());
}

void BM_SaveVersion5(benchmark::State& state) {
  Fixture();
  for (auto _ : state)
    Save(TFileSaverVersion::Version5, "v5.vmd");
  state.SetBytesProcessed(state.iterations() * Fixture().RawBytes());
}

void BM_SaveCompatibility(benchmark::State& state) {
  Fixture();
  for (auto _ : state)
    Save(TFileSaverVersion::Version4Compatibility, "compatible.vmd");
  state.SetBytesProcessed(state.iterations() * Fixture().RawBytes());
}

// The flattened image as the compatibility writer renders it, then encoded by libpng.
void BM_PngFlattened(benchmark::State& state) {
  Fixture();
  for (auto _ : state) {
    TZTKBitmap composite;
    composite.SetFillColor({ZTKChannel16Full, ZTKChannel16Full, ZTKChannel16Full, ZTKChannel16Full});
    composite.SetSize(Side, Side, TZTKColorFormat::RGB8);
    TDocumentDataRenderer(*Fixture().Document).RenderTo(composite, TRenderOptions::AutoImpasto, 255);
    // One row buffer is enough, because PngEncodeRows writes each row before it asks for the next.
    std::vector<uint8_t> row(size_t(Side) * 3);
    TZTKBitmapHelper reader(composite);
    const std::vector<uint8_t> out = PngEncodeRows(Side, Side, 8, PNG_COLOR_TYPE_RGB, false, [&](int32_t y) {
      reader.ReadHorzLine(0, y, Side, row.data());
      return row.data();
    });
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_OpenVersion5(benchmark::State& state) {
  // Writes its own input, so it also works when a filter leaves out SaveVersion5.
  Save(TFileSaverVersion::Version5, "v5.vmd");
  for (auto _ : state)
    Open("v5.vmd");
  state.SetBytesProcessed(state.iterations() * Fixture().RawBytes());
}

void BM_OpenLegacy(benchmark::State& state) {
  // Building the fixture is what writes legacy.vmd.
  Fixture();
  for (auto _ : state)
    Open("legacy.vmd");
  state.SetBytesProcessed(state.iterations() * Fixture().RawBytes());
}

// The constant exists so that its initialiser registers the benchmarks at program start.
const bool Registered = [] {
  using TBody = void (*)(benchmark::State&);
  const std::pair<const char*, TBody> families[] = {{"SaveVersion5", BM_SaveVersion5},
                                                    {"SaveCompatibility", BM_SaveCompatibility},
                                                    {"PngFlattened", BM_PngFlattened},
                                                    {"OpenVersion5", BM_OpenVersion5},
                                                    {"OpenLegacy", BM_OpenLegacy}};
  // Wall-clock time also covers waiting for the disk and work on other threads, which the main
  // thread's CPU time would miss.
  for (const auto& [name, body] : families)
    benchmark::RegisterBenchmark(name, body)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
  return true;
}();
}  // namespace
