#pragma once
// The pictures of gradients: the gradient drawn from left to right over the transparency
// checkerboard, between the request's colour and its fill, into a BGRA surface. The gradient
// library draws the icon of every gradient it stores this way.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "document/gradient/Core.Gradient.h"
#include "presets/Velmira.PreviewSurface.h"

// The checkerboard under transparent pixels: its two colours (the square at the origin has
// the first) and the side of its squares as a power of two (0: one colour only).
struct TPreviewCheckerboard {
  TColorRGB8 First{204, 204, 204};
  TColorRGB8 Second{255, 255, 255};
  int32_t Shift = 2;

  // The checkerboard the preferences choose; the default one without preferences.
  static TPreviewCheckerboard FromPreferences(const IPreferences* preferences);
};

// The 8-bit mix of a channel value towards a colour value by a weight of 0 .. 255.
inline uint8_t PreviewMix8(uint8_t value, uint8_t color, uint8_t weight) {
  if (weight == 0)
    return value;
  if (weight == 255)
    return color;
  return uint8_t((256 * int32_t(value) + (int32_t(color) - int32_t(value)) * int32_t(weight)) >> 8);
}

class TGradientPreviewGenerator {
public:
  // The gradient at the settings' size, a linear ramp laid from x = 0 over the surface's width
  // from the settings' Color to their Fill; an empty surface for an empty size.
  static TPreviewSurface GetRenderedPreview(const TGradientData& gradient, const TPreviewSettings& settings,
                                            const TPreviewCheckerboard& checkerboard);
};
