#include "core/bitmap/Core.Bitmap.MaskFilter.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/ZTK.BitmapHelper.h"


void RunMaskFilter(TZTKBitmap& mask, int32_t total, const TProcessProgressEvent& progress, const TMaskFilterBody& body) {
  TZTKUpdateBracket update(mask);
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  counter.Init(total);
  const std::function<void()> step = [&counter] { counter.Step(); };
  switch (mask.ColorFormat()) {
    case TZTKColorFormat::Gray8: return body.Gray8(mask, step);
    case TZTKColorFormat::Gray16: return body.Gray16(mask, step);
    default:
      throw EBitmapNotSupported(QStringLiteral("Format %1 is not supported").arg(ColorFormatName(mask.ColorFormat())));
  }
}

namespace {

template <class T>
void MorphMask(TZTKBitmap& mask, TMorphologyKind kind, int32_t radius, const std::function<void()>& step) {
  TZTKBitmapHelper helper(mask);
  TRowStream<T> io = MaskRows<T>(helper, mask.Width());
  io.RowDone = step;
  Morphology<T>(kind, mask.Width(), mask.Height(), radius, io);
}

}  // namespace

TMaskFilterBody MorphologyBody(TMorphologyKind kind, int32_t radius) {
  TMaskFilterBody body;
  body.Gray8 = [kind, radius](TZTKBitmap& m, const std::function<void()>& step) {
    MorphMask<uint8_t>(m, kind, radius, step);
  };
  body.Gray16 = [kind, radius](TZTKBitmap& m, const std::function<void()>& step) {
    MorphMask<uint16_t>(m, kind, radius, step);
  };
  return body;
}
