/*
 * Finds the pixels a capture works on and gives the capture commands their common checks and run
 * frame. CaptureArea yields the rounded rectangle on which the size and memory checks rest, while
 * SelectedPixels and SelectedGray fetch the pixels themselves. A command can call CheckArea before
 * it runs; RunCapture then finds the document data and calls the command's build function while
 * the progress display exists.
 */
#include "commands/Velmira.Command.CaptureBase.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.Buffer.h"
#include "paintcore/Core.PaintCore.Buffer.h"

TCaptureCommandBase::TCaptureCommandBase(std::shared_ptr<IProgress> progress,
                                         std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check)
    : FProgress(std::move(progress)), FLocalization(std::move(localization)), FCheck(std::move(check)) {}

TRect CaptureArea(const TDocumentData& document) {
  if (!document.Selection().IsPresent()) return {};
  return RoundRect(document.Selection().Location());
}

TPixelLayer* CapturedLayer(const TDocumentData& document) {
  TPixelLayer* layer = document.Layer().Active();
  return layer && layer->Style() != TLayerStyle::Group ? layer : nullptr;
}

std::unique_ptr<TZTKBuffer> SelectedPixels(const TDocumentData& document) {
  std::unique_ptr<TZTKBuffer> pixels = document.Selection().GetSelectedData(CapturedLayer(document));
  // An empty buffer is turned into null, so callers need only one test for having no pixels.
  if (pixels && pixels->Empty()) return nullptr;
  return pixels;
}

TPaintCoreBuffer SelectedGray(const TDocumentData& document) {
  const std::unique_ptr<TZTKBuffer> pixels = SelectedPixels(document);
  if (!pixels) return {};
  const int32_t count = pixels->Width() * pixels->Height();
  // Gray8 pixels need no conversion. For other formats a failed conversion ends in the same empty
  // buffer as a missing selection.
  if (pixels->ColorFormat() == TZTKColorFormat::Gray8)
    return TPaintCoreBuffer::CreateFromMemory(pixels->Bits(), pixels->Width(), pixels->Height(), TZTKColorFormat::Gray8);
  const std::unique_ptr<uint8_t[]> gray =
      TColorFormatConverter().ChangeFormat(pixels->Bits(), count, pixels->ColorFormat(), TZTKColorFormat::Gray8);
  if (!gray) return {};
  return TPaintCoreBuffer::CreateFromMemory(gray.get(), pixels->Width(), pixels->Height(), TZTKColorFormat::Gray8);
}

bool TCaptureCommandBase::IsMemoryOk(int64_t required) { return IsVirtualMemoryOk(*FCheck, required); }

bool TCaptureCommandBase::IsAreaSizeOk(const TDocumentData& document, int32_t maxSide) {
  // Rounding comes before the size test, so a sliver can vanish: edges at 10.1 and 10.4 both round
  // to 10, giving width 0 and a refusal. The upper limit is inclusive.
  const TRect area = CaptureArea(document);
  const int64_t width = area.Width(), height = area.Height();
  return document.Selection().IsPresent() && width >= 1 && height >= 1 && width <= maxSide && height <= maxSide;
}

int64_t TCaptureCommandBase::SelectedBytes(const TDocumentData& document) {
  const TRect area = CaptureArea(document);
  const TPixelLayer* layer = document.Layer().Active();
  return BitmapBytes(area.Width(), area.Height(), layer ? BytesPerPixel(layer->Pixel().ColorFormat()) : 0);
}

TCanExecuteResult TCaptureCommandBase::CheckArea(TDocumentData& document, int32_t maxSide, int64_t extraPerPixel,
                                                 int64_t extraBytes) {
  // The size test goes first, which bounds the area the memory sum is made from. For 1000 x 1000
  // pixels at 4 bytes each, with extraPerPixel 1 and extraBytes 0, the sum is 4,000,000 +
  // 1,000,000 bytes.
  if (!IsAreaSizeOk(document, maxSide)) return TCanExecuteResult::SizeNotSupported;
  const TRect area = CaptureArea(document);
  if (!IsMemoryOk(SelectedBytes(document) + BitmapBytes(area.Width(), area.Height(), extraPerPixel) + extraBytes))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TCaptureCommandBase::RunCapture(const std::shared_ptr<IDocument>& document,
                                     const std::function<bool(TDocumentData&)>& build) {
  TDocumentData* data = DocumentDataOf(document);
  if (!data) return false;
  // A local object, so the display lasts exactly as long as build runs, and is not created when
  // there is no document.
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  return build(*data);
}
