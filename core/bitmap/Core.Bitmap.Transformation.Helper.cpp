#include "core/bitmap/Core.Bitmap.Transformation.Helper.h"

#include <algorithm>
#include <limits>

namespace {

template <int Shift, class Map>
void Fill(TPointBuffer& buffer, const TRect& srcClip, const TRect& dstRect, Map map, TRect& bounds) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  bounds = {kMax, kMax, kMin, kMin};
  buffer.Create((dstRect.Width() + 1) * (dstRect.Height() + 1));
  TPoint* p = buffer.Data();
  for (int32_t y = dstRect.Top; y <= dstRect.Bottom; ++y)
    for (int32_t x = dstRect.Left; x <= dstRect.Right; ++x, ++p) {
      int32_t sx, sy;
      map(x, y, sx, sy);
      const int32_t px = sx >> Shift, py = sy >> Shift;
      if (px < srcClip.Left || px > srcClip.Right || py < srcClip.Top || py > srcClip.Bottom) {
        *p = {-1, -1};
        continue;
      }
      *p = {sx, sy};
      bounds = {std::min(bounds.Left, px), std::min(bounds.Top, py), std::max(bounds.Right, px),
                std::max(bounds.Bottom, py)};
    }
  if (bounds.Right != kMin) ++bounds.Right;
  if (bounds.Bottom != kMin) ++bounds.Bottom;
}

}  // namespace

void TBitmapTransformationHelper::CreatePointBuffer(TPointBuffer& buffer, const TRect& srcClip, const TRect& dstRect,
                                                    const TZTKTransformation& transformation, TRect& bounds) {
  Fill<0>(buffer, srcClip, dstRect,
          [&](int32_t x, int32_t y, int32_t& sx, int32_t& sy) { transformation.Transform(x, y, sx, sy); }, bounds);
}

void TBitmapTransformationHelper::CreatePointBuffer256(TPointBuffer& buffer, const TRect& srcClip,
                                                       const TRect& dstRect, const TZTKTransformation& transformation,
                                                       TRect& bounds) {
  Fill<8>(buffer, srcClip, dstRect,
          [&](int32_t x, int32_t y, int32_t& sx, int32_t& sy) { transformation.Transform256(x, y, sx, sy); }, bounds);
}
