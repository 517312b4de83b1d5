// The clipboard exchange of a 4096 x 4096 layer with the system clipboard: what the program's
// exporter and importer leave to the main thread, beside the work they do on their task,
// against Qt's QClipboard::setImage and image() of the same picture, which do all of it on
// the main thread. Each benchmark reports the main thread's time; ours also the task's.

#include "bench/OVT.FMX.BenchMain.h"
#include "bench/ZTK.BenchEngine.h"

#include "app/clipboard/Velmira.Clipboard.Exporter.h"
#include "app/clipboard/Velmira.Clipboard.Importer.h"
#include "app/clipboard/Velmira.Clipboard.QtSystem.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int32_t Side = 4096;

class TBenchCheck : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t width, int32_t height) override { return width > 0 && height > 0; }
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A half-transparent pattern, so that flattening onto white does real work.
const TZTKBitmap& Layer() {
  static const std::unique_ptr<TZTKBitmap> layer = [] {
    LargeBenchEngine();
    auto bitmap = std::make_unique<TZTKBitmap>();
    bitmap->SetSize(Side, Side, TZTKColorFormat::RGBA8);
    std::vector<TColorRGBA8> row(static_cast<std::size_t>(Side));
    for (int32_t y = 0; y < Side; ++y) {
      for (int32_t x = 0; x < Side; ++x)
        row[std::size_t(x)] = {uint8_t(x), uint8_t(y * 3), uint8_t(x ^ y), uint8_t(64 + ((x + y) & 127))};
      bitmap->TileManager()->WriteTileData(0, y, Side - 1, y, reinterpret_cast<uint8_t*>(row.data()), Side * 4);
    }
    return bitmap;
  }();
  return *layer;
}

// The layer flattened as the exporter hands it over.
const QImage& Surface() {
  static const QImage surface = [] {
    TZTKBitmap shown;
    shown.Assign(&Layer());
    return TClipboardExporter::CreateSurface(shown);
  }();
  return surface;
}

// The surface as another application offers it: PNG bytes.
const QByteArray& ForeignPng() {
  static const QByteArray png = [] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Surface().save(&buffer, "PNG");
    return bytes;
  }();
  return png;
}

// What the platform offers for another application's PNG: the bytes as they came, and a
// picture decoded from them when one is asked for, as the X11 clipboard does.
class TForeignOffer : public QMimeData {
public:
  QStringList formats() const override { return {QStringLiteral("image/png"), QStringLiteral("application/x-qt-image")}; }

protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
    if (mimeType == u"application/x-qt-image" || type.id() == QMetaType::QImage)
      return QImage::fromData(ForeignPng(), "PNG");
    return mimeType == u"image/png" ? QVariant(ForeignPng()) : QVariant();
  }
};

// Encoded before the first timed call.
void OfferForeignImage() {
  ForeignPng();
  QGuiApplication::clipboard()->setMimeData(new TForeignOffer());
}

// Ours: the flattening on the exporter's task, then the hand-over on the main thread.
void BM_ExportOurs(benchmark::State& state) {
  TQtSystemClipboard system;
  double task = 0;
  for (auto _ : state) {
    TZTKBitmap shown;
    shown.Assign(&Layer());
    auto start = std::chrono::steady_clock::now();
    const QImage surface = TClipboardExporter::CreateSurface(shown);
    task += Seconds(start);
    start = std::chrono::steady_clock::now();
    system.SetImage(surface);
    state.SetIterationTime(Seconds(start));
  }
  state.counters["task_ms"] = benchmark::Counter(task * 1e3 / double(state.iterations()));
}

// A picture of its own each time, as every copy makes one: the one before is freed by the call.
void BM_ExportQt(benchmark::State& state) {
  for (auto _ : state) {
    const QImage image = Surface().copy();
    const auto start = std::chrono::steady_clock::now();
    QGuiApplication::clipboard()->setImage(image);
    state.SetIterationTime(Seconds(start));
  }
}

// Ours: the offer's bytes taken on the main thread, decoded into the layer on the task.
void BM_ImportOurs(benchmark::State& state) {
  LargeBenchEngine();
  OfferForeignImage();
  TQtSystemClipboard system;
  TClipboardImporter importer(system, std::make_shared<TBenchCheck>());
  double task = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    const TSystemClipboardOffer offer = system.Read();
    state.SetIterationTime(Seconds(start));
    start = std::chrono::steady_clock::now();
    const std::shared_ptr<IClipboardData> data = importer.ImportImage(offer.ImageBytes);
    task += Seconds(start);
    if (!data)
      state.SkipWithError("the offer was not imported");
  }
  state.counters["task_ms"] = benchmark::Counter(task * 1e3 / double(state.iterations()));
}

void BM_ImportQt(benchmark::State& state) {
  OfferForeignImage();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const QImage image = QGuiApplication::clipboard()->image();
    state.SetIterationTime(Seconds(start));
    if (image.size() != QSize(Side, Side))
      state.SkipWithError("the offer was not decoded");
  }
}

BENCHMARK(BM_ExportOurs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportQt)->UseManualTime()->Unit(benchmark::kMillisecond);
// A fixed count: the main thread's share of ours is so short that reaching a minimum time by
// it would decode the picture thousands of times on the task.
BENCHMARK(BM_ImportOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportQt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
