#pragma once
// The per-pixel samplers of the bitmap transformation: the nearest source pixel, or the four
// around a 24.8 fixed-point position, read from a window of source pixels.

#include "core/bitmap/Core.Bitmap.Transformation.PointBuffer.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

// Source pixels read into a packed buffer (rows of Rect width pixels).
struct TTransformWindow {
  const uint8_t* Data = nullptr;
  TRect Rect;  // Right and Bottom exclusive
  int Bpp = 0;
};

// Count pixels from whole-pixel points: the window's pixel, or Fill for a point (-1, -1).
void SampleNearestRow(const TPoint* points, int count, const TTransformWindow& window, const uint8_t* fill,
                      uint8_t* out);

// Count pixels from 24.8 points with bilinear weights fx = (X and 255) / 255 (so 255/256
// counts as the whole next pixel). Neighbours outside SrcClip less its last column and row
// (SrcClip is inclusive) read Fill. Colours of formats with alpha are weighted by alpha;
// a sample whose alpha rounds to 0 is all zeros.
void SampleLinearRow(TZTKColorFormat format, const TPoint* points, int count, const TTransformWindow& window,
                     const TRect& srcClip, const uint8_t* fill, uint8_t* out);
