#pragma once
// Merges one colour through a shape's coverage mask into a layer, over the mask's area only,
// block by block on the engine's pool. Per pixel the mask value m scales the opacity:
// (Opacity8 x m) div 255 in 8-bit layers, (Opacity16 x m) >> 15 in 16-bit ones; pixels whose
// value is 0 are not touched. A transparency-locked layer keeps its alpha.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class TDocumentData;
struct TShapeMask;

class TShapeToolIterator {
public:
  // False, merging nothing, without data, for a negative layer index or without mask pixels;
  // True otherwise, also for a layer whose depth has no merge. Raises EBitmapNotSupported
  // "Color fill format %1 is not supported" for a layer neither RGB nor RGBA.
  static bool Process(TDocumentData* data, int32_t layerIndex, const TShapeMask& mask, uint8_t opacity8,
                      const TColorRGB8& color);
};
