/*
 * Nearest-pixel entry to the shared piece sampler: the false passed on selects whole-pixel
 * positions, each copying one source pixel or the fill colour before Convert runs.
 */
#include "core/bitmap/Core.Bitmap.Transformation.Nearest.h"

#include "core/bitmap/Core.Bitmap.Transformation.Helper.h"

void TransformNearest(TZTKBitmap& src, TZTKBitmap& dst, const TRect& piece, TZTKTransformation& transformation,
                 const TBitmapTransformColor& color, TLineCombineEvent convert, TTransformBuffers& buffers) {
  TBitmapTransformationHelper::TransformPiece(src, dst, piece, transformation, color, convert, false, buffers);
}
