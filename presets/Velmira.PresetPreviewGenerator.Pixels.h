#pragma once
// What the preview generators share: pictures of a size cleared with a colour, and the 8-bit
// mix of their pixels towards a colour.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"

#include <cstdint>

// A width × height picture in fill; empty for a side of 0 or less.
TPresetPreviewBitmap PreviewFilled(int32_t width, int32_t height, uint32_t fill);

// The red, green and blue of pixel mixed towards those of color with weight (0 .. 255), each
// by the 8-bit mix; the pixel becomes opaque.
inline uint32_t PreviewMixPixel(uint32_t pixel, uint32_t color, uint8_t weight) {
  uint32_t result = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8)
    result |= uint32_t(PreviewMix8(uint8_t(pixel >> shift), uint8_t(color >> shift), weight)) << shift;
  return result;
}
