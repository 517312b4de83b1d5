/*
 * Blends one colour into a layer wherever a shape mask has coverage. Process picks the layer's
 * merge procedure, then has the bitmap iterator hand out blocks of the mask's area; the depth of
 * each block's buffer selects the 8-bit or 16-bit MergeShapeBlock. The mask's values must have
 * that same depth, because they are read as TValue without a check. Listeners are told of the
 * changed area once the blocks are done.
 */
#include "tools/Velmira.Tools.Shape.Iterator.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Iterator.h"
#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.ChannelOperations8.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tools/Velmira.Tools.Gradient.Iterator.Proc.h"
#include "tools/Velmira.Tools.Shape.Mask.h"


namespace {

bool ShapeBufferIsDeep(TZTKColorFormat format) {
  switch (format) {
    case TZTKColorFormat::RGB8:
    case TZTKColorFormat::RGBA8:
      return false;
    case TZTKColorFormat::RGB16:
    case TZTKColorFormat::RGBA16:
      return true;
    default:
      throw EBitmapNotSupported(QStringLiteral("Color fill format %1 is not supported").arg(ColorFormatName(format)));
  }
}

// One block: its pixels and the mask values under it walk together, row by row; source is one
// pixel of the buffer's depth.
template <class TValue>
void MergeShapeBlock(const TRect& block, TZTKBuffer& buffer, const TShapeMask& mask, TPixelCombineEvent merge,
                     uint32_t opacity, const void* source) {
  const size_t bpp = size_t(buffer.Bpp());
  const int32_t width = int32_t(block.Width());
  // The pixel pointer runs on from row to row without a stride, so the block's rows must lie back
  // to back. The mask pointer is fetched anew for each row, since a block is only a part of the
  // mask and is given in layer pixels, not mask pixels.
  uint8_t* pixel = buffer.Bits();
  for (int32_t y = block.Top; y < block.Bottom; ++y) {
    const auto* values = reinterpret_cast<const TValue*>(
        mask.Buffer->GetPixelPtr(block.Left - mask.Area.Left, y - mask.Area.Top));
    for (int32_t x = 0; x < width; ++x, pixel += bpp) {
      const uint32_t m = values[x];
      if (m == 0)
        continue;
      // In 8 bits, opacity 128 over a mask value of 128 gives 16384 div 255 = 64. In 16 bits full
      // is 32768, so full times full is 2^30, which still fits 32 bits and shifts back to 32768.
      const uint16_t alpha = sizeof(TValue) == 1 ? MulDiv255Table[opacity * m] : uint16_t((opacity * m) >> 15);
      merge(source, pixel, alpha, nullptr);
    }
  }
}

}  // namespace

bool TShapeToolIterator::Process(TDocumentData* data, int32_t layerIndex, const TShapeMask& mask, uint8_t opacity8,
                                 const TColorRGB8& color) {
  if (!data || layerIndex < 0 || !mask.Buffer || mask.Buffer->Empty() || mask.Area.IsEmpty())
    return false;
  TPixelLayer* layer = data->Layer().GetLayer(layerIndex);
  const TPixelCombineEvent merge = SelectFillMergeProc(layer);
  if (!merge)
    return true;
  const TColorRGBA8 source8{color.B, color.G, color.R, ZTKChannel8Full};
  const TColorRGBA16 source16{Channel8To16[color.B], Channel8To16[color.G], Channel8To16[color.R], ZTKChannel16Full};
  const TRect area = mask.Area;
  // Blocks may run on several threads at once: the lambda shares the mask, the sources and the
  // merge procedure, and only reads them.
  TBitmapIterator::Process(layer->Pixel(), layer->Pixel(), area, TZTKParallelMode::MultiThreaded,
                           {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
                           [&](const TRect& block, TZTKBuffer& buffer) {
                             if (ShapeBufferIsDeep(buffer.ColorFormat()))
                               MergeShapeBlock<uint16_t>(block, buffer, mask, merge, Channel8To16[opacity8],
                                                         &source16);
                             else
                               MergeShapeBlock<uint8_t>(block, buffer, mask, merge, opacity8, &source8);
                           });
  const TRect bounds = layer->Bounds();
  // The area is in layer pixels, while the notification takes it moved by the layer's position.
  layer->PixelsChanged({bounds.Left + area.Left, bounds.Top + area.Top, bounds.Left + area.Right,
                        bounds.Top + area.Bottom});
  return true;
}
