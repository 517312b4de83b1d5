#pragma once
// How the fills of the paint bucket and the gradient tool merge one source pixel into a layer
// pixel: the compositing routine for an RGBA8 (8-bit layers) or RGBA16 (16-bit layers) source
// onto the layer's format in the blend mode Blend, or, on a transparency-locked layer, the same
// routine keeping the pixel's alpha and leaving fully transparent pixels alone. The choice is
// the caller's own: no routine shared with painting changes.

#include "engine/composite/ZTK.Composite.h"

class TPixelLayer;

// Null for no layer and for layers neither 8-bit nor 16-bit RGB. The routine takes the alpha
// on the channel scale of the layer (0..255 or 0..32768).
TPixelCombineEvent SelectFillMergeProc(const TPixelLayer* layer);
