/*
 * Runs a worker thread that takes variants from a queue, renders a tip and a stroke for each and
 * hands both pictures to the main thread. Start caches the label sizes before it launches the
 * thread; Stop closes the queue and waits for the thread to end. Colours and sizes are shared
 * through atomics, and the labels are used on the main thread.
 */
#include "ui/panels/BrushFrameUnit.BrushPreview.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"

#include <QLabel>
#include <QPixmap>

#include <cstring>

QImage PreviewBitmapToImage(const TPresetPreviewBitmap& bitmap) {
  // Guards the copy below against reading past the pixels: a 100 x 40 bitmap must hold at least
  // 4000 of them. The sizes are widened first so that the product is not computed in 32 bits.
  if (bitmap.IsEmpty() || bitmap.Pixels.size() < size_t(bitmap.Width) * size_t(bitmap.Height))
    return {};
  QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
  // Copied row by row, because scanLine gives the start of each row in the image's own memory. The
  // result no longer depends on the bitmap.
  for (int32_t y = 0; y < bitmap.Height; ++y)
    std::memcpy(image.scanLine(y), bitmap.Pixels.data() + size_t(y) * size_t(bitmap.Width),
                size_t(bitmap.Width) * sizeof(uint32_t));
  return image;
}

namespace {

QString BracedID(const QUuid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

} // namespace

TBrushPreview::TBrushPreview(std::shared_ptr<IBrushLibrary> brushLibrary,
                             std::shared_ptr<IBrushVariantPreviewGenerator> generator)
    : FBrushLibrary(std::move(brushLibrary)), FPreviewGenerator(std::move(generator)) {}

// A std::thread destroyed while still joinable ends the program, so the thread is joined first.
TBrushPreview::~TBrushPreview() { Stop(); }

void TBrushPreview::Setup(uint32_t fgColor, uint32_t bgColor) {
  FFgColor = fgColor;
  FBgColor = bgColor;
}

void TBrushPreview::Start(QLabel* tipPreview, QLabel* strokePreview) {
  // A closed queue means Stop has run, and the object cannot be started again.
  if (FUpdateThread.joinable() || FQueue.Closed())
    return;
  FTipPreview = tipPreview;
  FStrokePreview = strokePreview;
  // Must come before the thread starts, or the first render could still see sizes of 0.
  CacheSizes();
  FUpdateThread = std::thread([this] { Execute(); });
}

void TBrushPreview::CacheSizes() {
  if (FTipPreview) {
    FTipWidth = FTipPreview->width();
    FTipHeight = FTipPreview->height();
  }
  if (FStrokePreview) {
    FStrokeWidth = FStrokePreview->width();
    FStrokeHeight = FStrokePreview->height();
  }
}

QSize TBrushPreview::TipSize() const { return {FTipWidth.load(), FTipHeight.load()}; }
QSize TBrushPreview::StrokeSize() const { return {FStrokeWidth.load(), FStrokeHeight.load()}; }

void TBrushPreview::Stop() {
  // Closing comes first: it lets Execute leave its loop, and Update queues nothing from then on. A
  // second call finds no joinable thread and returns.
  FQueue.Close();
  if (!FUpdateThread.joinable())
    return;
  // A render may be waiting for the main thread to show its pictures: serve it
  // meanwhile.
  TMainThread::ServeUntil([this] { return FUpdateThreadStopped.load(); });
  FUpdateThread.join();
}

void TBrushPreview::Update() { Update(FBrushLibrary->GetActiveVariant()); }

// While A is rendering, requests for B and then C leave only C waiting, so B is never rendered.
void TBrushPreview::Update(const QUuid& id) {
  std::shared_ptr<IBrushVariant> variant = FBrushLibrary->GetVariant(id);
  if (!variant || FQueue.Closed())
    return;
  TLog<TBrushPreview>::Info("Enqueueing variant %s", BracedID(id));
  // The newest request replaces any still waiting.
  FQueue.Clear(WaitInfinite);
  FQueue.Enqueue(std::move(variant), WaitInfinite);
}

void TBrushPreview::Execute() {
  std::shared_ptr<IBrushVariant> variant;
  while (FQueue.Dequeue(variant, WaitInfinite) == TWaitResult::wrSignaled) {
    GenerateAndUpdatePreview(variant);
    // Lets go of the variant before the thread waits again, which may be for a long time.
    variant.reset();
  }
  // The flag is set before the wake-up, so that ServeUntil in Stop finds its condition met when it
  // looks again.
  FUpdateThreadStopped = true;
  TMainThread::WakeServing();
}

// Turns an exception or an empty bitmap into the same result, false with a null image, so that one
// failed render does not end the thread.
bool TBrushPreview::TryGetPreview(const std::shared_ptr<IBrushVariant>& variant, const TPreviewSettings& settings,
                                  QImage& image) {
  try {
    image = PreviewBitmapToImage(FPreviewGenerator->GetPreview(variant, settings));
  } catch (const std::exception&) {
    image = QImage();
  }
  return !image.isNull();
}

// Both pictures are rendered before either is shown: if one fails, the labels keep their old pair
// and the render is not counted.
void TBrushPreview::GenerateAndUpdatePreview(const std::shared_ptr<IBrushVariant>& variant) {
  const QString id = BracedID(variant->GetID());
  TLog<TBrushPreview>::Info("Generating preview for variant %s", id);
  TPreviewSettings request;
  request.Color = FFgColor;
  request.Fill = FBgColor;
  request.Size = TipSize();
  request.Flags = TPreviewFlags{TPreviewFlag::Tip};
  QImage tip, stroke;
  if (!TryGetPreview(variant, request, tip)) {
    TLog<TBrushPreview>::Error("Failed to get variant tip preview for %s", id);
    return;
  }
  request.Size = StrokeSize();
  request.Flags = TPreviewFlags{TPreviewFlag::Stroke};
  if (!TryGetPreview(variant, request, stroke)) {
    TLog<TBrushPreview>::Error("Failed to get variant stroke preview for %s", id);
    return;
  }
  TLog<TBrushPreview>::Info("Updating preview(s)");
  try {
    // The pictures are captured by reference, which holds because this thread waits here until the
    // main thread has run the function. The labels are QPointers and read as null once deleted,
    // hence the checks.
    TMainThread::Synchronize([this, &tip, &stroke] {
      if (FTipPreview)
        FTipPreview->setPixmap(QPixmap::fromImage(tip));
      if (FStrokePreview)
        FStrokePreview->setPixmap(QPixmap::fromImage(stroke));
    });
  } catch (const std::exception& e) {
    TLog<TBrushPreview>::Error(e, "Updating preview(s)");
  }
  ++FRenderCount;
  TLog<TBrushPreview>::Info("Cleaning up");
}
