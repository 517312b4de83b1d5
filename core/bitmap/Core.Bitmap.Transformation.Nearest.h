#pragma once
// Samples one piece of a bitmap transformation from the nearest source pixel.

#include "core/bitmap/Core.Bitmap.Transformation.Color.h"
#include "core/bitmap/Core.Bitmap.Transformation.Helper.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Transformation.h"

// Fills the piece (Right and Bottom exclusive) of Dst; Convert turns rows of Src's format
// into Dst's. Buffers are the memory it works in.
void TransformNearest(TZTKBitmap& src, TZTKBitmap& dst, const TRect& piece, TZTKTransformation& transformation,
                 const TBitmapTransformColor& color, TLineCombineEvent convert, TTransformBuffers& buffers);
