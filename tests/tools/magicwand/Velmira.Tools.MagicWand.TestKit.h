#pragma once
// What the magic wand's tests share: documents with painted pixel layers, and reading a mask.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"

#include <memory>

inline std::unique_ptr<TDocumentData> WandDocument(int32_t width, int32_t height,
                                                   TZTKColorMode mode = TZTKColorMode::RGB8) {
  return std::make_unique<TDocumentData>(QString(), width, height, 72, mode, false, QStringLiteral("Velmira"));
}

// A transparent pixel layer of the size at the top, made active.
inline TPixelLayer& AddWandLayer(TDocumentData& data, int32_t width, int32_t height) {
  data.Layer().NewPixel(QStringLiteral("Layer"), width, height, data.ToColorFormat(TZTKColorFormat::RGBA8),
                        TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  return *data.Layer().Active();
}

inline void Paint(TPixelLayer& layer, const TRect& r, TColorRGBA8 color) {
  TZTKBitmapHelper(layer.Pixel()).FillRect(r.Left, r.Top, r.Right, r.Bottom, color);
}

// The mask value at (x, y) of the mask's own pixels; 0 outside.
inline uint16_t MaskAt(TZTKBitmap& mask, int32_t x, int32_t y) {
  uint16_t value = 0;
  TZTKBitmapHelper(mask).GetPixel(x, y, &value);
  return value;
}
