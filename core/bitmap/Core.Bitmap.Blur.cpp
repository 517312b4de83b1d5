#include "core/bitmap/Core.Bitmap.Blur.h"

#include "core/bitmap/Core.Bitmap.Blur.Kernel.h"
#include "core/bitmap/Core.Bitmap.MaskFilter.h"

#include <algorithm>
#include <cmath>

namespace {

// The blur runs row by row, columns and rows together; the progress still counts one step
// per column and one per row, spread over the rows.
template <class T>
void BlurMask(TZTKBitmap& mask, const TBlurKernel& kernel, const std::function<void()>& step) {
  const int32_t w = mask.Width(), h = mask.Height();
  TZTKBitmapHelper helper(mask);
  int64_t stepped = 0, produced = 0;
  TRowStream<T> io = MaskRows<T>(helper, w);
  io.RowDone = [&] {
    for (const int64_t due = ++produced * (w + h) / h; stepped < due; ++stepped) step();
  };
  BlurRows<T>(kernel, w, h, io);
}

}  // namespace

bool TBitmapBlur::Blur(TZTKBitmap& mask, float radius, const TProcessProgressEvent& progress) {
  // A radius that is not a number has no kernel.
  if (mask.Empty() || radius == 0.0f || !std::isfinite(radius)) return false;
  const TBlurKernel kernel(radius, std::max(mask.Width(), mask.Height()));
  TMaskFilterBody body;
  body.Gray8 = [&](TZTKBitmap& m, const std::function<void()>& step) { BlurMask<uint8_t>(m, kernel, step); };
  body.Gray16 = [&](TZTKBitmap& m, const std::function<void()>& step) { BlurMask<uint16_t>(m, kernel, step); };
  RunMaskFilter(mask, mask.Width() + mask.Height(), progress, body);
  return true;
}
