#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Buffer.h"

#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Bristles.h"

#include <algorithm>

TPaintCoreHairyBrushBuffer::TPaintCoreHairyBrushBuffer(TPaintCorePaintData& paintData,
                                                       TPaintCoreRendererContext& context,
                                                       TPaintCoreHairyBrushBufferSource source)
    : FPaintData(paintData),
      FData(source == TPaintCoreHairyBrushBufferSource::Pixel ? context.Pixel() : context.Impasto()),
      FSelection(context.Selection()),
      FSource(source) {}

bool TPaintCoreHairyBrushBuffer::HoldsColor() const {
  return FData.Format() != TZTKColorFormat::Impasto8 && FData.Format() != TZTKColorFormat::Impasto16;
}

TColorRGBA16 TPaintCoreHairyBrushBuffer::ColorAt(int32_t x, int32_t y) const {
  if (FData.IsEmpty()) return {0, 0, 0, 0};
  const uint8_t* p = FData.Pixel(std::clamp(x, 0, FData.Width() - 1), std::clamp(y, 0, FData.Height() - 1));
  return PaintCoreColorRGBA16(p, FData.Format());
}
