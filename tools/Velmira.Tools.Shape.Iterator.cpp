#include "tools/Velmira.Tools.Shape.Iterator.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Iterator.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.ChannelOperations8.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tools/Velmira.Tools.Gradient.Iterator.Proc.h"
#include "tools/Velmira.Tools.Shape.Mask.h"

#include <vector>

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

// One block: its pixels and the mask values under it walk together; source is one pixel of the
// buffer's depth.
template <class TValue>
void MergeShapeBlock(TZTKBuffer& buffer, const TValue* values, size_t count, TPixelCombineEvent merge,
                     uint32_t opacity, const void* source) {
  const size_t bpp = size_t(buffer.Bpp());
  uint8_t* pixel = buffer.Bits();
  for (size_t i = 0; i < count; ++i, pixel += bpp) {
    const uint32_t m = values[i];
    if (m == 0)
      continue;
    const uint16_t alpha = sizeof(TValue) == 1 ? MulDiv255Table[opacity * m] : uint16_t((opacity * m) >> 15);
    merge(source, pixel, alpha, nullptr);
  }
}

}  // namespace

bool TShapeToolIterator::Process(TDocumentData* data, int32_t layerIndex, const TShapeMask& mask, uint8_t opacity8,
                                 const TColorRGB8& color) {
  if (!data || layerIndex < 0 || !mask.Bitmap || mask.Bitmap->Empty() || mask.Area.IsEmpty())
    return false;
  TPixelLayer* layer = data->Layer().GetLayer(layerIndex);
  const TPixelCombineEvent merge = SelectFillMergeProc(layer);
  if (!merge)
    return true;
  const TColorRGBA8 source8{color.B, color.G, color.R, ZTKChannel8Full};
  const TColorRGBA16 source16{Channel8To16[color.B], Channel8To16[color.G], Channel8To16[color.R], ZTKChannel16Full};
  TZTKBitmap& maskBitmap = *mask.Bitmap;
  const TRect area = mask.Area;
  TBitmapIterator::Process(
      layer->Pixel(), layer->Pixel(), area, TZTKParallelMode::MultiThreaded,
      {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
      [&](const TRect& block, TZTKBuffer& buffer) {
        const bool deep = ShapeBufferIsDeep(buffer.ColorFormat());
        const size_t count = size_t(block.Width()) * size_t(block.Height());
        std::vector<uint8_t> values(count * size_t(maskBitmap.Bpp()));
        TZTKBitmapHelper(maskBitmap).ReadRect(block.Left - area.Left, block.Top - area.Top, block.Right - area.Left,
                                              block.Bottom - area.Top, values.data());
        if (deep)
          MergeShapeBlock(buffer, reinterpret_cast<const uint16_t*>(values.data()), count, merge,
                          Channel8To16[opacity8], &source16);
        else
          MergeShapeBlock(buffer, values.data(), count, merge, opacity8, &source8);
      });
  const TRect bounds = layer->Bounds();
  layer->PixelsChanged({bounds.Left + area.Left, bounds.Top + area.Top, bounds.Left + area.Right,
                        bounds.Top + area.Bottom});
  return true;
}
