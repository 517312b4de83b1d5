/*
 * Offers two ways to copy between tiled bitmaps. The plain copy hands the rectangles and a line
 * routine chosen by formats and mode to the stretching tile transfer. The masked copy pairs pixels
 * one to one: each clip starts from the clear colour in its own buffer, gets the source blended in
 * by mask value, and is then written over the destination's tiles, whose old pixels are not read.
 */
#include "core/bitmap/Core.Bitmap.Copy.h"

#include "core/bitmap/Core.Bitmap.Blocks.h"

#include "engine/composite/ZTK.Buffer.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/ZTK.UpdateBracket.h"

#include <cstring>

namespace {

// The colour that remains wherever the mask is 0: white for formats without alpha, and for the
// Impasto formats the same values ClearPixel of the block iterator leaves in a fully cleared
// pixel.
void ClearToFormat(TZTKBuffer& buffer) {
  TZTKBufferHelper helper(buffer);
  switch (buffer.ColorFormat()) {
    case TZTKColorFormat::RGB8: return helper.Clear(TColorRGB8{255, 255, 255});
    case TZTKColorFormat::RGB16: return helper.Clear(TColorRGB16{32768, 32768, 32768});
    case TZTKColorFormat::Impasto8: return helper.Clear(TColorImp8{128, 128, 0});
    case TZTKColorFormat::Impasto16: return helper.Clear(TColorImp16{16448, 16448, 0});
    default: return helper.Clear();  // gray 0, transparent black
  }
}

}  // namespace

bool TBitmapCopy::Copy(TZTKBitmap& src, const TRect& srcRect, TZTKBitmap& dst, const TRect& dstRect,
                       TZTKBlendMode mode) {
  if (src.Empty() || dst.Empty() || srcRect.IsEmpty() || dstRect.IsEmpty()) return false;
  // Lives until the return, so it spans the whole transfer.
  TZTKUpdateBracket update(dst);
  TZTKStretchTransferParams params;
  params.DstRect = dstRect;
  params.DstClip = dstRect;
  params.SrcRect = srcRect;
  params.CombineCallBack = LineCombineTable[CompositeIndex(src.ColorFormat(), dst.ColorFormat(), mode)];
  StretchTransferTiled(dst, src, params, TZTKParallelMode::SingleThreaded);
  return true;
}

bool TBitmapCopy::Copy(TZTKBitmap& src, const TRect& srcRect, TZTKBitmap& dst, const TRect& dstRect, TZTKBitmap& mask,
                       const TRect& maskRect) {
  if (src.Empty() || dst.Empty() || mask.Empty()) return false;
  // Nothing is stretched here, so all three sizes must agree; testing one rectangle for emptiness
  // then covers the others.
  if (srcRect.Width() != dstRect.Width() || srcRect.Height() != dstRect.Height() ||
      maskRect.Width() != dstRect.Width() || maskRect.Height() != dstRect.Height() || dstRect.IsEmpty())
    return false;
  // Added to a destination position, this gives the source position: with source left 10 and
  // destination left 100 it is -90, so column 164 comes from column 74.
  const TPoint srcOffset{srcRect.Left - dstRect.Left, srcRect.Top - dstRect.Top};
  const TPoint maskOffset{maskRect.Left - dstRect.Left, maskRect.Top - dstRect.Top};
  const TSize clipSize = GetStretchClipSize(srcRect, dstRect);
  const TPixelCombineEvent combine = PixelCombineTable[CompositeIndex(src.ColorFormat(), dst.ColorFormat(), TZTKBlendMode::Blend)];
  const bool gray8 = mask.ColorFormat() == TZTKColorFormat::Gray8, gray16 = mask.ColorFormat() == TZTKColorFormat::Gray16;
  // The destination rectangle is written only where it lies inside the destination. Each
  // pixel depends on its own source and mask pixel alone, so the clips run side by side,
  // each with buffers of its own.
  const TRect area = IntersectRect(dstRect, dst.BoundsRect());
  TZTKParallel::ForEachClip(area, clipSize, TZTKParallelMode::MultiThreaded, [&](const TRect& clip) {
    TZTKBuffer s, d, m;
    s.SetSize(clip.Width(), clip.Height(), src.ColorFormat());
    d.SetSize(clip.Width(), clip.Height(), dst.ColorFormat());
    m.SetSize(clip.Width(), clip.Height(), mask.ColorFormat());
    ClearToFormat(d);
    // Pixels that the reads below do not fill count as zero source and zero mask.
    std::memset(s.Bits(), 0, s.Size());
    std::memset(m.Bits(), 0, m.Size());
    ReadMovedBlock(src, clip, srcOffset, s);
    ReadMovedBlock(mask, clip, maskOffset, m);
    const int32_t count = clip.Width() * clip.Height();
    if (gray8 || gray16)
      for (int32_t i = 0; i < count; ++i) {
        uint16_t v;
        // The mask value is passed on in its own scale, not widened to 16 bits.
        if (gray8) v = m.Bits()[i];
        else std::memcpy(&v, m.Bits() + 2 * i, 2);
        combine(s.Bits() + size_t(i) * s.Bpp(), d.Bits() + size_t(i) * d.Bpp(), v, nullptr);
      }
    // Right and bottom are inclusive here, hence the - 1, and the buffer's rows are packed without
    // padding.
    dst.TileManager()->WriteTileData(clip.Left, clip.Top, clip.Right - 1, clip.Bottom - 1, d.Bits(),
                                     clip.Width() * dst.Bpp());
  });
  return true;
}
