#pragma once
// Colours every pixel of one layer through the gradient renderer laid along a line and merges
// the colour into the layer with a master opacity, clip by clip on the engine's pool; with a
// selection only its bounds are visited and the result is merged through the selection mask.

#include "core/bitmap/Core.ProcessProgress.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TDocumentData;

class TGradientToolIterator {
public:
  // area: the line in document pixels, Left/Top the start, Right/Bottom the stop. opacity:
  // 0..255. False without a document or for a negative layer index; True otherwise, also when
  // the layer's colour mode gets no merge routine and nothing is drawn. Raises
  // EBitmapNotSupported "Fill format %1 is not supported" for a layer neither RGB nor RGBA.
  static bool Process(TDocumentData* document, int32_t layerIndex, const TRect& area, uint8_t opacity, bool reverse,
                      const TColorRGB8& startColor, const TColorRGB8& stopColor, const TGradientData& gradient,
                      const TProcessProgressEvent& progress);
  // round(atan(|height| / |width|)) in degrees; 0 when either extent is 0.
  static int32_t LineAngle(int64_t width, int64_t height);
};
