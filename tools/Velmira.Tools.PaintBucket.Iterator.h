#pragma once
// Paints a plain colour or a gradient into one layer through a fill mask, block by block on the
// engine's pool. Per pixel the mask value m scales the opacity: (Opacity8 x m) div 255 in 8-bit
// layers, (Opacity16 x m) >> 15 in 16-bit ones; pixels whose value is 0 are not touched.

#include "core/contracts/Velmira.Interfaces.PaintBucketTool.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class TDocumentData;
class TZTKBitmap;

class TPaintBucketToolIterator {
public:
  // False, painting nothing, without data, for a negative layer index, without a mask or for one
  // without pixels or without a value above 0; True once painted. Raises EBitmapNotSupported "Source %1 is not supported" for a
  // source past Gradient.
  static bool Run(TDocumentData* data, int32_t layerIndex, const TZTKBitmap* mask, uint8_t opacity8,
                  TPaintBucketToolSource source, const TColorRGB8& startColor, const TColorRGB8& stopColor,
                  const TGradientData& gradient);
  // Both raise EBitmapNotSupported "Color fill format %1 is not supported" for a layer that is
  // neither RGB nor RGBA.
  static void FillColor(TDocumentData& data, int32_t layerIndex, const TZTKBitmap& mask, const TColorRGB8& color,
                        uint8_t opacity8);
  // The gradient with its own type and angle over the fill bounds, not reversed; the two
  // colours serve gradients that are not Custom.
  static void FillGradient(TDocumentData& data, int32_t layerIndex, const TZTKBitmap& mask,
                           const TGradientData& gradient, const TColorRGB8& startColor, const TColorRGB8& stopColor,
                           uint8_t opacity8);
};
