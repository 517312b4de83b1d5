#pragma once
// Recolours a pixel layer through a gradient by brightness: each pixel's luminance picks a
// position along the gradient and the pixel takes the colour there, keeping its opacity.
// The gradient is sampled once into a lookup table of the layer's depth, so per pixel the
// work is a weighted sum and a table read.

#include "core/bitmap/Core.ProcessProgress.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class TDocumentData;
class TPixelLayer;

class TGradientMapper {
public:
  // The layer at layerIndex; raises EVelmiraError when there is none.
  TGradientMapper(TDocumentData& document, int32_t layerIndex);

  // False, changing nothing, for a text or group layer. Inside the selection when the
  // document has one.
  bool Map(const TGradientData& gradient, const TColorRGBA16& startColor, const TColorRGBA16& stopColor);

  // The entries of the table for a colour mode: 256 RGBA8 for 8 bits (and None), 32769 RGBA16
  // for 16 bits, the gradient sampled from position 0 to 1 whatever its own type and angle.
  static TZTKColorFormat LookupFormat(TZTKColorMode mode);
  static int32_t LookupSize(TZTKColorMode mode);
  // Fills a table of N x 1 entries; raises EArgumentError "Invalid LUT color format" for a
  // table neither RGBA8 nor RGBA16.
  static void BuildLookupTable(TZTKBuffer& table, const TGradientData& gradient, const TColorRGBA16& startColor,
                               const TColorRGBA16& stopColor);

  // The percentage done, counted in blocks, from the worker threads.
  TProcessProgressEvent& OnProgress() { return FProgress.OnPercentChanged; }

private:
  TDocumentData& FDocument;
  TPixelLayer& FLayer;
  TProcessProgress FProgress;
};
