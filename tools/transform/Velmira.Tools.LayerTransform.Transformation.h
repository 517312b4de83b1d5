#pragma once
// Bakes an affine transformation into a layer's pixels: each bitmap (the pixel bitmap, then the
// impasto bitmap when the layer has one) is resampled into a new bitmap just large enough for
// the result, pixels without a source taking the format's neutral fill, and the layer is placed
// at Position plus the offset of the result. Runs on any thread; the resampling itself works
// tile-parallel.

#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Transformation.h"
#include "engine/base/ZTK.Types.h"

class TPixelLayer;

// The fill of uncovered pixels: transparent for RGBA8 and RGBA16, flat relief for Impasto8
// (128, 128, 0) and Impasto16 (16448, 16448, 0). Any other format raises EBitmapNotSupported
// "Unsupported transformation format %s".
TBitmapTransformColor CreateTransformColor(const TZTKBitmap& bitmap);
// Whether CreateTransformColor accepts the format.
bool IsTransformColorFormat(TZTKColorFormat format);

// The bitmap resampled through matrix (prepared; its bounds start at (0, 0)) into a bitmap of
// the bounds' size; false for an empty bitmap or when the resampling refused.
bool TransformBitmap(TZTKBitmap& bitmap, TZTKAffineTransformation& matrix, TBitmapTransformQuality quality,
                     const TProcessProgressEvent& progress);
// The same with the fill of uncovered pixels given.
bool TransformBitmap(TZTKBitmap& bitmap, TZTKAffineTransformation& matrix, TBitmapTransformQuality quality,
                     const TBitmapTransformColor& color, const TProcessProgressEvent& progress);

// The matrix that maps a bitmap of size through the values (without the position) into a
// bitmap whose top-left is (0, 0), prepared; the answer is the offset appended to do so, minus
// the top-left of the transformed bounds.
TFloatPoint BuildResultMatrix(TZTKAffineTransformation& matrix, TSize size, TFloatPoint skew, TFloatPoint scaling,
                              TFloatPoint pivot, float angle);

// False for a null layer or one with empty pixels, or when a pass failed (the impasto pass runs
// only after a pixel pass that succeeded); the layer is placed in every case once its matrix
// was built.
bool TransformLayer(TPixelLayer* layer, TFloatPoint skew, TFloatPoint scaling, TFloatPoint pivot,
                    TFloatPoint position, float angle, TBitmapTransformQuality quality,
                    const TProcessProgressEvent& progress);
