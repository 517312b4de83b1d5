#pragma once
// Fills a pixel layer with a colour or a gradient, inside the live selection when there is
// one, and clears the selected part of a layer. Blocks run in parallel on the engine's pool;
// nothing is recorded in the history, which is the caller's part.

#include "core/bitmap/Core.ProcessProgress.h"
#include "document/Core.Layer.Iterator.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class TDocumentData;
class TPixelLayer;

enum class TLayerFillerOption : uint8_t { Pixel, Impasto, PreserveAlpha };
using TLayerFillerOptions = TZTKEnumSet<TLayerFillerOption>;

class TLayerFiller {
public:
  // The layer at layerIndex; raises EVelmiraError when there is none.
  TLayerFiller(TDocumentData& document, int32_t layerIndex);

  // Blends the colour at opacity (0..255) over the chosen bitmaps; an impasto bitmap is
  // flattened. PreserveAlpha leaves transparent pixels and every alpha as they were. False,
  // changing nothing, for a text or group layer. Raises EBitmapNotSupported for a bitmap
  // format it cannot fill.
  bool Fill(const TColorRGBA16& color, uint8_t opacity, TLayerFillerOptions options);
  // The same with the gradient laid out over the layer's pixel bitmap, each pixel taking the
  // gradient's colour and alpha there.
  bool Fill(const TGradientData& gradient, const TColorRGBA16& startColor, const TColorRGBA16& stopColor,
            uint8_t opacity, TLayerFillerOptions options);
  // Clears the selected pixels: transparent on a normal layer, color on a background, flat on
  // an impasto bitmap. False, changing nothing, without a selection or for a text or group
  // layer.
  bool Clear(const TColorRGB16& color, TLayerFillerOptions options);

  // The percentage done, counted in blocks, from the worker threads.
  TProcessProgressEvent& OnProgress() { return FProgress.OnPercentChanged; }

private:
  // replaces: the procedure overwrites every pixel whatever it was, so the bitmaps need not be
  // read first.
  bool Run(TLayerFillerOptions options, bool replaces, const TBitmapIteratorProcedure& proc);

  TDocumentData& FDocument;
  TPixelLayer& FLayer;
  TProcessProgress FProgress;
};
