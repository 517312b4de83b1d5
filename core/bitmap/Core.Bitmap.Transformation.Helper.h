#pragma once
// Point buffers of the bitmap transformation's samplers, and the fill of a rectangle with a
// transformation colour.

#include "core/bitmap/Core.Bitmap.Transformation.PointBuffer.h"
#include "engine/ZTK.Transformation.h"

class TBitmapTransformationHelper {
public:
  // For every pixel of the inclusive destination rectangle DstRect, row by row, the source
  // pixel, or (-1, -1) when it lies outside the inclusive SrcClip. Bounds receives the
  // accepted source pixels (Right and Bottom exclusive; empty when none).
  static void CreatePointBuffer(TPointBuffer& buffer, const TRect& srcClip, const TRect& dstRect,
                                const TZTKTransformation& transformation, TRect& bounds);
  // The same with 24.8 fixed-point positions; the test and Bounds use their whole pixels.
  static void CreatePointBuffer256(TPointBuffer& buffer, const TRect& srcClip, const TRect& dstRect,
                                   const TZTKTransformation& transformation, TRect& bounds);
};
