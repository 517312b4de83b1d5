/*
 * Turns the selected pixels of a layer into an image stamp and stores it as a preset. CanExecute
 * tests the parameter, the captured size, the segment count and the memory, in that order. Execute
 * then builds the stamp with CaptureStamp inside RunCapture and keeps the ID of the stored preset,
 * which Update makes the active one. CanExecute and CaptureStamp both take the widened size from
 * StampSize, so the memory tested is that of the stamp created. StampSize divides by the segment
 * sides untested, so its callers must pass (0, 0) or two positive sides.
 */
#include "commands/Velmira.Command.CaptureImagestamp.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Image stamps reach 4000 pixels a side.
constexpr int32_t StampMaxSide = 4000;
// Rows read at a time: one tile row, swapped while they are still in the cache.
constexpr int32_t StampBandRows = 64;

// Only (0, 0) means the whole stamp. A half-set size such as (0, 64) does not count as whole and
// would reach the divisions below with a step of zero, so CanExecute turns it down.
bool IsWholeStamp(TSize segmentSize) { return segmentSize.cx == 0 && segmentSize.cy == 0; }

// Integer division drops the remainder after step - 1 is added: 130 in steps of 64 gives 193 / 64
// * 64 = 192, while 128 stays 128. The step must be above 0. The 64-bit sum cannot overflow for
// 32-bit sides.
int64_t RoundUpTo(int64_t length, int64_t step) { return (length + step - 1) / step * step; }

// The segments a stamp of the capture's size holds; 1 for the whole stamp.
int64_t SegmentsHeld(int32_t width, int32_t height, TSize segmentSize) {
  if (IsWholeStamp(segmentSize)) return 1;
  // A capture of 130 x 50 with segments of 64 x 64 widens to 192 x 64 and so holds 3 * 1 = 3
  // segments.
  return RoundUpTo(width, segmentSize.cx) / segmentSize.cx * (RoundUpTo(height, segmentSize.cy) / segmentSize.cy);
}

// Rows of the layer in its format turned into RGBA8 in the stamp's channel order.
void ToStampRows(uint8_t* rows, int32_t pixels, TZTKColorFormat format, std::vector<uint8_t>& converted,
                 uint8_t* destination) {
  TColorFormatConverter converter;
  if (format == TZTKColorFormat::RGBA8) {
    // The direct path of CaptureStamp passes one pointer as both source and destination. The
    // pixels are then already in place, and memcpy must not be given overlapping memory.
    if (rows != destination) std::memcpy(destination, rows, size_t(pixels) * 4);
  } else {
    const std::unique_ptr<uint8_t[]> eight =
        converter.ChangeFormat(rows, pixels, format, TZTKColorFormat::RGBA8);
    converted.assign(eight.get(), eight.get() + size_t(pixels) * 4);
    std::memcpy(destination, converted.data(), converted.size());
  }
  // Comes last, when either branch has left four bytes a pixel in the destination, so one swap of
  // red and blue serves both formats and never touches the layer's own pixels.
  converter.ChangeLayout(destination, pixels, TColorLayout::BGRA, TColorLayout::RGBA);
}

}  // namespace

TSize StampSize(int32_t width, int32_t height, TSize segmentSize) {
  if (IsWholeStamp(segmentSize)) return {width, height};
  return {int32_t(RoundUpTo(width, segmentSize.cx)), int32_t(RoundUpTo(height, segmentSize.cy))};
}

bool CaptureStamp(const TDocumentData& document, TSize segmentSize, int32_t segmentCount,
                  TPaintCoreImagestamp& stamp) {
  const TPixelLayer* layer = CapturedLayer(document);
  const TRect area = CaptureArea(document);
  if (!layer || area.IsEmpty()) return false;
  const TZTKColorFormat format = layer->Pixel().ColorFormat();
  // This refusal, like the one above, comes before Create, which is what leaves the caller's stamp
  // untouched.
  if (format != TZTKColorFormat::RGBA8 && format != TZTKColorFormat::RGBA16) return false;
  const int32_t width = int32_t(area.Width()), height = int32_t(area.Height());
  const TSize size = StampSize(width, height, segmentSize);
  if (IsWholeStamp(segmentSize))
    stamp.Create(width, height, width, height, 1);
  else
    stamp.Create(size.cx, size.cy, segmentSize.cx, segmentSize.cy, segmentCount);
  const TPaintCoreBuffer& strip = stamp.Stamp();

  // The part of the area the layer covers, at (x, y) in the stamp.
  const TRect source = RoundRect(document.Selection().LocationToLayer(layer));
  const TRect at = RoundRect(layer->Location());
  // A layer that starts inside the area is shifted by the gap: with the area's left at 10 and the
  // layer's at 30, x is 20 and the columns before it stay transparent. A layer that starts before
  // the area gives 0.
  const int32_t x = std::max(at.Left - area.Left, 0), y = std::max(at.Top - area.Top, 0);
  // Rounding the selection and the layer apart can make the source wider than the room right of x,
  // so the smaller of the two counts. The clamp turns a negative width into 0.
  const int32_t copyWidth = int32_t(std::clamp<int64_t>(std::min<int64_t>(source.Width(), width - x), 0, width));
  const int32_t copyHeight = int32_t(std::clamp<int64_t>(std::min<int64_t>(source.Height(), height - y), 0, height));
  // Only what no layer pixel lands on needs clearing: the widening and the area off the layer.
  if (copyWidth != size.cx || copyHeight != size.cy) std::memset(strip.Data(), 0, strip.Size());
  // Nothing of the layer lies in the area; the stamp was cleared just above and is returned as a
  // valid, fully transparent one.
  if (copyWidth <= 0 || copyHeight <= 0) return true;

  // Rows as wide as the stamp follow one another in the strip, so RGBA8 can be read straight into
  // it and swapped in place. A gap at either side or 16-bit pixels need the band buffer.
  const bool direct = format == TZTKColorFormat::RGBA8 && x == 0 && copyWidth == size.cx;
  // The helper wants a bitmap it may change, hence the cast; only ReadRect is called on it here.
  const TZTKBitmapHelper reader(const_cast<TZTKBitmap&>(layer->Pixel()));
  std::vector<uint8_t> band, converted;
  if (!direct) band.resize(size_t(copyWidth) * size_t(StampBandRows) * size_t(BytesPerPixel(format)));
  for (int32_t row = 0; row < copyHeight; row += StampBandRows) {
    // The last band may be shorter: 150 rows are read as 64, 64 and 22.
    const int32_t rows = std::min(StampBandRows, copyHeight - row);
    uint8_t* target = strip.Pixel(x, y + row);
    uint8_t* read = direct ? target : band.data();
    reader.ReadRect(source.Left, source.Top + row, source.Left + copyWidth, source.Top + row + rows, read);
    if (direct) {
      ToStampRows(target, copyWidth * rows, format, converted, target);
      continue;
    }
    const size_t rowBytes = size_t(copyWidth) * size_t(BytesPerPixel(format));
    // One row at a time, because the band's rows are packed at copyWidth while the strip's may be
    // wider.
    for (int32_t r = 0; r < rows; ++r)
      ToStampRows(band.data() + size_t(r) * rowBytes, copyWidth, format, converted, strip.Pixel(x, y + row + r));
  }
  return true;
}

TCaptureImagestampCommand::TCaptureImagestampCommand(std::shared_ptr<IPaintPresets> presets,
                                                     std::shared_ptr<IProgress> progress,
                                                     std::shared_ptr<ILocalization> localization,
                                                     std::shared_ptr<ICheck> check)
    : TCaptureCommandBase(std::move(progress), std::move(localization), std::move(check)),
      FPresets(std::move(presets)) {}

TCanExecuteResult TCaptureImagestampCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                        const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCaptureImagestampCommandParameter>(parameter);
  TDocumentData* data = DocumentDataOf(document);
  if (!values || values->FName.isEmpty() || values->FSegmentCount <= 0 || !data)
    return TCanExecuteResult::InvalidParameter;
  const TSize segment = values->FSegmentSize;
  if (!IsWholeStamp(segment) && (segment.cx <= 0 || segment.cy <= 0)) return TCanExecuteResult::InvalidParameter;
  // The size first, then the segments and the memory of the widened stamp.
  if (!IsAreaSizeOk(*data, StampMaxSide)) return TCanExecuteResult::SizeNotSupported;
  const TRect captured = CaptureArea(*data);
  const int32_t width = int32_t(captured.Width()), height = int32_t(captured.Height());
  if (!IsWholeStamp(segment) && values->FSegmentCount > SegmentsHeld(width, height, segment))
    return TCanExecuteResult::InvalidParameter;
  // The widened stamp, not only the capture: a large segment widens it a lot.
  const TSize size = StampSize(width, height, segment);
  // A capture of 100 x 100 with a segment of 3000 x 3000 is charged 36,000,000 bytes for the
  // stamp, not 40,000.
  if (!IsMemoryOk(SelectedBytes(*data) + BitmapBytes(size.cx, size.cy, 4)))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TCaptureImagestampCommand::Execute(const std::shared_ptr<IDocument>& document,
                                        const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCaptureImagestampCommandParameter>(parameter);
  if (!values) return false;
  return RunCapture(document, [&](TDocumentData& data) {
    TPaintCoreImagestamp stamp;
    CaptureStamp(data, values->FSegmentSize, values->FSegmentCount, stamp);
    // A layer without transparency leaves the stamp empty, which the library refuses.
    FPresetID = StorePreset(*FPresets->Imagestamp(), values->FName, stamp);
    return !FPresetID.isNull();
  });
}

// After a failed Execute the ID is null and the active stamp stays as it was.
void TCaptureImagestampCommand::Update(std::shared_ptr<IDocument>&) {
  if (!FPresetID.isNull()) FPresets->Imagestamp()->SetActiveItem(FPresetID);
}

void RegisterCaptureImagestampCommand() {
  RegisterCommand<TCaptureImagestampCommand>(TCommandName::CaptureImagestamp);
}
