#pragma once
// The layer area one hairy dab paints, cut out of the tiles once (through a renderer context
// opened over the area), so that the many small bristle stamps touch plain memory: the
// colour pixels or the depth, with the selection of the area and the sub-pixel mask cache.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Cache.h"

#include <cstdint>

class TPaintCorePaintData;
class TPaintCoreRendererContext;

enum class TPaintCoreHairyBrushBufferSource : uint8_t { Pixel, Impasto };

class TPaintCoreHairyBrushBuffer {
public:
  // Over the context's pixels or depth; the context stays open while the buffer is used and
  // writes the area back when it is finalized.
  TPaintCoreHairyBrushBuffer(TPaintCorePaintData& paintData, TPaintCoreRendererContext& context,
                             TPaintCoreHairyBrushBufferSource source);

  int32_t Width() const { return FData.Width(); }
  int32_t Height() const { return FData.Height(); }
  TZTKColorFormat Format() const { return FData.Format(); }
  // Whether the buffer holds colour rather than depth.
  bool HoldsColor() const;
  // The pixel at (x, y) clamped into the buffer, as 16-bit RGBA (RGB formats opaque).
  TColorRGBA16 ColorAt(int32_t x, int32_t y) const;
  const TPaintCoreHairyBrushCache& Cache() const { return FCache; }

protected:
  TPaintCorePaintData& FPaintData;
  TPaintCoreBuffer& FData;
  TPaintCoreBuffer& FSelection;
  TPaintCoreHairyBrushBufferSource FSource;
  TPaintCoreHairyBrushCache FCache;
};
