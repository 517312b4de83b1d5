// Printing a document against drawing its flattened picture with QPainter: an 8000 x 8000
// document of 10 RGBA16 layers printed to a PDF at 1200 dpi (rendering included) beside
// QPainter drawing the same flattened QImage on a QPdfWriter; the print preview's page picture
// (TPagePreview::Initialize) beside QImage::scaled of the flattened picture to 280 pixels.
// BM_Ratios reports both as ratios (goals: print within 1.2, preview at or below 1).
// A counting allocator (malloc and friends, which operator new and QImage use) reports the
// peak memory the printer's picture adds beside the budget of one image and two bands.
// BM_PagePreviewRefresh is what each change in the preview window costs after Initialize.

#include "bench/OVT.FMX.BenchMain.h"
#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "ui/dialogs/printing/PrintPreviewFormUnit.PagePreview.h"
#include "ui/dialogs/printing/Velmira.DocumentPrinter.h"
#include "ui/dialogs/printing/Velmira.PrinterImage.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" {
// These glibc entry points do the real allocating. The replacements below must call them and not
// malloc or free, which would lead back into the replacements without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace PrinterBench {

// Constant initialisation matters here: allocations made before main, by other static
// initialisers, already pass through the counters.
std::atomic<int64_t> LiveBytes{0};
std::atomic<int64_t> PeakBytes{0};

// Adds a signed change and raises the peak if the new total exceeds it. fetch_add returns the
// total before the change, so adding bytes again gives the total this call produced. When another
// thread changes the peak first, the failed exchange reloads it, and the loop ends once the stored
// peak is at least now.
void CountBytes(int64_t bytes) {
  const int64_t now = LiveBytes.fetch_add(bytes) + bytes;
  int64_t peak = PeakBytes.load(std::memory_order_relaxed);
  while (now > peak && !PeakBytes.compare_exchange_weak(peak, now)) {
  }
}

// Counts the usable size of the block, which may be larger than the size asked for. The same
// figure can be read again when the block is freed, so nothing has to be stored beside it. A null
// pointer, from a failed allocation or free(nullptr), changes nothing.
void Count(void* pointer, int64_t sign) {
  if (pointer) CountBytes(sign * int64_t(malloc_usable_size(pointer)));
}

} // namespace PrinterBench

extern "C" {
void* malloc(size_t size) {
  void* p = __libc_malloc(size);
  PrinterBench::Count(p, 1);
  return p;
}
void* calloc(size_t count, size_t size) {
  void* p = __libc_calloc(count, size);
  PrinterBench::Count(p, 1);
  return p;
}
void* realloc(void* pointer, size_t size) {
  // The old size has to be read before the call, because afterwards the block may already be
  // released.
  const int64_t old = pointer ? int64_t(malloc_usable_size(pointer)) : 0;
  void* p = __libc_realloc(pointer, size);
  // A failed realloc keeps the old block.
  if (p || size == 0) PrinterBench::CountBytes(-old);
  PrinterBench::Count(p, 1);
  return p;
}
void* memalign(size_t alignment, size_t size) {
  void* p = __libc_memalign(alignment, size);
  PrinterBench::Count(p, 1);
  return p;
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  void* p = __libc_memalign(alignment, size);
  // 12 is ENOMEM on Linux: posix_memalign returns its error and leaves *out untouched.
  if (!p) return 12;
  PrinterBench::Count(p, 1);
  *out = p;
  return 0;
}
void* aligned_alloc(size_t alignment, size_t size) {
  void* p = __libc_memalign(alignment, size);
  PrinterBench::Count(p, 1);
  return p;
}
void free(void* pointer) {
  // Counted before the release, since the usable size can be read only from a live block.
  PrinterBench::Count(pointer, -1);
  __libc_free(pointer);
}
}

namespace PrinterBench {

constexpr int32_t Side = 8000;
constexpr int32_t LayerCount = 10;
constexpr int PdfDpi = 1200;

TZTKMemoryManager& Engine() { return LargeBenchEngine(); }

// Fills a bitmap row by row with a pattern that varies in both directions, so that no large area
// is one flat colour. Alpha runs from 8192 to 24575 and is never zero. The seed shifts red and
// alpha only; green and blue are the same in both patterns.
std::unique_ptr<TZTKBitmap> Pattern(uint16_t seed) {
  auto bitmap = std::make_unique<TZTKBitmap>();
  bitmap->SetSize(Side, Side, TZTKColorFormat::RGBA16);
  std::vector<TColorRGBA16> row(static_cast<size_t>(Side));
  for (int32_t y = 0; y < Side; ++y) {
    for (int32_t x = 0; x < Side; ++x)
      row[size_t(x)] = {uint16_t((x * 7 + seed) & 32767), uint16_t((y * 5) & 32767), uint16_t((x ^ y) & 32767),
                        uint16_t(8192 + ((x + y + seed) & 16383))};
    // The rectangle's right and bottom edges are inclusive, hence Side - 1 and y twice. The stride
    // is 64,000 bytes: 8,000 pixels of four 16-bit channels.
    bitmap->TileManager()->WriteTileData(0, y, Side - 1, y, reinterpret_cast<uint8_t*>(row.data()), Side * 8);
  }
  return bitmap;
}

// The document and its flattened picture, made once: the layers share two patterns' tiles.
struct TScene {
  std::unique_ptr<TZTKBitmap> Patterns[2];
  std::unique_ptr<TDocumentData> Document;
  QImage Flattened;
  QTemporaryDir Folder;

  TScene() {
    // Called for its effect alone: the engine is obtained before the first bitmap is created.
    Engine();
    Patterns[0] = Pattern(0);
    Patterns[1] = Pattern(977);
    Document = std::make_unique<TDocumentData>(QStringLiteral("bench.vmd"), Side, Side, 300, TZTKColorMode::RGB16,
                                               QString(), 0, false, QStringLiteral("Velmira"));
    for (int32_t i = 0; i < LayerCount; ++i) {
      Document->Layer().NewPixel(QStringLiteral("Layer"), Side, Side, TZTKColorFormat::RGBA16, {0, 0, 0, 0}, 90, {},
                                 TZTKBlendMode::Blend, false, -1);
      // Even layers take the first pattern and odd layers the second, so neighbouring layers
      // always differ.
      Document->Layer().Active()->Pixel().Map(*Patterns[i % 2]);
    }
    Document->PrintSettings().SetDefaults();
    // Comes last because it renders the finished layers. The peers draw this very picture, so
    // their times leave out the flattening that the document's own benchmarks include.
    Flattened = PrinterImage(*Document, false);
  }
};

// The scene is built on the first call and kept until the program ends. Each benchmark calls this
// ahead of its loop, so the costly construction is not timed.
TScene& Scene() {
  static TScene scene;
  return scene;
}

// Mean milliseconds per iteration, left here by the four timed benchmarks for BM_Ratios; 0 means
// that the benchmark has not run.
double PrintMs = 0, PeerPrintMs = 0, PreviewMs = 0, PeerPreviewMs = 0;

void Record(benchmark::State& state, double& total, std::chrono::steady_clock::duration elapsed) {
  total = std::chrono::duration<double, std::milli>(elapsed).count() / double(state.iterations());
}

void BM_PrintDocumentToPdf(benchmark::State& state) {
  TScene& scene = Scene();
  std::chrono::steady_clock::duration elapsed{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The printer is set up inside the timed span, as the writer is in the peer, so both sides pay
    // for creating their PDF.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scene.Folder.filePath(QStringLiteral("print.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(PdfDpi);
    benchmark::DoNotOptimize(PaintDocumentPage(*scene.Document, printer, false));
    elapsed += std::chrono::steady_clock::now() - start;
  }
  Record(state, PrintMs, elapsed);
}
BENCHMARK(BM_PrintDocumentToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PeerQPainterFlattenedOnQPdfWriter(benchmark::State& state) {
  TScene& scene = Scene();
  std::chrono::steady_clock::duration elapsed{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QPdfWriter writer(scene.Folder.filePath(QStringLiteral("peer.pdf")));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(PdfDpi);
    QPainter painter(&writer);
    // The smaller factor fits the whole square on the page. On a page of 9917 x 14033 dots the
    // factors are about 1.24 and 1.75; 1.24 is taken and the picture fills the width.
    const double f = std::min(double(writer.width()) / Side, double(writer.height()) / Side);
    painter.drawImage(QRectF(0, 0, Side * f, Side * f), scene.Flattened);
    // Ending the painter finishes the document, so it has to happen before the clock is read.
    painter.end();
    elapsed += std::chrono::steady_clock::now() - start;
  }
  Record(state, PeerPrintMs, elapsed);
}
BENCHMARK(BM_PeerQPainterFlattenedOnQPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(2);

// Divided by 1200 dpi, 9917 and 14033 come to about 8.26 and 11.69 inches, the A4 size set in the
// print benchmarks.
constexpr TPrintPage BenchPage{9917, 14033, PdfDpi, PdfDpi, false};

void BM_PagePreviewInitialize(benchmark::State& state) {
  TScene& scene = Scene();
  std::chrono::steady_clock::duration elapsed{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(TPagePreview::Initialize(*scene.Document, scene.Document->PrintSettings(), BenchPage));
    elapsed += std::chrono::steady_clock::now() - start;
  }
  Record(state, PreviewMs, elapsed);
}
BENCHMARK(BM_PagePreviewInitialize)->Unit(benchmark::kMillisecond)->Iterations(5);

// What every change in the preview window costs once the document picture is made.
void BM_PagePreviewRefresh(benchmark::State& state) {
  TScene& scene = Scene();
  // Made before the loop, so that only Compose is timed.
  const QImage picture = TPagePreview::DocumentPicture(*scene.Document);
  for (auto _ : state)
    benchmark::DoNotOptimize(TPagePreview::Compose(picture, {Side, Side, 300}, QStringLiteral("bench.vmd"),
                                                   scene.Document->PrintSettings(), BenchPage));
}
BENCHMARK(BM_PagePreviewRefresh)->Unit(benchmark::kMillisecond);

void BM_PeerScaledFlattenedTo280(benchmark::State& state) {
  TScene& scene = Scene();
  std::chrono::steady_clock::duration elapsed{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(
        scene.Flattened.scaled(PagePreviewSide, PagePreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    elapsed += std::chrono::steady_clock::now() - start;
  }
  Record(state, PeerPreviewMs, elapsed);
}
BENCHMARK(BM_PeerScaledFlattenedTo280)->Unit(benchmark::kMillisecond)->Iterations(5);

// The most memory the printer's picture holds at once beyond what was live before it.
void BM_PrinterImagePeakMemory(benchmark::State& state) {
  TScene& scene = Scene();
  int64_t extra = 0;
  for (auto _ : state) {
    const int64_t before = LiveBytes.load();
    // The peak never falls by itself. Without this reset it would still hold the higher mark left
    // by building the scene or by earlier benchmarks.
    PeakBytes = before;
    {
      // The image is released at the end of this block, but the peak keeps what it took.
      const QImage image = PrinterImage(*scene.Document, false);
      benchmark::DoNotOptimize(image.constBits());
    }
    extra = PeakBytes.load() - before;
  }
  // Four bytes a pixel make the finished image 256,000,000 bytes, about 244 MiB. A band has eight
  // bytes a pixel, or 64,000 bytes for each of its rows.
  const int64_t image = int64_t(Side) * Side * 4;
  const int64_t band = int64_t(Side) * PrinterImageBandRows * 8;
  state.counters["extra_MiB"] = double(extra) / (1 << 20);
  state.counters["budget_MiB"] = double(image + 2 * band) / (1 << 20);
  // At or below 1 the picture stayed within one image and two bands.
  state.counters["extra_to_budget"] = double(extra) / double(image + 2 * band);
}
BENCHMARK(BM_PrinterImagePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Has to stay registered after the four timed benchmarks, because they run in order of
// registration and leave their means for it. If a filter skips a peer, its mean is still 0 and the
// ratio is reported as 0 instead of dividing by it. Means of 600 and 500 ms would give 1.2, just
// on the printing goal.
void BM_Ratios(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PrintMs);
  state.counters["print_to_qpdfwriter"] = PeerPrintMs > 0 ? PrintMs / PeerPrintMs : 0;
  state.counters["preview_to_scaled"] = PeerPreviewMs > 0 ? PreviewMs / PeerPreviewMs : 0;
}
BENCHMARK(BM_Ratios)->Iterations(1);

} // namespace PrinterBench

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
