/*
 * Narrows the rectangles in the caller's params and passes what is left to BlockTransfer or
 * StretchTransfer. The cuts remain in params, so a record used again starts from the smaller
 * rectangles. When scaling, only DstClip shrinks here: SrcRect and DstRect together define the
 * scale and stay as given.
 */
#include "engine/ZTK.Transfer.h"

#include "engine/composite/ZTK.Buffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.TransferBlock.h"

#include <algorithm>
#include <climits>

namespace {

// rect moved by (dx, dy), its sides kept within the 32-bit range.
TRect Offset(const TRect& rect, int64_t dx, int64_t dy) {
  auto at = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return {at(rect.Left + dx), at(rect.Top + dy), at(rect.Right + dx), at(rect.Bottom + dy)};
}

// Cuts DstClip to the destination and to DstRect; false when nothing is left.
bool ClipStretch(const TZTKBitmap& src, const TRect& dstBounds, TZTKStretchTransferParams& params) {
  // An empty source leaves DstClip as it was; otherwise DstClip is overwritten even when the
  // answer is false.
  if (src.Empty()) {
    return false;
  }
  params.DstClip = IntersectRect(IntersectRect(params.DstClip, dstBounds), params.DstRect);
  return !params.DstClip.IsEmpty();
}

// Equal sizes copy one to one: cut DstClip to the pixels whose source lies inside src.
void ClipOneToOne(const TZTKBitmap& src, TZTKStretchTransferParams& params) {
  if (IsOneToOne(params)) {
    params.DstClip = ClipToSource(params.DstClip, params.DstRect, params.SrcRect, src.BoundsRect());
  }
}

}  // namespace

void Transfer(TZTKBuffer& dst, const TZTKBitmap& src, TZTKTransferParams& params) {
  if (src.Empty()) {
    return;
  }
  // Taken before SrcRect is cut, or the picture would shift: with SrcRect.Left -5 and DstPoint.X
  // 10, dx is 15, and source column 0 lands at 15.
  const int64_t dx = int64_t(params.DstPoint.X) - params.SrcRect.Left;
  const int64_t dy = int64_t(params.DstPoint.Y) - params.SrcRect.Top;
  params.DstClip = IntersectRect(params.DstClip, dst.BoundsRect());
  params.SrcRect = IntersectRect(params.SrcRect, src.BoundsRect());
  params.DstClip = IntersectRect(Offset(params.SrcRect, dx, dy), params.DstClip);
  // Moving the final clip back makes both rectangles cover the same pixels: with dx 15, a clip
  // starting at 20 reads from source column 5.
  params.SrcRect = Offset(params.DstClip, -dx, -dy);
  if (!params.SrcRect.IsEmpty()) {
    BlockTransfer(dst, params.DstClip, src, params.SrcRect.Left, params.SrcRect.Top,
                  {params.DstClip.Left, params.DstClip.Top}, params.CombineCallBack);
  }
}

void Transfer(TZTKBuffer& dst, const TZTKBitmap& src, TZTKStretchTransferParams& params) {
  if (!ClipStretch(src, dst.BoundsRect(), params)) {
    return;
  }
  ClipOneToOne(src, params);
  StretchTransfer(dst, params, params.DstClip, src, dst.BoundsRect(),
                  {params.DstClip.Left, params.DstClip.Top}, params.CombineCallBack);
}

void Transfer(TZTKBitmap& dst, const TZTKBitmap& src, TZTKStretchTransferParams& params) {
  if (!ClipStretch(src, dst.BoundsRect(), params)) {
    return;
  }
  ClipOneToOne(src, params);
  StretchTransfer(dst, params, params.DstClip, src, params.CombineCallBack);
}
