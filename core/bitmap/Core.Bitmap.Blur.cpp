#include "core/bitmap/Core.Bitmap.Blur.h"

#include "core/bitmap/Core.Bitmap.Blur.Kernel.h"
#include "core/bitmap/Core.Bitmap.MaskFilter.h"
#include "engine/ZTK.BitmapHelper.h"

#include <algorithm>
#include <vector>

namespace {

template <class T>
void BlurMask(TZTKBitmap& mask, const TBlurKernel& kernel, const std::function<void()>& step) {
  const int32_t w = mask.Width(), h = mask.Height();
  std::vector<T> in(std::max(w, h)), out(std::max(w, h));
  TBlurLineBuffer buffer(std::max(w, h));
  TZTKBitmapHelper helper(mask);
  for (int32_t x = 0; x < w; ++x) {
    helper.ReadVertLine(x, 0, h, in.data());
    buffer.BlurLine(kernel, in.data(), out.data(), h);
    helper.WriteVertLine(x, 0, h, out.data());
    step();
  }
  for (int32_t y = 0; y < h; ++y) {
    helper.ReadHorzLine(0, y, w, in.data());
    buffer.BlurLine(kernel, in.data(), out.data(), w);
    helper.WriteHorzLine(0, y, w, out.data());
    step();
  }
}

}  // namespace

bool TBitmapBlur::Blur(TZTKBitmap& mask, float radius, const TProcessProgressEvent& progress) {
  if (mask.Empty() || radius == 0.0f) return false;
  const TBlurKernel kernel(radius);
  TMaskFilterBody body;
  body.Gray8 = [&](TZTKBitmap& m, const std::function<void()>& step) { BlurMask<uint8_t>(m, kernel, step); };
  body.Gray16 = [&](TZTKBitmap& m, const std::function<void()>& step) { BlurMask<uint16_t>(m, kernel, step); };
  RunMaskFilter(mask, mask.Width() + mask.Height(), progress, body);
  return true;
}
