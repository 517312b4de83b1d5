#pragma once
// Fills a destination bitmap with a source bitmap seen through an affine transformation,
// sampling the nearest source pixel or the four around it; positions outside the source take
// a fill colour.

#include "core/bitmap/Core.Bitmap.Transformation.Color.h"
#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.Transformation.h"

enum class TBitmapTransformQuality : uint8_t { Nearest = 0, Linear = 1 };

class TBitmapTransformation {
public:
  // Fills Dst, which the caller has sized, piece by piece: on the calling thread, or spread over
  // the engine's pool, where Progress may run on any of its threads, on several at once. Pieces
  // outside the transformed bounds keep their pixels. False, doing nothing, when Color is not
  // valid or does not have the bitmaps' pixel size.
  static bool Transform(TZTKBitmap& src, TZTKBitmap& dst, TZTKTransformation& transformation,
                        TBitmapTransformQuality quality, const TBitmapTransformColor& color,
                        const TProcessProgressEvent& progress,
                        TZTKParallelMode mode = TZTKParallelMode::MultiThreaded);
};
