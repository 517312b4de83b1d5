/*
 * Sends the program's clipboard data to the system clipboard, choosing the text or the image path
 * by the data's content kind. An image passes a size and memory check, gets the active document's
 * relief baked into a copy, and is then flattened line by line onto white. Only the lookup of the
 * lighting is moved to the main thread here.
 */
#include "app/clipboard/Velmira.Clipboard.Exporter.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/bitmap/Core.Bitmap.Apply.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Impasto.h"
#include "engine/composite/ZTK.Composite.h"

#include <cstring>
#include <vector>

namespace {

using TExporterLog = TLog<TClipboardExporter>;

// The lighting of the active document, copied on the main thread, which owns the documents
// list; false without an active document.
bool ActiveLighting(IDocuments* documents, TZTKImpasto& lighting) {
  if (!documents)
    return false;
  bool found = false;
  TMainThread::Synchronize([&] {
    const std::shared_ptr<IDocument> active = documents->GetActive();
    if (!active || !active->Data())
      return;
    lighting.Assign(&active->Data()->Data().Impasto());
    found = true;
  });
  return found;
}

} // namespace

TClipboardExporter::TClipboardExporter(ISystemClipboard& system, std::shared_ptr<IDocuments> documents,
                                       std::shared_ptr<ICheck> check)
    : FSystem(system), FDocuments(std::move(documents)), FCheck(std::move(check)) {}

void TClipboardExporter::SetDataToOSClipboard(const std::shared_ptr<IClipboardData>& data) {
  if (!data)
    return;
  switch (data->Content()) {
    // The static casts rely on Content() naming the concrete class of the data; a new kind of
    // content needs its own case.
    case TClipboardContent::Bitmap: ExportImage(static_cast<TClipboardBitmapData&>(*data)); break;
    case TClipboardContent::Text: ExportText(static_cast<const TClipboardTextData&>(*data)); break;
    case TClipboardContent::None: break;
  }
}

void TClipboardExporter::ExportImage(TClipboardBitmapData& data) {
  TZTKBitmap& pixel = *data.Pixel;
  if (pixel.Empty())
    return;
  TExporterLog::Info("Exporting image to OS clipboard");
  // In 64 bits: a large image must not wrap below the limit.
  const int64_t size = int64_t(pixel.Width()) * pixel.Height() * 4;
  // The limit itself passes: 2048 x 2560 x 4 is exactly 20971520 bytes, while one more row gives
  // 20979712 and is refused. The memory check is asked only below or at the limit.
  if (size > MaxImageBytes || !FCheck->IsMemoryOk(TCheckMemory::Physical, size)) {
    TExporterLog::Warning("Max clipboard image size exceeded");
    return;
  }
  // A copy that shares the content's tiles, so that baking the relief leaves the content as it is.
  TZTKBitmap shown;
  shown.Assign(&pixel);
  TZTKImpasto lighting;
  // Without impasto, a documents list or an active document, the plain pixels go out unshaded
  // rather than the export failing.
  if (!data.Impasto->Empty() && ActiveLighting(FDocuments.get(), lighting))
    TBitmapApply::ApplyImpasto(shown, *data.Impasto, &lighting);
  FSystem.SetImage(CreateSurface(shown));
}

void TClipboardExporter::ExportText(const TClipboardTextData& data) {
  TExporterLog::Info("Exporting text to OS clipboard");
  // The separator stands between lines only, so "a" and "b" become "a\nb" with no line end after
  // the last.
  FSystem.SetText(data.Lines.join(QLatin1Char('\n')));
}

QImage TClipboardExporter::CreateSurface(TZTKBitmap& bitmap) {
  const int32_t width = bitmap.Width();
  QImage surface(width, bitmap.Height(), QImage::Format_ARGB32);
  // QImage is null when its size is invalid or its memory cannot be allocated, and then has no
  // lines to write to.
  if (surface.isNull())
    return surface;
  const TZTKColorFormat format = bitmap.ColorFormat();
  const TLineCombineEvent blend =
      LineCombineTable[CompositeIndex(format, TZTKColorFormat::RGBA8, TZTKBlendMode::Blend)];
  // Full strength has to be given in the source's channel range, which differs between 8 and 16
  // bit formats.
  const uint16_t full = ColorModeOf(format) == TZTKColorMode::RGB16 ? ZTKChannel16Full : ZTKChannel8Full;
  std::vector<uint8_t> row(std::size_t(width) * std::size_t(BytesPerPixel(format)));
  const TZTKBitmapHelper helper(bitmap);
  for (int32_t y = 0; y < surface.height(); ++y) {
    helper.ReadHorzLine(0, y, width, row.data());
    uint8_t* line = surface.scanLine(y);
    // Setting every byte to 255 makes the line white and opaque at once, so a fully transparent
    // source pixel ends up white.
    std::memset(line, 255, std::size_t(width) * 4);
    blend(row.data(), line, uint32_t(width), full, nullptr);
  }
  return surface;
}
