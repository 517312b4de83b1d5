#pragma once
// Point buffers of the bitmap transformation's samplers, and the fill of a rectangle with a
// transformation colour.

#include "core/bitmap/Core.Bitmap.Transformation.Color.h"
#include "core/bitmap/Core.Bitmap.Transformation.PointBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Transformation.h"

#include <vector>

// What a piece of a transformation works in. Handed from piece to piece on a thread, it
// spares every piece allocating, and page faulting, blocks of its own.
struct TTransformBuffers {
  TPointBuffer Points;
  std::vector<uint8_t> Window, Row, Out;
};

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

  // Fills the inclusive rectangle Rect of Bitmap with Color through the bitmap's fill for
  // its format; nothing when the colour's size is not the bitmap's pixel size.
  static void FillColor(TZTKBitmap& bitmap, const TRect& rect, const TBitmapTransformColor& color);

  // Samples one piece of Dst (Right and Bottom exclusive) from Src, by the nearest pixel or
  // bilinearly, converting rows with Convert. Pieces outside the transformed bounds are left
  // alone; a piece whose pixels all map outside the source is filled with Color.
  static void TransformPiece(TZTKBitmap& src, TZTKBitmap& dst, const TRect& piece, TZTKTransformation& transformation,
                             const TBitmapTransformColor& color, TLineCombineEvent convert, bool linear,
                             TTransformBuffers& buffers);
};
