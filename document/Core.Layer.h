#pragma once
// The document model's raster layer, built on the engine's bitmap layer. Text and group
// layers derive from it and say so through their style.

#include "engine/ZTK.BitmapLayer.h"

#include <cstdint>

enum class TLayerStyle : uint8_t { Pixel, Text, Group };

class TPixelLayer : public TZTKBitmapLayer {
public:
  TPixelLayer() = default;

  TLayerClass LayerClass() const override { return &CreateLayerOf<TPixelLayer>; }
  // A value equal to the current one is ignored; a change is made inside the layer's own
  // update bracket.
  void SetVisible(bool value) override;

  TLayerStyle Style() const { return FStyle; }

protected:
  // For the derived text and group layers.
  explicit TPixelLayer(TLayerStyle style) : FStyle(style) {}

private:
  TLayerStyle FStyle = TLayerStyle::Pixel;
};
