#include "engine/ZTK.TransferBlock.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Buffer.h"
#include "engine/ZTK.PixelBlock.h"

void BlockTransfer(TZTKBuffer& dst, const TRect& rect, const TZTKBitmap& src, int32_t srcX,
                   int32_t srcY, TPoint dstPos, TLineCombineEvent combine) {
  const int32_t w = rect.Width(), h = rect.Height();
  if (w <= 0 || h <= 0) {
    return;
  }
  TZTKPixelBlock block(w, h, src.Bpp());
  block.Read(src, srcX, srcY);
  const std::ptrdiff_t dstStride = std::ptrdiff_t(dst.Width()) * dst.Bpp();
  uint8_t* d = dst.GetPixelPtr(dstPos.X, dstPos.Y);
  for (int32_t y = 0; y < h; ++y, d += dstStride) {
    combine(block.Row(y), d, uint32_t(w), src.RealAlpha(), nullptr);
  }
}

void BlockTransfer(TZTKBitmap& dst, const TRect& rect, const TZTKBitmap& src, int32_t srcX,
                   int32_t srcY, TLineCombineEvent combine) {
  const int32_t w = rect.Width(), h = rect.Height();
  if (w <= 0 || h <= 0) {
    return;
  }
  TZTKPixelBlock from(w, h, src.Bpp());
  from.Read(src, srcX, srcY);
  TZTKPixelBlock to(w, h, dst.Bpp());
  to.Read(dst, rect.Left, rect.Top);
  for (int32_t y = 0; y < h; ++y) {
    combine(from.Row(y), to.Row(y), uint32_t(w), src.RealAlpha(), nullptr);
  }
  to.Write(dst, rect.Left, rect.Top);
}
