#pragma once
// Turns the background into an ordinary layer with alpha, and an ordinary bottom layer into
// the background (opaque, covering the canvas, locked).

#include "document/Core.Layer.h"
#include "engine/composite/ZTK.Composite.h"

#include <QString>

#include <cstdint>

class TDocumentData;

class TLayerConverter {
public:
  // The layer at layerIndex is the one converted; none outside the list.
  TLayerConverter(TDocumentData& document, int32_t layerIndex);

  // False, nothing changed, unless the layer is the background. Opacity in percent.
  bool BackgroundToNormal(const QString& name, uint8_t opacity, TZTKBlendMode blendMode, TLayerColor color);
  // False, nothing changed, unless the layer is a pixel layer at index 0 and not yet the
  // background. Transparent pixels are flattened onto backgroundColor.
  bool NormalToBackground(const QString& name, TColorRGB8 backgroundColor);

private:
  TDocumentData& FDocument;
  TPixelLayer* FLayer;
};
