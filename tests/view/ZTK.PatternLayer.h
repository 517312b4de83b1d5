#pragma once
// Layers for the view tests: they draw a colour that is a function of the document pixel, so
// a document of any size costs no pixel memory and every rendered pixel can be checked.

#include "engine/composite/ZTK.Buffer.h"
#include "engine/ZTK.Layers.h"

#include <cstdint>
#include <cstring>

// Opaque, B = x mod 256, G = y mod 256, R = 16 (x div 256) + (y div 256) mod 256.
inline uint32_t PatternColor(int32_t x, int32_t y) {
  const uint32_t r = uint32_t((x >> 8) * 16 + (y >> 8)) & 0xFF;
  return 0xFF000000u | r << 16 | (uint32_t(y) & 0xFF) << 8 | (uint32_t(x) & 0xFF);
}

// Gives every pixel of an RGBA8 buffer that shows rect the colour of its document pixel.
template <class TColorOf>
void PaintDocumentPixels(TZTKBuffer* buffer, const TRect& rect, TColorOf colorOf) {
  if (buffer == nullptr || buffer->ColorFormat() != TZTKColorFormat::RGBA8) {
    return;
  }
  for (int32_t y = 0; y < buffer->Height(); ++y) {
    uint8_t* row = buffer->GetPixelPtr(0, y);
    for (int32_t x = 0; x < buffer->Width(); ++x) {
      const uint32_t color = colorOf(rect.Left + x, rect.Top + y);
      std::memcpy(row + 4 * x, &color, 4);
    }
  }
}

class TPatternLayer : public TZTKCustomLayer {
public:
  TLayerClass LayerClass() const override { return &CreateLayerOf<TPatternLayer>; }
  void Paint(TZTKBuffer* buffer, TZTKBuffer* /*impastoBuffer*/, const TRect& rect) const override {
    PaintDocumentPixels(buffer, rect, PatternColor);
  }
};

// One colour everywhere; Color is copied with the layer.
class TSolidLayer : public TZTKCustomLayer {
public:
  uint32_t Color = 0xFF0000FFu;

  TLayerClass LayerClass() const override { return &CreateLayerOf<TSolidLayer>; }
  void Assign(const TZTKPersistent* source) override {
    TZTKCustomLayer::Assign(source);
    if (const auto* solid = dynamic_cast<const TSolidLayer*>(source)) {
      Color = solid->Color;
    }
  }
  void Paint(TZTKBuffer* buffer, TZTKBuffer* /*impastoBuffer*/, const TRect& /*rect*/) const override {
    if (buffer == nullptr || buffer->ColorFormat() != TZTKColorFormat::RGBA8) {
      return;
    }
    for (int32_t y = 0; y < buffer->Height(); ++y) {
      uint8_t* row = buffer->GetPixelPtr(0, y);
      for (int32_t x = 0; x < buffer->Width(); ++x) {
        std::memcpy(row + 4 * x, &Color, 4);
      }
    }
  }
};
