/*
 * Bilinear entry to the shared piece sampler: the true passed on selects 24.8 positions, a
 * slightly grown source window and mixing of four neighbours.
 */
#include "core/bitmap/Core.Bitmap.Transformation.Linear.h"

#include "core/bitmap/Core.Bitmap.Transformation.Helper.h"

void TransformLinear(TZTKBitmap& src, TZTKBitmap& dst, const TRect& piece, TZTKTransformation& transformation,
                 const TBitmapTransformColor& color, TLineCombineEvent convert, TTransformBuffers& buffers) {
  TBitmapTransformationHelper::TransformPiece(src, dst, piece, transformation, color, convert, true, buffers);
}
